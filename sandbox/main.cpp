/*
 * Starts the sandbox server from its command-line options, prints the address to play at, then
 * waits in the main thread until an interrupt or termination signal ends it.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "sandbox/core/Listener.h"
#include "sandbox/core/Server.h"

int main(int argc, char** argv) try {
  int port = 0;
  std::string account = "new";
  sandbox::Server::Options options;

  CLI::App app("A stand-in server for Velkor. It listens on the loopback address only.");
  app.add_option("--port", port, "The port; a free one by default")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Where the accounts are kept; in memory by default");
  app.add_option("--account", account, "What a new account starts as")->check(CLI::IsMember({"new", "veteran"}));
  CLI11_PARSE(app, argc, argv);
  options.veteran = account == "veteran";

  // Blocked before the listener's threads start, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  sandbox::Server server(options);
  const sandbox::Listener listener(server, port);
  fmt::print("Listening. To play here: velkor --server {}\n", listener.address());
  // Output to a pipe is buffered in blocks, so a program waiting for the address would not see it
  // without this.
  std::fflush(stdout);
  int received = 0;
  // sigwait gives 0 once a signal has come, so a requested stop exits with success.
  return sigwait(&stopSignals, &received);
} catch (const std::exception& failure) {
  fmt::print(stderr, "velkor-sandbox: {}\n", failure.what());
  return 1;
}
