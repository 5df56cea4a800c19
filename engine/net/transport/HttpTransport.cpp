// The module "liborbilune_http.so": one blocking request through cpp-httplib.
#include "engine/net/transport/HttpTransport.h"

#include <httplib.h>

#include <chrono>
#include <string>

#include "engine/net/HttpClient.h"

namespace {

// Splits the time into whole seconds and leftover microseconds: 2.5 becomes 2'500'000, so sec is 2
// and rest 500'000. Connecting, reading and writing each get the full time, so a request can last
// longer than timeoutSeconds in total.
void ApplyTimeout(httplib::Client& client, double seconds) {
  auto usec = std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
  time_t sec = static_cast<time_t>(usec.count() / 1'000'000);
  time_t rest = static_cast<time_t>(usec.count() % 1'000'000);
  client.set_connection_timeout(sec, rest);
  client.set_read_timeout(sec, rest);
  client.set_write_timeout(sec, rest);
}

// The text pointer is good only during the callback; a receiver that keeps the message has to copy
// it.
void Fail(const HttpTransportAnswer& answer, const std::string& text, engine::HttpResult result) {
  answer.error(answer.owner, text.c_str(), static_cast<int>(result));
}

// Answers only through the callbacks: status then body on success, error alone when no answer
// came, and status then error when the body passes the cap.
void Perform(const HttpTransportRequest& request, const HttpTransportAnswer& answer) {
  std::string method = request.method;
  std::string base = std::string(request.scheme) + "://" + request.host + ":" + std::to_string(request.port);
  httplib::Client client(base);
  if (!client.is_valid()) {
    Fail(answer, "invalid address " + base, engine::HttpResult::ConnectionError);
    return;
  }
  ApplyTimeout(client, request.timeoutSeconds);
  httplib::Request req;
  req.method = method;
  req.path = request.path;
  for (size_t i = 0; i < request.headerCount; ++i) req.headers.emplace(request.headers[i].name, request.headers[i].value);
  // A GET drops the body and content type given. For the other methods contentType must not be
  // null, since its first character is read; an empty one sends no header.
  if (method != "GET") {
    req.body.assign(request.body, request.bodySize);
    if (*request.contentType) req.headers.emplace("Content-Type", request.contentType);
  }
  // Every answer is read through the cap: the library would otherwise take in any length.
  bool tooLarge = false;
  std::string received;
  if (request.maxBodyBytes > 0) {
    req.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
      // With a cap of 10 and 8 bytes held, a piece of 4 is refused whole, while a piece of 2 just
      // fits.
      if (received.size() + length > request.maxBodyBytes) {
        tooLarge = true;
        return false;  // stop reading
      }
      received.append(data, length);
      return true;
    };
  }
  httplib::Result result = client.send(req);
  // Has to come before the check of result: stopping the receiver makes the send itself fail,
  // which would otherwise be reported as a ConnectionError. The status is 0 when that failure left
  // no response to read it from.
  if (tooLarge) {
    answer.status(answer.owner, result ? result->status : 0);
    Fail(answer,
         "answer refused: its body is larger than the " + std::to_string(request.maxBodyBytes) + " bytes taken in",
         engine::HttpResult::DataProcessingError);
    return;
  }
  if (!result) {
    Fail(answer, httplib::to_string(result.error()), engine::HttpResult::ConnectionError);
    return;
  }
  answer.status(answer.owner, result->status);
  // With a receiver set, the library hands the bytes to it and leaves result->body empty.
  const std::string& body = request.maxBodyBytes > 0 ? received : result->body;
  answer.body(answer.owner, body.data(), body.size());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void orbilune_http_perform(const HttpTransportRequest* request,
                                                                              const HttpTransportAnswer* answer) {
  // Exceptions must end here, as the caller may run on another C++ runtime that cannot catch them.
  try {
    Perform(*request, *answer);
  } catch (const std::exception& e) {
    Fail(*answer, std::string("request failed: ") + e.what(), engine::HttpResult::ConnectionError);
  } catch (...) {
    Fail(*answer, "request failed", engine::HttpResult::ConnectionError);
  }
}
