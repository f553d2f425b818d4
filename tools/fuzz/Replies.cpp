/*
 * Gets two sound replies from a sandbox server once, then hands the game a damaged copy of one of
 * them. The input picks both the reply and the damage. Afterwards the undamaged player state must
 * still load, so an attempt fails if the damage leaves the game unable to take it.
 */
#include "control/network/Comm.h"
#include "fuzz/Fuzzing.h"
#include "game/data_set/GameTables.h"
#include "game/logic/Operation.h"
#include "sandbox/core/Server.h"

namespace {

struct Samples {
  Samples() {
    for (const auto& key : GameTables::keys()) GameTables::load(key, sandbox::Content::sample().download(key));
    sandbox::Server server({.veteran = true, .seed = 1});
    const auto ask = [&](std::string_view path, const std::string& form) {
      return Json::parse(server.handle(path, form).body)["response"];
    };
    // The inner login runs first, since its token goes into the outer form.
    main = ask("player/main", "login_token=" + ask("auth/login", "device_uid=fuzzer")["login_token"].text());
    rewards = server.run([](sandbox::Call& call) {
      for (const auto* target : {"Cash", "Essence", "IdleReward2H"}) call.grant(target, 5);
      for (const auto* target : {"Hero", "HeroSoul"}) call.grant(target, 1, 1001);
      call.grant({.target = "Magicite", .bigAmount = 1e9});
      call.count("KnightLevelUpCount");
    });
    // With a sound player loaded here, rewards have a state to land on even if the first input
    // picks them.
    GameTables::loadPlayer(main);
  }

  Json main;
  Json rewards;
};

}  // namespace

/// The player's whole state passes through nearly every record's reader, and rewards and missions ride on most replies.
void fuzz::attempt(std::string_view input) {
  static const Samples samples;
  Comm::init();
  auto choices = choicesIn(input);
  // The result goes unchecked, so a damaged reply may be refused.
  engine::guarded("the damaged reply", [&] {
    if (choices.ConsumeBool()) return GameTables::loadPlayer(damaged(samples.main, choices));
    Operation::applyResult({.success = true, .json = damaged(samples.rewards, choices)});
  });
  // As when the player tries again.
  require(engine::guarded("the sound reply", [] { GameTables::loadPlayer(samples.main); }));
}
