/*
 * Previews and buys one awakening step. `Build` reads the hero from the page and the stones from
 * the player data, then draws the cost and empties both material slots; a pick in a slot redraws
 * just that slot and the awaken button. `refusal` decides both the button's look and the toast on
 * a tap, so the two agree. The `HeroAwakenResult` message makes the page reload its hero and the
 * panel build again. The panel works only for a recruited hero, as it reads `hero()` throughout.
 */
#include "view/hero/PanelHeroInfoAwaken.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"

using Target = ResultItem::Target;

void SlotAwakenSelectSoul::OnCreate(Handle<SlotAwakenSelectSoul> otherSlot, Callback<> afterSelect) {
  _afterSelect = std::move(afterSelect);
  // The other slot is asked at the tap, so the popup gets its current choice, or 0 if it is empty.
  _selectBtn.onClick(this, [this, otherSlot] {
    UIManager::enter(UI::Type::SoulList, PopupSoulListScreen::MakeParam(this, _heroId, otherSlot->HeroId()));
  });
}

void SlotAwakenSelectSoul::Init(Ref<HeroModel> awakenHero, int needCount) {
  _awakenHero = std::move(awakenHero);
  _needCount = needCount;
  _heroId = 0;
  Build();
}

RefList<HeroModel> SlotAwakenSelectSoul::heroSoulList() const {
  constexpr int LowestMaterialGrade = 3;
  // A material hero has a base grade of at least 3 and the same attribute, and isn't the hero
  // being awakened: a model with `base_grade` 2 is left out, one with 3 can stay.
  auto models = filtered(HeroListManager::ActiveHeroModelList(), [&](const auto& model) {
    return model->base_grade >= LowestMaterialGrade && model->attribute == _awakenHero->attribute &&
           model != _awakenHero;
  });
  sortBy(models, [](const auto& model) { return model->id; });
  return models;
}

void SlotAwakenSelectSoul::SelectHero(int heroId) {
  _heroId = heroId;
  Build();
  // Runs after `_heroId` is set, because the panel's check reads the new choice through `refusal`.
  _afterSelect();
}

std::string_view SlotAwakenSelectSoul::refusal() const {
  const auto material = HeroDataSet::getHero(_heroId);
  if (!material) return "KNIGHT.AWAKE_SELECT_HERO_DESC";
  return material->soul < _needCount ? "SERVER_not_enough_soul" : "";
}

void SlotAwakenSelectSoul::Build() {
  const bool isEmpty = _heroId == 0;
  const bool isLack = !refusal().empty();
  // An empty slot passes the id of the hero being awakened, since it has none of its own.
  _objAwakenSoul->BuildInfo(ObjAwakenSoul::MakeParam(isEmpty, isEmpty ? _awakenHero->id : _heroId, isLack));
  _needCountText.set(ResultItemUtil::getAmountStr(Target::HeroSoul, _needCount));
}

void PanelHeroInfoAwaken::OnCreate() {
  _soulEnum->OnCreate(Target::HeroSoul);
  _awakenEnum->OnCreate(Target::AwakenStone);
  _slotAwakenSelect1->OnCreate(_slotAwakenSelect2, {this, &PanelHeroInfoAwaken::BuildAwakenBtn});
  _slotAwakenSelect2->OnCreate(_slotAwakenSelect1, {this, &PanelHeroInfoAwaken::BuildAwakenBtn});
  _awakenBtn.onClick(this, &PanelHeroInfoAwaken::OnClickAwakenBtn);
  _skillBtn.onClick(this, [this] {
    UIManager::show(UI::Type::ToastInfoSkill, PopupToastInfoSkillScreen::MakeParam(heroModel()->combat_skill_id, 1));
  });
}

void PanelHeroInfoAwaken::OnActivate() {
  Build();
  PanelHeroInfo::OnActivate();
  listen(MM::Key::HeroSoulConvert, &PanelHeroInfoAwaken::Build);
  listen(MM::Key::HeroAwakenResult, [this] {
    // The page reloads its record first; `Build` would otherwise read the old awakening.
    page().AfterAwaken();
    Build();
  });
}

bool PanelHeroInfoAwaken::isMaxAwake() const { return hero()->awake >= HeroDataSet::MaxAwake(); }

// An awakening of 2 that is below the maximum gives 3; at the maximum the value stays, as there is
// no further step to show.
int PanelHeroInfoAwaken::shownAwake() const { return hero()->awake + (isMaxAwake() ? 0 : 1); }

void PanelHeroInfoAwaken::Build() {
  _skillIconImage.set(SkillDataSet::GetCombatSkillIcon(heroModel()->combat_skill_id));
  _soulEnum->BuildValue(hero()->soul);
  _awakenEnum->BuildValue(PlayerDataSet::playerResource()->awaken_stone);
  BuildAbility();
  BuildStar();
  BuildAwaken();
  BuildAwakenBtn();
}

void PanelHeroInfoAwaken::BuildAbility() {
  const int maxGrade = HeroDataSet::maxGrade();
  const auto current = StatPreview::bareUnit(*heroModel(), maxGrade, hero()->awake);
  _carryingEffect->BuildCarryingEffect(CarryingEffectDataSet::GetModel(heroModel()->awaken_effect_1), shownAwake());
  // Both previews use the highest grade, not the hero's own. The gain is drawn only when the hero
  // has reached that grade and has a step left; otherwise the current figures stand alone.
  if (isMaxAwake() || hero()->grade < maxGrade) return _stats->Build(*current);
  _stats->BuildGain(*current, *StatPreview::bareUnit(*heroModel(), maxGrade, shownAwake()));
}

void PanelHeroInfoAwaken::BuildStar() {
  const bool isReady = hero()->isAwaken() || hero()->grade == HeroDataSet::maxGrade();
  // Fully awakened, the stars are the ones he has: no step is next.
  _nextText.set(Locale::get(isMaxAwake() ? "KNIGHT.TOP_GRADE"
                            : isReady    ? "KNIGHT.PROMOTE_NEXT"
                                         : "KNIGHT.AWAKENING_CONDITION"));
  // A hero who is not ready gets no awakening stars: 0 is passed until he has the highest grade or
  // is already awakened.
  _gradeGrid->BuildGrade(HeroDataSet::maxGrade(), isReady ? shownAwake() : 0);
}

void PanelHeroInfoAwaken::BuildAwaken() {
  _soulObj.active(isMaxAwake());
  // At the maximum there is no next cost to draw and the slots aren't filled again; `refusal`
  // returns before it asks them.
  if (isMaxAwake()) return;
  const auto cost = HeroDataSet::GetAwakeModel(hero()->awake);
  _awakenHeroSoul->BuildInfo(ObjAwakenSoul::MakeParam(false, hero()->hero_id, hero()->soul < cost->soul_self));
  _needAwakenSoulCountText.set(ResultItemUtil::getAmountStr(Target::HeroSoul, cost->soul_self));
  _awakenStoneCountText.set(ResultItemUtil::getAmountStr(Target::AwakenStone, cost->awaken_stone));
  _awakenStoneCountText.setProperty("lacking", PlayerDataSet::playerResource()->awaken_stone < cost->awaken_stone);
  _slotAwakenSelect1->Init(heroModel(), cost->soul_other1);
  _slotAwakenSelect2->Init(heroModel(), cost->soul_other2);
}

void PanelHeroInfoAwaken::BuildAwakenBtn() { _awakenBtn.EnableSettingActive(refusal().empty()); }

std::string_view PanelHeroInfoAwaken::refusal() const {
  const auto cost = HeroDataSet::GetAwakeModel(hero()->awake);
  // Has to be checked first, since the lines below dereference `cost`.
  if (!cost || isMaxAwake()) return "SERVER_already_max_awake";
  if (PlayerDataSet::playerResource()->awaken_stone < cost->awaken_stone) return "SERVER_lack_resource";
  if (hero()->soul < cost->soul_self) return "SERVER_not_enough_soul";
  const auto first = _slotAwakenSelect1->refusal();
  return first.empty() ? _slotAwakenSelect2->refusal() : first;
}

void PanelHeroInfoAwaken::OnClickAwakenBtn() {
  if (const auto key = refusal(); !key.empty()) return UIManager::playToast(Locale::get(key));
  HeroLogic::Awake(hero()->hero_id, _slotAwakenSelect1->HeroId(), _slotAwakenSelect2->HeroId(),
                   {this, &PanelHeroInfoAwaken::AfterAwake});
}

void PanelHeroInfoAwaken::AfterAwake() const {
  PluginManager::LogEvent("log_knight_awakening");
  // Opens the result only; the rebuild waits for `HeroAwakenResult`.
  UIManager::show(UI::Type::HeroInfoAwakenResult, PopupHeroInfoAwakenResultScreen::MakeParam(hero()->hero_id));
}
