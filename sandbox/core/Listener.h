#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace sandbox {

class Server;

/// Serves a `Server` over HTTP on the loopback address, from threads of its own, for as long as it lives: a request
/// on each connection, a POST to any path with its form as the body, or a GET of a banner.
class Listener {
 public:
  /// Port 0 takes a free one. A worker waits `patience` for a client's next bytes before it drops the client. Throws
  /// `Error` when the port cannot be had.
  explicit Listener(Server& server, int port = 0, std::chrono::seconds patience = std::chrono::seconds(3));
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  /// "http://127.0.0.1:PORT/"
  std::string address() const;

 private:
  void acceptClients();
  void work();
  void serve(int client);

  Server& _server;
  std::chrono::seconds _patience;
  int _port;
  int _socket = -1;
  std::mutex _guard;
  std::condition_variable _arrived;
  std::deque<int> _waiting;  // accepted, and not taken by a worker yet
  std::set<int> _served;     // taken by a worker, which closes it
  bool _isStopping = false;
  std::thread _accepting;
  std::vector<std::thread> _workers;
};

}  // namespace sandbox
