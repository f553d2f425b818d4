#include "sandbox/core/Listener.h"

#include <cstdlib>  // which names the C library, and so says whether the one below is there

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <optional>

#include <fmt/format.h>

#include "base/Error.h"
#include "sandbox/core/Server.h"

namespace sandbox {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr size_t MaxBodyBytes = 1 << 20;
/// Of a request's line and headers together.
constexpr size_t MaxHeadBytes = 16 << 10;
/// Enough that a few clients that are slow to send or to read cannot keep the others waiting.
constexpr size_t WorkerCount = 48;
/// How long a whole body may take.
constexpr auto BodyTimeLimit = std::chrono::seconds(10);
/// The connections that may wait to be accepted, so that a few dozen clients connecting at once are neither dropped
/// nor reset, nor retried a second later.
constexpr int Backlog = 1024;

#if defined(__GLIBC__)
/// The workers allocate from one heap. By default each worker that meets another in the allocator is given a heap of
/// its own and keeps there what it frees, so that with dozens of workers every heap grew to the most that any request
/// had needed: 20,000 logins of a veteran grew the server by 40 MB. The requests are answered one at a time anyway. Set
/// before `main`, so before any thread starts.
[[maybe_unused]] const bool isOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
#endif

std::string_view reasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

bool sendAll(int client, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(size_t(sent));
  }
  return true;
}

/// Replies go out as they are, with their length, and the connection closes after them. Over the loopback,
/// compressing costs more than it saves: the tables' 870 kB took seconds, longer than a client waits on a busy machine.
void reply(int client, int status, std::string_view body, std::string_view contentType) {
  const std::string head =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", status,
                  reasonOf(status), contentType, body.size());
  if (sendAll(client, head)) sendAll(client, body);
}

void refuse(int client, int status, std::string_view message) {
  reply(client, status, fmt::format(R"({{"message": "{}"}})", message), "application/json");
}

std::string lowered(std::string_view text) {
  std::string low(text);
  for (char& c : low) c = char(std::tolower(static_cast<unsigned char>(c)));
  return low;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

/// The path of a request's target, without its query, its escapes decoded; a plus stays a plus, as in a path.
std::string pathOf(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    const auto digit = [&](size_t at) { return std::isxdigit(static_cast<unsigned char>(target[at])) != 0; };
    if (target[i] == '%' && i + 2 < target.size() && digit(i + 1) && digit(i + 2)) {
      path += char(std::stoi(std::string(target.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

/// A request as it arrived: its line and headers, and what came after them.
struct Request {
  std::string method;
  std::string path;
  std::string contentType;
  std::optional<size_t> length;
  bool isChunked = false;
  std::string rest;  // what was read beyond the headers, the start of the body
};

enum class Read { Whole, TooBig, Broken };

/// Reads the line and the headers of a request.
Read readHead(int client, Request& request) {
  std::string head;
  size_t end = std::string::npos;
  char bytes[4096];
  while ((end = head.find("\r\n\r\n")) == std::string::npos) {
    if (head.size() > MaxHeadBytes) return Read::TooBig;
    const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
    if (got <= 0) return Read::Broken;
    head.append(bytes, size_t(got));
  }
  request.rest = head.substr(end + 4);
  head.resize(end + 2);
  const size_t lineEnd = head.find("\r\n");
  const std::string_view line = std::string_view(head).substr(0, lineEnd);
  const size_t firstSpace = line.find(' ');
  const size_t secondSpace = line.find(' ', firstSpace + 1);
  if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
      !line.substr(secondSpace + 1).starts_with("HTTP/1."))
    return Read::Broken;
  request.method = line.substr(0, firstSpace);
  request.path = pathOf(line.substr(firstSpace + 1, secondSpace - firstSpace - 1));
  for (size_t at = lineEnd + 2; at < head.size();) {
    const size_t next = head.find("\r\n", at);
    const std::string_view field = std::string_view(head).substr(at, next - at);
    at = next + 2;
    const size_t colon = field.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = lowered(trimmed(field.substr(0, colon)));
    const std::string_view value = trimmed(field.substr(colon + 1));
    if (name == "content-length") {
      size_t length = 0;
      for (const char c : value) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || length > MaxBodyBytes * 1024) return Read::Broken;
        length = length * 10 + size_t(c - '0');
      }
      request.length = length;
    } else if (name == "content-type") {
      request.contentType = lowered(value);
    } else if (name == "transfer-encoding") {
      request.isChunked = lowered(value) != "identity";
    }
  }
  return Read::Whole;
}

}  // namespace

Listener::Listener(Server& server, int port, std::chrono::seconds patience)
    : _server(server), _patience(patience), _port(port) {
  _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Only a port that nobody listens on: SO_REUSEADDR on Linux lets a server bind a port whose last connections are
  // still closing, never one that another server is listening on.
  const int yes = 1;
  setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  inet_pton(AF_INET, Loopback, &address.sin_addr);
  socklen_t size = sizeof address;
  if (_socket < 0 || ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(_socket, Backlog) != 0 || getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (_socket >= 0) ::close(_socket);
    throw Error("cannot listen on port {}", port);
  }
  _port = ntohs(address.sin_port);
  for (size_t i = 0; i < WorkerCount; ++i) _workers.emplace_back([this] { work(); });
  _accepting = std::thread([this] { acceptClients(); });
}

Listener::~Listener() {
  {
    const std::scoped_lock lock(_guard);
    _isStopping = true;
    // The clients being served are cut off, rather than waited for up to their patience.
    for (const int client : _served) ::shutdown(client, SHUT_RDWR);
  }
  // Wakes the accepting thread, which then stops.
  ::shutdown(_socket, SHUT_RDWR);
  _accepting.join();
  _arrived.notify_all();
  for (auto& worker : _workers) worker.join();
  for (const int client : _waiting) ::close(client);
  ::close(_socket);
}

std::string Listener::address() const { return fmt::format("http://{}:{}/", Loopback, _port); }

void Listener::acceptClients() {
  while (true) {
    const int client = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
    const std::scoped_lock lock(_guard);
    if (_isStopping) {
      if (client >= 0) ::close(client);
      return;
    }
    if (client < 0) continue;
    _waiting.push_back(client);
    _arrived.notify_one();
  }
}

void Listener::work() {
  while (true) {
    int client = -1;
    {
      std::unique_lock lock(_guard);
      _arrived.wait(lock, [&] { return _isStopping || !_waiting.empty(); });
      if (_isStopping) return;
      client = _waiting.front();
      _waiting.pop_front();
      _served.insert(client);
    }
    serve(client);
    const std::scoped_lock lock(_guard);
    _served.erase(client);
    ::close(client);
  }
}

void Listener::serve(int client) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_patience).count();
  const timeval patience{.tv_sec = seconds, .tv_usec = 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const int yes = 1;
  setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

  Request request;
  switch (readHead(client, request)) {
    case Read::Whole:
      break;
    case Read::TooBig:
      return refuse(client, 431, "header_too_large");
    case Read::Broken:
      return;
  }
  const bool isPost = request.method == "POST";
  if (!isPost && !(request.method == "GET" && request.path.starts_with("/banners/")))
    return reply(client, 404, "", "text/plain");
  if (isPost && request.isChunked) return refuse(client, 400, "length_required");

  // The body is read whole before any handler sees a part of it. One that is too big or too slow is refused whole; a
  // too big one is read to its end first, so that the client, which sends it all before it reads, hears why.
  const size_t length = request.length.value_or(0);
  const bool isTooBig = length > MaxBodyBytes;
  const auto deadline = std::chrono::steady_clock::now() + BodyTimeLimit;
  std::string body = std::move(request.rest);
  size_t received = body.size();
  char bytes[16 << 10];
  while (received < length) {
    const ssize_t got = ::recv(client, bytes, std::min(sizeof bytes, length - received), 0);
    if (got <= 0) return;  // the client went, or kept us waiting for longer than its patience
    received += size_t(got);
    if (!isTooBig) body.append(bytes, size_t(got));
    if (std::chrono::steady_clock::now() > deadline) return refuse(client, 408, "request_timeout");
  }
  if (isTooBig) return refuse(client, 413, "payload_too_large");
  body.resize(std::min(body.size(), length));
  // A form sent as parts is not read.
  if (request.contentType.starts_with("multipart/form-data")) body.clear();

  Server::Reply served;
  try {
    served = _server.handle(std::string_view(request.path).substr(1), body);
  } catch (const std::exception&) {
    served = {.status = 500, .body = "", .contentType = "text/plain"};
  }
  reply(client, served.status, served.body, served.contentType);
}

}  // namespace sandbox
