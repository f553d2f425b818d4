#include "control/ui/UIMeta.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data_set/EngineDataSet.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace {

/// The engine's doubled mana: how long a boost lasts, how many are free and how many an advert gives. Nothing in the
/// game opens it yet; it shows the engine's rules for the boost.
class PopupEngineManaTwice final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _okBtn.onClick(this, &PopupEngineManaTwice::onBack);
  }

  void onActivate(const Param& param) override {
    UIBase::onActivate(param);
    const auto rules = EngineDataSet::ConstModel();
    const int multiple = rules ? rules->mana_twice_multiple : 0;
    const int free = rules ? rules->mana_twice_free_count : 0;
    _offObj.setActive(multiple < 2);
    _freeObj.setActive(free > 0);
    _timeText.set(
        TimeControl::GetTotalSecondsTimeStr(TimeControl::TimeStrType::HH_mm_ss, rules ? rules->mana_twice_time : 0));
    _multipleText.set(Locale::getValue("ENGINE.MANA_TWICE_MULTIPLE", multiple));
    _freeCountText.set(Locale::getValue("ENGINE.MANA_TWICE_FREE", free));
    _advCountText.set(Locale::getValue("ENGINE.MANA_TWICE_ADV", rules ? rules->mana_twice_count : 0));
  }

 private:
  ui::Text _timeText = child("timeText");
  ui::Text _multipleText = child("multipleText");
  ui::Node _offObj = child("offObj");
  ui::Node _freeObj = child("freeObj");
  ui::Text _freeCountText = child("freeCountText");
  ui::Text _advCountText = child("advCountText");
  ui::Button _okBtn = child("okBtn");
};

const auto registered =
    UIMeta::popup<PopupEngineManaTwice>(UI::Type::EngineManaTwice, "engine/PopupEngineManaTwice").add();

}  // namespace
