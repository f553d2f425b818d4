#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sandbox {

class Server;

/// Serves a `Server` over HTTP on the loopback address, from a thread of its own, for as long as it lives.
class Listener {
 public:
  /// Port 0 takes a free one. A worker waits `patience` for a client's next bytes before it drops the client. Throws
  /// `Error` when the port cannot be had.
  explicit Listener(Server& server, int port = 0, std::chrono::seconds patience = std::chrono::seconds(3));
  ~Listener();

  /// "http://127.0.0.1:PORT/"
  std::string address() const;

 private:
  std::unique_ptr<httplib::Server> _http;
  int _port;
  int _socket = -1;
  std::thread _thread;
};

}  // namespace sandbox
