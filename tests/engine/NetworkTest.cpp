/*
 * Checks the HTTP client over a loopback connection. A server thread sends fixed bytes to one
 * client while the test steps the engine until the reply callback has run; status 0 stands for a
 * failed exchange.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/system/Http.h"
#include "support/Testing.h"

namespace {

using namespace engine;

/// Sends a request to a loopback server that answers with exactly these bytes, or with none never answers.
HttpReply exchangeWith(const std::string& bytes, HttpRequest request = {}) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Bound to port 0, the socket got a free port from the system; the URL needs its number.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  listen(listener, 1);
  std::jthread server([&] {
    if (bytes.empty()) return;
    const int client = accept(listener, nullptr, nullptr);
    char ignored[4096];
    recv(client, ignored, sizeof ignored, 0);
    // The client may hang up early; MSG_NOSIGNAL keeps that from killing the process with SIGPIPE.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(client);
  });

  std::optional<HttpReply> reply;
  request.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  Http::network()->send(request, [&](HttpReply answer) { reply = answer; });
  EXPECT_TRUE(stepUntilDone([&] { return reply.has_value(); })) << "no reply";
  // Wakes an accept still waiting when no client came; otherwise the join would hang.
  shutdown(listener, SHUT_RDWR);
  server.join();
  close(listener);
  return reply.value_or(HttpReply{});
}

TEST(Network, GivesAStatusOnlyForAWholeReplyWithinTheLimits) {
  const auto refusal = exchangeWith("HTTP/1.1 406 No\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(std::pair(refusal.status, refusal.body), std::pair(406, std::string("{}")));
  EXPECT_EQ(exchangeWith("HTTP/1.1 401 No\r\nContent-Length: 0\r\n\r\n").status, 401);
  // Promises 99 bytes but closes after 2, so the 200 does not count.
  EXPECT_EQ(exchangeWith("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}").status, 0);
  EXPECT_EQ(exchangeWith("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nlarge", {.sizeLimit = 4}).status, 0);
  EXPECT_EQ(exchangeWith("", {.timeLimit = 0.1}).status, 0);
}

}  // namespace
