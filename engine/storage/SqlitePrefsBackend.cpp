#include "engine/storage/SqlitePrefsBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Type tags of the "type" column.
constexpr int kInt = 0;
constexpr int kFloat = 1;
constexpr int kText = 2;

// Result codes that mean the file itself is unusable (as opposed to busy, full or unreadable).
// SQLITE_ERROR here comes from a file that is a database but not ours (foreign schema).
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string AsidePath(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

// The integrity report can run to hundreds of lines; the first finding names the problem.
std::string FirstFinding(const std::string& report) {
  std::string_view rest(report);
  constexpr std::string_view kBanner = "*** in database main ***\n";
  if (rest.substr(0, kBanner.size()) == kBanner) rest.remove_prefix(kBanner.size());
  return std::string(rest.substr(0, rest.find('\n')));
}

// False for a row whose type tag is not one of ours.
bool ReadValue(sqlite3_stmt* stmt, PrefValue& out) {
  switch (sqlite3_column_int(stmt, 1)) {
    case kInt: out = sqlite3_column_int(stmt, 2); return true;
    case kFloat: out = static_cast<float>(sqlite3_column_double(stmt, 2)); return true;
    case kText: out = ColumnText(stmt, 2); return true;
  }
  return false;
}

void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(stmt, 2, kInt);
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(stmt, 2, kFloat);
    sqlite3_bind_double(stmt, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, kText);
    sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

// The store is a few pages. Left to its default, SQLite's page cache sets up a block of 20 pages
// (about 90 KB) at the first read and writes through all of it; without it, each page the store
// really reads gets its own allocation. Process-wide, so it must precede any other use of SQLite
// (a later call is refused by SQLite and changes nothing).
void ConfigureSqliteOnce() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    return true;
  }();
  (void)configured;
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& folder) {
  DataFolder::CreatePrivateFolder(folder, nullptr);
  ConfigureSqliteOnce();
  std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend((fs::path(folder) / kFileName).string()));
  OpenResult result = store->OpenDatabase();
  if (result == OpenResult::Damaged) result = store->Recover() ? OpenResult::Ok : OpenResult::Failed;
  if (result != OpenResult::Ok) return nullptr;
  return store;
}

SqlitePrefsBackend::~SqlitePrefsBackend() { CloseDatabase(); }

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::OpenDatabase() {
  std::string problem;
  // The store holds tokens: its owner's alone. SQLite gives its journals the same mode.
  bool empty = false;
  if (int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
    struct stat info {};
    empty = ::fstat(fd, &info) == 0 && info.st_size == 0;
    ::close(fd);
  }
  ::chmod(path_.c_str(), 0600);
  // An empty file with no journal beside it is an empty store (a first start): there is nothing
  // to check and no table, and asking SQLite to find that out costs a good part of the start.
  // A journal could still hold writes to play back, so then the file goes through the checks.
  std::error_code ec;
  empty = empty && !fs::exists(path_ + "-journal", ec) && !fs::exists(path_ + "-wal", ec);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK && !empty) rc = CheckIntegrity(problem);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  bool hasTable = false;
  if (rc == SQLITE_OK && !empty) rc = HasTable(hasTable);
  // A new store gets its table with its first change-set, in the same transaction (one set of
  // disk syncs instead of two).
  if (rc == SQLITE_OK && hasTable) rc = PrepareStatements();
  if (rc == SQLITE_OK) return OpenResult::Ok;
  if (problem.empty()) problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  LogProblem(problem);
  CloseDatabase();
  return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
}

// Reads every page, so damage shows now and not in the middle of a game.
int SqlitePrefsBackend::CheckIntegrity(std::string& problem) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  if (rc == SQLITE_ROW) {
    std::string verdict = ColumnText(check, 0);
    rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    if (rc != SQLITE_OK) problem = "integrity check failed: " + FirstFinding(verdict);
  }
  sqlite3_finalize(check);
  return rc;
}

// Anything named "prefs" counts: a view or index of that name fails as a foreign schema later.
int SqlitePrefsBackend::HasTable(bool& found) {
  sqlite3_stmt* query = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'", -1, &query, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(query);
  found = rc == SQLITE_ROW;
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
  sqlite3_finalize(query);
  return rc;
}

// The deletion is prepared by the first batch that deletes: most runs delete nothing, and a table
// that takes the insertion (checked here, at opening) takes the deletion too.
int SqlitePrefsBackend::PrepareStatements() {
  int rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                              &upsert_, nullptr);
  if (rc != SQLITE_OK) FinalizeStatements();
  return rc;
}

void SqlitePrefsBackend::FinalizeStatements() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
}

void SqlitePrefsBackend::CloseDatabase() {
  FinalizeStatements();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  wal_ = false;
}

bool SqlitePrefsBackend::Recover() {
  CloseDatabase();
  std::string aside = AsidePath(path_);
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    LogProblem("cannot move the damaged file aside: " + ec.message());
    return false;
  }
  // A journal left beside a damaged file must not be played back into the fresh one.
  fs::remove(path_ + "-journal", ec);
  fs::remove(path_ + "-wal", ec);
  fs::remove(path_ + "-shm", ec);
  Log::Error("Prefs: damaged store moved to " + aside + "; starting with an empty store");
  return OpenDatabase() == OpenResult::Ok;
}

std::map<std::string, PrefValue> SqlitePrefsBackend::LoadAll() {
  std::map<std::string, PrefValue> entries;
  if (!db_ || !upsert_) return entries;  // no table yet: nothing was ever saved
  // What the disk holds now: with the write-ahead log a page changed behind SQLite's back is
  // not noticed by its cache, so the cache is dropped first (a load is rare).
  sqlite3_db_release_memory(db_);
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    std::string key = ColumnText(select, 0);
    if (!ReadValue(select, entries[key])) {
      entries.erase(key);
      Log::Warning("Prefs: skipped entry \"" + key + "\" of unknown type");
    }
  }
  sqlite3_finalize(select);
  if (rc == SQLITE_DONE) return entries;
  LogProblem(sqlite3_errmsg(db_));
  if (IsDamage(rc)) Recover();
  return {};
}

bool SqlitePrefsBackend::WriteBatch(const std::vector<PrefChange>& changes) {
  if (!db_) {
    Log::Error("Prefs: no store file open; changes not saved");
    return false;
  }
  UseWriteAheadLog();
  if (!Exec("BEGIN IMMEDIATE")) return false;
  const bool creating = !upsert_;
  // A table made in a transaction that is rolled back is gone again, and so are its statements.
  auto abandon = [&] {
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    if (creating) FinalizeStatements();
    return false;
  };
  if (creating) {
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) {
      return abandon();
    }
    if (PrepareStatements() != SQLITE_OK) {
      LogProblem(sqlite3_errmsg(db_));
      return abandon();
    }
  }
  for (const PrefChange& change : changes) {
    if (!WriteOne(change)) {
      LogProblem(sqlite3_errmsg(db_));
      return abandon();
    }
  }
  if (Exec("COMMIT")) return true;
  return abandon();
}

bool SqlitePrefsBackend::WriteOne(const PrefChange& change) {
  if (!change.value && !erase_ &&
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) != SQLITE_OK) {
    return false;
  }
  sqlite3_stmt* stmt = change.value ? upsert_ : erase_;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
  if (change.value) BindValue(stmt, *change.value);
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

bool SqlitePrefsBackend::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  LogProblem(std::string(sql) + ": " + (error ? error : "unknown error"));
  sqlite3_free(error);
  return false;
}

// Switched at the first batch rather than at opening, so a store that is never written stays an
// empty file. The switch needs the file to itself: while another connection reads it, the batch
// goes through the rollback journal (as durable, only slower) and the next batch tries again.
void SqlitePrefsBackend::UseWriteAheadLog() {
  if (wal_) return;
  sqlite3_stmt* pragma = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &pragma, nullptr) == SQLITE_OK &&
      sqlite3_step(pragma) == SQLITE_ROW) {
    wal_ = ColumnText(pragma, 0) == "wal";
  }
  sqlite3_finalize(pragma);
}

void SqlitePrefsBackend::LogProblem(std::string_view what) {
  Log::Error("Prefs: store file " + path_ + ": " + std::string(what));
}

}  // namespace engine
