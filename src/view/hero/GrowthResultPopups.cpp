#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/PanelHeroInfoAwaken.h"
#include "view/hero/PanelHeroInfoPromote.h"

namespace {

/// Celebrates a step of a hero's growth. The stars that it had light up one by one, and then the new one lands.
class GrowthResultPopup : public UIBase {
 public:
  GrowthResultPopup(ui::Node root, MM::Key closeKey) : UIBase(std::move(root)), _closeKey(closeKey) {}

  void onCreate() override {
    UIBase::onCreate();
    _sequentialPlay->onFinish.add(this, [this] {
      _newStar.setActive(true);
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_popup");
    });
  }

  void onBack() override {
    UIBase::onBack();
    MM::pub(_closeKey);
  }

 protected:
  enum class StarKind { Grade, Awaken, Awaken2 };

  void BuildHero(const Hero& hero, const CombatUnitInfo& unit, std::vector<std::string> animations) {
    HeroManager::setHeroSkeletonGraphic(_heroSD, hero.hero_id, {std::move(animations)});
    _heroNameText.set(HeroDataSet::GetName(hero.hero_id));
    _stats->Build(unit);
  }

  void PlayStars(StarKind kind, int count) {
    _starKind.active(kind);
    _newStar.setActive(false);
    _sequentialPlay->play(count - 1, "effect_reward_slot");
  }

  ui::Nested<AbilityCard> _ability = child("ability");

 private:
  MM::Key _closeKey;
  ui::FigureView _heroSD = child("heroSD");
  ui::Text _heroNameText = child("heroNameText");
  ui::Nested<StatPreview> _stats = child("stats");
  UITypeSetting _starKind = child("stars");
  ui::Nested<UISequentialPlay> _sequentialPlay = child("oldStars");
  ui::Node _newStar = child("newStar");
};

class PopupHeroInfoPromoteResult final : public GrowthResultPopup, public PopupHeroInfoPromoteResultScreen {
 public:
  explicit PopupHeroInfoPromoteResult(ui::Node root) : GrowthResultPopup(std::move(root), MM::Key::HeroPromoteResult) {}

  void onActivate(const Param& param) override {
    const auto hero = HeroDataSet::getHero(param.get<int>("heroId"));
    BuildHero(*hero, *param.get<Ref<CombatUnitInfo>>("unitInfo"), {"promote", HeroManager::IDLE_ARMED_ANIM});
    _ability->BuildGradeEffect(hero->heroModel()->GetGradeEffectModel(hero->grade), hero->grade);
    PlayStars(StarKind::Grade, hero->grade);
  }
};

class PopupHeroInfoAwakenResult final : public GrowthResultPopup, public PopupHeroInfoAwakenResultScreen {
 public:
  explicit PopupHeroInfoAwakenResult(ui::Node root) : GrowthResultPopup(std::move(root), MM::Key::HeroAwakenResult) {}

  void onActivate(const Param& param) override {
    constexpr int StarsPerTier = 5;
    const auto hero = HeroDataSet::getHero(param.get<int>("heroId"));
    const auto model = hero->heroModel();
    const int awake = hero->awake;
    BuildHero(*hero, *StatPreview::bareUnit(*model, HeroDataSet::maxGrade(), awake), {HeroManager::IDLE_ANIM});
    _ability->BuildCarryingEffect(CarryingEffectDataSet::GetModel(model->awaken_effect_1), awake);
    _skillObj->setActive(awake == 1);
    if (awake == 1) _skillObj->BuildSkill(model->combat_skill_id, true);
    awake > StarsPerTier ? PlayStars(StarKind::Awaken2, awake - StarsPerTier) : PlayStars(StarKind::Awaken, awake);
  }

 private:
  ui::Nested<AbilityCard> _skillObj = child("skillObj");
};

Param samplePromotion() {
  const auto hero = HeroSamples::hero();
  return PopupHeroInfoPromoteResult::MakeParam(hero->hero_id,
                                               StatPreview::bareUnit(*hero->heroModel(), hero->grade, 0));
}

const bool registered[] = {
    UIMeta::popup<PopupHeroInfoPromoteResult>(UI::Type::HeroInfoPromoteResult, "hero/PopupPromoteResult")
        .sample(samplePromotion)
        .add(),
    UIMeta::popup<PopupHeroInfoAwakenResult>(UI::Type::HeroInfoAwakenResult, "hero/PopupAwakenResult")
        .sample([] { return PopupHeroInfoAwakenResult::MakeParam(HeroSamples::heroId()); })
        .add(),
};

}  // namespace
