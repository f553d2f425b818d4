/*
 * Presents the result of a captain awakening from the player data as it stands when the popup
 * opens, so the new awakening must already be stored by then. Activation loads the figure, builds
 * the effect and stat cards, and starts the old stars playing; the finish handler registered at
 * creation then reveals the new star with a sound. Closing publishes a message for whoever waits
 * for the celebration to end.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "engine/ui/FigureView.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Captain.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/StatPreview.h"

namespace {

/// Celebrates an awakening of the captain. The first one also brings the awakened skill and the choice of a job.
class PopupCaptainInfoAwakenResult final : public UIBase, public PopupCaptainInfoAwakenResultScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Registered once at creation, because the sequence is played on each activation and adding
    // the handler there would stack up another copy every time.
    _gradeSequentialPlay->onFinish.add(this, [this] {
      _newStar.setActive(true);
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_popup");
    });
  }

  void onActivate(const Param& param) override {
    const int presetId = param.get<int>("presetId");
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    const auto preset = CaptainDataSet::GetPlayerPreset(presetId);
    const auto data = makeRef<CaptainCombatData>(captain, preset, CaptainDataSet::GetPlayerTraitList(presetId));
    // The figure stays hidden until the load callback turns it on, so a half-loaded or earlier
    // figure is not seen.
    _captainSD.setActive(false);
    SDManager::loadCaptainAssetUI(_captainSD, captain->captainView, SDManager::ANIM_EMPTY,
                                  {this, [this] { _captainSD.setActive(true); }});
    _ability->BuildCarryingEffect(CarryingEffectDataSet::GetModel(preset->GetCaptainModel()->awaken_effect_1),
                                  captain->awake);
    _stats->Build(*CombatUnitInfo::ofCaptainPreview(data, 1, captain->grade, captain->awake, UnitType::player_captain));
    // The count already includes the awakening being celebrated, so the first one is 1 and not 0.
    const bool isFirst = captain->awake == 1;
    _unlockContentsText.setActive(isFirst);
    _skillObj.setActive(isFirst);
    if (isFirst) {
      const auto skill = preset->GetCombatSkillModel(true);
      if (skill) _skill->BuildSkill(skill->id, true);
    }
    // Hidden before the sequence starts, since the finish handler is what shows it; hiding it
    // afterwards could undo that.
    _newStar.setActive(false);
    // The stars played are those held before this awakening: awake 3 plays 2 and awake 1 plays 0.
    // The max keeps an awake of 0 from asking for -1.
    _gradeSequentialPlay->play(std::max(0, captain->awake - 1), "effect_reward_slot");
  }

  void onBack() override {
    UIBase::onBack();
    MM::pub(MM::Key::CaptainAwakenResult);
  }

 private:
  ui::FigureView _captainSD = child("captainSD");
  ui::Nested<UISequentialPlay> _gradeSequentialPlay = child("oldStars");
  ui::Node _newStar = child("newStar");
  ui::Nested<AbilityCard> _ability = child("ability");
  ui::Nested<StatPreview> _stats = child("stats");
  ui::Node _skillObj = child("skillObj");
  // Bound to the same child as _skillObj: that field switches the node on and off, and this one
  // fills the card on it.
  ui::Nested<AbilityCard> _skill = child("skillObj");
  ui::Text _unlockContentsText = child("unlockContentsText");
};

const auto registered = UIMeta::popup<PopupCaptainInfoAwakenResult>(UI::Type::CaptainInfoAwakenResult,
                                                                    "captain/PopupCaptainInfoAwakenResult")
                            .sample([] {
                              // As the reply of a first awakening leaves the captain.
                              auto awakened = makeRef<PlayerCaptain>(*PlayerDataSet::GetPlayerCaptain());
                              // Works on a copy of the captain, raising 0 to 1 and leaving a
                              // higher count such as 3 alone.
                              awakened->awake = std::max(awakened->awake, 1);
                              // The popup reads the captain from PlayerDataSet and receives just a
                              // preset id, so the copy must be stored there to be shown.
                              PlayerDataSet::setPlayerCaptain(awakened);
                              return PopupCaptainInfoAwakenResult::MakeParam(1);
                            })
                            .add();

}  // namespace
