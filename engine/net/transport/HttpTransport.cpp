// The module "liborbilune_http.so": one blocking request through cpp-httplib.
#include "engine/net/transport/HttpTransport.h"

#include <httplib.h>

#include <chrono>
#include <string>

#include "engine/net/HttpClient.h"

namespace {

void ApplyTimeout(httplib::Client& client, double seconds) {
  auto usec = std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
  time_t sec = static_cast<time_t>(usec.count() / 1'000'000);
  time_t rest = static_cast<time_t>(usec.count() % 1'000'000);
  client.set_connection_timeout(sec, rest);
  client.set_read_timeout(sec, rest);
  client.set_write_timeout(sec, rest);
}

void Fail(const HttpTransportAnswer& answer, const std::string& text, engine::HttpResult result) {
  answer.error(answer.owner, text.c_str(), static_cast<int>(result));
}

void Perform(const HttpTransportRequest& request, const HttpTransportAnswer& answer) {
  std::string method = request.method;
  std::string base = std::string(request.scheme) + "://" + request.host + ":" + std::to_string(request.port);
  httplib::Client client(base);
  if (!client.is_valid()) {
    Fail(answer, "invalid address " + base, engine::HttpResult::Success);
    return;
  }
  ApplyTimeout(client, request.timeoutSeconds);
  httplib::Headers headers;
  for (size_t i = 0; i < request.headerCount; ++i) headers.emplace(request.headers[i].name, request.headers[i].value);
  std::string body(request.body, request.bodySize);
  const bool limited = request.maxBodyBytes > 0 && method == "GET";
  bool tooLarge = false;
  std::string limitedBody;
  httplib::Result result = [&] {
    if (method == "POST") return client.Post(request.path, headers, body, request.contentType);
    if (method == "PUT") return client.Put(request.path, headers, body, request.contentType);
    if (method == "DELETE") return client.Delete(request.path, headers, body, request.contentType);
    if (request.maxBodyBytes > 0) {
      return client.Get(request.path, headers, [&](const char* data, size_t length) {
        if (limitedBody.size() + length > request.maxBodyBytes) {
          tooLarge = true;
          return false;  // stop reading
        }
        limitedBody.append(data, length);
        return true;
      });
    }
    return client.Get(request.path, headers);
  }();
  if (tooLarge) {
    answer.status(answer.owner, result ? result->status : 0);
    Fail(answer, "body larger than " + std::to_string(request.maxBodyBytes) + " bytes",
         engine::HttpResult::DataProcessingError);
    return;
  }
  if (!result) {
    Fail(answer, httplib::to_string(result.error()), engine::HttpResult::ConnectionError);
    return;
  }
  answer.status(answer.owner, result->status);
  const std::string& received = limited ? limitedBody : result->body;
  answer.body(answer.owner, received.data(), received.size());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void orbilune_http_perform(const HttpTransportRequest* request,
                                                                              const HttpTransportAnswer* answer) {
  try {
    Perform(*request, *answer);
  } catch (const std::exception& e) {
    Fail(*answer, std::string("request failed: ") + e.what(), engine::HttpResult::ConnectionError);
  } catch (...) {
    Fail(*answer, "request failed", engine::HttpResult::ConnectionError);
  }
}
