/*
 * Checks the typed key-value store Prefs against a backend kept in memory. Setters change what the
 * getters return at once, while the backend sees nothing until Save hands it the pending changes
 * as one batch, or until a switch of stores does so. The tests therefore look at both sides: Prefs
 * for the current values, and the backend for what was stored and in how many batches. Prefs is
 * shared state, so each test installs its own backend and closes it at the end.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPrefsBackend.h"

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    auto backend = std::make_unique<MemoryPrefsBackend>();
    // Taken before the move, since afterwards the unique_ptr no longer holds the backend.
    store = backend.get();
    Prefs::Use(std::move(backend));
  }
  void TearDown() override { Prefs::Close(); }

  // A test that calls Prefs::Use again destroys this backend and must not use the pointer after
  // that.
  MemoryPrefsBackend* store = nullptr;  // owned by Prefs until TearDown
};

struct TypedCase {
  const char* name;
  std::function<void(std::string_view)> set;
  int asInt;  // what each getter gives with the defaults -1, -1.f and "def"
  float asFloat;
  std::string asString;
};

TEST_F(PrefsTest, EachTypeReadsBackOnlyAsItselfAndDeletes) {
  // The zero and the empty text show that a stored value is told apart from a missing one: the int
  // getter gives 0 here, not its default -1.
  const TypedCase cases[] = {
      {"int", [](std::string_view k) { Prefs::SetInt(k, 7); }, 7, -1.f, "def"},
      {"zero int", [](std::string_view k) { Prefs::SetInt(k, 0); }, 0, -1.f, "def"},
      {"float", [](std::string_view k) { Prefs::SetFloat(k, 2.5f); }, -1, 2.5f, "def"},
      {"text", [](std::string_view k) { Prefs::SetString(k, "hi"); }, -1, -1.f, "hi"},
      {"empty text", [](std::string_view k) { Prefs::SetString(k, ""); }, -1, -1.f, ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set("key");
    EXPECT_TRUE(Prefs::HasKey("key"));
    EXPECT_EQ(Prefs::GetInt("key", -1), c.asInt);
    EXPECT_EQ(Prefs::GetFloat("key", -1.f), c.asFloat);
    EXPECT_EQ(Prefs::GetString("key", "def"), c.asString);
    // Also leaves the key free for the next case.
    Prefs::DeleteKey("key");
    EXPECT_FALSE(Prefs::HasKey("key"));
    EXPECT_EQ(Prefs::GetInt("key", -1), -1);
    EXPECT_EQ(Prefs::GetString("key", "def"), "def");
  }
}

TEST_F(PrefsTest, MissingKeysGiveTheDefaults) {
  EXPECT_EQ(Prefs::GetInt("none"), 0);
  EXPECT_EQ(Prefs::GetFloat("none"), 0.f);
  EXPECT_EQ(Prefs::GetString("none"), "");
  EXPECT_EQ(Prefs::GetInt("none", 3), 3);
  EXPECT_FALSE(Prefs::HasKey("none"));
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheEntry) {
  Prefs::SetString("Lives", "5");
  Prefs::SetInt("Lives", 4);
  EXPECT_EQ(Prefs::GetInt("Lives"), 4);
  // A key has one entry whatever its type, so the old text is gone and not hidden behind the int.
  EXPECT_EQ(Prefs::GetString("Lives", "none"), "none");
}

TEST_F(PrefsTest, SaveWritesOnlyTheChangedKeysInOneBatch) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(store->batchesWritten(), 1);
  EXPECT_TRUE(Prefs::Save());  // nothing pending: no write at all
  EXPECT_EQ(store->batchesWritten(), 1);

  Prefs::SetFloat("b", 0.5f);
  Prefs::DeleteKey("a");
  Prefs::SetString("c", "x");
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  ASSERT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  // The whole map is compared, so a leftover "a" or the old int under "b" would fail the test.
  std::map<std::string, PrefValue> expected = {{"b", 0.5f}, {"c", std::string("x")}};
  EXPECT_EQ(store->stored(), expected);
}

// Setting the value a key holds is no change: no batch, no disk sync. Another type is a change.
TEST_F(PrefsTest, SettingTheValueAKeyHoldsLeavesNothingToSave) {
  Prefs::SetInt("a", 1);
  Prefs::SetString("s", "x");
  ASSERT_TRUE(Prefs::Save());
  ASSERT_EQ(store->batchesWritten(), 1);
  Prefs::SetInt("a", 1);
  Prefs::SetString("s", "x");
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(store->batchesWritten(), 1);

  Prefs::SetFloat("a", 1.f);
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  Prefs::SetInt("a", 1);  // back to what is stored, but still pending: written again, harmlessly
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(store->batchesWritten(), 2);
  EXPECT_EQ(store->stored().at("a"), PrefValue(1));
}

TEST_F(PrefsTest, ChangesStayPendingUntilSaved) {
  Prefs::SetInt("a", 1);
  EXPECT_TRUE(store->stored().empty());
  store->SetFailWrites(true);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(Log::Contains("Prefs: save failed"));
  EXPECT_EQ(Prefs::GetInt("a"), 1);
  store->SetFailWrites(false);
  // Nothing was set again since the failure, so this passes only if the failed save kept its
  // change pending.
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(store->stored().at("a"), PrefValue(1));
}

TEST_F(PrefsTest, DeleteAllRemovesStoredEntriesOnSave) {
  Prefs::SetInt("a", 1);
  Prefs::SetString("b", "x");
  Prefs::Save();
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::Keys().empty());
  // Set after DeleteAll but before the save, so the deletion must not take this new entry with it.
  Prefs::SetInt("c", 3);
  Prefs::Save();
  std::map<std::string, PrefValue> expected = {{"c", 3}};
  EXPECT_EQ(store->stored(), expected);
}

TEST_F(PrefsTest, UseLoadsTheBackendsEntriesAndKeysAreSorted) {
  auto backend = std::make_unique<MemoryPrefsBackend>();
  // Filled before Prefs takes it over and out of order, so the sorted keys below are not just the
  // order of insertion.
  backend->WriteBatch({{"zeta", 1}, {"alpha", std::string("a")}, {"mid", 1.5f}});
  Prefs::Use(std::move(backend));
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"alpha", "mid", "zeta"}));
  EXPECT_EQ(Prefs::GetFloat("mid"), 1.5f);
  // Loaded entries are already stored and so do not count as changes.
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
}

// Records what reaches it in a map that outlives it (Prefs destroys a store it switches away from).
struct RecordingBackend : MemoryPrefsBackend {
  explicit RecordingBackend(std::map<std::string, PrefValue>* out) : seen(out) {}
  // Does not pass the batch on to the base class; the caller's map is the only record.
  bool WriteBatch(const std::vector<PrefChange>& changes) override {
    for (const PrefChange& c : changes) (*seen)[c.key] = *c.value;
    return true;
  }
  std::map<std::string, PrefValue>* seen;
};

TEST_F(PrefsTest, SwitchingStoresSavesWhatWasPending) {
  std::map<std::string, PrefValue> seen;
  Prefs::Use(std::make_unique<RecordingBackend>(&seen));
  Prefs::SetInt("b", 2);
  // There is no Save before this, so the switch itself must write "b". It also retires the
  // recording backend while seen is still alive, which TearDown would do too late.
  Prefs::UseMemory();
  EXPECT_EQ(seen, (std::map<std::string, PrefValue>{{"b", 2}}));
  // The new store starts empty: values are saved to the old one, not carried over.
  EXPECT_FALSE(Prefs::HasKey("b"));
}

}  // namespace
