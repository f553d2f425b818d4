#include "sandbox/core/Listener.h"

#include <httplib.h>

#include "base/Error.h"
#include "sandbox/core/Server.h"

namespace sandbox {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr size_t MaxBodyBytes = 1 << 20;
constexpr size_t WorkerCount = 6;

}  // namespace

Listener::Listener(Server& server, int port) : _http(std::make_unique<httplib::Server>()), _port(port) {
  const auto answer = [&server](const httplib::Request& request, std::string_view form, httplib::Response& response) {
    const auto reply = server.handle(std::string_view(request.path).substr(1), form);
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  };
  // The form is read by hand, because the library refuses one of more than 8 kB.
  _http->Post("/.*", [answer](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
    std::string form;
    if (!request.is_multipart_form_data()) {
      read([&form](const char* bytes, size_t count) { return form.append(bytes, count).size() <= MaxBodyBytes; });
    }
    answer(request, form, response);
  });
  _http->Get("/banners/.*",
             [answer](const httplib::Request& request, httplib::Response& response) { answer(request, "", response); });
  _http->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
  // The default options would let a second server share a port that is in use.
  _http->set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  _http->set_tcp_nodelay(true);
  // An idle connection would hold up the shutdown.
  _http->set_keep_alive_max_count(1);

  if (port == 0) _port = _http->bind_to_any_port(Loopback);
  if (_port < 0 || (port != 0 && !_http->bind_to_port(Loopback, port))) throw Error("cannot listen on port {}", port);
  _thread = std::thread([this] { _http->listen_after_bind(); });
  while (!_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  _http->stop();
  _thread.join();
}

std::string Listener::address() const { return fmt::format("http://{}:{}/", Loopback, _port); }

}  // namespace sandbox
