/*
 * Runs one popup class for four results: the promotion or awakening of a knight or of the captain.
 * `onActivate` looks at the popup's own `type`, makes a `GrownKnight` or a `GrownCaptain`, and
 * fills figure, stats and ability through the `Grown` interface. `PlayStars` then lights the old
 * stars, and the end of that sequence reveals the new one. `onBack` publishes a key that tells
 * listeners which result was closed. Nodes that a layout may lack are optional and are tested
 * before use.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data/hero/Growth.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Captain.h"
#include "game/screens/Rewards.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/PanelHeroInfoAwaken.h"
#include "view/hero/PanelHeroInfoPromote.h"

namespace {

/// A knight or the captain as a step of growth has left it: what its result popup shows.
class Grown {
 public:
  virtual ~Grown() = default;
  /// `shown` runs once a figure that waits for its asset shows.
  virtual void ShowFigure(const ui::FigureView& figure, bool isPromotion, Callback<> shown) const = 0;
  virtual std::string name() const = 0;
  /// As the page shows them from now on.
  virtual StatMap figures() const = 0;
  virtual int grade() const = 0;
  virtual int awake() const = 0;
  virtual void BuildGradeEffect(AbilityCard& card) const = 0;
  virtual Ref<CarryingEffectModel> awakenEffect() const = 0;
  /// The skill that the first awakening wakes, or 0.
  virtual int awakenedSkillId() const = 0;
};

// Reads everything from the player's hero. `_hero` is dereferenced without a check, so the id must
// be one that `getHero` finds.
class GrownKnight final : public Grown {
 public:
  explicit GrownKnight(int heroId) : _hero(HeroDataSet::getHero(heroId)) {}

  // Ignores the callback, because the figure is never hidden here. A promotion lists two
  // animations, "promote" and then the armed idle; an awakening has the plain idle alone.
  void ShowFigure(const ui::FigureView& figure, bool isPromotion, Callback<>) const override {
    const std::vector<std::string> animations = isPromotion
                                                    ? std::vector<std::string>{"promote", HeroManager::IDLE_ARMED_ANIM}
                                                    : std::vector<std::string>{HeroManager::IDLE_ANIM};
    HeroManager::setHeroSkeletonGraphic(figure, _hero->hero_id, {animations});
  }
  std::string name() const override { return HeroDataSet::GetName(_hero->hero_id); }
  StatMap figures() const override { return Growth::ofKnight(*_hero); }
  int grade() const override { return _hero->grade; }
  int awake() const override { return _hero->awake; }
  void BuildGradeEffect(AbilityCard& card) const override {
    // The model may have no effect at this grade; the card turns a null into its own note.
    card.BuildGradeEffect(_hero->heroModel()->GetGradeEffectModel(_hero->grade), _hero->grade);
  }
  Ref<CarryingEffectModel> awakenEffect() const override {
    return CarryingEffectDataSet::GetModel(_hero->heroModel()->awaken_effect_1);
  }
  int awakenedSkillId() const override { return _hero->heroModel()->combat_skill_id; }

 private:
  Ref<Hero> _hero;
};

// Joins the captain with one preset and its traits. Grade and awakening belong to the captain,
// while the awakening effect and the skill come from the preset, so another preset can change the
// ability shown but not the stars.
class GrownCaptain final : public Grown {
 public:
  explicit GrownCaptain(int presetId)
      : _data(makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), CaptainDataSet::GetPlayerPreset(presetId),
                                         CaptainDataSet::GetPlayerTraitList(presetId))) {}

  void ShowFigure(const ui::FigureView& figure, bool isPromotion, Callback<> shown) const override {
    // A promotion shows the figure directly and drops `shown`. An awakening hides it first and
    // leaves it to `shown` to bring it back, so the callback passed in must activate the figure or
    // it stays hidden.
    if (isPromotion) return SDManager::loadCaptainAssetUI(figure, captain().captainView, SDManager::ANIM_IDLE);
    figure.setActive(false);
    SDManager::loadCaptainAssetUI(figure, captain().captainView, SDManager::ANIM_EMPTY, std::move(shown));
  }
  // The captain has no name to show here; an empty text is written if the layout has the node.
  std::string name() const override { return {}; }
  StatMap figures() const override { return Growth::ofCaptain(*_data); }
  int grade() const override { return captain().grade; }
  int awake() const override { return captain().awake; }
  void BuildGradeEffect(AbilityCard& card) const override { card.BuildCaptainGradeEffect(captain().grade); }
  Ref<CarryingEffectModel> awakenEffect() const override {
    return CarryingEffectDataSet::GetModel(_data->PlayerPreset->GetCaptainModel()->awaken_effect_1);
  }
  int awakenedSkillId() const override {
    const auto skill = _data->PlayerPreset->GetCombatSkillModel(true);
    // 0 stands for a preset without such a skill, and `BuildAwakening` then skips filling the
    // skill card.
    return skill ? skill->id : 0;
  }

 private:
  const PlayerCaptain& captain() const { return *_data->playerCaptain; }

  Ref<CaptainCombatData> _data;
};

/// Celebrates a promotion or an awakening of a knight or the captain. The stars that it had light up one by one, and
/// then the new one lands: at once, or at the moments that the layout's opening animation marks. The first awakening
/// also shows the skill that it wakes.
class GrowthResultPopup final : public UIBase,
                                public PopupHeroInfoPromoteResultScreen,
                                public PopupHeroInfoAwakenResultScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The new star appears only here, after the old ones have finished, so each path that plays
    // the stars ends the same way.
    _sequentialPlay->onFinish.add(this, [this] {
      _newStar.setActive(true);
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_popup");
    });
    // Without an opening animation there are no marks to wait for, and `onActivate` starts the
    // stars itself.
    if (!_openingAnim) return;
    // Either mark starts the same method, which tells grades from awakenings by `_isPromotion`.
    for (const auto* mark : {"PlayGradeGridSequential", "PlayAwakenGridSequential"})
      _openingAnim.on(mark, this, &GrowthResultPopup::PlayStars);
    _openingAnim.on("PlaySoundEffect", this,
                    [] { SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_gacha_reveal"); });
  }

  void onActivate(const Param& param) override {
    // Two independent questions are answered from `type`: whose result it is, and which step. A
    // captain's awakening is what remains when both are false.
    const bool isKnight = type == UI::Type::HeroInfoPromoteResult || type == UI::Type::HeroInfoAwakenResult;
    _isPromotion = type == UI::Type::HeroInfoPromoteResult || type == UI::Type::CaptainPromoteResult;
    // The cast gives both branches one type, since references to two different classes have none
    // in common. The parameter key differs as well: "heroId" for a knight, "presetId" for the
    // captain.
    _grown = isKnight ? Ref<const Grown>(makeRef<GrownKnight>(param.get<int>("heroId")))
                      : makeRef<GrownCaptain>(param.get<int>("presetId"));
    _grown->ShowFigure(_figure, _isPromotion, {this, [this] { _figure.setActive(true); }});
    if (_nameText) _nameText.set(_grown->name());
    _stats->Build(_grown->figures());
    _isPromotion ? _grown->BuildGradeEffect(*_ability) : BuildAwakening();
    // Must come before `PlayStars`: hiding the star afterwards could undo what the end of the
    // sequence has just shown.
    _newStar.setActive(false);
    if (!_openingAnim) PlayStars();
  }

  void onBack() override {
    UIBase::onBack();
    // Only the captain's promotion looks for newly opened contents, and their popup is requested
    // before the close key goes out.
    if (type == UI::Type::CaptainPromoteResult) {
      if (const auto opened = ContentsDataSet::GetNewSpecialContentsOpenList(); !opened.empty())
        UIManager::show(UI::Type::ContentsOpen, PopupContentsOpenScreen::MakeParam(opened));
    }
    MM::pub(closeKey());
  }

 private:
  enum class StarKind { Grade, Awaken, Awaken2 };
  // Awakening stars are drawn in rows of five; the second row reuses the same places in another
  // look.
  static constexpr int StarsPerTier = 5;

  MM::Key closeKey() const {
    switch (type) {
      case UI::Type::HeroInfoPromoteResult:
        return MM::Key::HeroPromoteResult;
      case UI::Type::HeroInfoAwakenResult:
        return MM::Key::HeroAwakenResult;
      case UI::Type::CaptainPromoteResult:
        return MM::Key::CaptainPromoteResult;
      default:
        // Covers the captain's awakening, the one registered type without a case. A further type
        // would land here too, so give it a case of its own.
        return MM::Key::CaptainAwakenResult;
    }
  }

  void BuildAwakening() {
    const int awake = _grown->awake();
    _ability->BuildCarryingEffect(_grown->awakenEffect(), awake);
    // Awakening 1 alone shows the unlock text and the skill. Later ones have to hide them
    // explicitly, as the same popup may have shown them before.
    const bool isFirst = awake == 1;
    if (_unlockContentsText) _unlockContentsText.setActive(isFirst);
    if (!_skill) return;
    _skill->root().setActive(isFirst);
    if (isFirst && _grown->awakenedSkillId() != 0) _skill->BuildSkill(_grown->awakenedSkillId(), true);
  }

  /// Lights the stars that it had, one after another.
  void PlayStars() {
    int count = _isPromotion ? _grown->grade() : _grown->awake();
    StarKind kind = _isPromotion ? StarKind::Grade : StarKind::Awaken;
    // Awakening 5 stays in the first look with 5 stars, 4 of them old. Awakening 7 switches to the
    // second and counts 2, so 1 old star lights up before the new one.
    if (!_isPromotion && count > StarsPerTier) {
      kind = StarKind::Awaken2;
      count -= StarsPerTier;
    }
    if (_starKind) _starKind.active(kind);
    // The star just gained is left out, since `_newStar` stands for it. The `max` keeps a count of
    // 0 from becoming -1.
    _sequentialPlay->play(std::max(0, count - 1), "effect_reward_slot");
  }

  ui::FigureView _figure = child("figure");
  ui::Text _nameText = optionalChild("heroNameText");
  ui::Nested<StatPreview> _stats = child("stats");
  ui::Nested<AbilityCard> _ability = child("ability");
  ui::Nested<AbilityCard> _skill = optionalChild("skillObj");
  ui::Text _unlockContentsText = optionalChild("unlockContentsText");
  UITypeSetting _starKind = optionalChild("stars");
  ui::Nested<UISequentialPlay> _sequentialPlay = child("oldStars");
  ui::Node _newStar = child("newStar");
  ui::Clip _openingAnim = optionalChild("openingAnim");
  Ref<const Grown> _grown;
  bool _isPromotion = false;
};

/// As the reply of a first awakening leaves the captain.
Param sampleCaptainAwakening() {
  // Works on a copy, so the captain object held so far is not altered, and puts the copy in its
  // place because the popup reads the captain from `PlayerDataSet`. An awakening of 0 becomes 1,
  // while 3 stays 3.
  auto awakened = makeRef<PlayerCaptain>(*PlayerDataSet::GetPlayerCaptain());
  awakened->awake = std::max(awakened->awake, 1);
  PlayerDataSet::setPlayerCaptain(awakened);
  return PopupCaptainInfoAwakenResultScreen::MakeParam(1);
}

// One class serves four types, each with its own layout. Both the key here and the tests on `type`
// in the popup must agree on these four.
const bool registered[] = {
    UIMeta::popup<GrowthResultPopup>(UI::Type::HeroInfoPromoteResult, "hero/PopupPromoteResult")
        .sample([] { return PopupHeroInfoPromoteResultScreen::MakeParam(HeroSamples::heroId()); })
        .add(),
    UIMeta::popup<GrowthResultPopup>(UI::Type::HeroInfoAwakenResult, "hero/PopupAwakenResult")
        .sample([] { return PopupHeroInfoAwakenResultScreen::MakeParam(HeroSamples::heroId()); })
        .add(),
    UIMeta::popup<GrowthResultPopup>(UI::Type::CaptainPromoteResult, "captain/PopupCaptainInfoPromoteResult")
        .sample([] { return PopupCaptainInfoPromoteResultScreen::MakeParam(1); })
        .add(),
    UIMeta::popup<GrowthResultPopup>(UI::Type::CaptainInfoAwakenResult, "captain/PopupCaptainInfoAwakenResult")
        .sample(sampleCaptainAwakening)
        .add(),
};

}  // namespace
