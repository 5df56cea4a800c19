/*
 * Sends requests, most of them to a loopback server, and checks which result kind, error text and
 * body come back. AnswerOf turns the callback style of HttpClient into a plain return value by
 * waiting and draining until the answer is in, and GetNow does so for a Get. The tests first put
 * bodies of a known size on the server, then ask for them under different size caps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackFileServer.h"

using namespace engine;

namespace {

class HttpClientResultTest : public EngineTest {
 protected:
  // Sends what `send` sends and waits (real time, clock standing still) for its answer.
  static HttpResponse AnswerOf(const std::function<void(std::function<void(HttpResponse)>)>& send) {
    // WaitForResult only waits; the callback that fills this runs in DrainMainThreadQueue, so both
    // calls are needed in each round. After 200 rounds the loop gives up, so a lost answer fails
    // the test instead of hanging it.
    std::optional<HttpResponse> answer;
    send([&](HttpResponse r) { answer = std::move(r); });
    for (int i = 0; i < 200 && !answer; ++i) {
      HttpClient::WaitForResult(0.05);
      HttpClient::DrainMainThreadQueue();
    }
    EXPECT_TRUE(answer.has_value());
    // After a failed wait the caller gets an empty response, so it can go on to its own checks
    // without reading an empty optional.
    return answer.value_or(HttpResponse{});
  }
  static HttpResponse GetNow(const std::string& url, size_t maxBodyBytes = 0) {
    // The cap is always passed on, and 0 means none. A Get called without that argument is capped,
    // so the two are not interchangeable.
    return AnswerOf([&](std::function<void(HttpResponse)> done) { HttpClient::Get(url, std::move(done), 3, maxBodyBytes); });
  }
  // Each test gets a fixture object of its own and so a server of its own; paths put by one test
  // do not exist in another.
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
  // The body is 100 bytes: a limit of 100 takes it and 99 refuses it, so the limit itself is still
  // allowed. Addresses that cannot be used at all give the same kind as a failed connection.
  const Case cases[] = {
      {server.baseUrl() + "/a.json", 0, HttpResult::Success, "Success"},
      {server.baseUrl() + "/a.json", 100, HttpResult::Success, "Success"},
      {server.baseUrl() + "/a.json", 99, HttpResult::DataProcessingError, "DataProcessingError"},
      {server.baseUrl() + "/missing.json", 0, HttpResult::ProtocolError, "ProtocolError"},
      {"http://127.0.0.1:1/a.json", 0, HttpResult::ConnectionError, "ConnectionError"},
      {"not a url", 0, HttpResult::ConnectionError, "ConnectionError"},
      {"http://" + std::string(20000, 'h') + "/a.json", 0, HttpResult::ConnectionError, "ConnectionError"},
  };
  for (const Case& c : cases) {
    HttpResponse r = GetNow(c.url, c.limit);
    // The address is cut to 80 characters to keep the one with the 20000-character host out of the
    // output.
    EXPECT_EQ(r.result, c.result) << c.url.substr(0, 80) << " limit " << c.limit;
    EXPECT_STREQ(HttpClient::ResultName(r.result), c.name);
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(r.body.size(), 100u);
    } else {
      EXPECT_FALSE(r.ok());
    }
  }
  EXPECT_EQ(GetNow("http://" + std::string(20000, 'h') + "/a.json").error,
            "invalid address: a host of 20000 characters is longer than a DNS name can be (253)");
}

// Answers are taken in up to a cap, whatever the method: a server that answers 50 MB must not
// make the game hold it. The default cap is far above any real answer.
TEST_F(HttpClientResultTest, AnswerBodiesAreCappedForEveryMethod) {
  // The first body is one byte over the default cap and the second exactly at it, which pins the
  // edge from both sides.
  server.Put("/huge", std::string(kMaxAnswerBytes + 1, 'x'));
  server.Put("/whole", std::string(kMaxAnswerBytes, 'y'));
  server.Put("/error", std::string(2000, 'e'));
  // Despite its name, "/error" is stored like the others; it is refused because its 2000 bytes
  // exceed the cap of 1000. "/missing" was never put, and shows that a cap leaves the protocol
  // error as it is.
  struct Case {
    const char* method;
    const char* path;
    size_t cap;
    HttpResult result;
  } cases[] = {
      {"GET", "/huge", kMaxAnswerBytes, HttpResult::DataProcessingError},
      {"POST", "/huge", kMaxAnswerBytes, HttpResult::DataProcessingError},
      {"PUT", "/huge", kMaxAnswerBytes, HttpResult::DataProcessingError},
      {"DELETE", "/huge", kMaxAnswerBytes, HttpResult::DataProcessingError},
      {"POST", "/whole", kMaxAnswerBytes, HttpResult::Success},
      {"PUT", "/missing", kMaxAnswerBytes, HttpResult::ProtocolError},
      {"POST", "/error", 1000, HttpResult::DataProcessingError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    HttpRequest request;
    ASSERT_TRUE(HttpClient::ParseUrl(server.baseUrl() + c.path, request));
    request.method = c.method;
    request.body = R"({"a":1})";
    request.maxBodyBytes = c.cap;
    EXPECT_EQ(HttpRequest{}.maxBodyBytes, kMaxAnswerBytes) << "capped unless a request says otherwise";
    HttpResponse answer =
        AnswerOf([&](std::function<void(HttpResponse)> done) { HttpClient::Send(request, std::move(done)); });
    EXPECT_EQ(answer.result, c.result) << answer.error;
    if (c.result == HttpResult::DataProcessingError) {
      EXPECT_FALSE(answer.ok());
      EXPECT_EQ(answer.error, "answer refused: its body is larger than the " + std::to_string(c.cap) + " bytes taken in");
      // A refused answer hands over nothing, not even the part that fitted.
      EXPECT_TRUE(answer.body.empty());
    }
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(answer.body.size(), kMaxAnswerBytes);
    }
  }
  EXPECT_EQ(GetNow(server.baseUrl() + "/huge", 0).body.size(), kMaxAnswerBytes + 1) << "0 asks for no cap";
  // Calls Get directly, since GetNow would pass a cap of its own and hide the default.
  HttpResponse viaGet = AnswerOf([&](std::function<void(HttpResponse)> done) {
    HttpClient::Get(server.baseUrl() + "/huge", std::move(done));
  });
  EXPECT_EQ(viaGet.result, HttpResult::DataProcessingError) << "the short Get is capped too";
}

}  // namespace
