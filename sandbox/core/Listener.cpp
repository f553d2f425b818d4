#include "sandbox/core/Listener.h"

#include <cstdlib>  // which names the C library, and so says whether the one below is there

#include <httplib.h>
#include <sys/socket.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Error.h"
#include "sandbox/core/Server.h"

namespace sandbox {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr size_t MaxBodyBytes = 1 << 20;
/// Enough that a few clients that are slow to send or to read cannot keep the others waiting.
constexpr size_t WorkerCount = 48;
/// How long a whole body may take.
constexpr auto BodyTimeLimit = std::chrono::seconds(10);
/// The connections that may wait to be accepted. The library listens with a backlog of 5, so that a few dozen clients
/// connecting at once had their connections dropped or reset, and retried a second later.
constexpr int Backlog = 1024;

#if defined(__GLIBC__)
/// The workers allocate from one heap. By default each worker that meets another in the allocator is given a heap of
/// its own and keeps there what it frees, so that with dozens of workers every heap grew to the most that any request
/// had needed: 20,000 logins of a veteran grew the server by 40 MB. The requests are answered one at a time anyway. Set
/// before `main`, so before any thread starts.
[[maybe_unused]] const bool isOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
#endif

/// Replies go out as they are. Over the loopback, compressing costs more than it saves, and the library compresses
/// with brotli at its slowest setting whenever a client accepts it: the tables' 870 kB took 3 s, and on a machine busy
/// with other work longer than a client waits. A body of known length the library leaves alone.
void reply(httplib::Response& response, int status, std::string body, const std::string& contentType) {
  response.status = status;
  const auto shared = std::make_shared<const std::string>(std::move(body));
  response.set_content_provider(shared->size(), contentType,
                                [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                                  return sink.write(shared->data() + offset, length);
                                });
}

void refuse(httplib::Response& response, int status, std::string_view message) {
  reply(response, status, fmt::format(R"({{"message": "{}"}})", message), "application/json");
}

}  // namespace

Listener::Listener(Server& server, int port, std::chrono::seconds patience)
    : _http(std::make_unique<httplib::Server>()), _port(port) {
  const auto answer = [&server](const httplib::Request& request, std::string_view form, httplib::Response& response) {
    auto served = server.handle(std::string_view(request.path).substr(1), form);
    reply(response, served.status, std::move(served.body), served.contentType);
  };
  // The form is read by hand, because the library refuses one of more than 8 kB. A body that is too big or too slow is
  // refused whole, before any handler sees a part of it.
  _http->Post("/.*", [answer](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
    std::string form;
    bool isTooBig = false, isTooSlow = false;
    if (!request.is_multipart_form_data()) {
      const auto deadline = std::chrono::steady_clock::now() + BodyTimeLimit;
      const bool isWhole = read([&](const char* bytes, size_t count) {
        isTooBig = form.size() + count > MaxBodyBytes;
        isTooSlow = std::chrono::steady_clock::now() > deadline;
        if (!isTooBig && !isTooSlow) form.append(bytes, count);
        return !isTooBig && !isTooSlow;
      });
      if (!isWhole && !isTooSlow) isTooBig = true;
    }
    if (isTooBig) return refuse(response, 413, "payload_too_large");
    if (isTooSlow) return refuse(response, 408, "request_timeout");
    answer(request, form, response);
  });
  _http->Get("/banners/.*",
             [answer](const httplib::Request& request, httplib::Response& response) { answer(request, "", response); });
  _http->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
  _http->set_payload_max_length(MaxBodyBytes);
  _http->set_read_timeout(patience);
  _http->set_write_timeout(patience);
  // The default options would let a second server share a port that is in use.
  _http->set_socket_options([this](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    _socket = socket;
  });
  _http->set_tcp_nodelay(true);
  // An idle connection would hold up the shutdown.
  _http->set_keep_alive_max_count(1);

  if (port == 0) _port = _http->bind_to_any_port(Loopback);
  if (_port < 0 || (port != 0 && !_http->bind_to_port(Loopback, port))) throw Error("cannot listen on port {}", port);
  // Listening again on a listening socket only sets its backlog.
  if (::listen(_socket, Backlog) != 0) throw Error("cannot listen on port {}", _port);
  _thread = std::thread([this] { _http->listen_after_bind(); });
  while (!_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  _http->stop();
  _thread.join();
}

std::string Listener::address() const { return fmt::format("http://{}:{}/", Loopback, _port); }

}  // namespace sandbox
