#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// A remote file store on the loopback interface: GET of a path answers the file put there (so
// do POST, PUT and DELETE).
// A path can be made to fail (HTTP 500); a missing path answers 404. Counts the requests per
// path. Thread-safe: the server answers on its own thread.
class LoopbackFileServer {
 public:
  LoopbackFileServer();
  ~LoopbackFileServer();

  // "http://127.0.0.1:<port>"
  std::string baseUrl() const;
  void Put(const std::string& path, std::string body);
  void Remove(const std::string& path);
  void SetFailing(const std::string& path, bool failing);
  int RequestCount(const std::string& path) const;
  int TotalRequests() const;
  void ResetCounts();

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, bool> failing_;
  std::map<std::string, int> counts_;
};
