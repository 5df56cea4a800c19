/*
 * Runs PlainHttp against a small hand-written loopback server and checks both directions: how raw
 * answers are read, and which bytes are sent. A CannedServer serves a single connection on its own
 * thread; a test takes a request aimed at it from Request, passes that to PlainHttp::Perform, and
 * may then look at what the server received. The last test goes through HttpClient in a separate
 * process, because whether a module is loaded is a matter of the whole process.
 */
#include "engine/net/PlainHttp.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/ClosedPort.h"
#include "support/SilentPort.h"

using namespace engine;

namespace {

// A loopback server that takes one connection, reads the request up to its end and sends back
// the bytes it was given, then closes: answers no library would write, byte for byte.
class CannedServer {
 public:
  explicit CannedServer(std::string answer) : answer_(std::move(answer)) {
    // BindLoopback gives the socket and fills in port_. The socket is already listening when the
    // constructor returns, so a client can connect at once even if the thread has not reached
    // accept yet.
    fd_ = ClosedPort::BindLoopback(port_);
    ::listen(fd_, 1);
    // Started last, because Serve uses the socket and the members set before it.
    thread_ = std::thread([this] { Serve(); });
  }
  // The shutdown wakes a thread still blocked in accept when no client ever came; without it the
  // join would hang. The socket is closed only after the join, so the thread never works on a
  // closed descriptor.
  ~CannedServer() {
    ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  HttpRequest Request(std::string method = "GET", std::string path = "/a") const {
    HttpRequest r;
    r.method = std::move(method);
    r.host = "127.0.0.1";
    r.port = port_;
    r.path = std::move(path);
    r.timeoutSeconds = 5;
    return r;
  }
  // What the client sent; waits for the one connection to be over.
  const std::string& received() {
    // The join makes received_ complete and readable without a lock. A thread can be joined only
    // once, hence the check, which also lets this be called again. Call it only after a request
    // has gone out: with no client the thread stays in accept and this never returns.
    if (thread_.joinable()) thread_.join();
    return received_;
  }

 private:
  void Serve() {
    int client = ::accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    char chunk[4096];
    // The head, then as many body bytes as it announces.
    for (;;) {
      // Searched from the start in every round, because the blank line may arrive split over two
      // reads.
      size_t head = received_.find("\r\n\r\n");
      if (head != std::string::npos) {
        size_t at = received_.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". The header must be spelled exactly so; without
        // it the body counts as empty.
        size_t length = at == std::string::npos ? 0 : std::strtoul(received_.c_str() + at + 16, nullptr, 10);
        // The 4 covers the blank line that ends the head. With a body of 7 bytes the request is
        // whole at head + 11.
        if (received_.size() >= head + 4 + length) break;
      }
      ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
      // The client closed or failed; the answer is still sent with whatever has arrived.
      if (n <= 0) break;
      received_.append(chunk, static_cast<size_t>(n));
    }
    ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  std::string answer_;
  // Written by the server thread, and read by the test only after the join in received().
  std::string received_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

HttpResponse Classified(HttpResponse r) {
  // Only answers without an error text get their kind here, from ok(); those with one keep the
  // kind that Perform gave them.
  if (r.error.empty()) r.result = r.ok() ? HttpResult::Success : HttpResult::ProtocolError;
  return r;
}

TEST(PlainHttpTest, AnswersAreReadAsTheServerFramedThem) {
  // A cap of 0 means none. A status of 0 is expected where no whole answer could be read, while
  // one refused for its size keeps its status but loses its body.
  struct Case {
    const char* name;
    std::string answer;
    size_t cap;
    int status;
    std::string body;
    HttpResult result;
  };
  const std::string refused = "answer refused: its body is larger than the 8 bytes taken in";
  // Some rows pin details of the framing: "EXTRA" lies past the announced 3 bytes and is dropped;
  // the chunks of 5 and 6 bytes join to the 11 of "hello world", without the chunk extension or
  // the trailer; and in the chunked row over the cap each chunk fits in 8 bytes, but their sum of
  // 10 does not.
  const Case cases[] = {
      {"sized", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 0, 200, "hello", HttpResult::Success},
      {"sized, lower-case header", "HTTP/1.1 201 Created\r\ncontent-length:  3 \r\n\r\nabcEXTRA", 0, 201, "abc",
       HttpResult::Success},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;x=1\r\n world\r\n0\r\nT: 1\r\n\r\n", 0,
       200, "hello world", HttpResult::Success},
      {"to the close", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nuntil close", 0, 200, "until close", HttpResult::Success},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 0, 204, "", HttpResult::Success},
      {"error status keeps its body", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope", 0, 404, "nope",
       HttpResult::ProtocolError},
      {"at the cap", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n12345678", 8, 200, "12345678", HttpResult::Success},
      {"sized over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n123456789", 8, 200, "",
       HttpResult::DataProcessingError},
      {"chunked over the cap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n12345\r\n5\r\n67890\r\n0\r\n\r\n", 8,
       200, "", HttpResult::DataProcessingError},
      {"to the close over the cap", "HTTP/1.1 200 OK\r\n\r\n123456789", 8, 200, "", HttpResult::DataProcessingError},
      {"not http", "hello there\r\n\r\n", 0, 0, "", HttpResult::ConnectionError},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", 0, 0, "", HttpResult::ConnectionError},
      {"head cut short", "HTTP/1.1 200 OK\r\nContent-Le", 0, 0, "", HttpResult::ConnectionError},
      {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", 0, 0, "",
       HttpResult::ConnectionError},
      {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc", 0, 0, "", HttpResult::ConnectionError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each row, since one serves a single connection.
    CannedServer server(c.answer);
    HttpRequest request = server.Request();
    request.maxBodyBytes = c.cap;
    HttpResponse r = Classified(PlainHttp::Perform(request));
    EXPECT_EQ(r.result, c.result) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    // A 404 read properly leaves the error text empty: the text is for answers that were refused
    // or could not be read.
    EXPECT_EQ(r.error.empty(), c.result == HttpResult::Success || c.result == HttpResult::ProtocolError) << r.error;
    if (c.result == HttpResult::DataProcessingError) {
      EXPECT_EQ(r.error, refused);
    }
  }
}

TEST(PlainHttpTest, SendsOneWholeRequest) {
  CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  HttpRequest request = server.Request("POST", "/v2/rpc/x?unwrap=true");
  request.headers = {{"Authorization", "Bearer abc"}};
  request.body = R"({"a":1})";
  ASSERT_TRUE(PlainHttp::Perform(request).ok());
  const std::string& sent = server.received();
  // rfind from position 0 can match only at the very start, so nothing may come before the request
  // line.
  EXPECT_EQ(sent.rfind("POST /v2/rpc/x?unwrap=true HTTP/1.1\r\n", 0), 0u) << sent;
  for (const std::string& line : {"Host: 127.0.0.1:" + std::to_string(request.port), std::string("Authorization: Bearer abc"),
                                  std::string("Content-Type: application/json"), std::string("Content-Length: 7"),
                                  std::string("Connection: close")}) {
    // The line end is part of the search, so "Content-Length: 7" does not match a longer number
    // such as 70. The content type is expected although the request did not set it.
    EXPECT_NE(sent.find(line + "\r\n"), std::string::npos) << line << " in\n" << sent;
  }
  // 11 bytes are the 4 that end the head plus the 7 of the body, so nothing may follow the body.
  EXPECT_EQ(sent.substr(sent.size() - 11), "\r\n\r\n{\"a\":1}");
}

// A header or path carrying a line break would let outside text write headers of its own.
TEST(PlainHttpTest, RefusesLineBreaksBeforeConnecting) {
  CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  HttpRequest header = server.Request();
  header.headers = {{"X-Token", "a\r\nX-Admin: 1"}};
  // This path would end the request line early and add a second request after it.
  HttpRequest path = server.Request("GET", "/a HTTP/1.1\r\nX-Admin: 1\r\n\r\nGET /b");
  for (const HttpRequest& request : {header, path}) {
    HttpResponse r = PlainHttp::Perform(request);
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_EQ(r.error, "request refused: a line break or space inside its request line or a header");
  }
  // The server takes one connection only, so this request can succeed only if neither refused one
  // used it up.
  EXPECT_TRUE(PlainHttp::Perform(server.Request()).ok()) << "the server saw nothing before";
  EXPECT_EQ(server.received().find("X-Admin"), std::string::npos);
}

TEST(PlainHttpTest, FailsOnHostsThatDoNotAnswer) {
  // Two ways of not answering: one port refuses the connection, the other lets the request wait
  // until its time is up.
  ClosedPort closed;
  SilentPort silent;
  // A null error means that the text is not compared, only that there is one.
  struct Case {
    int port;
    std::string host;
    const char* error;
  } cases[] = {
      {closed.port(), "127.0.0.1", nullptr},
      {silent.port(), "127.0.0.1", "Read timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
    HttpRequest request;
    request.host = c.host;
    request.port = c.port;
    // Kept short because the silent port uses up the whole wait.
    request.timeoutSeconds = 0.2;
    HttpResponse r = PlainHttp::Perform(request);
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    if (c.error) {
      EXPECT_EQ(r.error, c.error);
    }
  }
}

// In a process of its own, so that no https request of another test has loaded the module.
TEST(PlainHttpTest, HttpRequestsLeaveTheWebModuleUnloaded) {
  // In this style the child runs the test program anew instead of going on from a fork of the
  // current process, so it starts without anything that earlier tests have loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code, 0 only if the answer was right and the module stayed
  // unloaded. It leaves by _Exit, which skips static destructors and exit handlers.
  EXPECT_EXIT(
      {
        CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        std::optional<HttpResponse> answer;
        HttpClient::Send(server.Request(), [&](HttpResponse r) { answer = std::move(r); });
        for (int i = 0; i < 100 && !answer; ++i) {
          // As the answer runs on the drain, each round needs both calls; a missing answer ends
          // the loop after 100 rounds and gives exit code 1.
          HttpClient::WaitForResult(0.05);
          HttpClient::DrainMainThreadQueue();
        }
        bool good = answer && answer->ok() && answer->body == "ok" && !HttpClient::WebModuleLoaded();
        std::_Exit(good ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
