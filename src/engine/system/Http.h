#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace engine {

struct HttpRequest {
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeLimit = 15;        // seconds, for the whole exchange
  size_t sizeLimit = 64 << 20;  // bytes of the reply
};

struct HttpReply {
  int status = 0;  // 0 when no whole reply came; `error` then says why
  std::string body;
  std::string error;
};

/// A way to reach servers. Tests and the embedded sandbox put their own in place of the network.
class Http {
 public:
  virtual ~Http() = default;

  /// Calls `done` exactly once, on the main thread.
  virtual void send(const HttpRequest& request, Callback<HttpReply> done) = 0;

  /// The real network: verifies certificates, follows no redirect, and answers at the start of a later frame.
  static std::shared_ptr<Http> network();
};

}  // namespace engine
