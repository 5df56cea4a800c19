#pragma once

// A loopback port that refuses every connection for as long as this object lives. The port is
// bound but never listened on, so no other test (or test server picking a free port) can take it
// meanwhile, as it could a port merely found free and let go.
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  int port() const { return port_; }
  // A socket bound to a free loopback port (written to port); throws when there is none.
  static int BindLoopback(int& port);

 private:
  int fd_ = -1;
  int port_ = 0;
};
