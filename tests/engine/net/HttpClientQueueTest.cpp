#include <gtest/gtest.h>

#include <optional>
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

// The end of the program waits for a request still at work on its thread, here one that has
// not even loaded the web libraries yet, so that none of it runs while the process ends; a
// wait shorter than the request says so.
TEST_F(HttpClientQueueTest, SettleWaitsForRequestsStillAtWork) {
  std::optional<HttpResponse> answer;
  HttpClient::DelayRequestsForTest(0.3);
  HttpClient::Get("http://127.0.0.1:1/", [&](HttpResponse r) { answer = std::move(r); }, 3);
  HttpClient::DelayRequestsForTest(0);
  EXPECT_FALSE(HttpClient::Settle(0.01));
  EXPECT_TRUE(HttpClient::Settle(10));
  EXPECT_TRUE(HttpClient::WaitForResult(0));  // already waiting to be drained
  EXPECT_FALSE(answer.has_value());           // results still run on a frame, as before
  Step();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->result, HttpResult::ConnectionError);
  EXPECT_TRUE(HttpClient::Settle(0));  // nothing left at work
}

}  // namespace
