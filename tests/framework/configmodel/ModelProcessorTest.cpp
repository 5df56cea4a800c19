/*
 * Checks how JSON config sheets become typed rows. A load starts with InitConfigModelData, then
 * processes sheets one at a time, each matched by name to a registered class, and finally resolves
 * the references between rows. Failures come back as message text, empty on success, so most tests
 * compare the exact message. RCM_Bundles is registered here to cover array columns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/configmodel/ConfigModelRegistry.h"
#include "framework/configmodel/ModelProcessor.h"
#include "framework/configmodel/RCM_Albums.h"
#include "framework/configmodel/RCM_Cards.h"
#include "framework/configmodel/RCM_Events.h"

namespace {

// A sheet kind with array fields, which the shipped classes do not have.
class RCM_Bundles : public IConfigModel {
 public:
  // A sheet finds its class by name: "Bundles" is looked up as RCM_Bundles under this prefix, so
  // the name must follow that pattern.
  static constexpr const char* kFullName = "Quorlan.Data.Remote.Config.Model.RCM_Bundles";
  static const ConfigModelClass& Class() {
    // Static because the registry is handed a pointer to it, which has to stay valid after this
    // call returns.
    static const ConfigModelClass c = ConfigModelClass::Of<RCM_Bundles>({
        ConfigModelField::Of("id", &RCM_Bundles::id),
        ConfigModelField::Of("amounts", &RCM_Bundles::amounts),
        ConfigModelField::Of("tags", &RCM_Bundles::tags),
        ConfigModelField::Of("events", &RCM_Bundles::events),
    });
    return c;
  }
  const std::string& Id() const override { return id; }
  const std::vector<int32_t>& Amounts() const { return amounts; }
  const std::vector<std::string>& Tags() const { return tags; }
  const std::vector<const RCM_Events*>& Events() const { return events; }

 protected:
  std::string id;
  std::vector<int32_t> amounts;
  std::vector<std::string> tags;
  // Filled when references are resolved; the pointers lead to rows of the Events sheet and do not
  // own them.
  std::vector<const RCM_Events*> events;
};

// The rows are pasted in as raw JSON, so a test can pass null, numbers or an empty string. The
// empty "structure" has to be there, since an element lacking one of the three keys is refused.
std::string Sheet(const std::string& name, const std::string& rows) {
  return R"([{"name": ")" + name + R"(", "structure": {}, "items": [)" + rows + "]}]";
}

class ModelProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this a Bundles sheet would end in the "class is missing" message.
    ConfigModelRegistry::AddForTests(&RCM_Bundles::Class());
    ModelProcessor::InitConfigModelData();
  }
  // Processes the sheets in order and resolves: the first message met, or "".
  static std::string Load(const std::vector<std::string>& sheets) {
    // Starts an empty load, so rows from an earlier case cannot satisfy a reference in this one.
    ModelProcessor::InitConfigModelData();
    for (const std::string& s : sheets) {
      std::string message = ModelProcessor::ProcessConfigModelData(s);
      // Stops at the first message, so a sheet failure is not hidden behind reference errors that
      // follow from it.
      if (!message.empty()) return message;
    }
    // Runs after all the sheets are in, which lets a row refer to a sheet that comes later.
    return ModelProcessor::ValidateModelReferences();
  }
};

// The ids are 1 and 3, so "9" in the cases below is a reference that cannot resolve.
const std::string kEvents = Sheet("Events", R"({"id": "1", "name": "Spring"}, {"id": "3", "name": "Autumn"})");
const std::string kAlbums = Sheet("Albums", R"({"id": "a", "name": "Flowers", "numCards": 2})");

TEST_F(ModelProcessorTest, EdgeCasesOfSheetsAndReferences) {
  struct Case {
    const char* what;
    std::vector<std::string> sheets;
    std::string message;
    // Runs after the load to look at the rows; null where the message says it all.
    std::function<void()> check;
  };
  // Ids are compared as text, so 7 and "7" are duplicates. A single reference does not take the
  // number 3 for the id "3", whereas a reference array accepts both 3 and "1". Row numbers start
  // at 0 and skip comment rows: with "#c" first and "1" next, the null is row 1.
  const Case cases[] = {
      {"all rows are comments", {Sheet("Events", R"({"id": "#note"}, {"id": "#2", "name": "x"})")}, "",
       [] {
         // A sheet with nothing but comments still yields a table, an empty one; a null table is
         // what a rejected sheet leaves.
         ASSERT_NE(ModelProcessor::GetConfigModel<RCM_Events>(), nullptr);
         EXPECT_TRUE(ModelProcessor::GetConfigModel<RCM_Events>()->empty());
       }},
      {"id 7 twice", {Sheet("Albums", R"({"id": 7, "numCards": 1}, {"id": "7"})")}, " duplicated item 7",
       [] { EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Albums>(), nullptr) << "nothing of that sheet is kept"; }},
      {"card naming an event no row has",
       {kEvents, kAlbums, Sheet("Cards", R"({"id": "c1", "eventNum": "9", "setNum": "a"})")},
       R"(Missing reference "9" in Sheet: Cards Column: eventNum Entry: c1)", nullptr},
      {"single value 5 in an array column", {Sheet("Bundles", R"({"id": "b", "amounts": 5, "tags": "gift"})")}, "",
       [] {
         const RCM_Bundles& b = *ModelProcessor::GetConfigModel<RCM_Bundles>()->at("b");
         EXPECT_EQ(b.Amounts(), std::vector<int32_t>{5});
         EXPECT_EQ(b.Tags(), std::vector<std::string>{"gift"});
       }},
      {"array columns absent", {Sheet("Bundles", R"({"id": "b"})")}, "",
       [] {
         const RCM_Bundles& b = *ModelProcessor::GetConfigModel<RCM_Bundles>()->at("b");
         EXPECT_TRUE(b.Amounts().empty());
         EXPECT_TRUE(b.Events().empty());
       }},
      {"row without an id", {Sheet("Events", R"({"name": "nameless"}, {"id": null}, {"id": "1"})")}, "",
       [] { EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Events>()->size(), 1u); }},
      {"the number 3 in a single reference",
       {kEvents, kAlbums, Sheet("Cards", R"({"id": "c1", "eventNum": 3, "setNum": "a"})")},
       R"(Missing reference "3" in Sheet: Cards Column: eventNum Entry: c1)", nullptr},
      {"the number 3 in a reference array", {kEvents, Sheet("Bundles", R"({"id": "b", "events": [3, "1"]})")}, "",
       [] {
         const RCM_Bundles& b = *ModelProcessor::GetConfigModel<RCM_Bundles>()->at("b");
         // Asserted first, because the next lines index into the vector.
         ASSERT_EQ(b.Events().size(), 2u);
         // The targets keep the order of the cell, not that of the Events sheet.
         EXPECT_EQ(b.Events()[0]->Name(), "Autumn");
         EXPECT_EQ(b.Events()[1]->Name(), "Spring");
       }},
      {"a single id in a reference array", {kEvents, Sheet("Bundles", R"({"id": "b", "events": 1})")}, "",
       [] { EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Bundles>()->at("b")->Events().size(), 1u); }},
      {"a null reference", {kEvents, kAlbums, Sheet("Cards", R"({"id": "c1", "eventNum": null})")},
       R"(Missing reference "" in Sheet: Cards Column: eventNum Entry: c1)", nullptr},
      {"a reference to a sheet not loaded", {kEvents, Sheet("Cards", R"({"id": "c1", "eventNum": "1", "setNum": "a"})")},
       R"(Missing reference "a" in Sheet: Cards Column: setNum Entry: c1)", nullptr},
      {"unknown sheet name", {Sheet("Stickers", R"({"id": "s"})")},
       "Quorlan.Data.Remote.Config.Model.RCM_Stickers class is missing", nullptr},
      {"ids keep the source text of numbers", {Sheet("Albums", R"({"id": 7.50}, {"id": 12})")}, "",
       [] {
         const auto& albums = *ModelProcessor::GetConfigModel<RCM_Albums>();
         // Passing the id through a floating-point number would lose the trailing zero and make
         // this key "7.5".
         EXPECT_TRUE(albums.contains("7.50"));
         EXPECT_TRUE(albums.contains("12"));
       }},
      {"a null row, counted among the rows that are not comments",
       {Sheet("Events", R"({"id": "#c"}, {"id": "1"}, null)")}, " missing data in Events, row 1", nullptr},
      {"empty text", {""}, "No data to process", nullptr},
      {"not an array", {R"({"name": "Events"})"}, "Data to process empty or invalid", nullptr},
      {"not JSON", {"[{"}, "Data to process empty or invalid", nullptr},
      {"an element that is no object", {"[1]"}, "ConfigModelItem is not Dictionary<string, object>", nullptr},
      {"no items", {R"([{"name": "Events", "structure": {}}])"},
       "ConfigModelItemDictionary does not contain name, structure or items", nullptr},
      {"empty name", {R"([{"name": "", "structure": {}, "items": []}])"}, "ConfigModelItemName is null or empty",
       nullptr},
      {"items not an array", {R"([{"name": "Events", "structure": {}, "items": {}}])"},
       "ConfigModelItemDictionary structure or items are not right type", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.sheets), c.message);
    if (c.check) c.check();
  }
}

TEST_F(ModelProcessorTest, ReferencesResolveAcrossSheetsInEitherOrder) {
  // Cards come first and point at sheets processed after them.
  ASSERT_EQ(Load({Sheet("Cards", R"({"id": "101", "eventNum": "1", "setNum": "a", "name": "Tulip", "image": "t",
                                    "stars": "2", "epic": true})"),
                  kEvents, kAlbums}),
            "");
  const RCM_Cards& card = *ModelProcessor::GetConfigModel<RCM_Cards>()->at("101");
  EXPECT_EQ(card.EventNum()->Name(), "Spring");
  EXPECT_EQ(card.SetNum()->NumCards(), 2);
  EXPECT_EQ(card.Name(), "Tulip");
  EXPECT_EQ(card.Stars(), 2) << "a text cell is parsed for an integer field";
  EXPECT_TRUE(card.Epic());
  // Lookup by class name and id has to return the very object held in the typed table, not an
  // equal copy.
  EXPECT_EQ(ModelProcessor::GetConfigModelObject(RCM_Events::kFullName, "3"),
            ModelProcessor::GetConfigModel<RCM_Events>()->at("3").get());
  // An empty id and an unknown class name both give null rather than an error.
  EXPECT_EQ(ModelProcessor::GetConfigModelObject(RCM_Events::kFullName, ""), nullptr);
  EXPECT_EQ(ModelProcessor::GetConfigModelObject("Quorlan.Data.Remote.Config.Model.RCM_None", "1"), nullptr);
}

TEST_F(ModelProcessorTest, PlainCellsConvertOrEndTheLoadAsACellError) {
  struct Case {
    std::string cell;
    bool cellError;
    int numCards;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Spaces around a number in
  // text are ignored, true counts as 1 and null as 0. The value 1e12 is a valid number but does
  // not fit 32 bits, so it is a cell error like the text and the array.
  const Case cases[] = {
      {"3", false, 3},        {"\" 4 \"", false, 4}, {"2.5", false, 2},  {"3.5", false, 4}, {"true", false, 1},
      {"null", false, 0},     {"\"many\"", true, 0}, {"[1]", true, 0},   {"1e12", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // The cases reuse the same sheet and id, so each one begins with an empty load.
    ModelProcessor::InitConfigModelData();
    ModelProcessor::Outcome outcome =
        ModelProcessor::ProcessSheetFile(Sheet("Albums", R"({"id": "a", "numCards": )" + c.cell + "}"));
    EXPECT_EQ(outcome.cellError, c.cellError) << outcome.message;
    // The row is looked up only when the cell converted; otherwise there may be no table to read.
    if (!c.cellError) {
      EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Albums>()->at("a")->NumCards(), c.numCards);
    }
  }
  ModelProcessor::Outcome bad = ModelProcessor::ProcessSheetFile(Sheet("Albums", R"({"id": "a", "numCards": "x"})"));
  EXPECT_EQ(bad.message, "cannot convert \"x\" to Int32 in Albums, row 0, column numCards");
}

// Four sheets but two names: Stickers, which has no class, and Events are each searched once, so
// the count is 2. A miss is remembered as well, otherwise the second Stickers sheet would make it
// 3.
TEST_F(ModelProcessorTest, AClassNameIsSearchedOncePerLoadMissesIncluded) {
  ModelProcessor::InitConfigModelData();
  ModelProcessor::ProcessConfigModelData(Sheet("Stickers", ""));
  ModelProcessor::ProcessConfigModelData(Sheet("Stickers", ""));
  ModelProcessor::ProcessConfigModelData(kEvents);
  ModelProcessor::ProcessConfigModelData(kEvents);
  EXPECT_EQ(ModelProcessor::TypeSearchCount(), 2);
}

}  // namespace
