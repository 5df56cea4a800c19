#pragma once

#include <cstddef>

// The web stack (cpp-httplib with its TLS and compression libraries) is a module of its own,
// "liborbilune_http.so", loaded when the first request is sent: linked into the program it
// cost every start several milliseconds of library loading and set-up, though most runs never
// go online. Only plain C types cross between the two, since each may carry its own C++ runtime.
extern "C" {

struct HttpTransportHeader {
  const char* name;
  const char* value;
};

struct HttpTransportRequest {
  const char* method;  // GET, POST, PUT, DELETE
  const char* scheme;  // http or https
  const char* host;
  int port;
  const char* path;
  const HttpTransportHeader* headers;
  size_t headerCount;
  const char* body;
  size_t bodySize;
  const char* contentType;
  double timeoutSeconds;
  size_t maxBodyBytes;  // 0: no limit
};

// How the module hands the answer back; `owner` is passed through untouched.
struct HttpTransportAnswer {
  void* owner;
  void (*status)(void* owner, int status);
  void (*body)(void* owner, const char* data, size_t size);
  void (*error)(void* owner, const char* text, int result);  // result: an engine::HttpResult
};

// Performs one request, blocking the calling thread; never throws.
using HttpTransportPerform = void (*)(const HttpTransportRequest* request, const HttpTransportAnswer* answer);

}  // extern "C"

namespace engine {
inline constexpr const char* kHttpTransportEntry = "orbilune_http_perform";
}  // namespace engine
