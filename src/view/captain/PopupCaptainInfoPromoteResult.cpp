#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "engine/ui/FigureView.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Captain.h"
#include "game/screens/Rewards.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/StatPreview.h"

namespace {

/// Celebrates a promotion of the captain: the stars that he had light up one by one, and then the new one lands.
class PopupCaptainInfoPromoteResult final : public UIBase, public PopupCaptainInfoPromoteResultScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _gradeSequentialPlay->onFinish.add(this, [this] {
      _newStar.setActive(true);
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_popup");
    });
    // The opening animation of the layout calls these at its moments.
    _openingAnim.on("PlayGradeGridSequential", this, [this] { PlayGradeGridSequential("effect_reward_slot"); });
    _openingAnim.on("PlaySoundEffect", this, [] { PlaySoundEffect("effect_gacha_reveal"); });
  }

  void onActivate(const Param& param) override {
    _unitInfo = param.get<Ref<CombatUnitInfo>>("unitInfo");
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    SDManager::loadCaptainAssetUI(_captainSD, captain->captainView, SDManager::ANIM_IDLE);
    _stats->Build(*_unitInfo);
    _ability->BuildCaptainGradeEffect(captain->grade);
    _newStar.setActive(false);
  }

  void onBack() override {
    UIBase::onBack();
    if (const auto opened = ContentsDataSet::GetNewSpecialContentsOpenList(); !opened.empty())
      UIManager::show(UI::Type::ContentsOpen, PopupContentsOpenScreen::MakeParam(opened));
    MM::pub(MM::Key::CaptainPromoteResult);
  }

 private:
  /// Lights the stars that the captain had, one after another, each with `clip`.
  void PlayGradeGridSequential(const std::string& clip) {
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    _gradeSequentialPlay->play(captain->grade - 1, clip);
  }

  static void PlaySoundEffect(const std::string& clip) {
    SoundManager::playRealSound(SoundManager::SoundType::Effect, clip);
  }

  ui::Clip _openingAnim = child("openingAnim");
  ui::FigureView _captainSD = child("captainSD");
  ui::Nested<UISequentialPlay> _gradeSequentialPlay = child("oldStars");
  ui::Node _newStar = child("newStar");
  ui::Nested<AbilityCard> _ability = child("ability");
  ui::Nested<StatPreview> _stats = child("stats");
  Ref<CombatUnitInfo> _unitInfo;
};

Param sample() {
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const auto data =
      makeRef<CaptainCombatData>(captain, CaptainDataSet::GetPlayerPreset(1), CaptainDataSet::GetPlayerTraitList(1));
  return PopupCaptainInfoPromoteResult::MakeParam(
      CombatUnitInfo::ofCaptainPreview(data, 1, captain->grade, 1, UnitType::player_captain));
}

const auto registered = UIMeta::popup<PopupCaptainInfoPromoteResult>(UI::Type::CaptainPromoteResult,
                                                                     "captain/PopupCaptainInfoPromoteResult")
                            .sample(sample)
                            .add();

}  // namespace
