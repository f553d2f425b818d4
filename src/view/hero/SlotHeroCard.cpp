/*
 * Fills one card with the picture, name, level, grade and marks of a hero or of the captain.
 * Activation stores the id, the tap callback and the guide flag, then runs the same build that a
 * refresh repeats with the stored values. The build looks up the hero and his model before
 * anything else, because the hero branch and the favourite mark read them from the members.
 */
#include "view/hero/SlotHeroCard.h"

#include "control/resource/ResourceManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRedDotData.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/UIGuideManager.h"
#include "util/ZUtil.h"

void SlotHeroCard::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SlotHeroCard::OnClickThisBtn);
}

void SlotHeroCard::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _heroId = param.get<int>("hero_id");
  // The callback already held is the default, so one set through SetClickCb stays when the
  // parameters have no "click_cb". MakeParam puts that key in even for an empty callback.
  _clickCb = param.get("click_cb", _clickCb);
  _opensHeroPage = param.get("opens_hero_page", false);
  Build();
}

void SlotHeroCard::Refresh() { Build(); }

void SlotHeroCard::Build() {
  const bool isCaptain = _heroId == CAPTAIN_ID;
  hero = HeroDataSet::getHero(_heroId);
  heroModel = HeroDataSet::getHeroModel(_heroId);
  _captainSD.setActive(isCaptain);
  _heroImage.setActive(!isCaptain);
  _roleImage.setActive(!isCaptain);
  isCaptain ? BuildCaptain() : BuildHero();
  // Every build lifts the dimming, so a caller that wants the card dimmed must set it again after
  // a refresh.
  SetDisableObj(false);
  BuildFavorite();
  // A card stands among others with no room beside it: a ring within its edges marks it without standing on a
  // neighbour's picture.
  UIGuideManager::mark(root(), _opensHeroPage ? guideGoals(_heroId) : std::vector<MissionModel::Objective>{},
                       UIGuideManager::Sign::Ring);
  UIGuideManager::UpdateGuide();  // the list makes its cards after the tab has opened
}

std::vector<MissionModel::Objective> SlotHeroCard::guideGoals(int heroId) {
  // The card of a knight who can be promoted, and that of the knight whom a goal of the party's levels trains next.
  std::vector<MissionModel::Objective> goals;
  if (heroId == CAPTAIN_ID || !HeroDataSet::getHero(heroId)) return goals;
  if (HeroDataSet::CanPromote(heroId)) goals.push_back(MissionModel::Objective::KnightPromoteCount);
  std::ranges::copy(UIGuideManager::partyLevelGoals(heroId, true), std::back_inserter(goals));
  return goals;
}

void SlotHeroCard::BuildCaptain() {
  const auto captain = PlayerDataSet::playerCaptain();
  const auto preset = CaptainDataSet::GetPlayerPreset(1);
  const int level = captain->GetCaptainLevel(Party::PartyType::None);
  _attributeType.active(Morvek::Attribute::Chaos);
  _heroNameText.setLiteral(PlayerDataSet::player()->name);
  _levelText.set(ZUtil::levelText(level));
  _heroGradeObj->Build(*captain);
  // The preset's own dot counts only once the captain is awakened, and the lookup may give no
  // preset, hence the test before its use.
  _objReddot.setActive(captain->CanPromote() || (captain->IsAwaken() && preset && preset->IsRedDot()));
  SDManager::loadCaptainAssetUI(_captainSD, captain->captainView, SDManager::ANIM_EMPTY);
}

void SlotHeroCard::BuildHero() {
  _attributeType.active(heroModel->attribute);
  _roleImage.set(CommonEnumUtil::getRoleSprite(heroModel->role));
  _heroNameText.set(HeroDataSet::GetName(_heroId));
  _levelText.set(hero ? hero->GetDisplayLevelStr() : "");
  // An owned hero of grade 0 is drawn like one not owned: the model's base grade and no awakening.
  if (hero && hero->grade != 0) {
    _heroGradeObj->Build(*hero);
  } else {
    _heroGradeObj->BuildGrade(heroModel->base_grade, 0);
  }
  _heroImage.set(ResourceManager::getHeroThumbnail(_heroId, false));
  _objReddot.setActive(HeroDataSet::GetRedDotData(_heroId)->CanActiveAnything());
}

// Reads the hero that the last Build looked up, so the mark can be redrawn alone. Without a hero
// it is hidden.
void SlotHeroCard::BuildFavorite() { _objFavorite.setActive(hero && hero->is_favorite); }
