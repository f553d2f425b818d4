#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "engine/system/Http.h"
#include "sandbox/core/Content.h"
#include "sandbox/core/Listener.h"
#include "sandbox/core/Server.h"
#include "support/SandboxPlayer.h"
#include "support/Session.h"
#include "support/Testing.h"
#include "util/Locale.h"

using namespace sandbox;

namespace {

void spendThenCheck(Call& call) {
  increase(call.state("test_purse"), "spent", 1);
  require(call.integer("count", 1, 9) < 5, "lack_resource");
  call.send("test_purse");
}

const Feature testFeature({.routes = {{"test/spend", spendThenCheck}}});

Json responseOf(const Server::Reply& reply) { return Json::parse(reply.body)["response"]; }

int portOf(const Listener& listener) { return std::stoi(text::split(listener.address(), ":").back()); }

bool connectSocket(int socket, int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

/// A connection of its own to the loopback port.
int connectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  EXPECT_TRUE(connectSocket(socket, port));
  return socket;
}

std::string logIn(Server& server) {
  return "login_token=" + responseOf(server.handle("auth/login", "device_uid=a%20b"))["login_token"].text();
}

}  // namespace

TEST(SandboxServer, RefusalsChangeNothing) {
  Server server({});
  const auto older = logIn(server);
  const auto token = logIn(server);
  const struct {
    std::string path;
    std::string form;
    int status;
  } cases[] = {
      {"test/spend", "count=1", 401},
      {"test/spend", "login_token=guess&count=1", 401},
      {"model/list", "", 401},
      {"test/spend", older + "&count=1", 409},
      {"test/spend", token, 406},
      {"test/spend", token + "&count=1x", 406},
      {"test/spend", token + "&count=7", 406},
      {"test/nothing", token, 404},
      {"banners/../tables/hero.json", "", 404},
      {"ss/data", "", 403},
      {"auth/login", "device_uid=", 406},
      {"auth/login", "device_uid=" + std::string(100'000, 'd'), 406},
  };
  for (const auto& [path, form, status] : cases) EXPECT_EQ(server.handle(path, form).status, status) << path << form;

  EXPECT_EQ(responseOf(server.handle("test/spend", token + "&count=1"))["test_purse"]["spent"].asInt(), 1);
  // No account was opened for the refused logins: the next one is the second.
  EXPECT_EQ(responseOf(server.handle("auth/login", "device_uid=" + std::string(128, 'd')))["player_id"].asInt(), 2);
}

TEST(SandboxContent, SeriesExpandIntoRows) {
  const auto rows = expand(Json::parse(R"json([
      {"id": 0},
      {"$columns": ["id", "_base"], "$rows": [[1, 10], [2, 20]], "$for": {"level": [1, 2]},
       "cost": "= round(_base * 1.5 ^ level)", "name": "{= pick(id, 'a', 'b')}_{= cost > 22 ? 'dear' : 'cheap'}"}])json"));

  EXPECT_EQ(rows.size(), 5);
  EXPECT_EQ(rows.at(2).dump(), R"({"id":1,"level":2,"cost":23,"name":"b_dear"})");
  EXPECT_EQ(expand("=big 2 * 10 ^ 70").text(), "2.000000E+070");
  EXPECT_THROW(expand("= unknown + 1"), Error);
}

// A feature's routes are asked last to first, so that a page, which comes first and may make what the others read,
// has not been opened before them.
TEST(SandboxServer, EveryRouteAnswersABareRequestOrRefusesItInWords) {
  for (const auto account : {Account::New, Account::Veteran}) {
    Session session(account);
    for (const auto& feature : Feature::all()) {
      for (const auto& route : std::views::reverse(feature.routes)) {
        if (route.path == "auth/reset") continue;
        const Response res = session.ask(route.path);
        EXPECT_TRUE(res.statusCode == 200 || (res.statusCode == 406 && Locale::has("SERVER_" + res.message)))
            << route.path << ": " << res.statusCode << ' ' << res.message;
      }
    }
  }
}

TEST(SandboxServer, KeepsAGamePlayedOverHttpAcrossARestart) {
  namespace fs = std::filesystem;
  const TestFolder root("sandbox");
  const auto folder = root / "data";
  const auto network = engine::Http::network();
  std::string address, token;
  const auto post = [&](const std::string& path, std::string_view form = "") {
    std::optional<engine::HttpReply> reply;
    network->send({.url = address + path,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                   .body = fmt::format("login_token={}&{}", token, form)},
                  [&](engine::HttpReply answer) { reply = answer; });
    EXPECT_TRUE(stepUntilDone([&] { return reply.has_value(); })) << path << ": no reply";
    if (!reply) return Json();
    EXPECT_EQ(reply->status, 200) << path << ": " << reply->body << reply->error;
    return Json::parse(reply->body)["response"];
  };
  const auto visit = [&](const auto& play) {
    Server server({.dataDir = folder});
    const Listener listener(server);
    address = listener.address();
    token = post("auth/login", "device_uid=phone")["login_token"].text();
    play();
    return post("player/main");
  };

  const Json before = visit([&] {
    const auto battleId = post("stage/boss_start", "stage_id=1")["battle_id"].text();
    post("stage/boss_end", "is_win=True&battle_id=" + battleId);  // which pays for the level
    post("hero/level_up", "hero_id=1001&amount=1");
  });
  const Json after = visit([] {});
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder / "sandbox.sqlite").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_EQ(after["hero"].at(0)["level"].asInt(), 2);
  for (const auto member : {"player", "hero", "player_resource", "mission_count_list"})
    EXPECT_EQ(after[member], before[member]) << member;
}

TEST(SandboxServer, ASignInCountsOnlyWithTheProvidersProofAndAGuestKeepsItsOwnAccount) {
  namespace fs = std::filesystem;
  const TestFolder folder("proof");
  std::optional<Server> server(Server::Options{.dataDir = folder.string()});
  const auto login = [&](const std::string& form) { return server->handle("auth/login", form); };
  const auto accountOf = [](const Server::Reply& reply) { return responseOf(reply)["player_id"].asInt(); };
  const Json proof = responseOf(server->handle("provider/sign_in", "network_type=google"));
  const auto uid = proof["network_uid"].text(), token = proof["network_token"].text();
  const auto signedIn = fmt::format("network_type=google&network_uid={}&network_token={}", uid, token);

  const auto owner = login("device_uid=owner&" + signedIn);
  const int account = accountOf(owner);
  const auto ownerToken = "login_token=" + responseOf(owner)["login_token"].text();
  const std::string forgeries[] = {
      "network_type=google&network_uid=" + uid,
      fmt::format("network_type=google&network_uid={}&network_token={}", uid, std::string(token.size(), '0')),
      fmt::format("network_type=apple&network_uid={}&network_token={}", uid, token),
      fmt::format("network_type=google&network_uid={}x&network_token={}", uid, token),
  };
  for (const auto& forgery : forgeries) EXPECT_EQ(login("device_uid=thief&" + forgery).status, 401) << forgery;
  EXPECT_EQ(server->handle("model/list", ownerToken).status, 200) << "the owner is still signed in";
  const auto thief = "login_token=" + responseOf(login("device_uid=thief"))["login_token"].text();
  EXPECT_EQ(server->handle("auth/link", thief + "&" + forgeries[0]).status, 401);

  const int guest = accountOf(login("device_uid=guest"));
  EXPECT_NE(guest, account);
  server.emplace(Server::Options{.dataDir = folder.string()});
  EXPECT_EQ(accountOf(login("device_uid=another&" + signedIn)), account);
  EXPECT_EQ(accountOf(login("device_uid=guest")), guest);
  EXPECT_EQ(fs::status(folder / "provider.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SandboxServer, ASessionLeftUnusedIsDroppedAndItsPlayerLogsInAgain) {
  int64_t now = 1'800'000'000;
  Server server({.now = [&] { return now; }});
  const auto logInAs = [&](int device) {
    return "login_token=" +
           responseOf(server.handle("auth/login", fmt::format("device_uid=d{}", device)))["login_token"].text();
  };
  const auto idle = logInAs(1), busy = logInAs(2);
  now += 20 * 60;
  EXPECT_EQ(server.handle("model/list", busy).status, 200);
  now += 20 * 60;
  logInAs(3);
  EXPECT_EQ(server.handle("model/list", idle).status, 401);
  EXPECT_EQ(server.handle("model/list", busy).status, 200);
  const auto again = logInAs(1);
  EXPECT_EQ(server.handle("model/list", again).status, 200);

  // However busy the server, it holds a bounded number: the least used go first.
  const auto first = logInAs(100);
  for (int device = 101; device < 400; ++device) {
    logInAs(device);
    ++now;
  }
  EXPECT_EQ(server.handle("model/list", first).status, 401);
}

// Each login supersedes the account's token before; the server keeps a few of those to tell a login elsewhere apart
// from a forged token, and forgets the rest, however often the player logs in again.
// A device's clock may be moved by hand, either way and as often as the player likes, while the game runs or between
// two starts. An account's time goes on from the latest moment that it has seen, so that a clock put back pays nothing
// and one put forward again pays only what is new: a week's arena season once, a day's purchases counted once.
TEST(SandboxServer, AClockMovedBackAndForthPaysEachSeasonAndEachDayOnce) {
  constexpr int64_t Day = SandboxPlayer::Day;
  const TestFolder folder("clock");
  std::optional<SandboxPlayer> player;
  const auto playAt = [&](int64_t now, bool isRestart) {
    if (isRestart) player.reset();
    if (!player) player.emplace(SandboxPlayer::Options{.now = now, .dataDir = folder.string()});
    player->now = now;
  };
  const int64_t start = SandboxPlayer::Monday + 13 * SandboxPlayer::Hour;
  playAt(start, false);
  player->ask("arena/info");

  struct Move {
    int64_t to;
    bool isRestart;
    int64_t cash;
  };
  int64_t latest = 0;
  for (const auto [to, isRestart, cash] :
       {Move{start + 7 * Day, false, 200}, Move{start, false, 0}, Move{start + 7 * Day + 60, false, 0},
        Move{start + Day, true, 0}, Move{start + 7 * Day + 120, true, 0}, Move{start, false, 0},
        Move{start + 14 * Day, true, 200}}) {
    SCOPED_TRACE(fmt::format("{} s after the start{}", to - start, isRestart ? ", started again" : ""));
    playAt(to, isRestart);
    const Json info = player->ask("arena/info");
    EXPECT_EQ(SandboxPlayer::change(info, "Cash"), cash);
    EXPECT_EQ(SandboxPlayer::change(info, "HonorCoin"), cash / 2);
    const int64_t time = player->ask("auth/check/server_time")["time"].asLong();
    EXPECT_GE(time, std::max(latest, to)) << "the server's time ran backwards";
    latest = time;
  }

  // The day's tickets, bought out, stay bought out on any day but a later one.
  const int64_t bought = latest + Day;
  playAt(bought, false);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(player->refused("arena/buy_ticket", "buy_count=5"), "");
  for (const int64_t at : {bought - Day, bought + 60, bought - 2 * Day}) {
    playAt(at, at < bought);
    EXPECT_EQ(player->refused("arena/buy_ticket", "buy_count=1"), "lack_count") << at - bought;
  }
  playAt(bought + Day, false);
  EXPECT_EQ(player->refused("arena/buy_ticket", "buy_count=1"), "") << "the next day";
}

// After a device's clock that ran ahead is put right, the account waits at the time already played. Every reply says
// how long it still waits, and each refusal that the wait causes says that it is the wait; what the time earns comes
// once the clock has passed the time played, counted from there, and nothing is paid twice.
TEST(SandboxServer, AClockPutRightSaysWhatWaitsAndTillWhenAndPaysWhatIsOwedOnceItIsPassed) {
  constexpr int64_t Hour = SandboxPlayer::Hour, Day = SandboxPlayer::Day;
  const int64_t start = SandboxPlayer::Monday + 13 * Hour;
  SandboxPlayer player({.now = start});
  const auto heldFor = [&] { return player.envelope["clock_ahead"].asLong(0); };
  int playTime = 36;
  // A claim carries the voyage's report, each of more play than the one before.
  const auto report = [&] {
    return fmt::format(
        "stage=300&mana=0&metal=0&guide_count=1&play_time={}&enchant_tanker=1&enchant_melee_dealer=1&"
        "enchant_range_dealer=1&enchant_supporter=1",
        ++playTime);
  };

  player.now = start + 3 * Day;  // the device's clock ran three days ahead
  for (int ad = 0; ad < 3; ++ad, player.now += 300)
    ASSERT_EQ(player.refused("idle_reward/base_reward_adv", report()), "");
  const int64_t claimed = player.now;
  ASSERT_EQ(player.refused("idle_reward/base_reward", report()), "");
  ASSERT_EQ(player.refused("player/main"), "");
  EXPECT_EQ(heldFor(), 0);
  const int64_t played = player.now;

  struct Wait {
    int64_t at;
    const char* why;
  };
  for (const auto [at, why] : {Wait{start + Hour, "put right"}, Wait{start + 23 * Hour, "past the real clock's noon"},
                               Wait{played - 1, "a second before the time played"}}) {
    SCOPED_TRACE(why);
    player.now = at;
    const Json main = player.ask("player/main");
    EXPECT_EQ(heldFor(), played - at);
    EXPECT_FALSE(main.has("offline_reward"));
    EXPECT_EQ(player.refused("idle_reward/base_reward", report()), "clock_ahead");
    EXPECT_EQ(heldFor(), played - at) << "a refusal says it too";
    EXPECT_EQ(player.refused("idle_reward/base_reward_adv", report()), "clock_ahead");
    EXPECT_EQ(player.document("player_idle_reward_base")["adv_count"].asInt(), 3) << "no new day";
    EXPECT_EQ(player.document("player_idle_reward_base")["reward_at"].asLong(), claimed);
  }

  player.now = played + 2 * Hour;
  const Json main = player.ask("player/main");
  EXPECT_EQ(heldFor(), 0);
  EXPECT_EQ(main["offline_reward"]["offline_time"].asLong(), 2 * Hour) << "the absence from the time played";
  EXPECT_EQ(player.refused("idle_reward/base_reward_adv", report()), "lack_idle_reward_count") << "the day is the same";
  const Json log = player.ask("idle_reward/base_reward", report());
  EXPECT_EQ(player.refusal, "");
  EXPECT_EQ(log["player_idle_reward_base"]["reward_at"].asLong(), played + 2 * Hour);
  EXPECT_GT(SandboxPlayer::bigChange(log, "Magicite"), 0);

  player.now = played - played % Day + Day + 12 * Hour;  // the next noon after the time played
  EXPECT_EQ(player.refused("idle_reward/base_reward_adv", report()), "") << "the new day came";
}

TEST(SandboxServer, ReLoginsKeepOnlyTheLatestTokensOfAnAccount) {
  Server server({});
  std::vector<std::string> tokens;
  for (int i = 0; i < 12; ++i) tokens.push_back(logIn(server));
  std::vector<int> statuses;
  for (const auto& token : tokens) statuses.push_back(server.handle("model/list", token).status);
  EXPECT_THAT(statuses, testing::ElementsAre(401, 401, 401, 401, 401, 401, 401, 409, 409, 409, 409, 200));
}

// The network library is compiled with options that change the size of its objects. Built without them, a test's
// client was smaller than the library's constructor believed, which overwrote the listener beside it on the stack, so
// that the listener never stopped.
TEST(SandboxServer, TheNetworkLibrarysClientFitsTheRoomThatTheTestsGiveIt) {
  constexpr auto Spare = std::byte{0x5a};
  alignas(httplib::Client) std::array<std::byte, sizeof(httplib::Client) + 32> room;
  room.fill(Spare);
  std::destroy_at(std::construct_at(reinterpret_cast<httplib::Client*>(room.data()), "127.0.0.1", 1));
  EXPECT_TRUE(
      std::ranges::all_of(std::span(room).subspan(sizeof(httplib::Client)), [&](auto b) { return b == Spare; }));
}

TEST(SandboxServer, AnOversizedBodyIsRefusedWholeAndSlowClientsStallNobody) {
  Server server({});
  // So patient that only a lack of workers, never a slow machine, has a slow client dropped while the test runs.
  constexpr auto Patience = std::chrono::minutes(2);
  const Listener listener(server, 0, Patience);
  const auto port = portOf(listener);
  httplib::Client client("127.0.0.1", port);
  // Against a hang only: a server with too few workers answers in the end, and is told by the order of its answers.
  client.set_read_timeout(Patience + std::chrono::minutes(1));
  const auto post = [&](const std::string& form) {
    const auto reply = client.Post("/auth/login", form, "application/x-www-form-urlencoded");
    return reply ? reply->status : -1;
  };
  EXPECT_EQ(post("device_uid=big&pad=" + std::string(2 << 20, 'x')), 413);
  EXPECT_EQ(post("device_uid=fits&pad=" + std::string(1000, 'x')), 200);

  // Clients that open a request and never finish it, ahead of the one that does. A server with too few workers
  // answers that one only once it has given up waiting for the others' bytes, and dropped them.
  std::vector<int> sockets;
  for (int i = 0; i < 12; ++i) {
    sockets.push_back(connectTo(port));
    const std::string start = "POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\ndevice";
    EXPECT_GT(::send(sockets.back(), start.data(), start.size(), MSG_NOSIGNAL), 0);
  }
  EXPECT_EQ(post("device_uid=patient"), 200);
  for (const int socket : sockets) {
    char byte = 0;
    EXPECT_EQ(::recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK), -1) << "a slow client was answered or dropped first";
    ::close(socket);
  }
}

// Clients that connect all at once, each request on a connection of its own. A listening backlog of a few dropped most
// of their connections, which were tried again only a second later, or reset. Over the loopback, nothing but a packet
// that the server dropped is ever sent twice.
TEST(SandboxServer, FiftyClientsConnectingAtOnceAreAllAnsweredAtTheFirstTry) {
  Server server({});
  const Listener listener(server);
  const auto port = portOf(listener);
  constexpr int Clients = 50, Rounds = 4;
  std::atomic<int> failed = 0, sentAgain = 0;
  for (int round = 0; round < Rounds; ++round) {
    std::atomic<bool> go = false;
    std::vector<std::thread> clients;
    for (int i = 0; i < Clients; ++i) {
      clients.emplace_back([&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const timeval watchdog{.tv_sec = 60, .tv_usec = 0};  // against a hang only
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &watchdog, sizeof watchdog);
        while (!go) std::this_thread::yield();
        std::string reply;
        const std::string request =
            "POST /api/log HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: 10\r\nConnection: close\r\n\r\nevent=test";
        if (connectSocket(socket, port) && ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) > 0) {
          char bytes[4096];
          for (ssize_t got; (got = ::recv(socket, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, size_t(got));
        }
        tcp_info info{};
        socklen_t size = sizeof info;
        if (!reply.starts_with("HTTP/1.1 200")) ++failed;
        if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_total_retrans > 0) ++sentAgain;
        ::close(socket);
      });
    }
    go = true;
    for (auto& client : clients) client.join();
  }
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(sentAgain, 0);
}

// The game accepts every compression that its network library knows. Compressed at the library's slowest setting, the
// tables took seconds on a quiet machine and more than the game waits on a busy one.
TEST(SandboxServer, RepliesTravelAsTheyAreWhateverTheClientAccepts) {
  Server server({});
  const Listener listener(server);
  httplib::Client client("127.0.0.1", portOf(listener));
  client.set_decompress(false);
  const httplib::Headers accepting{{"Accept-Encoding", "zstd, br, gzip, deflate"}};
  const auto post = [&](const std::string& path, const std::string& form) {
    const auto reply = client.Post(path, accepting, form, "application/x-www-form-urlencoded");
    if (!reply) throw Error("no reply to {}", path);
    EXPECT_EQ(reply->get_header_value("Content-Encoding"), "") << path;
    return Json::parse(reply->body)["response"];
  };

  const auto token = post("/auth/login", "device_uid=reader")["login_token"].text();
  EXPECT_EQ(post("/model/detail_all", "login_token=" + token)["model_list"].size(),
            Content::sample().tableKeys().size());
}

// Each field that a path reads is found by asking, then set in turn to each bad value while the others stay plausible,
// and then all of them at once: the bounds of the numbers that a request may hold, and what multiplying them gives.
TEST(SandboxServer, NoFieldValueMakesAnyPathFail) {
  const std::string bad[] = {"",
                             "0",
                             "-5",
                             "9223372036854775808",
                             "NaN",
                             std::string(5000, 'x'),
                             "-0",
                             "1e-320",
                             "1e308",
                             "-1e308",
                             "inf",
                             "2147483647",
                             "-2147483648",
                             "4294967297",
                             "1000000",
                             std::string(400, '9')};
  for (const bool veteran : {false, true}) {
    std::vector<std::string> faults;
    Server server({.veteran = veteran, .seed = 3, .onFault = [&](const std::string& line) {
                     faults.push_back(line.substr(0, 160));
                   }});
    const auto token = logIn(server);
    for (const auto& feature : Feature::all()) {
      for (const auto& route : feature.routes) {
        // The routes of tests grant whatever they are told.
        if (route.path == "auth/reset" || route.path.starts_with("test/")) continue;
        const auto formOf = [&](const std::vector<std::string>& names, size_t varied, const std::string& value) {
          std::string form = token;
          for (size_t i = 0; i < names.size(); ++i)
            form += fmt::format("&{}={}", names[i],
                                text::percentEncoded(i == varied || varied == names.size() ? value : "1"));
          return form;
        };
        std::vector<std::string> names;
        for (size_t known = SIZE_MAX; known != names.size();) {
          known = names.size();
          const FieldWatch watch;
          server.handle(route.path, formOf(names, SIZE_MAX, ""));
          for (const auto& name : watch.names()) {
            if (!contains(names, name)) names.push_back(name);
          }
        }
        for (size_t varied = 0; varied <= names.size(); ++varied) {
          for (const auto& value : bad) server.handle(route.path, formOf(names, varied, value));
        }
      }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << (veteran ? "veteran" : "new account");
  }
}
