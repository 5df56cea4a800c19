/*
 * Loads translation tables and raw asset files, both from the shipped assets and from a temporary
 * folder. Assets::SetRoot points the shared root at that folder, Write fills it, and
 * TranslationTables::Load and Assets::ReadText then read from there. Failures come back as empty
 * optionals, with the reason in the log where one is expected. Restart puts the root back.
 */
#include "engine/present/text/TranslationTables.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/present/Assets.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TranslationTablesTest : public EngineTest {
 protected:
  // Creates the parent folders first, because an ofstream does not make them. The stream is a
  // temporary that closes at the end of the statement, so the text is on disk before a test reads
  // it.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((assets_.path() / relative).parent_path());
    std::ofstream(assets_.path() / relative) << text;
  }
  TempDir assets_;
};

TEST_F(TranslationTablesTest, ShippedTablesHaveTheCommonKeysInEachLanguage) {
  std::optional<TranslationTables::Table> en = TranslationTables::Load("EN");
  std::optional<TranslationTables::Table> fr = TranslationTables::Load("FR");
  ASSERT_TRUE(en && fr);
  EXPECT_EQ(en->at("Play"), "Play");
  EXPECT_EQ(fr->at("Play"), "Jouer");
  EXPECT_EQ(fr->at("d"), "j");
  // Checks one direction only: each English key needs a French text, while an extra French key
  // passes.
  for (const auto& [key, text] : *en) EXPECT_TRUE(fr->contains(key)) << key;
}

TEST_F(TranslationTablesTest, MissingTablesAreAbsentAndBadOnesAreLogged) {
  Assets::SetRoot(assets_.str());
  Write("Localization/DE.json", "{\"Play\": \"Spielen\"}");
  Write("Localization/ES.json", "{\"Play\": ");
  Write("Localization/IT.json", "{\"Play\": 3}");
  Write("Localization/PT.json", "[\"Jogar\"]");
  EXPECT_EQ(TranslationTables::Load("DE")->at("Play"), "Spielen");
  EXPECT_FALSE(TranslationTables::Load("EN"));  // another root: not there
  // Must stay ahead of the broken tables: a language without a file is a normal case and logs
  // nothing, whereas the loads below do write to the log.
  EXPECT_TRUE(Log::Entries().empty());
  EXPECT_FALSE(TranslationTables::Load("ES"));
  EXPECT_FALSE(TranslationTables::Load("IT"));
  EXPECT_FALSE(TranslationTables::Load("PT"));
  // Refused because of its form, not because a file is missing, as the language code message below
  // shows.
  EXPECT_FALSE(TranslationTables::Load("../EN"));
  EXPECT_TRUE(Log::Contains("Localization/IT.json: the text of \"Play\" is not a string"));
  EXPECT_TRUE(Log::Contains("Localization/PT.json is not a JSON object"));
  EXPECT_TRUE(Log::Contains("\"../EN\" is not a language code"));
}

TEST_F(TranslationTablesTest, AssetsRefuseEscapingPathsAndRootResetsPerRun) {
  Assets::SetRoot(assets_.str());
  Write("a.txt", "hello");
  EXPECT_EQ(Assets::ReadText("a.txt"), "hello");
  EXPECT_FALSE(Assets::ReadText("../a.txt"));
  EXPECT_FALSE(Assets::ReadText("missing.txt"));
  EXPECT_TRUE(Log::Contains("refused path outside the assets folder"));
  Restart();
  EXPECT_NE(Assets::Root(), assets_.str());
  EXPECT_TRUE(Assets::ReadText("Sounds/catalog.json"));
}

TEST_F(TranslationTablesTest, AssetsAreReadWholeAndByteForByte) {
  Assets::SetRoot(assets_.str());
  std::string bytes;
  // 7 and 256 share no factor, so the pattern runs through all 256 byte values before it repeats,
  // zero and line breaks included. Reading that stops at a zero byte or converts line ends would
  // change the result.
  for (int i = 0; i < 40000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
  {
    // Binary mode keeps the line break bytes as they are, and the inner block closes the stream so
    // that the data is written out before ReadText opens the file.
    std::ofstream out(assets_.path() / "big.bin", std::ios::binary);
    out << bytes;
  }
  EXPECT_EQ(Assets::ReadText("big.bin"), bytes);
  Write("empty.txt", "");
  // An empty file gives an empty string, which is a success. A folder, like a missing file, gives
  // no value.
  EXPECT_EQ(Assets::ReadText("empty.txt"), "");
  std::filesystem::create_directories(assets_.path() / "folder");
  EXPECT_FALSE(Assets::ReadText("folder"));
}

}  // namespace
