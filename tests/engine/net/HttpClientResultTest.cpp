#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackFileServer.h"

using namespace engine;

namespace {

class HttpClientResultTest : public EngineTest {
 protected:
  // Sends a GET and waits (real time, clock standing still) for its answer.
  HttpResponse GetNow(const std::string& url, size_t maxBodyBytes = 0) {
    std::optional<HttpResponse> answer;
    HttpClient::Get(url, [&](HttpResponse r) { answer = std::move(r); }, 3, maxBodyBytes);
    for (int i = 0; i < 200 && !answer; ++i) {
      HttpClient::WaitForResult(0.05);
      HttpClient::DrainMainThreadQueue();
    }
    EXPECT_TRUE(answer.has_value()) << url;
    return answer.value_or(HttpResponse{});
  }
  LoopbackFileServer server;
};

TEST_F(HttpClientResultTest, EachAnswerCarriesItsResultKind) {
  server.Put("/a.json", std::string(100, 'x'));
  struct Case {
    std::string url;
    size_t limit;
    HttpResult result;
    const char* name;
  };
  const Case cases[] = {
      {server.baseUrl() + "/a.json", 0, HttpResult::Success, "Success"},
      {server.baseUrl() + "/a.json", 100, HttpResult::Success, "Success"},
      {server.baseUrl() + "/a.json", 99, HttpResult::DataProcessingError, "DataProcessingError"},
      {server.baseUrl() + "/missing.json", 0, HttpResult::ProtocolError, "ProtocolError"},
      {"http://127.0.0.1:1/a.json", 0, HttpResult::ConnectionError, "ConnectionError"},
      {"not a url", 0, HttpResult::ConnectionError, "ConnectionError"},
  };
  for (const Case& c : cases) {
    HttpResponse r = GetNow(c.url, c.limit);
    EXPECT_EQ(r.result, c.result) << c.url << " limit " << c.limit;
    EXPECT_STREQ(HttpClient::ResultName(r.result), c.name);
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(r.body.size(), 100u);
    } else {
      EXPECT_FALSE(r.ok());
    }
  }
}

}  // namespace
