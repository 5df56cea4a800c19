/*
 * Loads JSON texts into PieceKindTable through LoadText and checks the fields, layers, art and
 * timings it then holds; the shipped table is reached through Default() and FactsOf() and compared
 * with fixed expectations. Most texts come from Table(), which builds a single kind of Type 0, so
 * a test puts the member it studies there and reads kinds()[0] after the load. Refusals and faulty
 * members are also checked through engine::Log. Its messages outlast a single load, so the loops
 * over refused texts clear it first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/PieceKindTable.h"
#include "engine/core/Log.h"
#include "events/pass/QuestsUtils.h"

namespace {

// One valid kind, with room for more members.
std::string Table(const std::string& kindMembers, const std::string& topMembers = "") {
  // The arguments are pasted in unescaped and unchecked, which is what lets callers build broken
  // JSON. kindMembers must bring its own leading comma and topMembers its own trailing one:
  // Table(R"(, "glyph": true)") gives {"kinds": [{"Type": 0, "template": "Ball_Blue", "glyph":
  // true}]}.
  return R"({)" + topMembers + R"("kinds": [{"Type": 0, "template": "Ball_Blue")" + kindMembers + "}]}";
}

TEST(PieceKindTableTest, TheShippedTableReadsEveryKindWithItsLooks) {
  const PieceKindTable& table = PieceKindTable::Default();
  // A lower bound, so that adding a kind to the shipped table does not break the test.
  ASSERT_GE(table.kinds().size(), 20u);
  const PieceKind* blue = table.Find(PlayerType::PlayerBlue);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->templateName, "Ball_PlayerBlue");
  EXPECT_EQ(blue->fragmentName, "Fragment_PlayerBlue");
  EXPECT_EQ(blue->Col, (engine::Color{0.22f, 0.52f, 0.96f, 1}));
  EXPECT_EQ(blue->CurBallColor, static_cast<PlayerColor>(1));
  EXPECT_TRUE(blue->glyph);
  EXPECT_EQ(table.cellTemplate(), "BallContainer");
  EXPECT_EQ(table.LayerTemplate("waterPrefab"), "Layer_Water");
  std::optional<BoardArt::Look> ice = table.ArtOf("Layer_Ice");
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->sprite, "ice_tile");
  EXPECT_EQ(ice->color, (engine::Color{0.82f, 0.93f, 1, 0.85f}));
  EXPECT_EQ(ice->order, 2);
  EXPECT_FLOAT_EQ(ice->scale, 1.17f);  // drawn at 0.8, so that it fills the cell as the others do
  EXPECT_EQ(table.glyphSprites().size(), 5u);
}

TEST(PieceKindTableTest, AMalformedTableIsRefusedWithItsReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The rows follow the depth at which a table fails. The first seven fail as a whole document;
  // 1e999 is among them because it overflows a double, so the parser rejects the text before any
  // entry is looked at. The next five have a kinds list whose entry gives no usable Type: absent,
  // a fraction even when whole (1.0), a string, out of range, or not an object at all. The last
  // two have a good Type but no string as template.
  const Case cases[] = {
      {"", "not a JSON object with a list of kinds"},
      {R"({"kinds": [)", "not a JSON object with a list of kinds"},
      {R"({"kinds": []} trailing)", "not a JSON object with a list of kinds"},
      {R"([{"kinds": []}])", "not a JSON object with a list of kinds"},
      {R"({"kinds": {"Type": 0}})", "not a JSON object with a list of kinds"},
      {R"({"cell": "C"})", "not a JSON object with a list of kinds"},
      {R"({"kinds": [{"Type": 1e999, "template": "T"}]})", "not a JSON object with a list of kinds"},
      {R"({"kinds": [{"template": "T"}]})", "an entry without a valid Type"},
      {R"({"kinds": [{"Type": 1.0, "template": "T"}]})", "an entry without a valid Type"},
      {R"({"kinds": [{"Type": "0", "template": "T"}]})", "an entry without a valid Type"},
      {R"({"kinds": [{"Type": 100000, "template": "T"}]})", "an entry without a valid Type"},
      {R"({"kinds": [7]})", "an entry without a valid Type"},
      {R"({"kinds": [{"Type": 0}]})", "has no template name"},
      {R"({"kinds": [{"Type": 0, "template": 5}]})", "has no template name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Several rows share a reason, so a message left by an earlier row would satisfy the checks
    // below.
    engine::Log::Clear();
    PieceKindTable table;
    EXPECT_FALSE(table.LoadText(c.text, "bad"));
    // The name given as LoadText's second argument must show up in the message, so that a reader
    // of the log can tell which table failed.
    EXPECT_TRUE(engine::Log::Contains(std::string("Kind table 'bad': ")));
    EXPECT_TRUE(engine::Log::Contains(c.reason));
  }
}

// The table's own plain form is read by a short path; whatever it is written as, a text is read,
// or refused, exactly as the JSON parser reads it.
TEST(PieceKindTableTest, ATableIsReadAndRefusedAsTheJsonParserReadsIt) {
  // Forty arrays inside one another, properly closed. The malformed list has the same nesting with
  // one closing bracket too few.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  // Each row breaks one JSON rule and leaves the rest of the table sound: a stray comma, a number
  // form JSON lacks (01, 1., .5, +1, 1e), a misspelt literal, a raw tab or the non-UTF-8 byte 0xff
  // in a string, an unknown escape, half a surrogate pair, a comment, or text after the closing
  // brace.
  const std::string malformed[] = {
      Table(","),
      Table(R"(, "Col": [1, 0, 0, 1,])"),
      Table(R"(, "Col": [01, 0, 0, 1])"),
      Table(R"(, "Col": [1., 0, 0, 1])"),
      Table(R"(, "Col": [.5, 0, 0, 1])"),
      Table(R"(, "Col": [+1, 0, 0, 1])"),
      Table(R"(, "Col": [1e, 0, 0, 1])"),
      Table(R"(, "Col": [-, 0, 0, 1])"),
      Table(R"(, "Col": [0x10, 0, 0, 1])"),
      Table(R"(, "Col": [NaN, 0, 0, 1])"),
      Table(R"(, "Col": [1 0, 0, 1])"),
      Table(R"(, "glyph": tru)"),
      Table(R"(, "glyph": True)"),
      Table(R"(, "sprite": 'a')"),
      Table(R"(, "sprite" "a")"),
      Table(", \"sprite\": \"a\tb\""),
      Table(", \"sprite\": \"a\xff\""),
      Table(R"(, "sprite": "a\x")"),
      Table(R"(, "sprite": "a\ud800")"),
      Table(R"(, "sprite": "a)"),
      Table(R"(, /* note */ "glyph": true)"),
      Table(R"(, "x": )" + std::string(40, '[') + std::string(39, ']')),
      Table("") + ",",
  };
  for (const std::string& text : malformed) {
    SCOPED_TRACE(text);
    // Checks the sample itself: if the parser took the text, a refusal by the table would be a
    // disagreement and not the expected result.
    ASSERT_FALSE(nlohmann::json::accept(text));
    engine::Log::Clear();
    PieceKindTable table;
    EXPECT_FALSE(table.LoadText(text, "bad"));
    EXPECT_TRUE(engine::Log::Contains("not a JSON object with a list of kinds"));
  }

  // Escapes, other text than ASCII, numbers out of the integer range, deep nesting, a byte-order
  // mark and a NUL (the parser's end of input) are all read; the sprite comes last, so a text
  // left half read by the short path shows.
  const std::string valid[] = {
      Table(R"(, "Col": [1e-1, -0.0, 2.5E+0, 0.3], "ballValueAmount": -7, "sprite": "plain")"),
      Table(R"(, "Col": [18446744073709551616, -9223372036854775809, 1, 1], "sprite": "big")"),
      Table(R"(, "Col": [0.1, 0.2, 0.3, 0.4], "x": )" + deep + R"(, "sprite": "deep")"),
      Table(R"(, "Col": [0.5, 1, 1, 1], "ballValueAmount": 3, "sprite": "a\"b\\c\/\u00e9\ud83d\ude00\n")"),
      Table(", \"Col\": [1, 1, 1, 1], \"sprite\": \"kr\xc3\xa4he\""),
      "\xef\xbb\xbf" + Table(R"(, "Col": [1, 0.25, 1, 1], "sprite": "marked")"),
      Table(R"(, "Col": [1, 1, 1, 1], "sprite": "spaced")") + " \t\r\n",
      Table(R"(, "Col": [1, 1, 1, 1], "sprite": "ended")") + std::string(1, '\0') + "ignored",
  };
  for (const std::string& text : valid) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(nlohmann::json::accept(text));
    // The expected values come from the parser's own tree, so a row needs no hand-written results.
    // The row with 18446744073709551616 (2 to the 64th) and -9223372036854775809 relies on this:
    // both lie just outside the 64-bit integers and are held as doubles.
    const nlohmann::json kind = nlohmann::json::parse(text)["kinds"][0];
    PieceKindTable table;
    ASSERT_TRUE(table.LoadText(text, "good"));
    ASSERT_EQ(table.kinds().size(), 1u);
    const PieceKind& k = table.kinds()[0];
    EXPECT_EQ(k.sprite, kind["sprite"].get<std::string>());
    const nlohmann::json& col = kind["Col"];
    EXPECT_EQ(k.Col, (engine::Color{col[0].get<float>(), col[1].get<float>(), col[2].get<float>(), col[3].get<float>()}));
    // Most rows leave this member out, and it then has to read as 0.
    EXPECT_EQ(k.ballValueAmount, kind.contains("ballValueAmount") ? kind["ballValueAmount"].get<int>() : 0);
  }
}

TEST(PieceKindTableTest, MembersOfTheWrongTypeFallBackAndTheLastOfATwiceGivenKeyHolds) {
  PieceKindTable table;
  ASSERT_TRUE(table.LoadText(Table(R"(, "Col": [1, 0, 0.5, 1], "playerLayers": 3, "playerLayers": 2,
      "glyph": 1, "valueText": true, "ballValueAmount": 2.5, "sprite": "a", "sprite": "b",
      "CurBallColor": 99, "layerImages": 40, "CanBeLinked": true, "ShowSplash": false,
      "keepsLayers": ["Ice", 3], "goal": "Boxes", "extra": {"nested": [1, {"Type": 5}]})",
                                 R"("cell": "C", "glyphs": ["g0", 4, "g2"],)"),
                           "good"));
  ASSERT_EQ(table.kinds().size(), 1u);
  // Refers into the table's own list, so it is used only until the next LoadText on this table;
  // the loop at the end asks for kinds()[0] anew.
  const PieceKind& k = table.kinds()[0];
  EXPECT_EQ(k.Col, (engine::Color{1, 0, 0.5f, 1})) << "whole numbers are numbers";
  EXPECT_EQ(k.playerLayers, 2);
  EXPECT_FALSE(k.glyph) << "a number is not a flag";
  EXPECT_TRUE(k.valueText);
  EXPECT_EQ(k.ballValueAmount, 0) << "a fraction is not a count";
  EXPECT_EQ(k.sprite, "b");
  EXPECT_EQ(k.CurBallColor, PlayerColor::Original);
  // Limited, not dropped: a kind that gives no layerImages reads 0, while 40 comes out as the
  // upper limit of 8.
  EXPECT_EQ(k.layerImages, 8);
  // k.flags runs parallel to this list: flag i of a kind belongs to name i here, so both must keep
  // the same length and order.
  const auto& flags = PieceKindTable::BallManagerFlags();
  ASSERT_EQ(k.flags.size(), flags.size());
  for (size_t i = 0; i < flags.size(); ++i) {
    SCOPED_TRACE(flags[i].name);
    // Only the two flags named in the text may differ from their defaults; each other one must be
    // untouched by its neighbours.
    bool expected = std::string(flags[i].name) == "CanBeLinked" ? true
                    : std::string(flags[i].name) == "ShowSplash" ? false
                                                                  : flags[i].defaultValue;
    EXPECT_EQ(k.flags[i], expected);
  }
  EXPECT_EQ(k.goal, GoalId::Boxes);
  // The 3 is no layer name, so it is logged and skipped while "Ice" stays.
  EXPECT_EQ(k.keepsLayers.size(), 1u);
  EXPECT_TRUE(engine::Log::Contains("keeps an unknown layer kind"));
  EXPECT_EQ(table.cellTemplate(), "C");
  // An entry that is not a string keeps its place as an empty name, so "g2" is still found at
  // index 2.
  EXPECT_EQ(table.glyphSprites(), (std::vector<std::string>{"g0", "", "g2"}));

  // A colour is taken whole or not at all: three numbers, one string among four, or an object all
  // give white, with no channel kept. The same table is loaded again each time, so the colour of
  // the previous load must not linger either.
  for (const char* col : {R"("Col": [1, 0, 0])", R"("Col": [1, 0, "0", 1])", R"("Col": {"r": 1})"}) {
    SCOPED_TRACE(col);
    ASSERT_TRUE(table.LoadText(Table(std::string(", ") + col), "colour"));
    EXPECT_EQ(table.kinds()[0].Col, engine::Color::White());
  }
}

// A kind's element reads its numbers and kind lists from its entry; what the entry lacks or
// gives wrongly is said, and reads as nothing.
TEST(PieceKindTableTest, AnEntrysTimingsAndSwapListAreReadForItsElement) {
  PieceKindTable table;
  ASSERT_TRUE(table.LoadText(Table(R"(, "timings": {"charge": 0.35, "shake": 10, "bad": "1"},
      "swapsWith": ["Owl", "NoSuchKind", "Joker"])"),
                             "timings"));
  const PieceKind& k = table.kinds()[0];
  EXPECT_FLOAT_EQ(k.Timing("charge"), 0.35f);
  EXPECT_FLOAT_EQ(k.Timing("shake"), 10);
  EXPECT_TRUE(engine::Log::Contains("timing 'bad' is not a number"));
  // The call has to come before the log check below, since asking for the missing name is what
  // writes the message.
  EXPECT_EQ(k.Timing("missing"), 0);
  EXPECT_TRUE(engine::Log::Contains("has no timing 'missing'"));
  // Unknown names are left out and the others keep their order, so three names give two kinds.
  EXPECT_EQ(k.swapsWith, (std::vector<PlayerType>{PlayerType::Owl, PlayerType::Joker}));
  EXPECT_TRUE(engine::Log::Contains("swaps with an unknown kind"));

  // The shipped kinds carry their elements' timings.
  const PieceKind& bull = PieceKindTable::FactsOf(PlayerType::Bull);
  const PieceKind& owl = PieceKindTable::FactsOf(PlayerType::Owl);
  EXPECT_FLOAT_EQ(bull.Timing("collideSpeed"), 0.35f);
  EXPECT_FLOAT_EQ(bull.Timing("vibrationValue"), 10);
  EXPECT_FLOAT_EQ(owl.Timing("delayBeforeExplosion"), 0.3f);
  EXPECT_EQ(PieceKindTable::FactsOf(PlayerType::Doll).swapsWith.size(), 9u);
}

// What the board asks of a kind is in the kind's entry: the shipped kinds answer as the board
// used to decide by their names.
TEST(PieceKindTableTest, TheShippedKindsAnswerTheBoardsQuestions) {
  using PT = PlayerType;
  // The return type is spelt out because a lambda would otherwise deduce a plain PieceKind and
  // copy the entry on each call.
  auto facts = [](PT t) -> const PieceKind& { return PieceKindTable::FactsOf(t); };
  // Walks the whole range of kinds, not just those with a special answer, so a setting put on the
  // wrong entry fails as well.
  for (int v = kPlayerTypeFirst; v <= kPlayerTypeLast; ++v) {
    const PT t = static_cast<PT>(v);
    SCOPED_TRACE(PlayerTypeName(t));
    EXPECT_EQ(facts(t).grouped, t == PT::Jam || t == PT::Oven || t == PT::Log);
    EXPECT_EQ(facts(t).countsAs, t == PT::Box2 ? std::optional<PT>(PT::Box) : std::nullopt);
    EXPECT_EQ(facts(t).weeklyQuest, t == PT::PlayerBlue  ? QuestsUtils::kBluePieceQuest
                                    : t == PT::PlayerRed ? QuestsUtils::kRedPieceQuest
                                                         : 0);
    EXPECT_EQ(facts(t).fliesOwnCollectible, t == PT::Pearl);
    EXPECT_EQ(facts(t).squashedWhenStuck, t == PT::Tube);
    EXPECT_EQ(facts(t).countShownInLink, t == PT::PaintBall);
  }
  PieceKindTable table;
  ASSERT_TRUE(table.LoadText(Table(R"(, "countsAs": "NoSuchKind")"), "countsAs"));
  EXPECT_EQ(table.kinds()[0].countsAs, std::nullopt);
  EXPECT_TRUE(engine::Log::Contains("counts as an unknown kind 'NoSuchKind'"));
}

// Each member reaches its own field and no other; a name that differs from one only in a letter
// (the same length, first, middle and last letters) reaches none.
TEST(PieceKindTableTest, EveryMemberIsReadByItsExactName) {
  const auto& flags = PieceKindTable::BallManagerFlags();
  for (size_t f = 0; f < flags.size(); ++f) {
    std::string name = flags[f].name;
    std::string nearly = name;
    // Changes only the second letter, to x or, where it is x already, to y: CanBeLinked becomes
    // CxnBeLinked. A lookup that compares just length and a few letters would take the two for the
    // same name.
    nearly[1] = nearly[1] == 'x' ? 'y' : 'x';
    for (const std::string& given : {name, nearly}) {
      SCOPED_TRACE(given);
      PieceKindTable table;
      // The opposite of the default, since giving the default would not show whether the member
      // was read.
      std::string value = flags[f].defaultValue ? "false" : "true";
      ASSERT_TRUE(table.LoadText(Table(", \"" + given + "\": " + value), "flag"));
      const PieceKind& k = table.kinds()[0];
      ASSERT_EQ(k.flags.size(), flags.size());
      for (size_t i = 0; i < flags.size(); ++i) {
        // The condition covers both tests: flag f flips only under its exact name, and with the
        // altered name all flags stay at their defaults.
        EXPECT_EQ(k.flags[i], i == f && given == name ? !flags[i].defaultValue : flags[i].defaultValue) << flags[i].name;
      }
    }
  }
  // The pointer to member lets one loop check four fields; read is what the field holds when its
  // name is not recognised, which is 1 for playerLayers and 0 for the others.
  struct Case {
    const char* member;
    int PieceKind::*field;
    int read;
  };
  const Case cases[] = {{"playerLayers", &PieceKind::playerLayers, 1}, {"layerImages", &PieceKind::layerImages, 0},
                        {"ballValueAmount", &PieceKind::ballValueAmount, 0}, {"dailyQuest", &PieceKind::dailyQuest, 0}};
  for (const Case& c : cases) {
    std::string nearly = c.member;
    nearly[1] = 'x';
    for (const std::string& given : {std::string(c.member), nearly}) {
      SCOPED_TRACE(given);
      PieceKindTable table;
      // The 5 stays below the limit of 8 on layerImages, so it arrives unchanged. The sprite after
      // it shows that reading goes on past a member nobody knows.
      ASSERT_TRUE(table.LoadText(Table(", \"" + given + "\": 5, \"sprite\": \"s\""), "count"));
      const PieceKind& k = table.kinds()[0];
      EXPECT_EQ(k.*c.field, given == c.member ? 5 : c.read);
      EXPECT_EQ(k.sprite, "s");
    }
  }
}

TEST(PieceKindTableTest, LayersAndArtAreReadByNameWithTheLastEntryOfANameHolding) {
  PieceKindTable table;
  ASSERT_TRUE(table.LoadText(Table("", R"("layers": {"waterPrefab": "W1", "icePrefab": 3, "waterPrefab": "W2",
      "cloudPrefab": "Cl"},
      "art": {"Cell": {"sprite": "s1", "order": 4}, "Skip": 5,
              "Cell": {"sprite": "s2", "Col": [0, 0, 0, 1], "scale": 2, "order": "x"}},)"),
                             "layers"));
  EXPECT_EQ(table.LayerTemplate("waterPrefab"), "W2");
  // A template that is not a string reads as an empty name and does not fail the load.
  EXPECT_EQ(table.LayerTemplate("icePrefab"), "");
  EXPECT_EQ(table.LayerTemplate("cloudPrefab"), "Cl");
  std::optional<BoardArt::Look> cell = table.ArtOf("Cell");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->sprite, "s2");
  EXPECT_EQ(cell->color, (engine::Color{0, 0, 0, 1}));
  // The second Cell entry stands alone: its order is a string and falls back to the default, and
  // the 4 of the first entry is not carried over.
  EXPECT_EQ(cell->order, BoardArt::kCellOrder);
  EXPECT_FLOAT_EQ(cell->scale, 2);
  EXPECT_FALSE(table.ArtOf("Skip"));
}

}  // namespace
