#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Json.h"

/// The outcome of one request.
struct Response {
  bool success = false;
  /// 0 when no reply came; 500 also for a reply that could not be read.
  int statusCode = 0;
  /// Of a failure: the body's "message", or "DATA_PARSE_ERROR" when the body is not JSON.
  std::string message;
  /// The body's "response" member when it has one, else the whole body.
  Json json;
  int64_t eventCheck = 0;
  /// How far the account's clock stands ahead of the server's, from a reply of the game server; -1 from others.
  int64_t clockAhead = -1;
  /// The server could not write the last backup of its records.
  bool isBackupFailing = false;
  /// Where the game server answered the request among the session's requests, 0 when it does not say.
  int64_t answerNumber = 0;
};

using ResponseHandler = Callback<const Response&>;
