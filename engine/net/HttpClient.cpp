#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Worker {
  std::thread thread;
  std::atomic<bool> done{false};
};

struct Completion {
  std::function<void(HttpResponse)> onDone;
  HttpResponse response;
};

// The workers and the finished results. Never destroyed: a request still waiting on a slow host
// when the program ends must not hold up the exit (the process ends its thread).
struct State {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Completion> finished;
  std::list<std::unique_ptr<Worker>> workers;  // main thread only
  int inFlight = 0;                            // main thread only
};

State& S() {
  static State* state = new State();
  return *state;
}

void ApplyTimeout(httplib::Client& client, double seconds) {
  auto usec = std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
  time_t sec = static_cast<time_t>(usec.count() / 1'000'000);
  time_t rest = static_cast<time_t>(usec.count() % 1'000'000);
  client.set_connection_timeout(sec, rest);
  client.set_read_timeout(sec, rest);
  client.set_write_timeout(sec, rest);
}

HttpResponse Perform(const HttpRequest& request) {
  HttpResponse response;
  std::string base = request.scheme + "://" + request.host + ":" + std::to_string(request.port);
  httplib::Client client(base);
  if (!client.is_valid()) {
    response.error = "invalid address " + base;
    return response;
  }
  ApplyTimeout(client, request.timeoutSeconds);
  httplib::Headers headers;
  for (const auto& [name, value] : request.headers) headers.emplace(name, value);
  bool tooLarge = false;
  std::string limitedBody;
  httplib::Result result = [&] {
    if (request.method == "POST") return client.Post(request.path, headers, request.body, request.contentType);
    if (request.method == "PUT") return client.Put(request.path, headers, request.body, request.contentType);
    if (request.method == "DELETE") return client.Delete(request.path, headers, request.body, request.contentType);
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
    response.status = result ? result->status : 0;
    response.error = "body larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    response.result = HttpResult::DataProcessingError;
    return response;
  }
  if (!result) {
    response.error = httplib::to_string(result.error());
    response.result = HttpResult::ConnectionError;
    return response;
  }
  response.status = result->status;
  response.body = request.maxBodyBytes > 0 && request.method == "GET" ? std::move(limitedBody) : result->body;
  response.result = response.ok() ? HttpResult::Success : HttpResult::ProtocolError;
  return response;
}

// A result queued without a request: its kind follows from what it holds.
void Classify(HttpResponse& response) {
  if (response.result != HttpResult::Success) return;
  if (!response.error.empty() && response.status == 0) {
    response.result = HttpResult::ConnectionError;
  } else if (!response.ok()) {
    response.result = HttpResult::ProtocolError;
  }
}

}  // namespace

void HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone) {
  State& s = S();
  ++s.inFlight;
  auto worker = std::make_unique<Worker>();
  Worker* raw = worker.get();
  worker->thread = std::thread([raw, request = std::move(request), onDone = std::move(onDone)]() mutable {
    HttpResponse response = Perform(request);
    {
      std::lock_guard<std::mutex> guard(S().mutex);
      S().finished.push_back({std::move(onDone), std::move(response)});
      raw->done = true;
    }
    S().arrived.notify_all();
  });
  s.workers.push_back(std::move(worker));
}

void HttpClient::Get(std::string url, std::function<void(HttpResponse)> onDone, double timeoutSeconds) {
  Get(std::move(url), std::move(onDone), timeoutSeconds, 0);
}

void HttpClient::Get(std::string url, std::function<void(HttpResponse)> onDone, double timeoutSeconds,
                     size_t maxBodyBytes) {
  HttpRequest request;
  request.timeoutSeconds = timeoutSeconds;
  request.maxBodyBytes = maxBodyBytes;
  if (!ParseUrl(url, request)) {
    Deliver(std::move(onDone), HttpResponse{0, {}, "invalid url " + url});
    return;
  }
  Send(std::move(request), std::move(onDone));
}

void HttpClient::Deliver(std::function<void(HttpResponse)> onDone, HttpResponse response) {
  Classify(response);
  ++S().inFlight;
  std::lock_guard<std::mutex> guard(S().mutex);
  S().finished.push_back({std::move(onDone), std::move(response)});
}

void HttpClient::DrainMainThreadQueue() {
  State& s = S();
  for (auto it = s.workers.begin(); it != s.workers.end();) {
    if ((*it)->done) {
      (*it)->thread.join();
      it = s.workers.erase(it);
    } else {
      ++it;
    }
  }
  std::deque<Completion> ready;
  {
    std::lock_guard<std::mutex> guard(s.mutex);
    ready.swap(s.finished);
  }
  for (Completion& c : ready) {
    --s.inFlight;
    if (c.onDone) c.onDone(std::move(c.response));
  }
}

const char* HttpClient::ResultName(HttpResult result) {
  switch (result) {
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

int HttpClient::InFlight() { return S().inFlight; }

bool HttpClient::WaitForResult(double maxSeconds) {
  std::unique_lock<std::mutex> lock(S().mutex);
  return S().arrived.wait_for(lock, std::chrono::duration<double>(maxSeconds), [] { return !S().finished.empty(); });
}

bool HttpClient::ParseUrl(const std::string& url, HttpRequest& out) {
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return false;
  std::string scheme = url.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return false;
  size_t hostStart = schemeEnd + 3;
  size_t pathStart = url.find('/', hostStart);
  std::string hostPort = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  if (hostPort.empty()) return false;
  int port = scheme == "https" ? 443 : 80;
  size_t colon = hostPort.rfind(':');
  std::string host = hostPort;
  if (colon != std::string::npos) {
    host = hostPort.substr(0, colon);
    std::string digits = hostPort.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(digits);
  }
  if (host.empty()) return false;
  out.scheme = scheme;
  out.host = host;
  out.port = port;
  out.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  return true;
}

}  // namespace engine
