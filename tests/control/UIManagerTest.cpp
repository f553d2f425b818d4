#include "control/sound/SoundManager.h"
#include "control/ui/Notices.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIMeta.h"
#include "engine/assets/Assets.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "support/Screens.h"

namespace {

using testing::ElementsAre;
using UI::Layer;
using UI::Type;
using namespace UIManager;

// Numbers that no real screen has.
constexpr Type PageA{901}, PageB{902}, PopupA{903}, PopupB{904}, Faulty{905};

std::vector<std::string> events;

class Probe final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    note(isActive() ? "opened while shown" : "open");
    listen(MM::Key::ChangeCash, [this] { note("heard"); });
    if (type == Faulty) throw Error("broken");
  }
  void onDeactivate() override { note("close"); }

 private:
  void note(std::string_view what) const { events.push_back(fmt::format("{} {}", what, type)); }
};

class Screens : public testing::Test {
 protected:
  Screens() {
    for (const Type type : {PageA, PageB, Faulty}) UIMeta::page<Probe>(type, "testing/Bench").add();
    for (const Type type : {PopupA, PopupB}) UIMeta::popup<Probe>(type, "kit/Dialog").add();
    init();
  }
  ~Screens() override {
    UIManager::reset();
    for (const Type type : {PageA, PageB, Faulty, PopupA, PopupB}) UIMeta::remove(type);
    for (const Type type : _addedTypes) UIMeta::remove(type);
    taken();
  }

  /// A row of the test's own, taken away with the test.
  void addPopup(const UIMeta::Row& row) {
    row.add();
    _addedTypes.push_back(row.type);
  }

  static std::vector<std::string> taken() { return std::exchange(events, {}); }

 private:
  std::vector<Type> _addedTypes;
};

// A member without a number follows the one before it, so an insertion can silently take a number that is in use.
TEST(Registry, EachScreenTypeAndBusKeyHasANumberOfItsOwn) {
  const auto repeated = [](const EnumTable& table) {
    std::map<int, std::vector<std::string_view>> names;
    for (const auto& member : table.members()) names[member.value].push_back(member.name);
    std::erase_if(names, [](const auto& entry) { return entry.second.size() == 1; });
    return names;
  };
  EXPECT_THAT(repeated(EnumTable::of<Type>()), testing::IsEmpty());
  EXPECT_THAT(repeated(EnumTable::of<MM::Key>()), testing::IsEmpty());
}

TEST_F(Screens, PopupsStackAndHideRemovesTheNamedOneAFrameLater) {
  show(PopupA);
  show(PopupB);
  EXPECT_FALSE(show(PopupA));
  hide(PopupA);
  hide(PopupA);
  hide(PageA);
  MM::pub(MM::Key::ChangeCash);
  stepFrames();
  MM::pub(MM::Key::ChangeCash);
  EXPECT_THAT(taken(), ElementsAre("open 903", "open 904", "heard 903", "heard 904", "close 903", "heard 904"));
  EXPECT_THAT(activeTypes(), ElementsAre(PopupB));
}

// Only the popup on top shows its title.
TEST_F(Screens, APopupUnderAnotherIsCoveredUntilTheOneOverItCloses) {
  const auto isCovered = [](Type type) { return get(type)->root().flag("covered"); };
  show(PopupA);
  EXPECT_FALSE(isCovered(PopupA));
  show(PopupB);
  EXPECT_TRUE(isCovered(PopupA));
  EXPECT_FALSE(isCovered(PopupB));
  hide(PopupB);
  stepFrames();
  EXPECT_FALSE(isCovered(PopupA));
}

TEST_F(Screens, AShowAfterAPendingHideReopens) {
  show(PopupA);
  hide(PopupA);
  EXPECT_FALSE(ui::Display::canTap(widget("903/closeBtn")));
  show(PopupA);
  stepFrames(2);
  EXPECT_THAT(taken(), ElementsAre("open 903", "close 903", "open 903"));
  tap("903/closeBtn");
  EXPECT_FALSE(isActive(PopupA));
}

TEST_F(Screens, APageReplacesOrSetsAside) {
  show(PageA);
  show(PageB, {}, true);
  EXPECT_THAT(activeTypes(), ElementsAre(PageB));
  hide(PageB);
  stepFrames();
  EXPECT_THAT(activeTypes(), ElementsAre(PageA));
  show(PageB);
  EXPECT_THAT(taken(), ElementsAre("open 901", "open 902", "close 902", "close 901", "open 902"));
}

TEST_F(Screens, OnlyAFrameThatMakesAScreenSaysSo) {
  stepFrames();
  ui::Display::draw();
  show(PopupA);
  EXPECT_TRUE(engine::Frame::hasBuiltScreen());
  stepFrames();
  EXPECT_TRUE(engine::Frame::hasBuiltScreen()) << "a tap builds its screen between frames, and the next frame draws it";
  ui::Display::draw();
  EXPECT_FALSE(engine::Frame::hasBuiltScreen());
  hide(PopupA);
  stepFrames(2);
  EXPECT_FALSE(engine::Frame::hasBuiltScreen());
  show(PopupA);
  EXPECT_FALSE(engine::Frame::hasBuiltScreen()) << "a screen kept from its last opening";
}

TEST_F(Screens, AScreenThatCannotOpenLeavesNothingBehind) {
  LogCapture log;
  show(PageA);
  EXPECT_FALSE(show(Type{999}));
  EXPECT_FALSE(show(Faulty, {}, true));
  EXPECT_TRUE(log.saw("not registered") && log.saw("broken"));
  EXPECT_THAT(activeTypes(), ElementsAre(PageA));
}

// A game that wanders through many screens lets go of the one it closed longest ago, but never of one that is open, set
// aside or preloaded; the one let go opens again as new.
TEST_F(Screens, OnlyTheMostRecentlyClosedScreensAreKept) {
  const Type preloaded{930};
  std::vector<Type> wandered;
  for (int i = 0; i <= KeptClosedScreens; ++i) wandered.push_back(Type{910 + i});
  for (const Type type : wandered) addPopup(UIMeta::popup<Probe>(type, "kit/Dialog"));
  addPopup(UIMeta::popup<Probe>(preloaded, "kit/Dialog").preloaded());
  const auto copiesOf = [](Type type) {
    return std::ranges::count(layerNode(Layer::Popup).object().children(), enumName(type),
                              [](const auto& child) { return child->name; });
  };

  show(PageA);
  show(PageB, {}, true);
  std::vector<Type> visited{preloaded};
  append(visited, wandered);
  for (const Type type : visited) {
    show(type);
    hide(type);
    stepFrames();
  }
  EXPECT_EQ(get(wandered.front()), nullptr);
  EXPECT_EQ(copiesOf(wandered.front()), 0);
  for (const Type type : {PageA, PageB, preloaded, wandered[1], wandered.back()})
    EXPECT_NE(get(type), nullptr) << enumName(type);

  EXPECT_TRUE(show(wandered.front()));
  stepFrames();
  EXPECT_EQ(copiesOf(wandered.front()), 1);
  EXPECT_THAT(activeTypes(), ElementsAre(PageB, wandered.front()));
}

// Kept for hours, the last ten closed would come to be the ten biggest: one closed before the last unloading of the
// unused assets and not opened since is let go at the next, and opens again as new; one closed since, or open, stays.
TEST_F(Screens, AClosedScreenUnusedSinceTheLastUnloadingIsLetGoAtTheNext) {
  init();
  const Type early{940}, late{941};
  for (const Type type : {early, late}) addPopup(UIMeta::popup<Probe>(type, "kit/Dialog"));
  show(PageA);
  show(early);
  hide(early);
  stepFrames();
  engine::Assets::unloadUnused();
  show(late);
  hide(late);
  stepFrames();
  EXPECT_NE(get(early), nullptr);

  engine::Assets::unloadUnused();
  stepFrames();
  EXPECT_EQ(get(early), nullptr);
  EXPECT_NE(get(late), nullptr);
  EXPECT_NE(get(PageA), nullptr);
  engine::Assets::unloadUnused();
  EXPECT_EQ(get(late), nullptr);
  EXPECT_TRUE(show(early));
  EXPECT_THAT(activeTypes(), ElementsAre(PageA, early));
}

// A battle's screens are met once and then perhaps not for hours; the menu and the player's bar keep their state.
TEST_F(Screens, AClosedScreenOfTheStagesLayersGoesLikeAPageButTheMenuStays) {
  init();
  const Type hud{942}, below{943}, menu{944};
  addPopup(UIMeta::screen<Probe>(hud, "kit/Dialog", Layer::Top));
  addPopup(UIMeta::screen<Probe>(below, "kit/Dialog", Layer::Below));
  addPopup(UIMeta::screen<Probe>(menu, "kit/Dialog", Layer::Menu));
  for (const Type type : {hud, below, menu}) show(type);
  for (const Type type : {hud, below, menu}) hide(type);
  stepFrames();
  engine::Assets::unloadUnused();
  EXPECT_NE(get(hud), nullptr) << "closed since the last unloading";
  engine::Assets::unloadUnused();
  stepFrames();
  EXPECT_EQ(get(hud), nullptr);
  EXPECT_EQ(get(below), nullptr);
  EXPECT_NE(get(menu), nullptr);
  EXPECT_TRUE(show(hud));
  EXPECT_TRUE(isActive(hud));
}

// Once play is under way the preloaded screens are made, one a frame from the next frame on and out of sight, so that
// no frame of the voyage pays for them all; the layouts of the others load in the background, so that their first
// opening waits for no file, and the screen is made only when it opens.
TEST_F(Screens, PreloadMakesThePreloadedOneAFrameAndLoadsTheOthersLayoutsAhead) {
  const Type made{940}, second{942}, later{941};
  addPopup(UIMeta::popup<Probe>(made, "kit/Dialog").preloaded());
  addPopup(UIMeta::popup<Probe>(second, "kit/Dialog").preloaded());
  addPopup(UIMeta::popup<Probe>(later, "testing/Later"));
  stepFrames();
  EXPECT_FALSE(ui::Display::isLoaded("testing/Later")) << "loaded in the middle of the start";
  ui::Display::draw();
  preload();
  EXPECT_EQ(get(made), nullptr) << "made in the frame that asked";
  // The game's own preloaded screens come first, by their numbers.
  for (int64_t built = engine::Frame::builtScreenCount(); !get(made); built = engine::Frame::builtScreenCount()) {
    stepFrames();
    ASSERT_LE(engine::Frame::builtScreenCount(), built + 1) << "two made in one frame";
  }
  EXPECT_EQ(get(second), nullptr);
  EXPECT_FALSE(engine::Frame::hasBuiltScreen()) << "a screen made out of sight holds the world back";
  stepFrames();
  EXPECT_NE(get(second), nullptr);
  EXPECT_FALSE(isActive(made));
  loadAhead();
  ASSERT_TRUE(stepUntilDone([] { return ui::Display::isLoaded("testing/Later"); }));
  EXPECT_EQ(get(later), nullptr);
  EXPECT_TRUE(show(later));
  EXPECT_TRUE(show(made));
  EXPECT_THAT(taken(), ElementsAre(fmt::format("open {}", later), fmt::format("open {}", made)));
}

// One opened before its turn is made as it opens, and is not made a second time.
TEST_F(Screens, APreloadedScreenOpenedBeforeItsTurnIsMadeOnce) {
  const Type first{940}, opened{942};
  addPopup(UIMeta::popup<Probe>(first, "kit/Dialog").preloaded());
  addPopup(UIMeta::popup<Probe>(opened, "kit/Dialog").preloaded());
  preload();
  EXPECT_TRUE(show(opened));
  const auto* screen = get(opened);
  ASSERT_TRUE(stepUntil([&] { return get(first) != nullptr; }));
  stepFrames();
  EXPECT_EQ(get(opened), screen);
  EXPECT_TRUE(isActive(opened));
}

// A screen that only another leads to is made ahead once that one opens, rather than as play starts, and then kept as
// the other preloaded ones are; one whose opener opened before play started is made with those of the start.
TEST_F(Screens, AScreenPreloadedWithAnotherIsMadeOnceThatOneOpens) {
  const Type led{940}, ledEarly{941}, opener{942};
  addPopup(UIMeta::popup<Probe>(led, "kit/Dialog").preloadedWith({opener}));
  addPopup(UIMeta::popup<Probe>(ledEarly, "kit/Dialog").preloadedWith({PageA, PageB}));
  addPopup(UIMeta::popup<Probe>(opener, "kit/Dialog").preloaded());
  EXPECT_TRUE(show(PageB));
  stepFrames();
  EXPECT_EQ(get(ledEarly), nullptr) << "made before play started";
  preload();
  ASSERT_TRUE(stepUntil([&] { return get(ledEarly) && get(opener); }));
  preload();  // as every voyage does, with the opener made out of sight
  stepFrames(10);
  EXPECT_EQ(get(led), nullptr) << "made though nothing has led to it yet";

  EXPECT_TRUE(show(opener));
  ASSERT_TRUE(stepUntil([&] { return get(led) != nullptr; }));
  EXPECT_FALSE(isActive(led));
  hide(opener);
  const auto* made = get(led);
  stepFrames();
  engine::Assets::unloadUnused();
  engine::Assets::unloadUnused();
  stepFrames();
  EXPECT_EQ(get(led), made) << "let go as a closed screen";
  EXPECT_TRUE(show(led));
  EXPECT_THAT(taken(), ElementsAre(fmt::format("open {}", PageB), fmt::format("open {}", opener),
                                   fmt::format("close {}", opener), fmt::format("open {}", led)));
}

// The page that a reopened page replaces closes while the reopened one is still among the closed, and its oldest.
TEST_F(Screens, AScreenBeingReopenedIsNotLetGoByTheScreenThatItReplaces) {
  show(PageA);
  show(PageB);
  for (int i = 1; i < KeptClosedScreens; ++i) {
    const Type popup{910 + i};
    addPopup(UIMeta::popup<Probe>(popup, "kit/Dialog"));
    show(popup);
    hide(popup);
    stepFrames();
  }
  EXPECT_TRUE(show(PageA));
  stepFrames();
  EXPECT_THAT(activeTypes(), ElementsAre(PageA));
  show(PageB);
  EXPECT_THAT(activeTypes(), ElementsAre(PageB));
}

// A screen that closes in the next frame no longer counts as active, so that what shows it unless it is active shows
// it again, and it stays; it is still in sight, and the back key's, until it has closed.
TEST_F(Screens, AScreenThatIsClosingIsNotActiveAndStaysWhenShownAgain) {
  show(PageA);
  show(PopupA);
  hide(PopupA);
  EXPECT_FALSE(isActive(PopupA));
  EXPECT_THAT(activeTypes(), ElementsAre(PageA, PopupA));
  if (!isActive(PopupA)) show(PopupA);
  stepFrames();
  EXPECT_TRUE(isActive(PopupA));
  EXPECT_THAT(activeTypes(), ElementsAre(PageA, PopupA));
  hide(PopupA);
  stepFrames();
  EXPECT_THAT(activeTypes(), ElementsAre(PageA));
}

TEST_F(Screens, TheBackKeyGoesToTheTopScreenUnlessBlocked) {
  const auto afterBack = [] {
    ui::Display::pressBackKey();
    ui::Display::pressBackKey();
    stepFrames();
    return activeTypes();
  };
  bool isBlocked = true;
  blockBackWhile([&] { return isBlocked; });
  show(PageA);
  show(PopupA);
  show(PopupB);
  EXPECT_THAT(afterBack(), ElementsAre(PageA, PopupA, PopupB));
  isBlocked = false;
  // The second press comes before the frame that closes the top popup, and goes on to the one under it.
  EXPECT_THAT(afterBack(), ElementsAre(PageA));
  showSystemPopup("Wait");
  EXPECT_THAT(afterBack(), ElementsAre(PageA, Type::SystemPopup));
}

// A second press that comes while the page that the first closed is still going backs out no further than the home
// screen: it asks to quit only when pressed on home itself.
TEST_F(Screens, TheBackKeyAsksToQuitOnlyFromAHomeScreenInSight) {
  const Type home{945};
  addPopup(UIMeta::screen<Probe>(home, "kit/Dialog", Layer::Below).back(UI::BackType::Exit));
  const auto kept = hooks().askToQuit;
  const auto asked = std::make_shared<int>(0);
  hooks().askToQuit = [asked] { ++*asked; };
  show(home);
  for (const Type over : {PageA, PopupA}) {
    SCOPED_TRACE(enumName(over));
    show(over);
    ui::Display::pressBackKey();
    ui::Display::pressBackKey();
    stepFrames();
    EXPECT_THAT(activeTypes(), ElementsAre(home));
    EXPECT_EQ(*asked, 0);
  }
  ui::Display::pressBackKey();
  stepFrames();
  EXPECT_EQ(*asked, 1);
  hooks().askToQuit = kept;
}

// A popup that comes as the last closes is not what the player's next tap or key was aimed at: neither its backdrop
// nor the back key closes it until it has been in sight for a moment, counted from the frame after the one that built
// it, however long that took. One that opens over what stays closes at once.
TEST_F(Screens, APopupThatComesAsTheLastClosesIsClosedNeitherByItsBackdropNorByTheBackKeyAtOnce) {
  const Type stampCard{906};
  addPopup(UIMeta::popup<Probe>(stampCard, "adv_contents/PopupEventStamp"));
  struct Case {
    const char* closer;
    Type popup;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"a tap on the backdrop", PopupA, [] { ui::Display::tap({360, 1240}); }},
      {"the back key", PopupA, [] { ui::Display::pressBackKey(); }},
      {"a tap on a card that a tap anywhere closes", stampCard,
       [] { ui::Display::tap(widget("906/dialogFrame").bounds().center()); }},
  };
  for (const auto& [closer, popup, press] : cases) {
    SCOPED_TRACE(closer);
    show(PopupB);
    stepSeconds(1);
    hide(PopupB);
    show(popup);
    engine::Frame::step(1);  // a slow build: the frame after it counts as a third of a second
    stepSeconds(0.2);
    press();
    stepFrames(2);
    EXPECT_TRUE(isActive(popup));
    stepSeconds(0.2);
    press();
    stepFrames(2);
    EXPECT_FALSE(isActive(popup));
    show(popup);
    press();
    stepFrames(2);
    EXPECT_FALSE(isActive(popup)) << "opened over what stays";
  }
}

TEST_F(Screens, SystemPopupsQueueAndReportHoweverTheyClose) {
  showSystemPopup("First", [] { showAlertPopup("Third"); });
  showSystemPopup("Second", [] { events.push_back("quit"); });
  showSystemPopup("Second");
  tap("SystemPopup/yesBtn");
  EXPECT_EQ(textOf("SystemPopup/messageText"), "Second");
  hide(Type::SystemPopup);
  stepFrames();
  EXPECT_THAT(taken(), ElementsAre("quit"));
  tap("alert/confirmBtn");
  EXPECT_THAT(activeTypes(), ElementsAre());
}

std::vector<std::string> shownToasts() {
  return mapped(ui::Display::visibleWidgets(layerNode(Layer::Toast)), &ui::Display::WidgetInfo::text);
}

TEST_F(Screens, ToastsTakeTurnsAndLeave) {
  const auto shown = shownToasts;
  for (const char* text : {"a", "a", "b", "c", "d"}) playToast(text);
  EXPECT_THAT(shown(), ElementsAre("a", "b", "c"));
  stepSeconds(3);
  EXPECT_THAT(shown(), ElementsAre("d"));
  stepSeconds(3);
  EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(Screens, EachDoneMissionHasAToastOfItsOwn) {
  using ToastType = SlotToastMessage::ToastType;
  for (const auto type : {ToastType::Mission, ToastType::Mission, ToastType::Achievement, ToastType::Base}) {
    playToast("Win a battle", type);
  }
  stepSeconds(3);
  EXPECT_THAT(shownToasts(), ElementsAre("Win a battle"));
}

// A story takes the interface out of sight while it plays, and a curtain or a system popup covers it over the screens:
// a toast that either hides would never be seen. Each comes on show in sight, and is told of as it first does.
TEST_F(Screens, AToastThatTheInterfaceHidesPlaysWholeOnceItIsBack) {
  const auto cover = layerNode(Layer::Loading).instantiate("testing/SightScenery");
  cover.setActive(false);
  for (const bool isCovered : {false, true}) {
    SCOPED_TRACE(isCovered);
    std::vector<std::string> told;
    const int listener =
        onToastShown().add([&](const ui::Node& toast) { told.push_back(ui::Text(toast.child("messageText")).get()); });
    const auto hide = [&](bool isHidden) { isCovered ? cover.setActive(isHidden) : setAllUIActive(!isHidden); };
    playToast("Shown before");
    stepSeconds(1);
    hide(true);
    playToast("Come meanwhile");
    stepSeconds(10);
    EXPECT_THAT(told, ElementsAre("Shown before"));
    hide(false);
    stepFrames(2);
    EXPECT_THAT(shownToasts(), ElementsAre("Shown before", "Come meanwhile"));
    EXPECT_THAT(told, ElementsAre("Shown before", "Come meanwhile"));
    stepSeconds(1.5);
    EXPECT_THAT(shownToasts(), ElementsAre("Shown before", "Come meanwhile")) << "from the start";
    stepSeconds(3);
    EXPECT_THAT(shownToasts(), ElementsAre());
    onToastShown().remove(listener);
  }
  cover.object().destroy();
}

TEST(Scenes, ASceneReplacesTheOneOnItsLevel) {
  using SceneManager::Type;
  for (const Type type : {Type::guild_lobby, Type::starry_coast}) SceneManager::Registration(type, {});
  SceneManager::load(Type::guild_lobby);
  SceneManager::load(Type::starry_coast);
  ASSERT_TRUE(stepUntil([] { return !SceneManager::onAction(); }));
  EXPECT_FALSE(SceneManager::find(Type::guild_lobby));
  EXPECT_TRUE(SceneManager::find(Type::starry_coast));
}

TEST(Scenes, RequestsLeftWaitingWhenTheRoutinesStoppedAreServedByTheNextOne) {
  using SceneManager::Type;
  SceneManager::Registration(Type::starry_coast, {});
  SceneManager::load(Type::starry_coast);
  engine::stopFreeRoutines();  // as between two games in one program
  SceneManager::unload(Type::starry_coast);
  SceneManager::load(Type::starry_coast);
  ASSERT_TRUE(stepUntil([] { return !SceneManager::onAction(); }));
  EXPECT_TRUE(SceneManager::find(Type::starry_coast));
}

TEST(Sound, ScreensAndSettingsMuteTheirChannels) {
  using enum SoundManager::SoundType;
  using namespace SoundManager;
  SoundManager::init();
  SetUIState(true);
  SetUIState(true);
  SetUIState(false);
  EXPECT_TRUE(source(Battle).isMuted());
  EXPECT_FALSE(source(GachaEffect).isMuted());
  SetMute(BGM, true, true);
  SetMute(Effect, true, false);
  SoundManager::init();
  EXPECT_TRUE(source(BGM).isMuted());
  EXPECT_FALSE(source(Battle).isMuted());
}

}  // namespace
