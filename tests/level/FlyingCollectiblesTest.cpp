/*
 * Follows collected pieces and stars as they fly to the top bar of a real level scene, and checks
 * the pictures and edge markers that go with them. The fixture loads the level and keeps its
 * DoobersManager; helpers then pick a visible colour slot, a matching piece on the board and the
 * slot's number. Tests launch a flight, step past its landing and compare the shown number or star
 * count before and after. The last two tests drive fill amounts by hand and read where the markers
 * end up.
 */
#include <gtest/gtest.h>

#include "board/BallManager.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/PlayerCustomizationManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Text.h"
#include "level/AddCointEffect.h"
#include "level/ColorBallUI.h"
#include "level/CostomTopBanner.h"
#include "level/DooberView.h"
#include "level/DoobersManager.h"
#include "level/LevelGoal.h"
#include "level/LevelHud.h"
#include "level/LoadingEdge.h"
#include "menu/GameScenes.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "SessionFixture.h"

namespace {

// The level scene of saga level 1 with its board, its goal slots and the flights.
class FlyingCollectiblesTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    ABTestManager::GlobalConfig.MiniGame = false;
    GameScenes::Register();
    // The load is asynchronous, so the scene's objects cannot be looked up until the wait below
    // sees it active. The further half second lets the level get going before the tests touch it.
    engine::Scenes::LoadAsync(GameScenes::kLevelScene);
    ASSERT_TRUE(app().StepUntil([] { return engine::Scenes::ActiveName() == GameScenes::kLevelScene; }, 2));
    StepSeconds(0.5);
    doobers = DoobersManager::Instance();
    ASSERT_NE(doobers, nullptr);
  }
  // A shown colour goal slot, and a piece of that colour on the board.
  ColorBallUI* ColourSlot() {
    // Slots for other kinds, and slots hidden in this level, are passed over: a colour is a kind
    // from 0 to 4. The first match wins, and a level without a shown colour goal gives null.
    for (const auto& slot : doobers->colorBallTargets) {
      const int kind = static_cast<int>(slot->GetPlayerType());
      if (slot->gameObject()->activeInHierarchy() && kind >= 0 && kind <= 4) return slot.Get();
    }
    return nullptr;
  }
  BallManager* PieceOf(PlayerType kind) {
    // Any piece of the kind will do, wherever it lies; null means the board has none.
    for (BallManager* piece : engine::Objects::FindObjectsOfType<BallManager>()) {
      if (piece->CurBallType == kind) return piece;
    }
    return nullptr;
  }
  static engine::Text* CountOf(ColorBallUI* slot) {
    // The number is a sibling of the slot's icon: up to the shared parent, then down to its child
    // named Count.
    return slot->transform().parent()->Find("Count")->gameObject()->GetComponent<engine::Text>();
  }

  DoobersManager* doobers = nullptr;
};

TEST_F(FlyingCollectiblesTest, ADooberLowersItsGoalsShownNumberWhenItLands) {
  ColorBallUI* slot = ColourSlot();
  ASSERT_NE(slot, nullptr) << "level 1 has a colour goal";
  BallManager* piece = PieceOf(slot->GetPlayerType());
  ASSERT_NE(piece, nullptr);
  engine::Text* count = CountOf(slot);
  LevelGoal* goal = LevelGoal::Instance();
  // The shown number starts out equal to what the goal still needs, and that serves as the floor.
  // If 10 are left, the text is raised to 12, one landing brings it to 11, and a landing at 10
  // leaves it at 10.
  const int left = std::stoi(count->text());
  count->SetText(std::to_string(left + 2));  // two pieces cleared and still in flight
  doobers->DooberToObjectives(piece, slot->GetPlayerType(), false);
  EXPECT_EQ(doobers->flying, 1);
  EXPECT_EQ(count->text(), std::to_string(left + 2)) << "not before it lands";
  // Long enough for the flight to end; the landed count confirms it before the number is read.
  StepSeconds(2.5);
  EXPECT_EQ(doobers->landed, 1);
  EXPECT_EQ(count->text(), std::to_string(left + 1));
  // Never below what is left: a doober landing after the panel's refresh changes nothing.
  count->SetText(std::to_string(left));
  doobers->DooberToObjectives(piece, slot->GetPlayerType(), false);
  StepSeconds(2.5);
  EXPECT_EQ(count->text(), std::to_string(left));
  (void)goal;

  // A kind with no slot flies nothing; nor does a piece that is no colour.
  doobers->DooberToObjectives(piece, PlayerType::Box, false);
  // The two earlier flights have landed and the refused one was not counted, so the number in the
  // air is zero.
  EXPECT_EQ(doobers->flying, 0);
  const PlayerType kind = piece->CurBallType;
  // The slot is valid this time and the piece is not, so the refusal must come from the piece's
  // own kind. The kind is put back straight after the call, since the piece still belongs to the
  // board.
  piece->CurBallType = PlayerType::Box;
  doobers->DooberToObjectives(piece, slot->GetPlayerType(), false);
  piece->CurBallType = kind;
  EXPECT_EQ(doobers->flying, 0);
}

TEST_F(FlyingCollectiblesTest, TheLaterOfTwoSlotsOfAKindIsTheTarget) {
  ColorBallUI* slot = ColourSlot();
  ASSERT_NE(slot, nullptr);
  // The copy has the same kind and the same parent as the original, so only its later place in
  // colorBallTargets can decide between them. The comparison is by pointer: two slots that look
  // alike would not pass for each other.
  engine::GameObject* copy = engine::Objects::Clone(slot->gameObject(), slot->transform().parent()->gameObject());
  doobers->colorBallTargets.push_back(copy->GetComponent<ColorBallUI>());
  EXPECT_EQ(doobers->GetTopBarTargetPosition(slot->GetPlayerType(), false), copy->GetComponent<ColorBallUI>());
  EXPECT_EQ(doobers->GetTopBarTargetPosition(PlayerType::Box, false), nullptr);
}

TEST_F(FlyingCollectiblesTest, ThreeStarsCountThemselvesAsTheyLand) {
  LevelGoal* goal = LevelGoal::Instance();
  const int before = goal->starsNumber;
  AddCointEffect* stars = AddCointEffect::Instance();
  for (int i = 0; i < 3; ++i) stars->AddNewLive({0, 0, 0}, true);
  // The count must not move at launch. It rises by three once the flights have had 1.2 seconds to
  // land, so code that reads starsNumber sooner sees the old value.
  EXPECT_EQ(goal->starsNumber, before);
  StepSeconds(1.2);
  EXPECT_EQ(goal->starsNumber, before + 3);
}

// Both answers are pinned: a joker goes with the colours here and takes the template's icon, while
// a random piece goes with the boxes.
TEST_F(FlyingCollectiblesTest, KindsWithTheirOwnIconKeepIt) {
  EXPECT_TRUE(ColorBallUI::KeepsOwnIcon(PlayerType::Box));
  EXPECT_TRUE(ColorBallUI::KeepsOwnIcon(PlayerType::Random));
  EXPECT_TRUE(ColorBallUI::KeepsOwnIcon(PlayerType::Pearl));
  EXPECT_TRUE(ColorBallUI::KeepsOwnIcon(PlayerType::Unknown));
  EXPECT_FALSE(ColorBallUI::KeepsOwnIcon(PlayerType::PlayerGreen));
  EXPECT_FALSE(ColorBallUI::KeepsOwnIcon(PlayerType::Joker));
}

// A colour slot shows its kind's piece: the template's icon in the current look's colour; the
// doober that flies to it shows the same icon (a round piece, not a square over the slot).
TEST_F(FlyingCollectiblesTest, AColourSlotAndItsDooberShowTheTemplatesIcon) {
  ColorBallUI* slot = ColourSlot();
  ASSERT_NE(slot, nullptr);
  const PieceKind* kind = PieceKindTable::Default().Find(slot->GetPlayerType());
  ASSERT_NE(kind, nullptr);
  // An empty icon name would let the sprite checks below pass on two images that show nothing.
  ASSERT_FALSE(kind->ballIcon.empty());
  auto* image = slot->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite(), kind->ballIcon);
  const engine::Color colour = PlayerCustomizationManager::Instance->GetColorForType(slot->GetPlayerType());
  EXPECT_FLOAT_EQ(image->color().r, colour.r);
  EXPECT_FLOAT_EQ(image->color().g, colour.g);
  BallManager* piece = PieceOf(slot->GetPlayerType());
  ASSERT_NE(piece, nullptr);
  doobers->DooberToObjectives(piece, slot->GetPlayerType(), false);
  engine::GameObject* doober = nullptr;
  // The flight is not returned by DooberToObjectives, so it is looked up by its object name. One
  // doober is in the air here, which makes the match unambiguous.
  for (engine::RectTransform* rect : engine::Objects::FindObjectsOfType<engine::RectTransform>()) {
    if (rect->gameObject()->name() == "Doober") doober = rect->gameObject();
  }
  ASSERT_NE(doober, nullptr);
  EXPECT_EQ(doober->GetComponent<engine::Image>()->sprite(), kind->ballIcon);
  // Its view: a glow in the piece's colour and a trail behind it while it moves.
  auto* view = doober->GetComponent<DooberView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->glow);
  EXPECT_FLOAT_EQ(view->glow->color().g, doober->GetComponent<engine::Image>()->color().g);
  EXPECT_FLOAT_EQ(view->trailColor.a, DooberView::kTrailAlpha);
  // A trail needs movement: a few frames put some distance between the doober and the points
  // behind it.
  Step(3);
  // The squared length is enough to tell that the point has left the origin, in whichever
  // direction the doober flies.
  const engine::Vector3 behind = view->trail[1];
  EXPECT_GT(behind.x * behind.x + behind.y * behind.y, 0) << "a trail while it flies";
  // The second and the last point share one x, so the trail does not bend sideways between its
  // ends.
  EXPECT_EQ(view->trail[1].x, view->trail[DooberView::kTrailPoints - 1].x) << "one straight line";
}

TEST_F(FlyingCollectiblesTest, TheEdgeMarkerRidesOnTheFill) {
  engine::GameObject* bar = engine::GameObject::Create("Bar", LevelGoal::Instance()->moves_Text->gameObject());
  engine::RectTransform::Of(bar)->SetSizeDelta({40, 200});
  auto* image = bar->AddComponent<engine::Image>();
  image->SetType(engine::Image::Type::Filled);
  image->SetFillAmount(0.5f);
  engine::GameObject* marker = engine::GameObject::Create("Edge", bar);
  auto* edge = marker->AddComponent<LoadingEdge>();
  edge->targetImage = image;
  edge->Gap = 10;
  Step(2);
  // Half of the bar's height of 200 is 100, and the gap of 10 pulls the marker back to 90.
  EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 90);
  image->SetFillAmount(0);
  Step(2);
  EXPECT_FLOAT_EQ(marker->transform().localScale().x, 0) << "hidden at fill 0";
}

// The chain meter's two halves carry a marker on their moving edge, in the chain's colour.
TEST_F(FlyingCollectiblesTest, TheChainMeterCarriesAMarkerOnEachHalfsEdge) {
  engine::GameObject* canvas = engine::Objects::Find(LevelHud::kCanvas);
  ASSERT_NE(canvas, nullptr);
  engine::Transform* meterAt = canvas->transform().Find("ChainMeter");  // hidden until a link grows
  ASSERT_NE(meterAt, nullptr);
  engine::GameObject* meter = meterAt->gameObject();
  // No link is grown in this test, so the meter is switched on by hand.
  meter->SetActive(true);
  for (const char* side : {"Left", "Right"}) {
    SCOPED_TRACE(side);
    engine::Transform* marker = meter->transform().Find(std::string(side) + "EdgeTrack/Edge");
    ASSERT_NE(marker, nullptr);
    auto* edge = marker->gameObject()->GetComponent<LoadingEdge>();
    ASSERT_NE(edge, nullptr);
    engine::Image* fill = meter->transform().Find(std::string("Meter") + side)->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(edge->targetImage.Get(), fill);
    fill->SetColor({0.3f, 0.8f, 0.35f, 1});
    fill->SetFillAmount(0.5f);
    Step(2);
    const float width = engine::RectTransform::Of(fill->gameObject())->rect().width;
    // Both halves use the same positive formula in local space: half the width less the gap. The
    // tracks therefore have to be laid out as mirror images, which the world positions below
    // confirm.
    EXPECT_FLOAT_EQ(marker->localPosition().x, 0.5f * width - edge->Gap);
    const float middle = meter->transform().position().x;
    // One comparison serves both sides: the left marker must lie left of the middle, and the right
    // one must not.
    EXPECT_EQ(marker->position().x < middle, side[0] == 'L') << "each marker on its own half";
    // The marker took its green from the fill, whose colour was set above, so it needs no colour
    // of its own.
    EXPECT_FLOAT_EQ(marker->gameObject()->GetComponent<engine::Image>()->color().g, 0.8f) << "the chain's colour";
    fill->SetFillAmount(0);
    Step(2);
    EXPECT_FLOAT_EQ(marker->localScale().x, 0) << "hidden while its half is empty";
  }
}

}  // namespace
