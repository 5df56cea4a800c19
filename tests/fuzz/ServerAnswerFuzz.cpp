// Fuzz target: what the game backend answers. A loopback server answers every request with the
// input (its first byte picks the HTTP status, the rest is the body); the backend client makes
// its calls (device login, storage read and write, an RPC, a session refresh) and each must
// complete exactly once, as a result or as a failed call. The body is also read as a session
// token.

#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "data/NakamaClient.h"
#include "data/NakamaSession.h"
#include "engine/net/HttpClient.h"
#include "engine/util/Jwt.h"

namespace {

constexpr int kStatuses[] = {200, 200, 200, 200, 201, 204, 301, 400, 401, 404, 409, 413, 429, 500, 502, 503};

// The loopback backend that says whatever the current input says.
class AnswerServer {
 public:
  AnswerServer() {
    auto answer = [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard<std::mutex> guard(mutex_);
      response.status = status_;
      response.set_content(body_, "application/json");
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    server_.Put(".*", answer);
    server_.Delete(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~AnswerServer() {
    server_.stop();
    thread_.join();
  }
  void Say(int status, std::string body) {
    std::lock_guard<std::mutex> guard(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  int port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  int port_ = 0;
};

// Runs the call and waits (real time, bounded) until its one completion has run.
template <class Start>
void CallOnce(Start start) {
  int completions = 0;
  start([&completions] { ++completions; });
  for (int waits = 0; completions == 0 && waits < 100; ++waits) {
    engine::HttpClient::WaitForResult(1);
    engine::HttpClient::DrainMainThreadQueue();
  }
  fuzz::Require(completions == 1);
  engine::HttpClient::DrainMainThreadQueue();
  fuzz::Require(completions == 1);
}

}  // namespace

bool FuzzOneInput(const uint8_t* data, size_t size) {
  fuzz::App();
  static AnswerServer server;
  engine::Log::Clear();
  int status = size == 0 ? 200 : kStatuses[data[0] % std::size(kStatuses)];
  std::string body = size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  server.Say(status, body);
  (void)NakamaSession::Restore(body, body);
  (void)engine::Jwt::Payload(body);

  NakamaClient::Options options;
  options.host = "127.0.0.1";
  options.port = server.port();
  options.serverKey = "fuzz";
  options.timeoutSeconds = 2;
  NakamaClient client(options);
  bool accepted = false;
  CallOnce([&](auto done) {
    client.AuthenticateDevice("0f8fad5b-d9cb-469f-a165-70867728950e", true, [&, done](NakamaResult<NakamaSession> r) {
      accepted = r.ok();
      if (r.ok()) fuzz::Require(!r.value->AuthToken().empty());
      done();
    });
  });
  CallOnce([&](auto done) {
    client.ReadStorageObjects({{"PlayerData", "EconomyData", "u"}},
                              [done](NakamaResult<std::vector<NakamaStorageObject>>) { done(); });
  });
  CallOnce([&](auto done) {
    client.WriteStorageObjects({{"PlayerData", "EconomyData", R"({"Coins":1})", ""}},
                               [done](NakamaResult<std::vector<NakamaStorageObjectAck>>) { done(); });
  });
  CallOnce([&](auto done) { client.Rpc("fuzz", "{}", [done](NakamaResult<std::string>) { done(); }); });
  if (client.Session()) {
    CallOnce([&](auto done) { client.SessionRefresh([done](NakamaResult<NakamaSession>) { done(); }); });
  }
  return accepted;
}
