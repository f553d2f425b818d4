/*
 * Presents the heroes of one pull in two phases. Activation takes the result from its parameters,
 * fills the cards in advance, and then either goes straight to them or starts `reveal` at the
 * first hero. Next moves the index on, and running past the end leads to the cards, as do the
 * skip-all button and the back key. The animation clip calls back for the voice and the attack at
 * its own marks. Another pull is not made here: the page hides and hands it to the recruit page,
 * which opens the result anew.
 */
#include "control/resource/ResourceManager.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/animation/Skeleton.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroView.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/AdvContentsLogic.h"
#include "game/screens/Event.h"
#include "game/screens/Gacha.h"
#include "util/CSave.h"
#include "view/gacha/GachaCounter.h"
#include "view/gacha/GachaPools.h"
#include "view/reward/SlotResultItemHero.h"
#include "view/widgets/UIFullIllustManager.h"

namespace {

using SlotGachaResultList = SlotResultItemHero;

/// The heroes of a pull: one by one, then all together as cards.
class PageGachaResult final : public GachaCounter, public PageGachaResultScreen {
 public:
  using GachaCounter::GachaCounter;

  void onCreate() override {
    GachaCounter::onCreate();
    _nextBtn.onClick(this, &PageGachaResult::OnClickNextBtn);
    // Finishes only the current hero's animation; the next hero still waits for the Next button.
    _singleSkipBtn.onClick(this, [this] { _gachaAnim.complete(); });
    _totalSkipBtn.onClick(this, &PageGachaResult::showCards);
    _gachaAnim.on("quote", this, &PageGachaResult::PlayQuoteSound);
    _gachaAnim.on("attack", this, &PageGachaResult::ActiveHeroSDAnim);
    _skipToggle.onChange([](bool isOn) {
      CSave::SetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY, isOn);
      // The recruit page has a toggle for the same stored flag and rebuilds it on this message.
      MM::pub(MM::Key::GachaSkipToggleChange);
    });
  }

  void onActivate(const Param& param) override {
    _gachaResultList = param.get<RefList<HeroView>>("gachaResultList");
    _closeCb = param.get<Callback<>>("closeCb");
    _isAdv = param.get<bool>("is_adv");
    _gachaId = param.get<int>("gachaId");

    BuildResource();
    BuildInfo();
    followCash();
    // Cards are filled before either phase begins, so `showCards` only has to switch the phase and
    // can be called at any moment.
    BuildCards();
    _mileageText.set(mileageText(_gachaId));
    // A pull paid for with an ad cannot be repeated from here, so both pull buttons go.
    _oneGachaBtn.setActive(!_isAdv);
    _multiGachaBtn.setActive(!_isAdv);
    // For a single hero this would do the same as skipping to the end and pressing Next.
    _totalSkipBtn.setActive(_gachaResultList.size() > 1);
    // Set without notice; otherwise opening the page would store the flag and publish the change
    // again.
    _skipToggle.setWithoutNotify(CSave::GetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY));
    SoundManager::SetGachaResultState(true);

    // Leaves before the preload, as the full pictures are used only while revealing.
    if (param.get<bool>("is_skip")) return showCards();
    _fullIllustManager.Preload(mapped(_gachaResultList, [](const auto& hero) { return hero->hero_id; }));
    reveal(0);
  }

  void onDeactivate() override {
    GachaCounter::onDeactivate();
    // The page may be left in the middle of a reveal with a picture still up.
    _fullIllustManager.SetAllIllustActive(false);
    SoundManager::SetGachaResultState(false);
    // After an ad pull the stamp popup follows, but only once the player's ad data has been
    // fetched.
    if (_isAdv)
      AdvContentsLogic::getPlayerAdv(
          [] { UIManager::show(UI::Type::EventStamp, PopupEventStampScreen::MakeParam(false)); });
  }

  /// The back key first skips what is still to be revealed, as the Skip button does, and then closes.
  void onBack() override {
    // During the reveal the first press ends on the cards; a second press then closes the page and
    // runs the caller's callback.
    if (_phase.currentId() == static_cast<int>(Phase::Revealing)) return showCards();
    GachaCounter::onBack();
    MissionDataSet::PlayMissionToast();
    _closeCb();
  }

 private:
  enum class Phase { Revealing, Cards };

  // Gives the hero's fixed data. What belongs to this pull, such as `is_new`, has to be read from
  // the result list instead.
  Ref<HeroModel> current() const { return HeroDataSet::getHeroModel(_gachaResultList.at(_currentIdx)->hero_id); }

  void BuildCards() const {
    for (int i = 0; i < countOf(_slotList); ++i) {
      // Slots without a hero are switched off: with ten slots and one hero, only slot 0 stays.
      // This also clears cards of a larger pull shown before.
      const bool isUsed = i < countOf(_gachaResultList);
      _slotList[i]->setActive(isUsed);
      if (isUsed) _slotList[i]->Build(_gachaResultList[i], _gachaResultList[i]->grade);
    }
    root().setProperty("isSolo", _gachaResultList.size() == 1);
  }

  void showCards() { _phase.active(Phase::Cards); }

  /// Past the last hero, the cards follow.
  void reveal(int index) {
    // An empty result is caught here too, at index 0, before `current` could read past the list.
    if (index >= countOf(_gachaResultList)) return showCards();
    _currentIdx = index;
    // The hero is drawn before the phase is switched, so the one before is not seen under the new
    // animation.
    BuildCurrent();
    _phase.active(Phase::Revealing);
    if (isShown()) _gachaAnim.restart();
  }

  void BuildCurrent() {
    const auto hero = current();
    root().setProperty("baseGrade", hero->base_grade);
    _nameText.set(HeroDataSet::GetName(hero->id));
    _descText.set(HeroDataSet::GetHeroComment(hero->id));
    _newObj.setActive(_gachaResultList.at(_currentIdx)->is_new);
    _gradeObj->BuildGrade(hero->base_grade, 0);
    _roleImage.set(CommonEnumUtil::getRoleSprite(hero->role));
    _attributeImage.set(CommonEnumUtil::getAttributeSprite(hero->attribute));
    _gradeFootholdImage.set(
        ResourceManager::getSpriteFromAtlas(AtlasName::GACHA, fmt::format("Img_Gacha_Grade{}", hero->base_grade)));

    // Clears the previous hero's picture first, since a hero of grade 1 shows none and would
    // otherwise keep it.
    _fullIllustManager.SetAllIllustActive(false);
    if (hero->base_grade >= 2) _fullIllustManager.ShowFullIllust(hero->id);
    HeroManager::Showing showing{{HeroManager::IDLE_ANIM}};
    // Put in front of the idle animation: grades 1 and 2 play revive and then idle, while grade 3
    // starts in idle.
    if (hero->base_grade != 3) showing.animList.insert(showing.animList.begin(), "revive");
    HeroManager::setHeroModelSkeletonGraphic(_heroSD, hero->id, showing);
  }

  void OnClickNextBtn() { reveal(_currentIdx + 1); }

  void PlayQuoteSound() const {
    SoundManager::PlayHeroLocaleQuoteSound(SoundManager::SoundType::GachaEffect, SoundManager::QuoteType::QUOTE_RECRUIT,
                                           current()->name);
  }

  void ActiveHeroSDAnim() const {
    HeroManager::playHeroSkeletonGraphicAnim(_heroSD, "attack", false);
    // The attack does not loop, so idle is queued behind it to keep the figure moving.
    _heroSD.skeleton().queue(0, HeroManager::IDLE_ANIM, true);
  }

  void pull(int count, GachaCostType costType) override {
    // Hidden before the new pull starts, because its result is shown on this same page.
    UIManager::hide(this);
    if (auto* page = UIManager::get<PageGachaScreen>(UI::Type::Gacha))
      page->AfterGachaConfirm(_gachaId, count, costType);
  }

  // The result makes way for the shop instead of staying open over it.
  void onLeftForShop() override { UIManager::hide(this); }

  UITypeSetting _phase = root();
  ui::Clip _gachaAnim = child("gachaAnim");
  ui::FigureView _heroSD = child("heroSD");
  UIFullIllustManager _fullIllustManager{child("illustParent")};
  ui::Text _nameText = child("reveal/nameText");
  ui::Text _descText = child("descText");
  ui::Node _newObj = child("reveal/newObj");
  ui::Nested<ObjHeroGradeGrid> _gradeObj = child("reveal/gradeObj");
  ui::Image _roleImage = child("reveal/roleImage");
  ui::Image _attributeImage = child("reveal/attributeImage");
  ui::Image _gradeFootholdImage = child("gradeFootholdImage");
  ui::Button _nextBtn = child("nextBtn");
  ui::Button _singleSkipBtn = child("singleSkipBtn");
  ui::Button _totalSkipBtn = child("totalSkipBtn");
  ui::Text _mileageText = child("mileageText");
  std::vector<ui::Nested<SlotGachaResultList>> _slotList = childrenOf("cards");

  RefList<HeroView> _gachaResultList;
  int _currentIdx = 0;
  int _gachaId = 0;
  bool _isAdv = false;
  Callback<> _closeCb;
};

Param sample() {
  const auto heroes = heroesOfGachaPool(1);
  RefList<HeroView> views;
  // Takes every fourth hero, at indexes 0, 4, 8 and so on, and stops at eleven views or at the end
  // of the pool.
  for (int i = 0; i < countOf(heroes) && countOf(views) < 11; i += 4) {
    const auto& view = views.emplace_back(makeRef<HeroView>());
    view->hero_id = heroes[i]->id;
    view->grade = heroes[i]->base_grade;
    // Mixes both looks: index 4 leaves a remainder of 1 and is not new, while 0 and 8 are.
    view->is_new = i % 3 != 1;
    view->stone = 10;
  }
  // The last argument skips the reveal, so the sample opens on the cards.
  return PageGachaResult::MakeParam(views, StandardGachaId, {}, false, true);
}

const auto registered = UIMeta::page<PageGachaResult>(UI::Type::GachaResult, "gacha/PageGachaResult")
                            .preloadedWith({UI::Type::Gacha})
                            .sample(sample)
                            .add();

}  // namespace
