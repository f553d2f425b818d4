#include <filesystem>

#include <unistd.h>

#include "base/Error.h"
#include "engine/system/Http.h"
#include "sandbox/core/Content.h"
#include "sandbox/core/Listener.h"
#include "sandbox/core/Server.h"
#include "support/Session.h"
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
  };
  for (const auto& [path, form, status] : cases) EXPECT_EQ(server.handle(path, form).status, status) << path << form;

  EXPECT_EQ(responseOf(server.handle("test/spend", token + "&count=1"))["test_purse"]["spent"].asInt(), 1);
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

TEST(SandboxServer, EveryRouteAnswersABareRequestOrRefusesItInWords) {
  for (const auto account : {Account::New, Account::Veteran}) {
    Session session(account);
    for (const auto& feature : Feature::all()) {
      for (const auto& route : feature.routes) {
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
  const auto folder = fs::temp_directory_path() / fmt::format("velkor-sandbox-{}", getpid()) / "data";
  const auto network = engine::Http::network();
  std::string address, token;
  const auto post = [&](const std::string& path, std::string_view form = "") {
    std::optional<engine::HttpReply> reply;
    network->send({.url = address + path,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                   .body = fmt::format("login_token={}&{}", token, form)},
                  [&](engine::HttpReply answer) { reply = answer; });
    for (; !reply; usleep(1000)) stepFrames();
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
  fs::remove_all(folder.parent_path());

  EXPECT_EQ(after["hero"].at(0)["level"].asInt(), 2);
  for (const auto member : {"player", "hero", "player_resource", "mission_count_list"})
    EXPECT_EQ(after[member], before[member]) << member;
}
