/*
 * Performs one plain HTTP/1.1 exchange on the calling thread: it checks the request, connects,
 * writes the request text, then reads the status, headers and body. Connection owns the socket and
 * bounds each wait with poll, and AnswerReader pulls bytes from it into one buffer that it parses
 * in place. Failures come back as false plus a text and a kind, which Perform turns into the
 * response's error and result. Each call opens a new connection and closes it on return.
 */
#include "engine/net/PlainHttp.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Far above any real answer's status line and headers; a server sending more is broken.
constexpr size_t kMaxHeaderBytes = 64 * 1024;

using Clock = std::chrono::steady_clock;

// Filled only when a read fails; the kind decides whether Perform keeps the status.
struct Failure {
  std::string text;
  HttpResult result = HttpResult::ConnectionError;
};

// Owns one non-blocking socket, closed by the destructor; copying is disabled because two owners
// would close the same descriptor twice.
class Connection {
 public:
  explicit Connection(double timeoutSeconds) : timeoutMs_(ToMs(timeoutSeconds)) {}
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Tries the resolved addresses in order and keeps the first that connects. The name lookup is
  // not covered by the time-out, which starts with each connection attempt.
  bool Open(const std::string& host, int port, std::string& why) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int e = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); e != 0 || !found) {
      why = "Could not resolve host " + host + ": " + ::gai_strerror(e);
      return false;
    }
    // Set before the loop, so it stands as the reason if no address connects; callers read it only
    // on false.
    why = "Could not establish connection to " + host + ":" + service;
    for (addrinfo* a = found; a; a = a->ai_next) {
      int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
      if (fd < 0) continue;
      if (Connect(fd, a->ai_addr, a->ai_addrlen)) {
        fd_ = fd;
        break;
      }
      ::close(fd);
    }
    ::freeaddrinfo(found);
    return fd_ >= 0;
  }

  // send may take only part of the data, so the view shrinks by what was accepted until it is
  // empty. Each round waits anew, so the time-out limits a stall and not the whole transfer.
  bool SendAll(std::string_view data) {
    while (!data.empty()) {
      if (!Wait(fd_, POLLOUT)) return false;
      // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE would
      // by default end the process.
      ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) return false;
      data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  // Appends what arrives to `into`; 0 at the end of the stream, -1 on a failure or time-out.
  ssize_t Receive(std::string& into) {
    char chunk[16 * 1024];
    for (;;) {
      if (!Wait(fd_, POLLIN)) return -1;
      ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      // Readiness from poll can be stale, so an empty or interrupted read waits again instead of
      // failing.
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n > 0) into.append(chunk, static_cast<size_t>(n));
      return n;
    }
  }

  bool timedOut() const { return timedOut_; }

 private:
  static int ToMs(double seconds) {
    // Written as a negation so that NaN also lands here, along with zero and negatives; poll takes
    // -1 as wait forever.
    if (!(seconds > 0)) return -1;  // no time-out
    // Capped at one day, 86400000 ms, so the cast cannot overflow an int. Below that it rounds to
    // the nearest millisecond: 1.5 gives 1500.
    return seconds > 86400 ? 86400 * 1000 : static_cast<int>(seconds * 1000 + 0.5);
  }

  bool Connect(int fd, const sockaddr* address, socklen_t length) {
    if (::connect(fd, address, length) == 0) return true;
    // A non-blocking connect normally reports EINPROGRESS and finishes later; any other error is
    // final for this address.
    if (errno != EINPROGRESS) return false;
    bool writable = Wait(fd, POLLOUT);
    int error = 0;
    socklen_t size = sizeof error;
    // Writable only means the attempt has ended. SO_ERROR tells whether it succeeded, so a refused
    // connection is caught here.
    return writable && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }

  // Waits for the socket to be ready, at most the request's time-out.
  bool Wait(int fd, short events) {
    pollfd p{fd, events, 0};
    // The deadline is fixed once per call, so a poll restarted after a signal waits only for the
    // remainder. With no time-out this value goes unused.
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs_ < 0 ? 0 : timeoutMs_);
    for (;;) {
      int left = timeoutMs_;
      if (timeoutMs_ >= 0) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        left = ms > 0 ? static_cast<int>(ms) : 0;
      }
      int n = ::poll(&p, 1, left);
      if (n > 0) return true;  // ready, or an error the next call reports
      if (n < 0 && errno == EINTR) continue;
      // Sticky: nothing resets it, and callers read it after a failure to word the error.
      if (n == 0) timedOut_ = true;
      return false;
    }
  }

  int fd_ = -1;
  int timeoutMs_ = -1;
  bool timedOut_ = false;
};

// A header field or request line part that would end the line early and smuggle in another.
bool BreaksLine(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Header names and the chunked coding are case-insensitive in HTTP. The casts matter because
// tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Returns a view into the same characters, valid only while the underlying string is unchanged.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads a non-negative decimal or hexadecimal number that fills `text`; false on anything else.
bool ParseNumber(std::string_view text, int base, size_t& out) {
  // Fifteen hexadecimal digits stay below 2^60, so the sum cannot wrap a 64-bit size_t.
  if (text.empty() || text.size() > 15) return false;
  size_t value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    // Hexadecimal "1a" goes 1, then 1 * 16 + 10 = 26.
    value = value * static_cast<size_t>(base) + static_cast<size_t>(digit);
  }
  out = value;
  return true;
}

// Inserts its parts unescaped, so Perform must have refused line breaks first.
std::string RequestText(const HttpRequest& request) {
  std::string text = request.method + " " + request.path + " HTTP/1.1\r\nHost: " + request.host;
  if (request.port != 80) text += ":" + std::to_string(request.port);
  // Asks the server to close after answering, which lets ReadToClose take the end of the stream as
  // the end of the body.
  text += "\r\nAccept: */*\r\nConnection: close\r\n";
  for (const auto& [name, value] : request.headers) text += name + ": " + value + "\r\n";
  // A GET sends neither its body nor the headers describing it; other methods state a length even
  // when it is 0.
  if (request.method != "GET") {
    if (!request.contentType.empty()) text += "Content-Type: " + request.contentType + "\r\n";
    text += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
  }
  text += "\r\n";
  if (request.method != "GET") text += request.body;
  return text;
}

// Everything after the request is sent: the status, the headers and the body as framed.
class AnswerReader {
 public:
  AnswerReader(Connection& connection, size_t cap) : connection_(connection), cap_(cap) {}

  bool Read(HttpResponse& response, Failure& failure) {
    size_t headEnd = 0;
    // The blank line may arrive split across reads, so the whole buffer is searched again after
    // each one. Bytes past it already belong to the body.
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (buffer_.size() > kMaxHeaderBytes) return Fail(failure, "Answer headers too long");
      if (More() <= 0) return Fail(failure, connection_.timedOut() ? "Read timed out" : "Failed to read connection");
    }
    std::string_view head(buffer_.data(), headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view statusLine = head.substr(0, lineEnd);
    size_t status = 0;
    // In "HTTP/1.1 200 OK" the space sits at index 8 and the code at 9 to 11, hence at least 12
    // characters.
    if (statusLine.substr(0, 5) != "HTTP/" || statusLine.size() < 12 || statusLine[8] != ' ' ||
        !ParseNumber(statusLine.substr(9, 3), 10, status)) {
      return Fail(failure, "Malformed answer status line");
    }
    bool chunked = false, sized = false;
    size_t length = 0;
    std::string_view fields = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    while (!fields.empty()) {
      size_t end = fields.find("\r\n");
      std::string_view line = fields.substr(0, end);
      fields = end == std::string_view::npos ? std::string_view() : fields.substr(end + 2);
      size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      std::string_view name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
      if (EqualsNoCase(name, "Transfer-Encoding")) {
        // Compares the end of the value because chunked is the last coding when several are
        // listed, as in "gzip, chunked".
        chunked = value.size() >= 7 && EqualsNoCase(value.substr(value.size() - 7), "chunked");
      } else if (EqualsNoCase(name, "Content-Length")) {
        if (!ParseNumber(value, 10, length)) return Fail(failure, "Malformed answer length");
        sized = true;
      }
    }
    response.status = static_cast<int>(status);
    // Drops the head so the buffer starts at the body. The views taken above point into this
    // buffer and must not be used after it.
    buffer_.erase(0, headEnd + 4);
    bool bodiless = status < 200 || status == 204 || status == 304;
    if (bodiless) return true;
    // Chunked framing wins over a length when both are present, as HTTP requires.
    if (chunked) return ReadChunked(response, failure);
    if (sized) return ReadSized(length, response, failure);
    return ReadToClose(response, failure);
  }

 private:
  ssize_t More() { return connection_.Receive(buffer_); }

  bool Fail(Failure& failure, std::string text, HttpResult result = HttpResult::ConnectionError) {
    failure.text = std::move(text);
    failure.result = result;
    return false;
  }

  bool TooLarge(Failure& failure) {
    return Fail(failure, "answer refused: its body is larger than the " + std::to_string(cap_) + " bytes taken in",
                HttpResult::DataProcessingError);
  }
  // A cap of 0 means no limit; a body of exactly cap_ bytes is accepted.
  bool OverCap(size_t size) const { return cap_ > 0 && size > cap_; }

  bool ReadFailed(Failure& failure) {
    return Fail(failure, connection_.timedOut() ? "Read timed out" : "Failed to read connection");
  }

  bool ReadSized(size_t length, HttpResponse& response, Failure& failure) {
    // Refuses on the announced length, before waiting for the body.
    if (OverCap(length)) return TooLarge(failure);
    while (buffer_.size() < length) {
      // The stream ending early counts as a failure here, so a truncated body is not passed off as
      // whole.
      if (More() <= 0) return ReadFailed(failure);
    }
    response.body.assign(buffer_, 0, length);
    return true;
  }

  bool ReadToClose(HttpResponse& response, Failure& failure) {
    for (;;) {
      // Checked before each read, so the bytes of the last read are tested too before the end of
      // the stream is accepted.
      if (OverCap(buffer_.size())) return TooLarge(failure);
      ssize_t n = More();
      if (n < 0) return ReadFailed(failure);
      if (n == 0) break;
    }
    response.body = std::move(buffer_);
    return true;
  }

  // Size line, data, CRLF; a zero size ends the body (trailers are read past, not kept).
  bool ReadChunked(HttpResponse& response, Failure& failure) {
    // Start of the current size line. For "5\r\nhello\r\n" the line ends at 1, data starts at 3,
    // and 3 + 5 + 2 = 10 bytes are needed, then erased.
    size_t at = 0;
    for (;;) {
      size_t lineEnd;
      while ((lineEnd = buffer_.find("\r\n", at)) == std::string::npos) {
        if (buffer_.size() - at > kMaxHeaderBytes) return Fail(failure, "Malformed chunk");
        if (More() <= 0) return ReadFailed(failure);
      }
      std::string_view sizeText = Trim(std::string_view(buffer_).substr(at, lineEnd - at));
      // Anything after a semicolon is a chunk extension and is ignored.
      sizeText = sizeText.substr(0, sizeText.find(';'));
      size_t size = 0;
      if (!ParseNumber(Trim(sizeText), 16, size)) return Fail(failure, "Malformed chunk");
      at = lineEnd + 2;
      if (size == 0) return true;
      // Counts the body so far plus the new chunk before reading it: with a cap of 10, 8 bytes
      // held and 5 announced are refused.
      if (OverCap(response.body.size() + size)) return TooLarge(failure);
      while (buffer_.size() < at + size + 2) {
        if (More() <= 0) return ReadFailed(failure);
      }
      if (buffer_.compare(at + size, 2, "\r\n") != 0) return Fail(failure, "Malformed chunk");
      response.body.append(buffer_, at, size);
      buffer_.erase(0, at + size + 2);
      at = 0;
    }
  }

  Connection& connection_;
  size_t cap_;
  std::string buffer_;
};

}  // namespace

HttpResponse PlainHttp::Perform(const HttpRequest& request) {
  HttpResponse response;
  // Clears any partial body, but leaves the status alone; callers reset that where needed.
  auto fail = [&](std::string text, HttpResult result) {
    response.body.clear();
    response.error = std::move(text);
    response.result = result;
    return response;
  };
  bool unsafe = BreaksLine(request.method) || BreaksLine(request.host) || BreaksLine(request.path) ||
                BreaksLine(request.contentType) || request.path.find(' ') != std::string::npos;
  for (const auto& [name, value] : request.headers) unsafe = unsafe || BreaksLine(name) || BreaksLine(value);
  if (unsafe) return fail("request refused: a line break or space inside its request line or a header", HttpResult::ConnectionError);

  Connection connection(request.timeoutSeconds);
  std::string why;
  if (!connection.Open(request.host, request.port, why)) {
    return fail(connection.timedOut() ? "Connection timed out" : why, HttpResult::ConnectionError);
  }
  if (!connection.SendAll(RequestText(request))) {
    return fail(connection.timedOut() ? "Write timed out" : "Failed to write connection", HttpResult::ConnectionError);
  }
  Failure failure;
  AnswerReader reader(connection, request.maxBodyBytes);
  if (!reader.Read(response, failure)) {
    // The status was stored before the body was read. A broken transfer must show 0, meaning no
    // answer, while a too-large body keeps the server's status.
    if (failure.result != HttpResult::DataProcessingError) response.status = 0;
    return fail(failure.text, failure.result);
  }
  // result is still Success here even for a 404; HttpClient's own Perform sets it from the status.
  return response;
}

}  // namespace engine
