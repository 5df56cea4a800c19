#pragma once

#include "engine/net/HttpClient.h"

namespace engine {

// One blocking HTTP/1.1 request over a plain socket, for `http` hosts: the web module (with its
// TLS libraries) is then loaded only by the first `https` request. Runs on the client's worker
// thread; never logs, never throws. A failure to connect, send or read comes back as an error
// with ConnectionError, a body over the request's cap as DataProcessingError; otherwise the
// status and body as they came.
class PlainHttp {
 public:
  static HttpResponse Perform(const HttpRequest& request);
};

}  // namespace engine
