/*
 * Declares three sample popups for developers and registers them through the constants at the end.
 * The summon popup is the one with data: `sampleSummon` makes the heroes, `makeParam` packs them,
 * and `onActivate` unpacks them. The shop and cutscene popups take no parameters of their own and
 * just wire up buttons.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/hero/HeroView.h"
#include "view/dev/DevControls.h"

namespace {

class TestHeroViewSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void Build(const HeroView& heroView) {
    heroText.set(fmt::format("id : {} - {}", heroView.hero_id, heroView.grade));
    stoneText.set(heroView.is_new ? "new!" : std::to_string(heroView.stone));
  }

 private:
  ui::Text heroText = child("heroText");
  ui::Text stoneText = child("stoneText");
};

/// Tries out the layouts of a summon's result.
class UITestHeroViewPopup final : public UIBase {
 public:
  using UIBase::UIBase;

  /// The view type 0 shows one hero; 1 shows ten and a bonus.
  static Param makeParam(int viewType, RefList<HeroView> heroViewList, Callback<> callbackClose) {
    // `onActivate` reads these same keys. A misspelt one would not fail but fall back to its
    // default, such as an empty list of heroes.
    return {{"hero_view", heroViewList}, {"type", viewType}, {"close_callback", callbackClose}};
  }

  void onCreate() override {
    UIBase::onCreate();
    ui::Button(child("YesButton")).onClick(this, &UITestHeroViewPopup::onBack);
  }

  void onActivate(const Param& param) override {
    closeCallback = param.get<Callback<>>("close_callback", {});
    const bool showsEleven = param.get("type", 0) == 1;
    heroOneObj.setActive(!showsEleven);
    hero11Obj.setActive(showsEleven);
    const auto heroViewList = param.get<RefList<HeroView>>("hero_view", {});
    const auto places = (showsEleven ? hero11Obj : heroOneObj).children();
    // Places without a hero are hidden, and heroes beyond the last place are not shown. The
    // activity check below thus also keeps the index within the list.
    for (int i = 0; i < countOf(places); ++i) {
      places[i].setActive(i < countOf(heroViewList));
      if (places[i].isActive()) places[i].view<TestHeroViewSlot>().Build(*heroViewList[i]);
    }
  }

  // The "YesButton" leads here as well as the back action, so the callback runs either way, after
  // the base class has done its part.
  void onBack() override {
    UIBase::onBack();
    closeCallback();
  }

 private:
  ui::Node heroOneObj = child("HeroOne");
  ui::Node hero11Obj = child("Hero11");
  Callback<> closeCallback;
};

// Makes ids 1001 to 1011 with grades running 1, 2, 3 and round again. Index 4 gives hero 1005 of
// grade 2, marked new, and index 5 gives hero 1006 of grade 3, which shows its 10 stones instead.
Param sampleSummon() {
  RefList<HeroView> heroes;
  for (int i = 0; i < 11; ++i) {
    const auto& hero = heroes.emplace_back(makeRef<HeroView>());
    hero->hero_id = 1001 + i;
    hero->grade = 1 + i % 3;
    hero->is_new = i % 2 == 0;
    hero->stone = 10;
  }
  return UITestHeroViewPopup::makeParam(1, heroes, {});
}

class UITestShop final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    ui::Button(child("ExitButton")).onClick(this, [this] {
      UIManager::hide(type);
      MM::pub(MM::Key::UnloadShop);
    });
  }
};

/// Tries out a list of buttons, which lead nowhere.
class UITestCutscene final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    const DevControls buttons = child("buttons");
    for (const int id : {10001, 10002, 10003}) buttons.action(fmt::format("Cutscene{}", id), {});
  }
};

const auto heroView =
    UIMeta::popup<UITestHeroViewPopup>(UI::Type::test_hero_view, "dev/TestHeroView").sample(sampleSummon).add();
const auto shop = UIMeta::popup<UITestShop>(UI::Type::test_shop, "dev/TestShop").add();
const auto cutscene = UIMeta::popup<UITestCutscene>(UI::Type::TestCutscene, "dev/TestCutscene").add();

}  // namespace
