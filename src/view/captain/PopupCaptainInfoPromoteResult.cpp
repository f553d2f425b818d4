/*
 * Presents the result of a captain promotion, with the stats taken from the unit passed in and the
 * figure, grade effect and star count from the current player data. The promoted captain must
 * therefore be stored before the popup opens. Activation starts the old stars playing, and the
 * finish handler reveals the new one. Closing may open a popup for newly opened contents and then
 * publishes that the celebration is over.
 */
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
    // Added once at creation and reused by every play; adding it on activation would make the
    // sound and the star run several times.
    _gradeSequentialPlay->onFinish.add(this, [this] {
      _newStar.setActive(true);
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_popup");
    });
  }

  void onActivate(const Param& param) override {
    _unitInfo = param.get<Ref<CombatUnitInfo>>("unitInfo");
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    SDManager::loadCaptainAssetUI(_captainSD, captain->captainView, SDManager::ANIM_IDLE);
    _stats->Build(*_unitInfo);
    _ability->BuildCaptainGradeEffect(captain->grade);
    // Must be off before the sequence starts, because its finish handler turns it on.
    _newStar.setActive(false);
    // The captain's grade already includes the promotion, so a grade of 4 plays 3 old stars and
    // leaves the fourth to the new one.
    _gradeSequentialPlay->play(captain->grade - 1, "effect_reward_slot");
  }

  void onBack() override {
    UIBase::onBack();
    // Checked after the popup itself has closed, and shown just when the list has entries. The
    // message below is published in either case.
    if (const auto opened = ContentsDataSet::GetNewSpecialContentsOpenList(); !opened.empty())
      UIManager::show(UI::Type::ContentsOpen, PopupContentsOpenScreen::MakeParam(opened));
    MM::pub(MM::Key::CaptainPromoteResult);
  }

 private:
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
  // The stats come from the parameter and not from the player data, so the sample has to build a
  // unit itself.
  return PopupCaptainInfoPromoteResult::MakeParam(
      CombatUnitInfo::ofCaptainPreview(data, 1, captain->grade, 1, UnitType::player_captain));
}

const auto registered = UIMeta::popup<PopupCaptainInfoPromoteResult>(UI::Type::CaptainPromoteResult,
                                                                     "captain/PopupCaptainInfoPromoteResult")
                            .sample(sample)
                            .add();

}  // namespace
