#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Game.h"
#include "app/StartFlow.h"
#include "app/StartFlowLogin.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/network/SSManager.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/SandboxLink.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/player/Player.h"
#include "game/data_set/GameTables.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/PushDataSet.h"
#include "game/options/GameOptionManager.h"
#include "game/scene/GameMain.h"
#include "game/scene/StartMain.h"
#include "game/scene/UIMain.h"
#include "platform/AccountFile.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "support/Assets.h"
#include "support/Fresh.h"
#include "support/FullDisk.h"
#include "support/Testing.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using UI::Type;

std::shared_ptr<drive::Tap> linkTo(sandbox::Server::Options options) {
  return std::make_shared<drive::Tap>(std::make_shared<drive::SandboxLink>(std::move(options)));
}

class StartUp : public testing::Test {
 protected:
  void SetUp() override { Comm::setTransport(network); }

  void launch(bool hasAgreed = true) {
    Game::launch({{.isLive = true, .serviceUrl = drive::SandboxLink::Address, .clientKey = "key"}, folder});
    if (hasAgreed) tap(Type::Terms, "confirmBtn");
  }

  /// A second start, with the same store and server.
  void launchAgain() {
    network->exchanges.clear();
    engine::startRoutine(StartFlow::run());
  }

  static ui::Node widget(Type screen, std::string_view name) {
    const auto find = [&] { return UIManager::get(screen)->root().child(name); };
    if (!stepUntil([&] { return UIManager::isActive(screen) && ui::Display::canTap(find()); })) {
      throw Error("{}/{} does not come", screen, name);
    }
    return find();
  }

  static void tap(Type screen, std::string_view name) {
    ui::Display::tap(widget(screen, name).bounds().center());
    stepFrames(3);
  }

  static void tapOption(std::string_view name) {
    UIManager::show(Type::Option);
    stepSeconds(0.5);
    ui::Display::reveal(UIManager::get(Type::Option)->root().child(name));
    tap(Type::Option, name);
  }

  static std::string messageOf(Type screen) {
    widget(screen, "confirmBtn");
    return ui::Text(UIManager::get(screen)->root().child("messageText")).get();
  }

  static void expectGameScene() {
    ASSERT_TRUE(stepUntil([] { return !UIManager::isActive(Type::Title) && Game::isInGameScene(); }));
    stepFrames(10);
    engine::startRoutine(StartMain::FadeLoadingCanvas(false, 0));
  }

  static void setSail() {
    tap(Type::Title, "startBtn");
    expectGameScene();
  }

  /// Changes one member of the next reply to `path`.
  void amend(std::string path, std::string member, std::string_view json) {
    network->spoil(std::move(path), [member, value = Json::parse(json)](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      body.edit("response").set(member, value);
      reply.body = body.dump();
    });
  }

  std::vector<std::string> downloads() const {
    return mapped(network->sentTo("model/detail_multi"),
                  [](const auto& sent) { return sent.fields.find("keys")->second; });
  }

  TestFolder made{"start"};
  fs::path folder = made / "game";  // left for the game to make
  std::shared_ptr<drive::Tap> network = linkTo({.veteran = true});
};

TEST_F(StartUp, ASecondStartAsksNoTermsAndDownloadsOnlyChangedOrDamagedTables) {
  launch();
  setSail();
  const auto keys = GameTables::keys();
  EXPECT_THAT(downloads(), testing::ElementsAre(Form::joined(keys, ",")));

  launchAgain();
  setSail();
  EXPECT_THAT(downloads(), testing::IsEmpty());
  EXPECT_THAT(network->sentTo("ss/locale"), testing::IsEmpty());

  CSave::setModelData(keys.at(0), "{\"torn");
  CSave::setModelChecksum(keys.at(1), 1);
  // A copy changed since it was stored may still read as a table, such as one with a figure of another.
  ASSERT_EQ(keys.at(2), "stage");
  const auto changed = CSave::GetString("modelstage");
  ASSERT_THAT(changed, HasSubstr(R"("first_elite_cash":100,)"));
  CSave::SetString("modelstage", text::replaceAll(changed, R"("first_elite_cash":100,)", R"("first_elite_cash":900,)"));
  // Only a table with rows is stored, so a copy without them is damaged whatever its digest says.
  Json emptied = Json::parse(CSave::getModelData("hero").value_or(""));
  for (const auto& root : mapped(emptied.members(), [](const Json::Member& member) { return member.first; }))
    emptied.set(root, Json::array());
  CSave::setModelData("hero", emptied.dump());
  launchAgain();
  setSail();
  EXPECT_THAT(downloads(), testing::ElementsAre(keys[1], keys[0], keys[2], "hero"));
}

// A copy that reads as a table and matches its stored digest, as one edited with both would, can still hold what the
// game cannot use: the start that fails on it fetches it again, once, and the next start plays.
TEST_F(StartUp, AKeptTableThatTheStartCannotUseIsFetchedAgainOnce) {
  LogCapture log;
  launch();
  setSail();
  // Every root of the knights' table holds one row that names nothing.
  Json table = Json::parse(CSave::getModelData("hero").value_or(""));
  for (const auto& root : mapped(table.members(), [](const Json::Member& member) { return member.first; }))
    table.set(root, Json::parse(R"([{"id": "none"}])"));
  CSave::setModelData("hero", table.dump());

  launchAgain();
  tap(Type::Title, "startBtn");
  EXPECT_THAT(messageOf(Type::StartFailure), HasSubstr("cannot read"));
  EXPECT_THAT(downloads(), testing::IsEmpty());
  tap(Type::StartFailure, "confirmBtn");
  expectGameScene();
  // Which of the kept tables it was, the failure does not say: each comes again.
  EXPECT_THAT(downloads(), testing::ElementsAre(Form::joined(GameTables::keys(), ",")));

  // The tables of that attempt were all downloaded: a later failure that they do not explain asks for none again.
  StartFlowLogin::distrustCachedTables();
  EXPECT_NE(CSave::getModelChecksum("hero"), 0);
}

TEST_F(StartUp, EveryStepThatFailsSaysSoAndCanBeTriedAgain) {
  LogCapture log;
  network->fail("ss/data", 0);
  network->fail("ss/locale", 500);
  launch();
  EXPECT_THAT(messageOf(Type::StartFailure), HasSubstr("cannot be reached"));
  tap(Type::StartFailure, "confirmBtn");
  widget(Type::Title, "startBtn");

  // Each attempt gets one step further. The last rule of each is a success that cannot be read.
  const char* steps[] = {"auth/login", "ss/user/check", "model/list", "model/detail_multi", "player/main"};
  const int statuses[] = {0, 401, 403, 404, 406, 409, 500, 503, 200};
  for (const auto* path : steps) {
    for (const int status : statuses)
      status == 200 ? network->script(path, {200, "<html>"}) : network->fail(path, status);
  }
  tap(Type::Title, "startBtn");
  for (const auto* path : steps) {
    for (const int status : statuses) {
      const auto screen = status == 503 ? Type::Maintenance : Type::StartFailure;
      const auto message = messageOf(screen);
      EXPECT_NE(message, "");
      // What came was no answer: it has no status of its own to tell.
      if (status == 200) EXPECT_EQ(message, Locale::get("TITLE.FAILED_DATA")) << path;
      EXPECT_EQ(network->sentTo(path).back().status, status) << path;
      tap(screen, "confirmBtn");
    }
  }
  expectGameScene();
}

TEST_F(StartUp, ATableThatCannotBeReadOrHasNoRowsIsNotCached) {
  LogCapture log;
  const auto key = GameTables::keys().at(0);
  const char* tables[] = {"torn", "null", "{}"};
  for (const char* data : tables) {
    amend("model/detail_multi", "model_list",
          fmt::format(R"([{{"key": "{}", "checksum": 5, "data": "{}"}}])", key, data));
  }
  // The table's own roots with nothing in them: it reads without a fault, and would leave the game without its rows.
  network->spoil("model/detail_multi", [key](engine::HttpReply& reply) {
    Json body = Json::parse(reply.body);
    for (Json& row : body.edit("response").edit("model_list").editElements()) {
      if (row["key"].text() != key) continue;
      Json table = Json::parse(row["data"].text());
      for (const auto& root : mapped(table.members(), [](const Json::Member& member) { return member.first; }))
        table.set(root, Json::object());
      row.set("data", table.dump());
    }
    reply.body = body.dump();
  });
  launch();
  tap(Type::Title, "startBtn");
  for (const std::string data : {"torn", "null", "{}", "its roots without rows"}) {
    EXPECT_THAT(messageOf(Type::StartFailure), HasSubstr("cannot read")) << data;
    EXPECT_EQ(CSave::getModelChecksum(key), 0) << data;
    tap(Type::StartFailure, "confirmBtn");
  }
  expectGameScene();
}

// An empty text table would otherwise be kept with the new checksum, and every later start would show raw keys.
TEST_F(StartUp, ATextReplyWithoutTextsKeepsTheStoredTextsAndIsAskedForAgain) {
  LogCapture log;
  launch();
  setSail();
  const auto stored = Locale::getLocaleText();
  const auto name = Locale::getValue("STAGE.NAME_1");
  ASSERT_EQ(name, "Dandelion Drifts");
  for (const char* text : {"null", R"("")", R"("no separator")"}) {
    Locale::setLocaleChecksum(1);
    amend("ss/locale", "text", text);
    launchAgain();
    setSail();
    EXPECT_EQ(network->sentTo("ss/locale").size(), 1u) << text;
    EXPECT_EQ(Locale::getLocaleChecksum(), 1) << text;
    EXPECT_EQ(Locale::getLocaleText(), stored);
    EXPECT_EQ(Locale::getValue("STAGE.NAME_1"), name);
  }
  launchAgain();
  setSail();
  EXPECT_EQ(network->sentTo("ss/locale").size(), 1u);
  EXPECT_NE(Locale::getLocaleChecksum(), 1);
}

// The checksum is the server's, so it stays right for a stored copy that has been damaged since, or that a short reply
// left: only the copy can tell, by its digest or by the texts that it lacks.
TEST_F(StartUp, ADamagedOrShortCopyOfTheTextsIsFetchedAgain) {
  launch();
  setSail();
  const auto stored = Locale::getLocaleText();
  const auto name = Locale::getValue("STAGE.NAME_1");
  const auto textKey = "locale_text_English";
  ASSERT_EQ(CSave::GetString(textKey), stored);
  std::string garbled = stored;
  for (size_t at = 0; at < garbled.size(); at += 7) garbled[at] = '|';
  std::string withoutStageNames;
  for (const auto& line : text::split(stored, "\n")) {
    if (!line.starts_with("STAGE.NAME_")) withoutStageNames += line + "\n";
  }
  // Only a copy that reads as texts is kept through the start; one that lacks some is found short as they are asked
  // for.
  const struct {
    const char* damage;
    std::function<void()> make;
    bool isShortSeen;
  } cases[] = {
      {"garbled", [&] { CSave::SetString(textKey, garbled); }, false},
      {"without the stage names", [&] { Locale::setLocaleText(withoutStageNames); }, true},
      {"empty", [&] { Locale::setLocaleText(""); }, false},
  };
  for (const auto& [damage, make, isShortSeen] : cases) {
    SCOPED_TRACE(damage);
    make();
    Locale::init();  // as a new process has only the texts that come with the game
    LogCapture log;
    launchAgain();
    setSail();
    // As the stage's name is asked for: a copy that lacks it is found short then.
    std::ignore = Locale::get("STAGE.NAME_1");
    stepSeconds(1);
    EXPECT_EQ(network->sentTo("ss/locale").size(), 1u);
    EXPECT_EQ(Locale::getLocaleText(), stored);
    EXPECT_EQ(Locale::getValue("STAGE.NAME_1"), name);
    EXPECT_EQ(log.saw("No text for the key"), isShortSeen);

    launchAgain();
    setSail();
    EXPECT_THAT(network->sentTo("ss/locale"), testing::IsEmpty());
  }
}

TEST_F(StartUp, TheServiceServerCanKeepThePlayerOut) {
  const struct {
    const char *member, *json;
    Type screen;
    const char* message;
  } cases[] = {
      {"version", R"({"minimum": "9.0.0"})", Type::Update, "9.0.0"},
      {"maintenance", R"({"message": "Fresh paint", "end_at": 1799251200})", Type::Maintenance, "2027-01-06 16:00"},
      {"server_list", R"([{"game_url": "http://game.example/"}])", Type::StartFailure, "not secure"},
      {"channel_list", "[]", Type::StartFailure, "No channel"},
  };
  for (const auto& row : cases) amend("ss/data", row.member, row.json);
  amend("ss/user/check", "ban", R"({"reason": "Piracy"})");
  launch();
  for (const auto& row : cases) {
    EXPECT_THAT(messageOf(row.screen), HasSubstr(row.message));
    tap(row.screen, "confirmBtn");
  }
  EXPECT_THAT(network->sentTo("auth/login"), testing::IsEmpty());

  tap(Type::Title, "startBtn");
  EXPECT_THAT(messageOf(Type::Ban), HasSubstr("Piracy"));
  tap(Type::Ban, "declineBtn");
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_THAT(network->sentTo("player/main"), testing::IsEmpty());
}

TEST_F(StartUp, NothingIsSentUnlessTheTermsAreAccepted) {
  launch(false);
  tap(Type::Terms, "declineBtn");
  stepSeconds(1);
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_TRUE(network->exchanges.empty());
}

TEST_F(StartUp, TheOpeningPlaysBeforeTheTermsOnTheFirstStartOnlyAndCanBeSkipped) {
  const ExtraAssets assets;
  assets.copyFixture("red_second.webm", "video/opening.webm");
  launch(false);
  EXPECT_FALSE(UIManager::isActive(Type::Terms));
  tap(Type::Title, "skipBtn");
  tap(Type::Terms, "confirmBtn");
  setSail();

  StartMain::returnToTitle();
  ASSERT_TRUE(stepUntil([] { return UIManager::isActive(Type::Title); }));
  EXPECT_FALSE(UIManager::get(Type::Title)->root().child("skipBtn").isShown());
}

TEST_F(StartUp, TheGamesServiceFindsTheAccountOnAnotherDeviceAndItsSilenceStopsNobody) {
  struct Games final : platform::GamesService {
    void signIn(Callback<std::optional<platform::ProviderProof>> done) override {
      if (++calls < 3) platform::askStandInProvider("games", done);
    }
    int calls = 0;
  };
  const auto playerOn = [](std::string device) {
    Setting::account = {.uid = std::move(device)};
    StartMain::returnToTitle();
    setSail();
    return PlayerDataSet::player()->id;
  };
  platform::services().games = std::make_unique<Games>();
  launch();
  setSail();
  const int first = PlayerDataSet::player()->id;
  EXPECT_EQ(playerOn("second device"), first);
  EXPECT_NE(playerOn("third device"), first);
}

// A refusal of the sign-in names its text without the prefix of other refusals; either way the player reads a text.
// Trying again plays the device's own account rather than meeting the same refusal for ever.
TEST_F(StartUp, AForgedProviderLinkIsToldInWordsAndTryingAgainPlaysTheDevicesOwnAccount) {
  launch();
  setSail();
  const int guest = PlayerDataSet::player()->id;
  Setting::account = {Setting::account.uid, "google", "player-7", "not the provider's proof"};
  StartMain::returnToTitle();
  tap(Type::Title, "startBtn");
  EXPECT_EQ(messageOf(Type::StartFailure), Locale::get("SERVER_sign_in_unproven"));
  tap(Type::StartFailure, "confirmBtn");
  expectGameScene();
  EXPECT_EQ(PlayerDataSet::player()->id, guest);
}

TEST_F(StartUp, MaintenanceOffersItsPageAndAsksAgain) {
  std::string opened;
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened = url; });
  amend("ss/data", "maintenance", R"({"message": "Fresh paint", "link": "https://velkor.example/news"})");
  launch();
  tap(Type::Maintenance, "declineBtn");
  EXPECT_EQ(opened, "https://velkor.example/news");
  tap(Type::Maintenance, "confirmBtn");
  setSail();
}

TEST_F(StartUp, TheGuildTorchSwitchIsTheServers) {
  launch();
  setSail();
  tapOption("guildTorchToggle");
  stepSeconds(0.5);
  EXPECT_FALSE(PushDataSet::playerPush()->IsPush(PushDataSet::Contents::GuildTorch));
}

TEST_F(StartUp, ALanguageOfTheServiceServerCanBeChosenForTheNextStart) {
  engine::Preferences::open(folder);
  CSave::SetString("device_lang", "Korean");
  launch();
  setSail();
  UIManager::show(Type::Option);
  const auto list = UIManager::get(Type::Option)->root().child("languageList");
  ui::Button(ui::Node(*list.object().children().back())).invoke();
  tap(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(CSave::GetString("device_lang"), "English");
}

TEST_F(StartUp, AResetAccountGetsNothingOfItsOldProgressBack) {
  launch();
  setSail();
  stepSeconds(2);
  PlayerDataSet::playerResource()->addMana(1e16);
  PlayerDataSet::SaveData(true);
  tapOption("resetBtn");
  tap(Type::Confirm, "confirmBtn");
  stepSeconds(1);
  UIManager::onBack();
  tap(Type::SystemPopup, "yesBtn");
  EXPECT_TRUE(engine::Application::isQuitting());

  SceneManager::unload(SceneManager::Type::game);
  SceneManager::unload(SceneManager::Type::ui);
  stepSeconds(1);
  const auto login = engine::startRoutine(StartFlowLogin::run());
  ASSERT_TRUE(stepUntil([&] { return !login.isRunning(); }));
  EXPECT_LT(PlayerDataSet::playerResource()->mana(), 1e20 + 5e15);
}

TEST_F(StartUp, ComingBackFromTheWebShopFetchesItsPurchasesOnce) {
  launch();
  setSail();
  network->script("player/vantory_update", {200, R"({"response": {}})"});
  ZUtil::IsOpenWebShop = true;
  for (const bool isPaused : {true, false, true, false}) engine::Application::onPause()(isPaused);
  stepSeconds(11);
  EXPECT_EQ(network->sentTo("player/vantory_update").size(), 1u);
}

TEST_F(StartUp, TheChosenChannelGoesWithTheLogin) {
  amend("ss/data", "channel_list",
        R"([{"channel_id": 1, "channel_group_id": 1, "is_valid": true, "status": "Saturated"},
                                       {"channel_id": 2, "channel_group_id": 7, "is_valid": true, "status": "Smooth"}])");
  launch();
  tap(Type::Title, "channelBtn");
  stepSeconds(0.5);
  ui::Display::tap(ui::Node(*UIManager::get(Type::Channel)->root().child("channelList").object().children().back())
                       .bounds()
                       .center());
  setSail();
  EXPECT_EQ(network->sentTo("auth/login").at(0).fields.find("channel_group")->second, "7");
}

TEST_F(StartUp, ALinkedAccountCanBeTakenToAnotherDevice) {
  const auto signIn = [] {
    UIManager::show(Type::OptionPlatformLoadingAccount);
    tap(Type::OptionPlatformLoadingAccount, "google");
    tap(Type::StandIn, "confirmBtn");
    stepSeconds(0.5);
  };
  launch();
  setSail();
  const int linkedPlayer = PlayerDataSet::player()->id;
  signIn();

  Setting::account = {.uid = "another device"};
  StartMain::returnToTitle();
  setSail();
  ASSERT_NE(PlayerDataSet::player()->id, linkedPlayer);
  signIn();
  tap(Type::Confirm, "confirmBtn");
  setSail();
  EXPECT_EQ(PlayerDataSet::player()->id, linkedPlayer);
}

TEST_F(StartUp, OptionsApplyAtOnceAndTheReturnToTheTitleResetsThemButKeepsProgress) {
  launch();
  setSail();
  UIManager::show(Type::Option);
  stepSeconds(0.5);
  tap(Type::Option, "fps60");
  tap(Type::Option, "BGMToggle");
  EXPECT_EQ(GameOptionManager::GameFrameRate(), 2);
  EXPECT_TRUE(CSave::GetBool("BGMMute"));

  stepSeconds(2);
  PlayerDataSet::playerResource()->addMana(1e90);
  network->fail("player/sync", 0, drive::Tap::Always);
  tapOption("titleBtn");
  tap(Type::Confirm, "confirmBtn");
  setSail();
  EXPECT_EQ(GameOptionManager::GameFrameRate(), 0);
  EXPECT_GE(PlayerDataSet::playerResource()->mana(), 1e90);
}

TEST_F(StartUp, TheGameSavesEveryMinuteButNotInTheBackgroundAndOnceMoreWhenItQuits) {
  const auto syncsAfter = [&](double seconds) {
    stepSeconds(seconds);
    return network->sentTo("player/sync").size();
  };
  // A new account waits in its prologue, so no stage asks for a sync of its own.
  Comm::setTransport(network = linkTo({}));
  launch();
  setSail();
  network->exchanges.clear();
  GameMain::PlayOnGameStart();
  EXPECT_EQ(syncsAfter(61), 1u);
  EXPECT_GE(PlayerDataSet::playerStageInfo()->PlayTime, 59);

  engine::Application::onPause()(true);
  EXPECT_EQ(syncsAfter(70), 1u);
  engine::Application::onPause()(false);
  EXPECT_EQ(syncsAfter(61), 3u);
  engine::Application::quit();
  EXPECT_EQ(syncsAfter(0), 4u);
}

// A closing game plays on until the server has answered its last report, which on a busy machine takes a while. A stage
// cleared in that time was saved on the device alone, so that the server was left a stage behind.
TEST_F(StartUp, WhatAClosingGameStillPlaysIsNeitherSavedNorReported) {
  const auto localSave = [] {
    return Json::parse(CSave::GetString(fmt::format("{}_player_data", PlayerDataSet::player()->id)));
  };
  launch();
  setSail();
  stepSeconds(2);
  engine::Application::quit();
  const auto reports = network->sentTo("player/sync");
  ASSERT_FALSE(reports.empty());
  const auto reported = [&](std::string_view name) { return reports.back().fields.find(name)->second; };
  const int stage = localSave()["player_stage"].asInt();
  EXPECT_EQ(reported("stage"), std::to_string(stage));
  EXPECT_EQ(reported("play_time"), std::to_string(localSave()["play_time"].asInt()));

  int clears = 0;
  MM::Subscriptions heard;
  heard.add(MM::Key::StageClear, MM::Handler([&] { ++clears; }));
  ASSERT_TRUE(stepUntil([&] { return clears > 0; }, 120)) << "the game stopped playing";
  stepSeconds(3);
  EXPECT_EQ(localSave()["player_stage"].asInt(), stage);
  EXPECT_EQ(network->sentTo("player/sync").size(), reports.size());
}

// The server drops a session that has gone unused for half an hour, here while the game was in the background.
TEST_F(StartUp, AGameWhoseSessionTheServerHasDroppedSignsInAgain) {
  const auto server = std::make_shared<drive::SandboxLink>(sandbox::Server::Options{.veteran = true});
  Comm::setTransport(network = std::make_shared<drive::Tap>(server));
  launch();
  setSail();
  const int player = PlayerDataSet::player()->id;
  engine::Application::onPause()(true);
  engine::Clock::setWallTime(engine::Clock::wallTime() + 31 * 60);
  server->server.handle("auth/login", "device_uid=someone-else");
  network->exchanges.clear();
  engine::Application::onPause()(false);
  widget(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get(),
            Locale::get("SERVER_login_required"));
  tap(Type::SystemPopup, "yesBtn");
  setSail();
  EXPECT_EQ(PlayerDataSet::player()->id, player);
  stepSeconds(1);
  const auto reports = network->sentTo("player/sync");
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front().status, 401);
  EXPECT_EQ(reports.back().status, 200);
}

// A game whose own server cannot start says so in its window, where a player who started it from a menu looks, and
// closing that quits.
TEST_F(StartUp, AServerThatCannotStartIsToldInTheWindow) {
  struct Halted {
    Halted() { StartFlow::haltFor("the store cannot be opened"); }
    ~Halted() { StartFlow::haltFor(""); }
  } halted;
  launch(false);
  widget(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get(),
            Locale::getValue("TITLE.SERVER_FAILED", "the store cannot be opened"));
  tap(Type::SystemPopup, "yesBtn");
  stepSeconds(1);
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_TRUE(network->exchanges.empty());
}

// So is a data folder that the game cannot use, rather than the game closing unseen.
TEST_F(StartUp, ADataFolderThatCannotBeUsedIsToldInTheWindow) {
  struct Halted {
    ~Halted() { StartFlow::haltFor(""); }
  } halted;
  std::ofstream(folder) << "a file where the folder should be";
  launch(false);
  widget(Type::SystemPopup, "yesBtn");
  const auto message = ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get();
  EXPECT_THAT(message, testing::StartsWith(Locale::getValue("TITLE.FOLDER_FAILED", "")));
  EXPECT_THAT(message, HasSubstr(folder.string()));
  tap(Type::SystemPopup, "yesBtn");
  stepSeconds(1);
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_TRUE(network->exchanges.empty());
}

// A server that holds no account for a device that has played there never opens one in silence: the player chooses.
// A new voyage keeps the device's copy of the old one's progress aside; quitting leaves everything as it is.
TEST_F(StartUp, AServerThatHasLostTheAccountLetsThePlayerChoose) {
  launch();
  setSail();
  PlayerDataSet::SaveData(false);
  const auto played = CSave::GetString("1_player_data");
  ASSERT_NE(played, "");
  const auto startOnANewServer = [&] {
    SceneManager::unload(SceneManager::Type::game);
    SceneManager::unload(SceneManager::Type::ui);
    stepSeconds(1);
    Comm::setTransport(network = linkTo({.veteran = true}));
    launchAgain();
    tap(Type::Title, "startBtn");
    EXPECT_EQ(messageOf(Type::StartFailure), Locale::get("TITLE.ACCOUNT_NOT_FOUND"));
    EXPECT_EQ(network->sentTo("auth/login").back().status, 406);
  };

  startOnANewServer();
  tap(Type::StartFailure, "confirmBtn");
  expectGameScene();
  const auto logins = network->sentTo("auth/login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(valueOr(logins.back().fields, "start_anew"), "True");
  const Json aside = Json::parse(CSave::GetString(PlayerDataSet::AsideKey));
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(aside.at(0)["reason"].text(), "account_not_found");
  EXPECT_EQ(aside.at(0)["save"], Json::parse(played));
  launchAgain();
  setSail();
  EXPECT_EQ(valueOr(network->sentTo("auth/login").back().fields, "start_anew"), "") << "once";

  startOnANewServer();
  tap(Type::StartFailure, "declineBtn");
  stepSeconds(1);
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_THAT(network->sentTo("auth/login"), testing::SizeIs(1));
  EXPECT_THAT(network->sentTo("player/main"), testing::IsEmpty());
}

// After its store was restored from a backup, the server's word of it is told before the voyage goes on, with the
// backup's date and time as the game shows them.
TEST_F(StartUp, ARestoredStoreIsToldWithTheTimeOfItsBackup) {
  launch();
  const int64_t backupAt = 1'798'416'000;
  amend("auth/login", "store_restored", fmt::format(R"({{"backup_at": {}, "found_at": {}}})", backupAt, backupAt + 60));
  tap(Type::Title, "startBtn");
  widget(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get(),
            Locale::getValue("TITLE.STORE_RESTORED", TimeControl::getTimeToStrUntilEndNotice(backupAt)));
  EXPECT_THAT(network->sentTo("player/main"), testing::IsEmpty()) << "until the player has read it";
  tap(Type::SystemPopup, "yesBtn");
  expectGameScene();
}

// A server whose backups cannot be written says so with each reply, and the player is told once a start.
TEST_F(StartUp, AServerThatCannotBackUpIsToldOnceAStart) {
  launch();
  for (const auto* path : {"auth/login", "player/main"}) {
    network->spoil(path, [](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      body.set("backup_failed", true);
      reply.body = body.dump();
    });
  }
  tap(Type::Title, "startBtn");
  widget(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get(),
            Locale::get(Comm::BackupFailedKey));
  tap(Type::SystemPopup, "yesBtn");
  expectGameScene();
  EXPECT_FALSE(UIManager::isActive(Type::SystemPopup)) << "told twice";
}

// A device that cannot keep its store, as on a full disk, is told once a start: its copy of the progress is lost with
// the game.
TEST_F(StartUp, AStoreOfTheDeviceThatCannotBeWrittenIsToldOnceAStart) {
  const FullDisk disk;
  FullDisk::fullFor = "preferences.db";
  launch();
  setSail();
  FullDisk::isFull = true;
  PlayerDataSet::SaveData(false);
  widget(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get(),
            Locale::get("SYSTEM.DEVICE_UNWRITABLE"));
  tap(Type::SystemPopup, "yesBtn");
  PlayerDataSet::SaveData(false);
  stepSeconds(1);
  EXPECT_FALSE(UIManager::isActive(Type::SystemPopup)) << "told twice";
}

// A device's copy of the progress that was damaged by hand is neither used nor lost: the start keeps it aside as it
// was, goes on from the server's copy, and says so before the voyage goes on.
TEST_F(StartUp, ADamagedCopyOfTheProgressIsKeptAsideAndTold) {
  launch();
  setSail();
  const int stage = PlayerDataSet::playerStageInfo()->GetStage();
  SceneManager::unload(SceneManager::Type::game);
  SceneManager::unload(SceneManager::Type::ui);
  stepSeconds(1);
  const std::string damaged = R"({"player_stage": 90, "change_at": 99999999999, "player_ma)";
  CSave::SetString("1_player_data", damaged);
  launchAgain();
  tap(Type::Title, "startBtn");
  widget(Type::SystemPopup, "yesBtn");
  EXPECT_EQ(ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get(),
            Locale::get("TITLE.PROGRESS_DAMAGED"));
  tap(Type::SystemPopup, "yesBtn");
  expectGameScene();
  EXPECT_EQ(PlayerDataSet::playerStageInfo()->GetStage(), stage);
  const Json aside = Json::parse(CSave::GetString(PlayerDataSet::AsideKey));
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(aside.at(0)["reason"].text(), "damaged");
  EXPECT_EQ(aside.at(0)["save"], Json(damaged));
  EXPECT_EQ(aside.at(0)["player_id"].asLong(), 1);
}

// The layouts of the screens not made at the start load in the background once the voyage is under way, rather than
// beside the start's own work.
TEST_F(StartUp, TheOtherScreensLayoutsLoadAheadOnceTheVoyageIsUnderWay) {
  launch();
  setSail();
  const auto types = UIMeta::types();
  const auto unmade = std::ranges::find_if(types, [](Type type) { return !UIManager::get(type); });
  ASSERT_NE(unmade, types.end());
  const std::string layout = UIMeta::find(*unmade)->layout;
  EXPECT_FALSE(CombatMain::isPlaying());
  stepFrames(10);
  EXPECT_FALSE(ui::Display::isLoaded(layout)) << layout;
  ASSERT_TRUE(stepUntil([] { return CombatMain::isPlaying(); }));
  EXPECT_TRUE(stepUntilDone([layout] { return ui::Display::isLoaded(layout); })) << layout;
  EXPECT_FALSE(UIManager::get(*unmade));
}

TEST_F(StartUp, TheFrameAroundTheStageComesInPartsAndCallsBack) {
  const auto alphaOf = [](UI::Layer layer) { return UIManager::layerNode(layer).alpha(); };
  launch();
  setSail();
  EXPECT_EQ(alphaOf(UI::Layer::Menu), 0);

  bool hasArrived = false;
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Show);
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Return, [&] { hasArrived = true; });
  stepSeconds(1);
  EXPECT_TRUE(hasArrived);
  EXPECT_EQ(alphaOf(UI::Layer::Menu), 1);
  EXPECT_EQ(alphaOf(UI::Layer::Top), 0);

  // The frame outlives the stage's interface: what that hid is in sight and usable again once it has gone.
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Hide);
  StartMain::returnToTitle();
  ASSERT_TRUE(stepUntil([] { return UIManager::isActive(Type::Title); }));
  for (const auto layer : {UI::Layer::Top, UI::Layer::Menu}) {
    EXPECT_EQ(alphaOf(layer), 1) << enumName(layer);
    EXPECT_TRUE(UIManager::layerNode(layer).isInteractable()) << enumName(layer);
  }
}

TEST_F(StartUp, ADevelopersBattleLoadsEveryTableInOneRequest) {
  launch();
  setSail();
  const auto loading = engine::startRoutine(StartFlowLogin::loadAllModelRequest_ForTest());
  EXPECT_TRUE(stepUntil([&] { return !loading.isRunning(); }));
  EXPECT_EQ(network->sentTo("model/detail_all").size(), 1u);
}

// At the most detailed level, through a failed step and a failed report, the log names requests but never what proves
// who the player is or what was bought.
TEST_F(StartUp, NoCredentialReachesTheLogAtAnyLevel) {
  std::string lines;
  const auto previous = engine::Console::redirect([&](auto, std::string_view line) { (lines += line) += '\n'; });
  constexpr auto clientKey = "kq7-client", receipt = "rc9-receipt";
  network->fail("auth/login", 406);
  network->fail("ss/inapp/purchase", 500);
  Game::launch({{.logLevel = Log::Level::TRACE,
                 .isLive = true,
                 .serviceUrl = drive::SandboxLink::Address,
                 .clientKey = clientKey},
                folder});
  tap(Type::Terms, "confirmBtn");
  tap(Type::Title, "startBtn");
  tap(Type::StartFailure, "confirmBtn");
  expectGameScene();
  SSManager::inappPurchase(receipt);
  stepSeconds(1);
  engine::Console::redirect(previous);

  const std::string loginToken = network->sentTo("player/main").back().fields.find("login_token")->second;
  EXPECT_THAT(lines, HasSubstr("player/main"));
  EXPECT_EQ(network->sentTo("ss/inapp/purchase").back().fields.find("receipt")->second, receipt);
  for (const std::string& secret : {loginToken, std::string(clientKey), std::string(receipt), Setting::account.uid}) {
    ASSERT_GE(secret.size(), 8u);
    EXPECT_THAT(lines, testing::Not(HasSubstr(secret)));
  }
}

TEST_F(StartUp, TheGuestLivesInAnOwnerOnlyFileThatIsNeverReplaced) {
  AccountFile::open(folder);
  const auto uid = std::exchange(Setting::account.uid, "");
  AccountFile::open(folder);
  EXPECT_EQ(Setting::account.uid, uid);
  EXPECT_FALSE(AccountFile::restored());
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  for (const auto* name : {"account.json", "account-backup.json"})
    EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
}

// A new guest in place of a lost or damaged file would be a new account, and the voyage out of reach: the file's
// backup takes its place, and a damaged one is kept beside it. Without a sound backup nothing is written over it.
TEST_F(StartUp, ALostOrDamagedAccountFileIsRestoredFromItsBackup) {
  const auto file = folder / "account.json", backup = folder / "account-backup.json";
  AccountFile::open(folder);
  const auto uid = Setting::account.uid;
  AccountFile::rememberPlayer(7);
  const auto sound = contentOf(file);
  const std::pair<std::string_view, std::function<void()>> damages[] = {
      {"removed", [&] { fs::remove(file); }},
      {"emptied", [&] { std::ofstream(file, std::ios::trunc).close(); }},
      {"torn", [&] { fs::resize_file(file, sound.size() / 2); }},
      {"zeroed", [&] { std::ofstream(file) << std::string(sound.size(), '\0'); }},
      {"without its device", [&] { std::ofstream(file) << R"({"player_id": 7})"; }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    fs::remove(folder / "account.damaged");
    damage();
    const bool isThere = fs::exists(file);
    const auto damaged = isThere ? contentOf(file) : "";
    Setting::account = {};
    AccountFile::open(folder);
    EXPECT_TRUE(AccountFile::restored());
    EXPECT_EQ(Setting::account.uid, uid);
    EXPECT_EQ(AccountFile::knownPlayer(), 7);
    EXPECT_EQ(contentOf(file), sound);
    EXPECT_EQ(fs::exists(folder / "account.damaged"), isThere);
    if (isThere) EXPECT_EQ(contentOf(folder / "account.damaged"), damaged);
  }

  // A file from before backups gains one.
  fs::remove(backup);
  AccountFile::open(folder);
  EXPECT_FALSE(AccountFile::restored());
  EXPECT_EQ(contentOf(backup), sound);

  std::ofstream(file) << "torn";
  std::ofstream(backup) << "torn too";
  AccountFile::open(folder);
  EXPECT_THAT(AccountFile::damaged(), HasSubstr(file.string()));
  EXPECT_EQ(Setting::account.uid, "");
  AccountFile::rememberPlayer(8);
  AccountFile::save();
  EXPECT_EQ(contentOf(file), "torn");
  EXPECT_EQ(contentOf(backup), "torn too");
}

// A file of the account that cannot be written is noted, for the player to be told, and leaves the one in its place as
// it was. The backup is never written newer than the file, or the next start would put the file's older account over
// it. What is in the way here is a folder, which no permission keeps from the program.
TEST_F(StartUp, AnAccountFileThatCannotBeWrittenLeavesBothAsTheyWere) {
  const auto file = folder / "account.json", backup = folder / "account-backup.json";
  const auto blockDraftOf = [](const fs::path& target) {
    fs::create_directories(fs::path(target).concat(".new") / "x");
  };
  AccountFile::open(folder);
  AccountFile::rememberPlayer(7);
  EXPECT_EQ(AccountFile::unwritten(), "");
  const auto seven = contentOf(file);

  blockDraftOf(file);
  AccountFile::rememberPlayer(8);
  EXPECT_EQ(AccountFile::unwritten(), file.string());
  EXPECT_EQ(contentOf(file), seven);
  EXPECT_EQ(contentOf(backup), seven) << "newer than the file";

  fs::remove_all(fs::path(file).concat(".new"));
  blockDraftOf(backup);
  AccountFile::rememberPlayer(9);
  EXPECT_EQ(AccountFile::unwritten(), backup.string());
  const auto nine = contentOf(file);
  EXPECT_NE(nine, seven);
  EXPECT_EQ(contentOf(backup), seven);

  fs::remove_all(fs::path(backup).concat(".new"));
  AccountFile::open(folder);
  EXPECT_EQ(AccountFile::unwritten(), "");
  EXPECT_EQ(AccountFile::knownPlayer(), 9);
  EXPECT_EQ(contentOf(backup), nine) << "caught up at the next start";
}

// The window says what was found and done, and the voyage goes on as the same player; an account file that cannot be
// restored halts the start before anything is sent, and closing the notice quits.
TEST_F(StartUp, TheDevicesOwnFilesThatWereRestoredOrSetAsideAreTold) {
  launch();
  setSail();
  const auto uid = Setting::account.uid;
  const auto player = AccountFile::knownPlayer();
  const auto launchWith = [&](const std::function<void()>& damage) {
    leaveAsFound();
    damage();
    Comm::setTransport(network);
    network->exchanges.clear();
    launch(false);
    widget(Type::SystemPopup, "yesBtn");
    return ui::Text(UIManager::get(Type::SystemPopup)->root().child("messageText")).get();
  };

  EXPECT_EQ(launchWith([&] { fs::remove(folder / "account.json"); }), Locale::get("TITLE.ACCOUNT_RESTORED"));
  tap(Type::SystemPopup, "yesBtn");
  setSail();
  EXPECT_EQ(valueOr(network->sentTo("auth/login").back().fields, "device_uid"), uid);
  EXPECT_EQ(AccountFile::knownPlayer(), player);

  EXPECT_EQ(launchWith([&] { std::ofstream(folder / "preferences.db") << std::string(5000, '?'); }),
            Locale::get("TITLE.PREFERENCES_SET_ASIDE"));
  tap(Type::SystemPopup, "yesBtn");
  tap(Type::Terms, "confirmBtn");
  setSail();
  EXPECT_EQ(AccountFile::knownPlayer(), player);

  // Told once, though the login's save of the account cannot write it either.
  const auto backupDraft = folder / "account-backup.json.new";
  EXPECT_EQ(launchWith([&] {
              fs::remove(folder / "account-backup.json");
              fs::create_directories(backupDraft / "in the way");
            }),
            Locale::get(Comm::BackupFailedKey));
  tap(Type::SystemPopup, "yesBtn");
  setSail();
  EXPECT_FALSE(UIManager::isActive(Type::SystemPopup));
  fs::remove_all(backupDraft);

  const auto message = launchWith([&] {
    for (const auto* name : {"account.json", "account-backup.json"}) std::ofstream(folder / name) << "torn";
  });
  EXPECT_EQ(message, Locale::getValue("TITLE.ACCOUNT_DAMAGED", AccountFile::damaged()));
  tap(Type::SystemPopup, "yesBtn");
  stepSeconds(1);
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_TRUE(network->exchanges.empty());
}

// The server lets a sign-in into its account only with the provider's proof, so the proof must outlive a restart.
TEST_F(StartUp, ASignInIsKeptWithItsProofAcrossARestart) {
  AccountFile::open(folder);
  const auto uid = Setting::account.uid;
  Setting::account = {uid, "google", "player-7", "proof-7"};
  AccountFile::save();
  Setting::account = {};
  AccountFile::open(folder);
  EXPECT_EQ(std::tie(Setting::account.uid, Setting::account.networkType, Setting::account.networkUid,
                     Setting::account.networkToken),
            std::tuple(uid, "google", "player-7", "proof-7"));
}

TEST_F(StartUp, TheNextGameInTheSameProgramCanTapItsTitleAfterOneThatEndedUnderItsLoadingCanvas) {
  launch();
  tap(Type::Title, "startBtn");
  ASSERT_TRUE(stepUntil(Game::isInGameScene));  // no stage runs here to lift the canvas
  leaveAsFound();
  Comm::setTransport(network);
  launch(false);
  setSail();
}

}  // namespace
