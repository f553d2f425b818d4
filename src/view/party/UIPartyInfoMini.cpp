/*
 * Shows the stored party of one party type and opens its editor. OnCreate fixes the type and the
 * callback and must come before OnActivate, which reads the party again on each call.
 */
#include "view/party/UIPartyInfoMini.h"

#include "control/ui/UIManager.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/screens/Party.h"

void UIPartyInfoMini::OnCreate(Party::PartyType partyType, Callback<> partyEditCb) {
  _partyType = partyType;
  _partyEditCb = std::move(partyEditCb);
  _partyEditBtn.onClick(this, &UIPartyInfoMini::OnClickPartyEditBtn);
}

void UIPartyInfoMini::OnActivate() {
  const auto party = PartyDataSet::GetParty(_partyType);
  // For other party types this stays null, which leaves the battle hero list empty and the resting
  // mark off.
  const auto guildBoss = _partyType == Party::PartyType::GuildBoss ? GuildBossDataSet::GetPlayerGuildBoss() : nullptr;
  _summary->Build(party->GetMemberList(Party::MemberType::Battle), party->captain_preset_id, party->familiar_id,
                  guildBoss ? guildBoss->battleHeroList : std::vector<int>());
  root().setProperty("resting", guildBoss && guildBoss->IsContainsBattleHero(*party));
}

void UIPartyInfoMini::OnClickPartyEditBtn() {
  constexpr auto content = ContentsModel::ContentsType::PartyEdit;
  // Locked content ends here with a toast: the editor does not open and the callback does not run.
  if (!ContentsDataSet::IsContentsUnlock(content)) return ContentsDataSet::PlayToastContentsUnlock(content);
  UIManager::show(UI::Type::PartyEdit, PagePartyEditScreen::MakeParam(_partyType), true);
  _partyEditCb();
}
