/*
 * Shows how much battle power a party has, split into the whole, the captain's share and each
 * hero's share. onActivate does the work: it takes the PartyView handed over under "curPartyView",
 * reads its figures once and fills fixed rows of texts that the layout provides. Nothing is kept
 * between openings and nothing is written back. The view must not be null, so an opener has to
 * check for a party first, as PopupUserInfo does.
 */
#include "control/ui/UIMeta.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/party/Party.h"
#include "game/data/party/PartyView.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Profile.h"
#include "util/Locale.h"

namespace {

/// The battle power of a party in a profile: the whole, the captain's share and each hero's.
class PopupCaptainInfoBattlePower final : public UIBase, public PopupCaptainInfoBattlePowerScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const auto view = param.get<Ref<PartyView>>("curPartyView");
    _battlePowerText.set(view->battle_power.toBattlePowerString());
    _captainBattlePowerText.set(view->captain_battle_power.toBattlePowerString());
    _captainNameText.set(CommonEnumUtil::getAttributeIcon(view->attribute) + CommonEnumUtil::getRoleIcon(view->role) +
                         Locale::get("USERINFO.BATTLE_POWER_CAPTAIN"));
    // The smallest of the three counts decides how many rows are filled, so no list is read past
    // its end. With 5 name texts, 5 power texts and 3 heroes, count is 3: rows 0 to 2 are filled,
    // rows 3 and 4 are hidden.
    const int count = std::min({countOf(_heroNameTextList), countOf(_heroBPTextList), countOf(view->heroViewList)});
    for (int slot = 0; slot < countOf(_heroNameTextList); ++slot) {
      const bool isShown = slot < count;
      _heroNameTextList[slot].setActive(isShown);
      if (slot < countOf(_heroBPTextList)) _heroBPTextList[slot].setActive(isShown);
      if (!isShown) continue;
      const auto& hero = *view->heroViewList[slot];
      // A hero_id of 0 is a place without a hero and is not looked up. Both that and an id without
      // a model show "-" in the row, which stays visible.
      const auto model = hero.hero_id ? HeroDataSet::getHeroModel(hero.hero_id) : nullptr;
      _heroNameTextList[slot].set(model ? CommonEnumUtil::getAttributeIcon(model->attribute) +
                                              CommonEnumUtil::getRoleIcon(model->role) + " " +
                                              HeroDataSet::GetName(hero.hero_id)
                                        : "-");
      _heroBPTextList[slot].set(model ? hero.battle_power.toBattlePowerString() : "-");
    }
  }

 private:
  ui::Text _battlePowerText = child("battlePowerText");
  ui::Text _captainBattlePowerText = child("captainBattlePowerText");
  ui::Text _captainNameText = child("captainNameText");
  std::vector<ui::Text> _heroNameTextList = childrenOf("heroNames");
  std::vector<ui::Text> _heroBPTextList = childrenOf("heroPowers");
};

// The sample looks up the basic party and the captain inside its lambda, thus when it is called.
const auto registered =
    UIMeta::popup<PopupCaptainInfoBattlePower>(UI::Type::CaptainInfoBattlePower, "profile/PopupCaptainInfoBattlePower")
        .sample([] {
          return PopupCaptainInfoBattlePower::MakeParam(PartyView::GetPlayerPartyView(
              PartyDataSet::GetParty(Party::PartyType::Basic), PlayerDataSet::GetPlayerCaptain()));
        })
        .add();

}  // namespace
