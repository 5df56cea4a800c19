/*
 * Drives the haptics counter and the VideoPlayer component frame by frame. A clip length is
 * registered by name, Play prepares the clip and raises prepareCompleted, and stepping moves
 * time() on until loopPointReached is raised at the end. The listeners count into local variables,
 * which the tests compare after each stretch of time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/device/Haptics.h"
#include "engine/present/device/VideoPlayer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class DeviceTest : public EngineTest {};

TEST_F(DeviceTest, HapticPulsesAreCountedPerRun) {
  Haptics::Pulse();
  Haptics::Pulse();
  EXPECT_EQ(Haptics::PulseCount(), 2);
  Restart();
  EXPECT_EQ(Haptics::PulseCount(), 0);
}

TEST_F(DeviceTest, VideoPlaysToItsEndOnceUnlessLooping) {
  VideoPlayer::RegisterClipLength("intro", 1.0);
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  player->SetClip("intro");
  int prepared = 0, ended = 0;
  player->prepareCompleted.AddListener([&](VideoPlayer*) { ++prepared; });
  player->loopPointReached.AddListener([&](VideoPlayer*) { ++ended; });
  player->Play();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->isPlaying());
  StepSeconds(0.5);
  EXPECT_NEAR(player->time(), 0.5, 1e-6);
  player->Pause();
  // A whole second passes while paused, and time() must not move. Playing on then needs 0.5 s more
  // to reach the end of the 1 s clip, which the 0.6 s below covers.
  StepSeconds(1);
  EXPECT_NEAR(player->time(), 0.5, 1e-6);
  player->Play();
  StepSeconds(0.6);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->isPlaying());
  StepSeconds(2);
  EXPECT_EQ(ended, 1);

  player->SetLooping(true);
  player->Stop();
  player->Play();
  EXPECT_EQ(prepared, 2);  // stopping let go of the prepared clip
  // The clip ends at 1, 2 and 3 s, which adds three calls to the one from the first run. The
  // remaining 0.05 s is the position in the fourth round, hence the bound of 0.1 on time().
  StepSeconds(3.05);
  EXPECT_EQ(ended, 4);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_LT(player->time(), 0.1);
}

TEST_F(DeviceTest, UnregisteredClipsLastFiveSecondsAndNoClipDoesNotPlay) {
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  EXPECT_DOUBLE_EQ(VideoPlayer::ClipLength("anything"), 5.0);
  // No clip was set, so Play has nothing to prepare: it logs this and the player stays stopped.
  // The five second default applies to names without a registered length.
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(Log::Contains("no clip to prepare"));
}

}  // namespace
