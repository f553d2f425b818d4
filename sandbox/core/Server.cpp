#include "sandbox/core/Server.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/Containers.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Text.h"
#include "sandbox/core/Service.h"

namespace sandbox {
namespace {

std::string field(const Fields& fields, std::string_view name) {
  const auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

std::string unguessableToken() {
  std::random_device device;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

/// Each reply of an account's request says how far the account's clock stands ahead of the server's, while it does.
Json& withClockAhead(Json& body, int64_t clockAhead) {
  if (clockAhead > 0) body.set("clock_ahead", clockAhead);
  return body;
}

Server::Reply failure(int status, std::string_view message, int64_t clockAhead = 0) {
  Json body = Json::object({{"message", message}});
  return {status, withClockAhead(body, clockAhead).dump()};
}

/// A session unused for this long is dropped; the client logs in again.
constexpr int64_t SessionIdleSeconds = 30 * 60;
/// At most this many sessions are kept at once. A veteran's takes about 225 kB.
constexpr size_t MaxSessions = 200;
/// A login on another device is told apart from a forged token for this many of an account's earlier logins.
constexpr size_t SupersededTokens = 4;

constexpr std::string_view Providers[] = {"google", "apple", "line", "games"};

/// A device names itself with a few dozen characters; what is far longer is no device's id, and gets no account.
constexpr size_t MaxDeviceIdBytes = 128;

/// The provider's proof that `uid` is one of its players.
std::string providerToken(std::string_view secret, std::string_view type, std::string_view uid) {
  return digest::hmacSha256(secret, fmt::format("{}:{}", type, uid));
}

std::string providerSecretIn(const std::string& dataDir) {
  namespace fs = std::filesystem;
  if (dataDir.empty()) return unguessableToken() + unguessableToken();
  const fs::path file = fs::path(dataDir) / "provider.key";
  std::string secret;
  std::getline(std::ifstream(file), secret);
  if (secret.size() >= 32) return secret;
  secret = unguessableToken() + unguessableToken();
  const auto draft = fs::path(file).concat(".new");
  std::ofstream(draft).close();
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  std::ofstream(draft) << secret << '\n';
  fs::rename(draft, file);
  return secret;
}

/// The account's clock, which never runs backwards: a device whose clock was put back finds the time where the account
/// last saw it, and waits there until the clock passes it. So a season, a day or a cool-down that was had is never had
/// again, and a refill or a haul never counts time twice.
///
/// Beside it, "clock_run" counts the seconds that the server's own clock has moved on between the account's requests,
/// from wherever it stands: after a clock put back it goes on counting at once, so that what was played meanwhile is
/// not taken for a lie while the account's clock waits.
int64_t accountTime(Documents& account, int64_t clock) {
  Json& record = account["account"];
  const int64_t now = std::max(clock, record["clock"].asLong(0));
  const int64_t run = std::max<int64_t>(0, clock - record["served_at"].asLong(clock));
  record.set("clock", now).set("served_at", clock).set("clock_run", record["clock_run"].asLong(0) + run);
  return now;
}

void beginDayIfDue(Call& call) {
  Json& account = call.state("account");
  if (account["day_start"].asLong(0) >= call.dayStart()) return;
  account.set("day_start", call.dayStart());
  Feature::runAll(&Feature::Parts::newDay, call);
}

/// A handler's "event_check" travels beside the response, not in it. So does "backup_failed", while the last backup
/// of the store could not be written: the player, who believes the voyage backed up, is told. And "answer_number", the
/// place of the request among its session's as they were answered: a reply that comes late holds balances that a later
/// one has already passed, which the client then keeps.
Json envelope(Json response, int64_t clockAhead, bool isBackupFailing, int64_t answerNumber) {
  const Json checksum = response["event_check"];
  response.erase("event_check");
  Json body = Json::object({{"response", response}, {"event_check", checksum}});
  if (isBackupFailing) body.set("backup_failed", true);
  if (answerNumber > 0) body.set("answer_number", answerNumber);
  return withClockAhead(body, clockAhead);
}

}  // namespace

Fields parseForm(std::string_view form) {
  Fields fields;
  for (const auto& pair : text::split(form, "&", text::Empty::Skip)) {
    const auto equals = pair.find('=');
    fields.emplace(text::percentDecoded(pair.substr(0, equals)),
                   equals == pair.npos ? "" : text::percentDecoded(pair.substr(equals + 1)));
  }
  return fields;
}

namespace {

Server::Options withDefaults(Server::Options options) {
  if (!options.now) options.now = [] { return int64_t{std::time(nullptr)}; };
  if (!options.onFault) options.onFault = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };
  return options;
}

}  // namespace

Server::Server(Options options)
    : _options(withDefaults(std::move(options))),
      _store(_options.dataDir, _options.now, _options.onNote),
      _random(_options.seed.value_or(std::random_device()())),
      _providerSecret(providerSecretIn(_options.dataDir)) {
  _routes["player/main"] = [](Call& call) { Feature::runAll(&Feature::Parts::main, call); };
  for (const auto& feature : Feature::all()) {
    for (const auto& [path, handler] : feature.routes) {
      if (!_routes.emplace(path, handler).second) throw Error("two handlers answer \"{}\"", path);
    }
  }
}

Server::Reply Server::handle(std::string_view path, std::string_view form) {
  constexpr std::string_view bannerFolder = "banners/";

  const std::scoped_lock lock(_mutex);
  keepTablesWorkedOut();
  _clockAhead = 0;
  _answerNumber = 0;
  try {
    if (!path.starts_with(bannerFolder)) {
      Json response = route(path, parseForm(form));
      return {200, envelope(std::move(response), _clockAhead, !_store.backupFailure().empty(), _answerNumber).dump()};
    }
    const auto picture = _content.banner(path.substr(bannerFolder.size()));
    return picture ? Reply{200, *picture, "image/svg+xml"} : failure(404, "not_found");
  } catch (const Refusal& refusal) {
    return failure(refusal.status, refusal.message, _clockAhead);
  } catch (const std::exception& fault) {
    _options.onFault(fmt::format("sandbox: {} failed: {}", path, fault.what()));
    return failure(500, "internal_server_error");
  }
}

Json Server::run(const Handler& handler) {
  const std::scoped_lock lock(_mutex);
  keepTablesWorkedOut();
  return transact(_lastAccount, "", {}, handler);
}

void Server::keepTablesWorkedOut() const {
  // Working out the tables that a login reads took two thirds of the sandbox's part of every start. The content is
  // every server's of the process, so each tells it its own folder as a request begins, none for one in memory.
  _content.keepWorkedOutIn(
      _options.dataDir.empty() ? std::string() : (std::filesystem::path(_options.dataDir) / "worked-out").string());
}

Json Server::route(std::string_view path, const Fields& fields) {
  Documents nobody;
  Call anonymous(std::string(path), fields, nobody, _content, _random, _options.now());
  if (answerService(anonymous, _content)) return anonymous.response();
  if (path == "provider/sign_in") return signInToProvider(fields);
  if (path == "auth/login") return login(fields);
  if (path == "auth/link") return link(fields);

  const auto found = _routes.find(path);
  if (found == _routes.end() && !path.starts_with("model/")) throw Refusal{"not_found", 404};
  const int account = authenticate(fields);
  if (found != _routes.end()) return transact(account, path, fields, found->second);
  if (!answerTables(anonymous, _content)) throw Refusal{"not_found", 404};
  return anonymous.response();
}

/// The stand-in provider signs up a new player of its own each time; the client keeps what it gets.
Json Server::signInToProvider(const Fields& fields) {
  const auto type = field(fields, "network_type");
  require(contains(Providers, type), "bad_request");
  const auto uid = unguessableToken();
  return Json::object({{"network_uid", uid}, {"network_token", providerToken(_providerSecret, type, uid)}});
}

std::string Server::provenIdentity(const Fields& fields) const {
  const auto type = field(fields, "network_type"), uid = field(fields, "network_uid");
  if (uid.empty()) return "";
  const bool isProven = contains(Providers, type) &&
                        digest::sameSecret(field(fields, "network_token"), providerToken(_providerSecret, type, uid));
  if (!isProven) throw Refusal{"sign_in_unproven", 401};
  return type + ":" + uid;
}

Json Server::login(const Fields& fields) {
  const auto device = field(fields, "device_uid");
  require(!device.empty() && device.size() <= MaxDeviceIdBytes, "bad_request");
  const auto identity = provenIdentity(fields);
  const int linked = _store.accountLinkedTo(identity);
  if (linked == 0) refuseIfLost(device, fields);
  const int account = linked != 0 ? linked : _store.accountOf(device);
  if (!identity.empty()) _store.link(identity, account);
  const auto token = unguessableToken();
  Session session{token, _store.load(account), _options.now()};
  if (const auto earlier = _sessions.find(account); earlier != _sessions.end()) {
    session.superseded = std::move(earlier->second.superseded);
    session.superseded.push_back(earlier->second.token);
    while (session.superseded.size() > SupersededTokens) {
      _accountByToken.erase(session.superseded.front());
      session.superseded.erase(session.superseded.begin());
    }
  }
  _sessions[account] = std::move(session);
  _accountByToken[token] = _lastAccount = account;
  dropIdleSessions(account);
  return transact(account, "auth/login", fields, [&](Call& call) {
    answerLogin(call, token);
    tellOfRestoration(call);
  });
}

/// A device that names the player it was, and has no account here, had one that this store no longer holds. A new
/// one is opened only once the player has chosen it, so that nobody takes a new voyage for the lost one.
void Server::refuseIfLost(const std::string& device, const Fields& fields) {
  if (field(fields, "player_id").empty() || field(fields, "start_anew") == "True" || _store.hasAccountOf(device))
    return;
  const auto restoration = _store.lastRestoration();
  throw Refusal{restoration && restoration->backupAt == 0 ? "store_lost" : "account_not_found", 406};
}

/// To each account that was in the store when it was found damaged, with when its backup had been taken, at each login
/// until the game has gone on past one: a game that stopped before it could tell the player has told nobody.
void Server::tellOfRestoration(Call& call) {
  const auto restoration = _store.lastRestoration();
  if (!restoration || restoration->backupAt == 0 ||
      call.state("account")["restoration_told"].asLong(0) >= restoration->number)
    return;
  call.reply("store_restored", Json::object({{"backup_at", restoration->backupAt}, {"found_at", restoration->at}}));
}

/// Any request after a login comes from a game that has told what its login said.
void Server::noteRestorationTold(Documents& account) {
  const auto restoration = _store.lastRestoration();
  Json& record = account["account"];
  if (restoration && record["restoration_told"].asLong(0) < restoration->number)
    record.set("restoration_told", restoration->number);
}

Json Server::link(const Fields& fields) {
  const int account = authenticate(fields);
  const auto identity = provenIdentity(fields);
  require(!identity.empty(), "bad_request");
  _store.link(identity, account);
  return Json::object({{"is_other_account", _store.accountLinkedTo(identity) != account}});
}

int Server::authenticate(const Fields& fields) {
  const auto token = field(fields, "login_token");
  const int account = valueOr(_accountByToken, token);
  if (account == 0) throw Refusal{"SERVER_login_required", 401};
  Session& session = _sessions.at(account);
  if (session.token != token) throw Refusal{"duplicate_user", 409};
  session.lastUsed = _options.now();
  dropIdleSessions(account);
  return account;
}

void Server::dropIdleSessions(int keep) {
  const int64_t now = _options.now();
  std::erase_if(_sessions, [&](const auto& entry) {
    return entry.first != keep && now - entry.second.lastUsed > SessionIdleSeconds;
  });
  while (_sessions.size() > MaxSessions) {
    auto oldest = _sessions.end();
    for (auto at = _sessions.begin(); at != _sessions.end(); ++at) {
      if (at->first != keep && (oldest == _sessions.end() || at->second.lastUsed < oldest->second.lastUsed))
        oldest = at;
    }
    _sessions.erase(oldest);
  }
  std::erase_if(_accountByToken, [this](const auto& entry) { return !_sessions.contains(entry.second); });
  if (!_sessions.contains(_lastAccount)) _lastAccount = keep;
}

Json Server::transact(int account, std::string_view path, const Fields& fields, const Handler& handler) {
  if (_options.letsGoOfTables) _content.letGoOfUnused(_options.now());
  Documents& committed = _sessions.at(account).account;
  Documents working = committed;
  if (!valueOr(working, "account")) openAccount(account, working);
  const int64_t clock = _options.now();
  const int64_t now = accountTime(working, clock);
  _clockAhead = now - clock;

  // What the new day gives is not the request's result: the client reads it from the records.
  Call morning("", {}, working, _content, _random, now);
  morning.setClockAhead(_clockAhead);
  beginDayIfDue(morning);

  Call call(std::string(path), fields, working, _content, _random, now);
  call.setClockAhead(_clockAhead);
  handler(call);
  if (path != "auth/login") noteRestorationTold(working);
  Feature::runAll(&Feature::Parts::afterEach, call);
  Json response = call.response();

  _store.save(account, committed, working);
  committed = std::move(working);
  _answerNumber = ++_sessions.at(account).answered;
  _store.backUpIfDue();
  return response;
}

void Server::openAccount(int number, Documents& account) {
  account.clear();
  Call call("", {}, account, _content, _random, _options.now());
  call.state("account") = Json::object({{"id", number}});
  // What was restored before it was opened is none of its business.
  if (const auto restoration = _store.lastRestoration())
    call.state("account").set("restoration_told", restoration->number);
  Feature::runAll(&Feature::Parts::open, call);
  Feature::runAll(&Feature::Parts::equip, call);
  if (_options.veteran) Feature::runAll(&Feature::Parts::veteran, call);
}

}  // namespace sandbox
