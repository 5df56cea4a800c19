#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The largest answer body taken in unless a request says otherwise: far above any real answer
// (the backend's largest, a read of every record, is some tens of KB), low enough that a broken
// or hostile server cannot make the game hold hundreds of MB.
inline constexpr size_t kMaxAnswerBytes = 8 * 1024 * 1024;
// The longest host name DNS can resolve; a request to a longer one fails before it is sent.
inline constexpr size_t kMaxHostLength = 253;

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, DELETE
  std::string scheme = "http";  // http or https
  std::string host;
  int port = 80;
  std::string path = "/";  // with the query, e.g. "/v2/account?create=true"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string contentType = "application/json";
  double timeoutSeconds = 15;  // connection, read and write each
  // Largest answer body accepted, in bytes (0: no limit); reading stops past it and the request
  // fails as a data-processing error.
  size_t maxBodyBytes = kMaxAnswerBytes;
};

// How a request ended, by kind of failure.
enum class HttpResult {
  Success,               // a 2xx answer came back whole
  ConnectionError,       // no answer: bad address, refused, time-out, network down
  ProtocolError,         // an answer with a status other than 2xx
  DataProcessingError,   // an answer that could not be taken in (too large)
};

struct HttpResponse {
  int status = 0;     // 0 when no answer came (see error)
  std::string body;
  std::string error;  // transport failure (refused, time-out, ...); empty when a status came back
  HttpResult result = HttpResult::Success;  // set with every delivered answer

  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Web requests off the main thread: http through a plain socket of our own, https through the
// web module, loaded by the first such request. Each request runs on a worker thread; its result waits in
// a queue that the App drains once per frame, so completions always run on the main thread,
// in the order the answers arrived.
class HttpClient {
 public:
  static void Send(HttpRequest request, std::function<void(HttpResponse)> onDone);
  // Answers up to kMaxAnswerBytes.
  static void Get(std::string url, std::function<void(HttpResponse)> onDone, double timeoutSeconds = 15);
  static void Get(std::string url, std::function<void(HttpResponse)> onDone, double timeoutSeconds,
                  size_t maxBodyBytes);
  // "ConnectionError", "ProtocolError", "DataProcessingError" or "Success".
  static const char* ResultName(HttpResult result);

  // Queues a result without a request (a call refused before it was sent), so that it too
  // arrives on a later frame like any answer.
  static void Deliver(std::function<void(HttpResponse)> onDone, HttpResponse response);

  // Runs the completions that have arrived (main thread; called by the App every frame).
  static void DrainMainThreadQueue();
  // Requests sent and not yet delivered.
  static int InFlight();
  // Blocks the calling (main) thread until at least one result is waiting to be drained, or
  // maxSeconds of real time pass; true when a result is waiting. For tools and tests that wait
  // on a real socket without moving any clock.
  static bool WaitForResult(double maxSeconds);
  // Waits until every request sent has finished its work on its thread (its result may still be
  // waiting to be drained), or maxSeconds of real time pass; true when all have. The program
  // calls it before it ends: ending the process while a request is loading or using the web
  // libraries runs their clean-up under it and crashes.
  static bool Settle(double maxSeconds);
  // Whether a request has loaded the web module (its TLS libraries): only an https one does.
  static bool WebModuleLoaded();
  // For tests: each request sent from now on waits this long on its thread before it starts.
  static void DelayRequestsForTest(double seconds);

  // Splits "scheme://host[:port][/path]"; false on anything else.
  static bool ParseUrl(const std::string& url, HttpRequest& out);
};

}  // namespace engine
