/*
 * Fills the guild lobby tab from the guild and guild boss data sets, and hands the whole build to
 * a subscription on the fame key. The three parts of a build are independent and read their data
 * afresh. What the panel keeps between builds is a token that ties the captain figure, which loads
 * asynchronously, to the build that asked for it.
 */
#include "view/guild/lobby/PanelGuildLobby.h"

#include "game/combat/scene/SDManager.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/GuildBossLogic.h"
#include "game/screens/Guild.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void PanelGuildLobby::OnCreate() {
  UIPanel::OnCreate();
  _changeStateBtn.onClick(this, &PanelGuildLobby::OnClickChangeStateBtn);
  _guildBossBtn.onClick(this, &PanelGuildLobby::OnClickGuildBossBtn);
}

void PanelGuildLobby::OnActivate() {
  UIPanel::OnActivate();
  follow({MM::Key::ChangeFame}, &PanelGuildLobby::Build);
}

void PanelGuildLobby::OnDeactivate() {
  // Voids a load still in flight, so its callback does not switch the figure on after the tab is
  // hidden.
  ++_mvpLoadToken;
  UIPanel::OnDeactivate();
}

void PanelGuildLobby::Build() {
  BuildMonthlyFame();
  BuildMvp();
  BuildGuildBoss();
}

void PanelGuildLobby::BuildMonthlyFame() {
  const auto guild = GuildDataSet::getGuild();
  const int fame = guild ? guild->fame : 0;
  // Without a guild the rank is -1, which shows as "-" like 0 does; 1 is the first rank to be
  // printed.
  const int rank = guild ? guild->fame_rank : -1;
  _monthlyFameText.set(ZUtil::commaNotation(fame));
  _monthlyFameRankText.set(rank < 1 ? std::string("-")
                                    : Locale::getValue("COMMON.RANK_PLACE", ZUtil::commaNotation(rank)));
}

void PanelGuildLobby::BuildMvp() {
  // Raised before the early return, so a build that finds no best member also voids the load
  // before it. If builds 4 and 5 overlap, the callback of 4 finds 5 here and does nothing.
  const int token = ++_mvpLoadToken;
  const auto best = GuildDataSet::GetBestMonthlyFameGuildMember();
  _mvpFameSD.setActive(false);
  if (!best) {
    _mvpFameNameText.setLiteral("");
    _mvpFameText.set("");
    return;
  }
  _mvpFameNameText.setLiteral(best->player_name);
  _mvpFameText.set(ZUtil::commaNotation(best->month_fame));
  SDManager::loadCaptainAssetUI(_mvpFameSD, best->captainView, SDManager::ANIM_EMPTY, {this, [this, token] {
                                                                                         if (token == _mvpLoadToken)
                                                                                           _mvpFameSD.setActive(true);
                                                                                       }});
}

void PanelGuildLobby::BuildGuildBoss() {
  const int rank = GuildBossDataSet::MyGuildRanking();
  const auto monster = GuildBossDataSet::GetGuildBossMonster();
  std::string rankText = "-", grade = "1", purify = "0";
  // Rank 0 means no standing: the defaults "-", "1" and "0" then stay, even when a monster exists.
  if (rank != 0) {
    rankText = ZUtil::commaNotation(rank);
    if (monster) {
      grade = ZUtil::commaNotation(monster->grade);
      purify = ZUtil::commaNotation(monster->purify_count);
    }
  }
  _guildBossRankText.set(Locale::getValue("GUILDBOSS.RANKING_UNIT", rankText));
  _guildBossGradeText.set(Locale::getValue("RANKING.GUILD_BOSS_GRADE_TEXT", grade));
  _guildBossPurifyText.set(Locale::getValue("RANKING.GUILD_BOSS_PURIFY_TEXT", purify));
}

void PanelGuildLobby::OnClickChangeStateBtn() { UIManager::enter(UI::Type::GuildMemberLobbyState); }

/// The guild boss page opens once its request has answered; while it has no screen, the button says so.
void PanelGuildLobby::OnClickGuildBossBtn() {
  UIManager::enterAfter(GuildBossLogic::Page, UI::Type::GuildBoss, PageGuildBossScreen::MakeParam(true));
}
