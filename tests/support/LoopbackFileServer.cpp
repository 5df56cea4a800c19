/*
 * Serves an in-memory map of path to body over HTTP from a background thread. The handler on that
 * thread and the test's calls share the files, failure flags and counters under one mutex, so a
 * change made between two requests shows in the next answer.
 */
#include "support/LoopbackFileServer.h"

#include <httplib.h>

LoopbackFileServer::LoopbackFileServer() : server_(std::make_unique<httplib::Server>()) {
  // Every method answers the file, so the answers of calls that send a body can be tried too.
  auto answer = [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> guard(mutex_);
    // Counted before the checks below, so requests answered with 500 or 404 count as well.
    ++counts_[req.path];
    // The failure flag wins over a stored file, which stays in the map and is answered again once
    // the flag is cleared.
    if (failing_[req.path]) {
      res.status = 500;
      return;
    }
    auto it = files_.find(req.path);
    if (it == files_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "application/json");
  };
  server_->Get(R"(/.*)", answer);
  server_->Post(R"(/.*)", answer);
  server_->Put(R"(/.*)", answer);
  server_->Delete(R"(/.*)", answer);
  // Bound before the thread starts, so the port is already known when the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // stop() needs the accept loop
}

LoopbackFileServer::~LoopbackFileServer() {
  // Stopping makes listen_after_bind() return; without it the join would wait forever.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackFileServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackFileServer::Put(const std::string& path, std::string body) {
  std::lock_guard<std::mutex> guard(mutex_);
  files_[path] = std::move(body);
}

void LoopbackFileServer::Remove(const std::string& path) {
  std::lock_guard<std::mutex> guard(mutex_);
  files_.erase(path);
}

void LoopbackFileServer::SetFailing(const std::string& path, bool failing) {
  std::lock_guard<std::mutex> guard(mutex_);
  failing_[path] = failing;
}

int LoopbackFileServer::RequestCount(const std::string& path) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

int LoopbackFileServer::TotalRequests() const {
  std::lock_guard<std::mutex> guard(mutex_);
  int n = 0;
  for (const auto& [path, count] : counts_) n += count;
  return n;
}

void LoopbackFileServer::ResetCounts() {
  std::lock_guard<std::mutex> guard(mutex_);
  counts_.clear();
}
