/*
 * Checks the small services that the rest of the game leans on: message publishing, the state
 * machine, logging, stored values, opening links and the rule for service addresses. Handlers and
 * states append to a shared string as they are called, so one comparison shows both what ran and
 * in which order. Where a warning or an error is expected, a log capture must already be alive, as
 * a logged error fails the test otherwise.
 */
#include "base/Error.h"
#include "engine/system/Application.h"
#include "support/Testing.h"
#include "util/CSave.h"
#include "util/FSMSystem.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/OpenUrlManager.h"
#include "util/Setting.h"

namespace {

// Writes down which handler was called. The string belongs to the test and must outlive the
// listener.
struct Listener : Tracked {
  explicit Listener(std::string& calls) : calls(calls) {}
  void plain() { calls += "plain "; }
  void withArgs(const MM::Args& args) { calls += fmt::format("args{} ", args.get<int>()); }

  std::string& calls;
};

TEST(MM, APublishReachesOnlyItsKindOfHandlerAndOnlyLivingOwners) {
  std::string calls;
  {
    Listener listener(calls);
    MM::sub(MM::Key::PlusMana, &listener, &Listener::plain);
    MM::sub(MM::Key::PlusMana, &listener, &Listener::withArgs);
    // Without arguments the message reaches the plain handler, and with 5 the one that takes
    // arguments. Neither gets the other's.
    MM::pub(MM::Key::PlusMana);
    MM::pub(MM::Key::PlusMana, 5);
  }
  // The listener is gone by now, and nothing unsubscribed it by hand: this publish must not call
  // into it.
  MM::pub(MM::Key::PlusMana);
  EXPECT_EQ(calls, "plain args5 ");
}

TEST(MM, AGroupEndsOnlyItsOwnSubscriptions) {
  std::string calls;
  Listener listener(calls);
  MM::Subscriptions group;
  MM::sub(MM::Key::ChangeCash, &listener, &Listener::plain);
  // The same handler is now subscribed twice, once outside the group. Clearing the group must
  // leave the outer one, so a single "plain " is recorded.
  group.add(MM::Key::ChangeCash, &listener, &Listener::plain);
  group.add(MM::Key::ChangeCash, &listener, &Listener::withArgs);
  group.clear();
  MM::pub(MM::Key::ChangeCash);
  MM::pub(MM::Key::ChangeCash, 1);
  EXPECT_EQ(calls, "plain ");
}

NAMED_ENUM(Phase, Ready, Fight, Unused);

// Records its calls with the state's number, Ready being 0 and Fight 1, and a round of 0 when none
// is handed over.
struct RecordingState : FSMState {
  RecordingState(Phase key, std::string& calls) : FSMState(key), calls(calls) {}
  void OnBegin(const Param& param) override { calls += fmt::format("begin{}:{} ", state, param.get("round", 0)); }
  void OnUpdate() override { calls += fmt::format("update{} ", state); }
  void OnEnd() override { calls += fmt::format("end{} ", state); }

  std::string& calls;
};

TEST(FSMSystem, EndsTheOldStateBeforeItBeginsTheNewAndRefusesTheRest) {
  LogCapture log;
  std::string calls, ofDuplicate;
  FSMSystem<Phase> machine;
  machine.AddState(std::make_unique<RecordingState>(Phase::Ready, calls));
  machine.AddState(std::make_unique<RecordingState>(Phase::Fight, calls));
  // The duplicate writes to a string of its own, so had it replaced the first Fight state,
  // "begin1" would be missing from the calls.
  machine.AddState(std::make_unique<RecordingState>(Phase::Fight, ofDuplicate));

  // No state has begun yet, so this update reaches none.
  machine.Update();
  machine.ChangeState(Phase::Ready);
  machine.ChangeState(Phase::Fight, {{"round", 2}});
  // Changing to the current state neither ends nor begins it again.
  machine.ChangeState(Phase::Fight);
  // A state that was never added is refused with a log line and Fight stays current, which is why
  // the update after it records "update1".
  machine.ChangeState(Phase::Unused);
  machine.Update();

  EXPECT_EQ(calls, "begin0:0 end0 begin1:2 update1 ");
  EXPECT_EQ(machine.beforeState(), machine.GetState(Phase::Ready));
  EXPECT_TRUE(log.saw("already exist. State is Fight") && log.saw("is null. State is Unused"));
}

TEST(Log, JoinsPartsWithTabsBehindTheGate) {
  LogCapture log;
  // At this level the warning is held back and the error still passes.
  Setting::logLevel = Log::Level::ERROR;
  Log::w("hidden");
  Log::e("a", nullptr, 5, Phase::Fight);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::ElementsAre("a\tNULL\t5\tFight"));
}

TEST(CSave, KeepsEachKindAndReadsADamagedChecksumAsNone) {
  CSave::SetInt("flag", 5);
  CSave::SetFloat("chance", 0.2f);
  // The value needs more than 32 bits, so a store that cut it to an int would fail.
  CSave::SetLong("time", 1LL << 60);
  EXPECT_TRUE(CSave::GetBool("flag"));
  EXPECT_TRUE(CSave::GetBool("absent", true));
  EXPECT_EQ(CSave::GetFloat("chance"), 0.2f);
  EXPECT_EQ(CSave::GetLong("time"), 1LL << 60);

  // The leading 12 is not taken: a text that is not a number throughout counts as no checksum.
  CSave::SetString("model_checksumhero", "12abc");
  EXPECT_EQ(CSave::getModelChecksum("hero"), 0);
}

// What is written is read back by its own kind, a switch both ways; an absent key gives each reader's default; a
// deleted key is absent; and dropping a table's checksum keeps its text but counts it as not cached.
TEST(CSave, ReadsBackWhatWasWrittenAndTheDefaultOfWhatIsNot) {
  CSave::DeleteAll();
  CSave::SetBool("on", true);
  CSave::SetBool("off", false);
  CSave::SetInt("zero", 0);
  CSave::SetString("name", "Wren");
  EXPECT_TRUE(CSave::GetBool("on"));
  EXPECT_FALSE(CSave::GetBool("off", true));
  // A stored 0 is a value, so it wins over the default of true.
  EXPECT_FALSE(CSave::GetBool("zero", true));
  EXPECT_EQ(CSave::GetString("name", "none"), "Wren");

  CSave::DelData("on");
  // A key that was never written and one that was deleted must behave alike.
  for (const auto* key : {"absent", "on"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(CSave::isExist(key));
    EXPECT_EQ(CSave::GetInt(key, 7), 7);
    EXPECT_EQ(CSave::GetLong(key, 1LL << 40), 1LL << 40);
    EXPECT_EQ(CSave::GetFloat(key, -80.f), -80.f);
    EXPECT_EQ(CSave::GetString(key, "Normal"), "Normal");
    EXPECT_TRUE(CSave::GetBool(key, true));
  }

  CSave::setModelData("hero", "[1,2]");
  CSave::setModelChecksum("hero", 42);
  EXPECT_EQ(CSave::getModelChecksum("hero"), 42);
  CSave::deleteChecksum("hero");
  EXPECT_EQ(CSave::getModelChecksum("hero"), 0);
  EXPECT_EQ(CSave::getModelData("hero"), "[1,2]");
  EXPECT_EQ(CSave::getModelData("absent"), std::nullopt);
}

TEST(OpenUrlManager, OpensOnlyWebAndMailAddresses) {
  LogCapture log;
  std::vector<std::string> opened;
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened.emplace_back(url); });
  for (const auto* url : {"https://a.example", "file:///etc/passwd", "mailto:a@b.example", "javascript:x"})
    OpenUrlManager::OpenURLInBrowser(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example", "mailto:a@b.example"));
}

TEST(Setting, ALiveBuildSpeaksPlainHttpOnlyToThisMachine) {
  // The same address rule is enforced at start: a live build with plain http to another host does
  // not come up.
  EXPECT_THROW(Setting::init({.isLive = true, .serviceUrl = "http://game.example/"}), Error);
  for (const auto* url : {"https://game.example/", "http://localhost", "http://127.0.0.1:8080/", "http://[::1]:80/"}) {
    EXPECT_TRUE(Setting::isAllowedAddress(url)) << url;
  }
  // The first only begins like localhost. In the second, what stands before the @ is user
  // information, and the host is game.example.
  for (const auto* url : {"http://localhost.example/", "http://127.0.0.1:80@game.example/", "ftp://localhost/", ""}) {
    EXPECT_FALSE(Setting::isAllowedAddress(url)) << url;
  }
}

}  // namespace
