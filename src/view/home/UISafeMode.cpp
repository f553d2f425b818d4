/*
 * Covers the game with a plain view of battery, time and stage while the battery saver is on.
 * GameSafeModeLogic owns the state: its change event shows or hides this view, and the close
 * button only asks it to switch off.
 */
#include "base/Random.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "engine/ui/View.h"
#include "game/combat/flow/CombatMain.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/scene/UIMain.h"
#include "util/Log.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

/// All that is drawn while the battery saver is on.
class UISafeMode final : public ui::View {
 public:
  using View::View;

  void OnCreate() {
    _closeBtn.onClick(this, &UISafeMode::OnClickCloseBtn);
    GameSafeModeLogic::onActiveChanged().add(this,
                                             [this](bool isActive) { isActive ? OnActivate() : setActive(false); });
  }

 private:
  static constexpr double DoubleTapTime = 1;

  void OnActivate() {
    // One character is drawn at random for each showing, and the others are hidden.
    const ui::Node shown = Random::shared().pick(_characterObjList);
    for (const auto& character : _characterObjList) character.setActive(character == shown);
    setActive(true);
    startRoutine(refresh());
  }

  engine::Routine refresh() {
    for (;;) {
      const float battery = engine::Application::batteryLevel();
      _batterySlider.set(battery);
      // The level is a fraction, so 0.5 is written as 50 percent.
      _batterySlider.setText(ZUtil::commaNotation(battery * 100, 2) + "%");
      _timeText.set(TimeControl::ConvertDateTimeToStr(TimeControl::TimeStrType::HH_mm, DateTime::now()));
      _stageText.set(ZUtil::commaNotation(CombatMain::m_curStageIdx()));
      co_await engine::seconds(1);
    }
  }

  void OnClickCloseBtn() {
    // Closing takes two taps less than a second apart. Taps at 10.0 and 10.6 close it; with taps
    // at 10.0 and 11.0 the second counts as a new first one.
    if (engine::Clock::time() - lastTouchTime >= DoubleTapTime) {
      lastTouchTime = engine::Clock::time();
      return;
    }
    GameSafeModeLogic::SetActiveSafeMode(false);
    Log::i("UISafeMode Close");
  }

  ui::Slider _batterySlider = child("batterySlider");
  ui::Text _timeText = child("timeText");
  ui::Text _stageText = child("stageText");
  ui::Button _closeBtn = child("closeBtn");
  std::vector<ui::Node> _characterObjList = childrenOf("characters");
  double lastTouchTime = 0;
};

const UIMain::Attachment attachment([] {
  auto& overlay = UIManager::overlayNode().spawn<UISafeMode>("home/UISafeMode");
  // The event is subscribed to in OnCreate, so without this call the view would never appear.
  overlay.OnCreate();
  return overlay.root();
});

}  // namespace
