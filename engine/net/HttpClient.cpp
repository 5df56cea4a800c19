#include "engine/net/HttpClient.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/PlainHttp.h"
#include "engine/net/transport/HttpTransport.h"

#ifndef ORBILUNE_HTTP_MODULE
#define ORBILUNE_HTTP_MODULE "liborbilune_http.so"
#endif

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
// when the program ends holds up the exit only for Settle's short wait (the process ends its
// thread).
struct State {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Completion> finished;            // in the order the answers arrived
  std::list<std::unique_ptr<Worker>> workers;  // main thread only
  int inFlight = 0;                            // main thread only: sent or delivered, not yet run
  double testDelaySeconds = 0;                 // main thread only; see DelayRequestsForTest
};

// Made by the first call, always on the main thread (workers start only after a Send).
State* g_state = nullptr;

State& S() {
  if (!g_state) g_state = new State();
  return *g_state;
}

// The web stack is loaded once, by the first request (see HttpTransport.h), from where the build
// put it. Worker threads call this: nothing here may log (the log is the main thread's).
// Never destroyed, like State: a worker past the exit's wait may still read it.
struct Module {
  std::once_flag once;
  HttpTransportPerform perform = nullptr;
  std::string problem;
  std::atomic<bool> loaded{false};
};

Module& TheModule() {
  static Module* m = new Module();
  return *m;
}

HttpTransportPerform Transport(std::string& why) {
  Module* m = &TheModule();
  std::call_once(m->once, [m] {
    void* module = ::dlopen(ORBILUNE_HTTP_MODULE, RTLD_NOW | RTLD_LOCAL);
    m->loaded = module != nullptr;
    if (!module) {
      const char* error = ::dlerror();
      m->problem = error ? error : "cannot load " ORBILUNE_HTTP_MODULE;
      return;
    }
    m->perform = reinterpret_cast<HttpTransportPerform>(::dlsym(module, kHttpTransportEntry));
    if (!m->perform) m->problem = ORBILUNE_HTTP_MODULE " has no " + std::string(kHttpTransportEntry);
  });
  why = m->problem;
  return m->perform;
}

HttpResponse Perform(const HttpRequest& request) {
  // Plain http needs none of the web module's libraries, and loading them (TLS above all) is
  // most of a start's cost: only https loads them.
  if (request.scheme == "http") {
    HttpResponse plain = PlainHttp::Perform(request);
    if (plain.error.empty()) plain.result = plain.ok() ? HttpResult::Success : HttpResult::ProtocolError;
    return plain;
  }
  HttpResponse response;
  std::string why;
  HttpTransportPerform perform = Transport(why);
  if (!perform) {
    response.error = "no web stack: " + why;
    response.result = HttpResult::ConnectionError;
    return response;
  }
  std::vector<HttpTransportHeader> headers;
  headers.reserve(request.headers.size());
  for (const auto& [name, value] : request.headers) headers.push_back({name.c_str(), value.c_str()});
  HttpTransportRequest wire{};
  wire.method = request.method.c_str();
  wire.scheme = request.scheme.c_str();
  wire.host = request.host.c_str();
  wire.port = request.port;
  wire.path = request.path.c_str();
  wire.headers = headers.data();
  wire.headerCount = headers.size();
  wire.body = request.body.data();
  wire.bodySize = request.body.size();
  wire.contentType = request.contentType.c_str();
  wire.timeoutSeconds = request.timeoutSeconds;
  wire.maxBodyBytes = request.maxBodyBytes;
  bool failed = false;
  struct Into {
    HttpResponse& response;
    bool& failed;
  } into{response, failed};
  HttpTransportAnswer answer{
      &into,
      [](void* owner, int status) { static_cast<Into*>(owner)->response.status = status; },
      [](void* owner, const char* data, size_t size) { static_cast<Into*>(owner)->response.body.append(data, size); },
      [](void* owner, const char* text, int result) {
        Into& to = *static_cast<Into*>(owner);
        to.response.error = text;
        to.response.result = static_cast<HttpResult>(result);
        to.failed = true;
      }};
  perform(&wire, &answer);
  if (!failed) response.result = response.ok() ? HttpResult::Success : HttpResult::ProtocolError;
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

// Main thread only (it alone lists workers). A done worker sets nothing more, so joining it
// only waits for its thread to end.
void JoinDoneWorkers(State& s) {
  for (auto it = s.workers.begin(); it != s.workers.end();) {
    if ((*it)->done) {
      (*it)->thread.join();
      it = s.workers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

void HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone) {
  // The web library builds its client on the worker's stack from the host: one far longer
  // than any name overflowed it.
  if (request.host.size() > kMaxHostLength) {
    Deliver(std::move(onDone), HttpResponse{0, {}, "invalid address: a host of " + std::to_string(request.host.size()) +
                                                       " characters is longer than a DNS name can be (" +
                                                       std::to_string(kMaxHostLength) + ")"});
    return;
  }
  State& s = S();
  ++s.inFlight;
  auto worker = std::make_unique<Worker>();
  Worker* raw = worker.get();
  double delay = s.testDelaySeconds;
  worker->thread = std::thread([raw, delay, request = std::move(request), onDone = std::move(onDone)]() mutable {
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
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
  Get(std::move(url), std::move(onDone), timeoutSeconds, kMaxAnswerBytes);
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
  if (!g_state) return;  // nothing was ever sent or delivered
  State& s = S();
  // Every queued result was counted in flight by Send or Deliver, and a worker stays listed until
  // it is joined here: with neither, there is nothing to join or run (most frames).
  if (s.inFlight == 0 && s.workers.empty()) return;
  JoinDoneWorkers(s);
  std::vector<Completion> ready;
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

int HttpClient::InFlight() { return g_state ? g_state->inFlight : 0; }

bool HttpClient::WaitForResult(double maxSeconds) {
  std::unique_lock<std::mutex> lock(S().mutex);
  return S().arrived.wait_for(lock, std::chrono::duration<double>(maxSeconds), [] { return !S().finished.empty(); });
}

bool HttpClient::Settle(double maxSeconds) {
  if (!g_state) return true;  // nothing was ever sent
  State& s = S();
  // Workers are listed by the main thread only, and each sets done under the mutex just before
  // it notifies: a finished worker is always seen.
  auto allDone = [&] {
    return std::all_of(s.workers.begin(), s.workers.end(), [](const std::unique_ptr<Worker>& w) { return w->done.load(); });
  };
  bool settled;
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    settled = s.arrived.wait_for(lock, std::chrono::duration<double>(maxSeconds), allDone);
  }
  // A worker that is done may still be ending its thread, and the web libraries free their
  // per-thread state then: joined, that is over before the exit tears the libraries down.
  JoinDoneWorkers(s);
  return settled;
}

bool HttpClient::WebModuleLoaded() { return TheModule().loaded; }

void HttpClient::DelayRequestsForTest(double seconds) { S().testDelaySeconds = seconds; }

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
