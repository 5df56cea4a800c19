#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preference entries in an SQLite file ("prefs.sqlite" in the given folder). Each batch is one
// transaction with synchronous=FULL, so a saved change survives a crash or power loss; a new file
// gets its table in its first batch's transaction. From its first batch on the file keeps a
// write-ahead log ("prefs.sqlite-wal"): a commit is then one disk sync instead of four. A damaged file (not a database, truncated,
// malformed) is moved aside as "prefs.sqlite.corrupt-<n>" and the store starts empty: losing
// settings is better than a game that never starts.
class SqlitePrefsBackend : public PrefsBackend {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  // nullptr (with a log line) only when no store can be made at all, e.g. an unwritable folder.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& folder);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  std::map<std::string, PrefValue> LoadAll() override;
  bool WriteBatch(const std::vector<PrefChange>& changes) override;

  const std::string& path() const { return path_; }

 private:
  enum class OpenResult { Ok, Damaged, Failed };

  explicit SqlitePrefsBackend(std::string path) : path_(std::move(path)) {}
  OpenResult OpenDatabase();
  int CheckIntegrity(std::string& problem);
  int HasTable(bool& found);
  int PrepareStatements();
  void FinalizeStatements();
  void CloseDatabase();
  bool Recover();
  bool Exec(const char* sql);
  void UseWriteAheadLog();
  bool WriteOne(const PrefChange& change);
  void LogProblem(std::string_view what);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;  // null while the store has no table yet
  // Prepared by the first deletion; null before, and again whenever upsert_ is.
  sqlite3_stmt* erase_ = nullptr;
  bool wal_ = false;  // the file is in write-ahead-log mode
};

}  // namespace engine
