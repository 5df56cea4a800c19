#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class HttpClientQueueTest : public EngineTest {};

// A frame with nothing in flight skips the queue: a result queued without a request (no worker
// behind it) must still arrive on the next frame, and one queued by a completion on the frame
// after that.
TEST_F(HttpClientQueueTest, DeliveredResultsArriveOnLaterFramesInOrder) {
  Step(3);
  std::vector<std::string> arrived;
  HttpClient::Deliver([&](HttpResponse r) { arrived.push_back(r.error); }, HttpResponse{0, {}, "first"});
  HttpClient::Deliver(
      [&](HttpResponse r) {
        arrived.push_back(r.error);
        HttpClient::Deliver([&](HttpResponse again) { arrived.push_back(again.error); }, HttpResponse{0, {}, "third"});
      },
      HttpResponse{0, {}, "second"});
  EXPECT_TRUE(arrived.empty());
  EXPECT_EQ(HttpClient::InFlight(), 2);
  Step();
  EXPECT_EQ(arrived, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(HttpClient::InFlight(), 1);
  Step();
  EXPECT_EQ(arrived, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(HttpClient::InFlight(), 0);
  Step(2);
  EXPECT_EQ(arrived.size(), 3u);
}

}  // namespace
