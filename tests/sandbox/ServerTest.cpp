#include "base/Error.h"
#include "sandbox/core/Content.h"
#include "sandbox/core/Server.h"
#include "support/Testing.h"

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
