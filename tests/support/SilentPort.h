#pragma once

// A loopback port that takes connections in but never answers, for as long as this object lives:
// the host of a request that waits and waits. The kernel completes each connection into the
// backlog; nobody accepts it.
class SilentPort {
 public:
  SilentPort();
  ~SilentPort();
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};
