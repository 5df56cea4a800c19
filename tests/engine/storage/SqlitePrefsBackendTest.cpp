#include "engine/storage/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path StoreFile(const fs::path& folder) { return folder / "prefs.sqlite"; }

// What a fresh process would find in the folder's store right now.
std::map<std::string, PrefValue> OnDisk(const fs::path& folder) {
  auto backend = SqlitePrefsBackend::Open(folder.string());
  return backend ? backend->LoadAll() : std::map<std::string, PrefValue>{};
}

// A real store file holding many entries, as the game's would.
void WriteBigStore(const fs::path& folder) {
  ASSERT_TRUE(Prefs::OpenFile(folder.string()));
  for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  Prefs::Close();
}

class SqlitePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  void TearDown() override { Prefs::Close(); }

  fs::path file() const { return StoreFile(dir.path()); }

  TempDir dir;
};

TEST_F(SqlitePrefsTest, SavedValuesSurviveClosingAndReopening) {
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  Prefs::SetInt("min", INT_MIN);
  Prefs::SetInt("max", INT_MAX);
  Prefs::SetInt("VIBRATIONS_ON", 1);
  Prefs::SetFloat("MUSIC_VOLUME", 0.1f);
  Prefs::SetFloat("tiny", -1.5e-38f);
  Prefs::SetString("text", "ünïcode \"quoted\" 'single'");
  Prefs::SetString("nul", std::string("a\0b", 3));
  Prefs::SetString("empty", "");
  Prefs::SetInt("gone", 3);
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("gone");
  Prefs::Close();
  EXPECT_TRUE(Prefs::Keys().empty());

  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
  EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
  EXPECT_EQ(Prefs::GetInt("VIBRATIONS_ON"), 1);
  EXPECT_EQ(Prefs::GetFloat("MUSIC_VOLUME"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("tiny"), -1.5e-38f);
  EXPECT_EQ(Prefs::GetString("text"), "ünïcode \"quoted\" 'single'");
  EXPECT_EQ(Prefs::GetString("nul"), std::string("a\0b", 3));
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_FALSE(Prefs::HasKey("gone"));  // Close saved the delete
  // Types come back as stored: the int is not readable as a float.
  EXPECT_EQ(Prefs::GetFloat("VIBRATIONS_ON", -1.f), -1.f);
  EXPECT_EQ(Prefs::Keys().size(), 8u);
  EXPECT_FALSE(Log::Contains("error"));
}

// A deletion is written by whichever batch carries it: the one that makes the table, or one of a
// store opened later.
TEST_F(SqlitePrefsTest, DeletionsReachTheStoreInTheFirstBatchAndAfterReopening) {
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  Prefs::SetInt("kept", 1);
  Prefs::SetInt("dropped", 2);
  Prefs::DeleteKey("dropped");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"kept", 1}}));
  Prefs::Close();

  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  Prefs::SetInt("other", 3);
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("kept");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"other", 3}}));
  EXPECT_FALSE(Log::Contains("error"));
}

TEST_F(SqlitePrefsTest, UnsavedChangesAreNotOnDisk) {
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  Prefs::SetInt("saved", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("saved", 2);
  Prefs::SetInt("unsaved", 3);
  Prefs::DeleteAll();
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"saved", 1}}));
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(OnDisk(dir.path()).empty());
}

// A new store writes nothing at start; its table comes with its first save, in one transaction.
TEST_F(SqlitePrefsTest, ANewStoreIsWrittenOnlyByItsFirstSave) {
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  EXPECT_EQ(fs::file_size(file()), 0u);
  Prefs::Close();  // nothing to save
  EXPECT_EQ(fs::file_size(file()), 0u);
  EXPECT_TRUE(OnDisk(dir.path()).empty());

  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  Prefs::SetInt("Lives", 5);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("Coins", 250);  // the next batch goes into the table the first one made
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"Coins", 250}, {"Lives", 5}}));
  EXPECT_FALSE(Log::Contains("error"));
}

// Saves go through a write-ahead log (one disk sync a save). A process killed after its saves
// leaves the log beside the file; the next start reads every saved batch, and nothing unsaved.
TEST_F(SqlitePrefsTest, ABatchSavedBeforeAKillIsThereAtTheNextStart) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool ok = Prefs::OpenFile(dir.str());
    Prefs::SetInt("Coins", 250);
    ok = Prefs::Save() && ok;
    Prefs::SetInt("Lives", 4);
    ok = Prefs::Save() && ok;
    Prefs::SetInt("Unsaved", 1);
    ::_exit(ok ? 0 : 1);  // killed: no close, no checkpoint
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(fs::exists(file().string() + "-wal"));
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"Coins", 250}, {"Lives", 4}}));

  // A reader in the middle of its read no longer holds up a save.
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::SetInt("Coins", 300);
  EXPECT_TRUE(Prefs::Save());
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  Prefs::Close();
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"Coins", 300}, {"Lives", 4}}));
  EXPECT_FALSE(Log::Contains("error"));
}

// The first save failing at its commit (another reader holds the file) leaves neither the table nor
// statements made for it; the next save makes both again.
TEST_F(SqlitePrefsTest, AFailedFirstSaveIsRetriedWhole) {
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::SetInt("Lives", 5);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(Log::Contains("Prefs: save failed"));
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_TRUE(OnDisk(dir.path()).empty());

  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(OnDisk(dir.path()), (std::map<std::string, PrefValue>{{"Lives", 5}}));
}

TEST_F(SqlitePrefsTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path& folder)> make;
  };
  const Damage cases[] = {
      {"garbage", [](const fs::path& f) { WriteFile(StoreFile(f), std::string(5000, 'x')); }},
      {"text file", [](const fs::path& f) { WriteFile(StoreFile(f), "{\"Lives\": 5}\n"); }},
      {"header only",
       [](const fs::path& f) { WriteFile(StoreFile(f), std::string("SQLite format 3\0", 16) + std::string(200, '\x7f')); }},
      {"truncated",
       [](const fs::path& f) {
         WriteBigStore(f);
         fs::resize_file(StoreFile(f), fs::file_size(StoreFile(f)) / 2);
       }},
      {"truncated mid-page",
       [](const fs::path& f) {
         WriteBigStore(f);
         fs::resize_file(StoreFile(f), fs::file_size(StoreFile(f)) / 3 + 1000);
       }},
      {"overwritten pages",
       [](const fs::path& f) {
         WriteBigStore(f);
         std::string bytes = ReadFile(StoreFile(f));
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xab');
         WriteFile(StoreFile(f), bytes);
       }},
      {"foreign database",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(StoreFile(f).c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    c.make(folder.path());
    std::string damaged = ReadFile(StoreFile(folder.path()));
    std::string aside = StoreFile(folder.path()).string() + ".corrupt-1";
    Log::Clear();

    ASSERT_TRUE(Prefs::OpenFile(folder.str()));
    EXPECT_TRUE(Prefs::Keys().empty());
    EXPECT_TRUE(Log::Contains("Prefs: damaged store moved to " + aside));
    EXPECT_EQ(ReadFile(aside), damaged);
    Prefs::SetInt("Lives", 5);  // the fresh store works
    Prefs::Close();
    EXPECT_EQ(OnDisk(folder.path()), (std::map<std::string, PrefValue>{{"Lives", 5}}));
  }
}

TEST_F(SqlitePrefsTest, DamageFoundWhileLoadingIsRecoveredToo) {
  WriteBigStore(dir.path());
  auto backend = SqlitePrefsBackend::Open(dir.str());
  ASSERT_TRUE(backend);
  // Damage the file under the open store; a new change counter makes it read the pages again.
  std::string bytes = ReadFile(file());
  std::fill(bytes.begin() + 4096, bytes.end(), '\xab');
  bytes[27] = static_cast<char>(bytes[27] + 1);
  WriteFile(file(), bytes);
  Log::Clear();

  EXPECT_TRUE(backend->LoadAll().empty());
  EXPECT_TRUE(Log::Contains("Prefs: damaged store moved to " + file().string() + ".corrupt-1"));
  EXPECT_TRUE(backend->WriteBatch({{"Lives", 5}}));
  EXPECT_EQ(backend->LoadAll(), (std::map<std::string, PrefValue>{{"Lives", 5}}));
}

TEST_F(SqlitePrefsTest, EachDamagedFileKeepsItsOwnCopy) {
  WriteFile(file(), "first");
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  Prefs::Close();
  WriteFile(file(), "second");
  ASSERT_TRUE(Prefs::OpenFile(dir.str()));
  EXPECT_EQ(ReadFile(file().string() + ".corrupt-1"), "first");
  EXPECT_EQ(ReadFile(file().string() + ".corrupt-2"), "second");
}

TEST_F(SqlitePrefsTest, AFolderThatCannotHoldAStoreFallsBackToMemory) {
  WriteFile(dir.path() / "blocker", "a file where the folder should be");
  EXPECT_FALSE(Prefs::OpenFile((dir.path() / "blocker").string()));
  EXPECT_TRUE(Log::Contains("keeping preferences in memory"));
  Prefs::SetInt("a", 1);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

}  // namespace
