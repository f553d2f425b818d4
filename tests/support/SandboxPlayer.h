#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Server.h"

/// One account on a sandbox of its own, whose clock the test moves. It starts on a Monday at 13:00 UTC, an hour into
/// that game day and game week.
/// Big numbers travel with seven digits.
inline testing::Matcher<double> about(double value) { return testing::DoubleNear(value, 2e-6 * std::abs(value)); }

/// `piece` `times` over, for names and texts at their length limits.
inline std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

class SandboxPlayer {
 public:
  static constexpr int64_t Monday = 1'798'416'000;  // 2026-12-28, 00:00 UTC
  static constexpr int64_t Hour = 3600;
  static constexpr int64_t Day = 24 * Hour;

  struct Options {
    bool veteran = true;
    /// The clock when the account signs in.
    int64_t now = Monday + 13 * Hour;
    /// With a folder, the accounts outlive the server: another player on the same folder signs in to the same one.
    std::string dataDir;
  };

  explicit SandboxPlayer(bool veteran = true);
  explicit SandboxPlayer(Options options);

  /// Sends a request with these form fields ("a=1&b=2"). Returns its "response"; on a refusal, null, and `refusal`
  /// holds the message.
  Json ask(std::string_view path, const std::string& form = "");
  /// The message of the request's refusal, or "" when it was answered.
  std::string refused(std::string_view path, const std::string& form = "");

  /// Runs `handler` as a request of this account, to arrange or read its documents.
  Json run(const sandbox::Handler& handler) { return _server.run(handler); }
  /// A copy of one of the account's documents.
  Json document(std::string_view name);

  /// What a reply's "result" entries add up to for one target: gains count up, costs down.
  static int64_t change(const Json& reply, std::string_view target);
  static double bigChange(const Json& reply, std::string_view target);

  int64_t now;
  std::string refusal;
  /// The last reply whole: its "response", or its refusal's "message", and what travels beside them.
  Json envelope;

 private:
  sandbox::Server _server;
  std::string _token;
};
