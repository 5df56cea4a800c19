/*
 * Checks reading, writing, listing, moving and deleting below one data folder, and the rules on
 * paths and permissions that guard it. DataFolder holds its root as shared state, so the fixture
 * points it at a fresh folder before each test and clears it afterwards. Results are checked from
 * both sides: through DataFolder's own calls, and through std::filesystem or stat for what is
 * really on disk. Failures are also looked for in the log, which is why it is cleared first.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Puts the data folder one level below the temporary one, so a test can place files beside it and
// see whether anything gets out.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    fs::create_directories(root);
    DataFolder::SetRoot(root.string());
  }
  // The root outlives the fixture, so it is cleared before the folder it names goes away with
  // outer.
  void TearDown() override { DataFolder::SetRoot(""); }

  // Must be declared before root, whose initializer uses it.
  TempDir outer;
  fs::path root = outer.path() / "data";
};

TEST_F(DataFolderTest, WriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
  // The first text is longer, so writing over it without cutting the file would leave its tail
  // behind "short".
  ASSERT_TRUE(DataFolder::WriteAllText("GameData.data", "a much longer first content"));
  ASSERT_TRUE(DataFolder::WriteAllText("GameData.data", "short"));
  EXPECT_EQ(DataFolder::ReadAllText("GameData.data"), "short");
  EXPECT_EQ(DataFolder::List(""), std::vector<std::string>{"GameData.data"});
}

// Writing the bytes a file already holds leaves it in place (the inode shows a rename); other
// bytes of the same length, or the same bytes in a file open to others, are written anew.
TEST_F(DataFolderTest, WritingTheBytesAFileHoldsLeavesItInPlace) {
  // A write that renames a new file into place changes the inode number, while a skipped write
  // keeps it.
  auto inode = [&] {
    struct stat st {};
    ::stat((root / "GameData.data").c_str(), &st);
    return st.st_ino;
  };
  ASSERT_TRUE(DataFolder::WriteAllText("GameData.data", "coins=5"));
  ino_t first = inode();
  ASSERT_TRUE(DataFolder::WriteAllText("GameData.data", "coins=5"));
  EXPECT_EQ(inode(), first);
  // Same length as before, so comparing sizes alone would miss this change.
  ASSERT_TRUE(DataFolder::WriteAllText("GameData.data", "coins=6"));
  ino_t second = inode();
  EXPECT_NE(second, first);
  fs::permissions(root / "GameData.data", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_TRUE(DataFolder::WriteAllText("GameData.data", "coins=6"));
  // Compared with the inode just replaced and not with first, whose number may be given out again
  // once it is free.
  EXPECT_NE(inode(), second);
  EXPECT_EQ(fs::status(root / "GameData.data").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(DataFolder::ReadAllText("GameData.data"), "coins=6");
}

TEST_F(DataFolderTest, TextRoundTripsByteForByte) {
  // The length 10 is needed because a string built from the bare literal would stop at the nul.
  // The empty text must come back as an empty string, not as nullopt.
  const std::string texts[] = {"", std::string("nul\0inside", 10), "line\r\nbreaks\n", "\xff\xfe binary"};
  for (const std::string& text : texts) {
    ASSERT_TRUE(DataFolder::WriteAllText("f", text));
    EXPECT_EQ(DataFolder::ReadAllText("f"), text);
  }
}

TEST_F(DataFolderTest, MissingFilesAndFoldersReadAsNothing) {
  EXPECT_EQ(DataFolder::ReadAllText("nope.data"), std::nullopt);
  EXPECT_FALSE(DataFolder::Exists("nope.data"));
  EXPECT_TRUE(DataFolder::List("nope").empty());
  EXPECT_FALSE(DataFolder::Delete("nope.data"));
  ASSERT_TRUE(DataFolder::CreateDirectory("dir"));
  EXPECT_EQ(DataFolder::ReadAllText("dir"), std::nullopt);  // a folder is not a file
  // A missing file is an ordinary answer for these calls, so none of them may log it as an error.
  EXPECT_FALSE(Log::Contains("DataFolder"));
}

TEST_F(DataFolderTest, WritingIntoAMissingFolderFailsWithALogLine) {
  EXPECT_FALSE(DataFolder::WriteAllText("NakamaLocal_x/GameData.data", "{}"));
  EXPECT_TRUE(Log::Contains("DataFolder: write"));
  // A write does not make missing parent folders; CreateDirectory has to come first.
  EXPECT_FALSE(DataFolder::Exists("NakamaLocal_x"));
}

TEST_F(DataFolderTest, FoldersCanBeMadeListedMovedAndDeleted) {
  ASSERT_TRUE(DataFolder::CreateDirectory("NakamaLocal_abc/sub"));
  ASSERT_TRUE(DataFolder::WriteAllText("NakamaLocal_abc/b.data", "b"));
  ASSERT_TRUE(DataFolder::WriteAllText("NakamaLocal_abc/a.data", "a"));
  // The list is sorted by name with files and folders mixed, although b.data was written first.
  EXPECT_EQ(DataFolder::List("NakamaLocal_abc"), (std::vector<std::string>{"a.data", "b.data", "sub"}));

  // The target already exists and is replaced by the moved file.
  ASSERT_TRUE(DataFolder::Move("NakamaLocal_abc/a.data", "NakamaLocal_abc/b.data"));
  EXPECT_EQ(DataFolder::ReadAllText("NakamaLocal_abc/b.data"), "a");
  EXPECT_FALSE(DataFolder::Exists("NakamaLocal_abc/a.data"));
  EXPECT_FALSE(DataFolder::Move("NakamaLocal_abc/a.data", "c.data"));
  EXPECT_TRUE(Log::Contains("DataFolder: move"));

  // The folder still holds b.data and sub, so Delete has to remove the content too.
  EXPECT_TRUE(DataFolder::Delete("NakamaLocal_abc"));
  EXPECT_TRUE(DataFolder::List("").empty());
  EXPECT_TRUE(fs::is_directory(root));
}

TEST_F(DataFolderTest, PathsOutsideTheFolderAreRefused) {
  fs::create_directories(outer.path() / "victim");
  // Some of these would end up inside after all: "a/.." is the folder itself and "../data/x" comes
  // back into it. They are refused for their form, as is an absolute path below the root.
  const std::string escaping[] = {"..",
                                  "../x",
                                  "a/../../x",
                                  "a/..",
                                  "../data/x",
                                  "/tmp/x",
                                  (outer.path() / "victim" / "x").string(),
                                  (root / "inside-but-absolute").string()};
  using Op = std::function<bool(const std::string&)>;
  // Each operation is reduced to a bool that is true if it got through, so one loop can expect
  // false from them all.
  const std::pair<const char*, Op> ops[] = {
      {"write", [](const std::string& p) { return DataFolder::WriteAllText(p, "x"); }},
      {"read", [](const std::string& p) { return DataFolder::ReadAllText(p).has_value(); }},
      {"exists", [](const std::string& p) { return DataFolder::Exists(p); }},
      {"mkdir", [](const std::string& p) { return DataFolder::CreateDirectory(p); }},
      {"delete", [](const std::string& p) { return DataFolder::Delete(p); }},
      {"list", [](const std::string& p) { return !DataFolder::List(p).empty(); }},
      {"move from", [](const std::string& p) { return DataFolder::Move(p, "y"); }},
      {"move to", [](const std::string& p) {
         // Gives the move a real source each time, so that it can only fail because of its target.
         DataFolder::WriteAllText("y", "y");
         return DataFolder::Move("y", p);
       }},
  };
  for (const std::string& path : escaping) {
    for (const auto& [name, op] : ops) {
      SCOPED_TRACE(path + " " + name);
      // Without this, the line logged by an earlier operation would satisfy the check for this
      // one.
      Log::Clear();
      EXPECT_FALSE(op(path));
      EXPECT_TRUE(Log::Contains("DataFolder: refused path outside the data folder"));
    }
  }
  EXPECT_TRUE(fs::is_empty(outer.path() / "victim"));
  // Only the y written as a move source may remain, so no refused call left anything in the
  // folder.
  EXPECT_EQ(DataFolder::List(""), std::vector<std::string>{"y"});
}

TEST_F(DataFolderTest, TheFolderItselfCannotBeDeletedOrMoved) {
  // These are spellings of the data folder itself. List accepts the empty path, but Delete and
  // Move must not.
  for (const char* self : {"", ".", "./"}) {
    EXPECT_FALSE(DataFolder::Delete(self));
    EXPECT_FALSE(DataFolder::Move(self, "elsewhere"));
  }
  EXPECT_TRUE(fs::is_directory(root));
  EXPECT_TRUE(Log::Contains("refused to delete the data folder itself"));
}

TEST_F(DataFolderTest, NothingWorksBeforeARootIsSet) {
  DataFolder::SetRoot("");
  EXPECT_FALSE(DataFolder::WriteAllText("f", "x"));
  EXPECT_TRUE(Log::Contains("DataFolder: no root set"));
}

// An owner's folder that others may read is made owner-only, with what is in it; a link is not
// followed out of the folder, and what others may write is left for OpenToOthers to report.
TEST_F(DataFolderTest, TighteningTakesBackReadingButFollowsNoLinkAndHidesNoWriter) {
  using fs::perms;
  // This is mode 0755, and file644 below is 0644.
  const perms readable = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                         perms::others_exec;
  const perms file644 = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  fs::create_directories(root / "NakamaLocal_x");
  fs::path outside = outer.path() / "outside.txt";
  for (const fs::path& f : {root / "prefs.sqlite", root / "NakamaLocal_x" / "GameData.data", outside}) {
    std::ofstream(f) << "x";
    fs::permissions(f, file644);
  }
  std::ofstream(root / "shared.txt") << "x";
  fs::permissions(root / "shared.txt", file644 | perms::others_write);
  // The target lies outside the root and is readable by others, so following the link would show
  // up as a changed mode there.
  fs::create_symlink(outside, root / "link.txt");
  fs::permissions(root / "NakamaLocal_x", readable);
  fs::permissions(root, readable);

  // The four are the root, NakamaLocal_x, prefs.sqlite and GameData.data. Neither shared.txt nor
  // the link counts.
  EXPECT_EQ(DataFolder::TightenPrivateFolder(root.string()), 4);
  struct Expect {
    fs::path path;
    perms after;
  } expects[] = {
      {root, perms::owner_all},
      {root / "NakamaLocal_x", perms::owner_all},
      {root / "prefs.sqlite", perms::owner_read | perms::owner_write},
      {root / "NakamaLocal_x" / "GameData.data", perms::owner_read | perms::owner_write},
      {root / "shared.txt", file644 | perms::others_write},
      {outside, file644},
  };
  for (const Expect& e : expects) {
    EXPECT_EQ(fs::status(e.path).permissions(), e.after) << e.path;
  }
  // Only changes are counted, so shared.txt, though still open to others, does not add to the
  // result.
  EXPECT_EQ(DataFolder::TightenPrivateFolder(root.string()), 0) << "nothing more to do";

  EXPECT_EQ(DataFolder::OpenToOthers("prefs.sqlite"), std::nullopt);
  EXPECT_EQ(DataFolder::OpenToOthers("missing.json"), std::nullopt);
  // The empty fallback turns a missing report into a failed check instead of an exception.
  EXPECT_NE(DataFolder::OpenToOthers("shared.txt").value_or("").find("may be written by other users"),
            std::string::npos);
  // A link is judged by the file it names, which is 0644 here and so not writable by others.
  EXPECT_EQ(DataFolder::OpenToOthers("link.txt"), std::nullopt);
  fs::permissions(outside, file644 | perms::others_write);
  EXPECT_NE(DataFolder::OpenToOthers("link.txt"), std::nullopt) << "the file it names may be written by others";
  // Whoever may write to a folder can replace the files in it, so prefs.sqlite is reported because
  // of its folder although its own mode is fine.
  fs::permissions(root, readable | perms::group_write);
  EXPECT_NE(DataFolder::OpenToOthers("prefs.sqlite").value_or("").find(root.string() + " may be written"),
            std::string::npos);
  fs::permissions(root, perms::owner_all);
}

// A folder that takes no files says why; one that does is left as it was.
TEST_F(DataFolderTest, TheWriteProbeLeavesNothingBehind) {
  std::ofstream(root / ".write-probe.tmp-999999999-0") << "probe";  // of a run killed while probing
  EXPECT_EQ(DataFolder::WriteProblem(root.string()), "");
  // Covers the probe's own file as well as the one left over from the earlier run.
  EXPECT_TRUE(fs::is_empty(root));
  EXPECT_NE(DataFolder::WriteProblem((root / "missing").string()), "");
}

}  // namespace
