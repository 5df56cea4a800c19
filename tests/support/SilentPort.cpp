/*
 * Binds a loopback port through ClosedPort and listens on it, holding the descriptor until
 * destruction.
 */
#include "support/SilentPort.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/ClosedPort.h"

SilentPort::SilentPort() {
  fd_ = ClosedPort::BindLoopback(port_);
  if (::listen(fd_, 16) != 0) {
    ::close(fd_);
    // The destructor does not run after a throwing constructor, hence the close above.
    throw std::runtime_error("the loopback port cannot listen");
  }
}

SilentPort::~SilentPort() { ::close(fd_); }
