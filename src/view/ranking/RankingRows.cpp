/*
 * Fills the rows of the ranking boards, one kind for players and one for guilds. A record comes in
 * either through OnActivate, out of the Param packed by makeParam, or straight through the own-row
 * method. Both ways narrow it to the row type of the board, store it beside the state and end in
 * Build. The static_casts in the board builders rest on that narrowing, so state and record must
 * be replaced together. A null record is a normal case and draws the placeholder with a dash for
 * the rank.
 */
#include "view/ranking/RankingRows.h"

#include "base/BBNumber.h"
#include "control/ui/UIManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

using RankingState = SlotRanking::RankingState;
using GuildRankingState = SlotGuildRanking::GuildRankingState;

/// The record as the board's row type, or none.
Ref<RankingItem> ofBoardType(RankingState state, const Ref<RankingItem>& item) {
  if (!item) return {};
  switch (state) {
    case RankingState::Promote:
      return item.as<RankingItemHero>();
    case RankingState::Stage:
      return item.as<RankingItemStage>();
    case RankingState::Tower:
      return item.as<RankingItemTower>();
    case RankingState::Arena:
      return item.as<RankingItemArena>();
    case RankingState::Wasteland:
      return item.as<RankingItemWasteland>();
    case RankingState::None:
      break;
  }
  return {};
}

// Pairs each guild board with its one row type, as the player overload does. A new board needs its
// case here, or its records come out as none and its rows stay empty.
Ref<RankingItemGuild> ofBoardType(GuildRankingState state, const Ref<RankingItemGuild>& item) {
  if (!item) return {};
  switch (state) {
    case GuildRankingState::Fame:
      return item.as<RankingItemGuildFame>();
    case GuildRankingState::GuildBoss:
      return item.as<RankingItemGuildBoss>();
    case GuildRankingState::None:
      break;
  }
  return {};
}

// Rank 0 stands for unranked and gives "-"; Build also passes 0 when there is no record at all.
std::string rankText(int rank) { return rank == 0 ? "-" : BBNumber(rank).toSimpleString(0, 0); }

/// The medal of the first three.
int rankLook(int rank) { return rank >= 1 && rank <= 3 ? rank : 0; }

}  // namespace

// The two keys and the stored types must match what OnActivate reads back.
Param SlotRanking::makeParam(RankingState state, Ref<RankingItem> rankingItem) {
  return {{"state", state}, {"ranking_item", std::move(rankingItem)}};
}

void SlotRanking::OnCreate() {
  CustomSlotInterface::OnCreate();
  // The handler looks up the record when pressed, so a row that is reused for another player acts
  // on the one it shows at that moment.
  _thisBtn.onClick(this, &SlotRanking::OnClickBtn);
}

void SlotRanking::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _state = param.get<RankingState>("state");
  // An absent record falls back to a null Ref, which Build draws as the placeholder.
  _rankingItem = ofBoardType(_state, param.get("ranking_item", Ref<RankingItem>()));
  Build();
}

void SlotRanking::BuildMyRanking(RankingState state, Ref<RankingItem> rankingItem) {
  _state = state;
  _rankingItem = ofBoardType(state, rankingItem);
  Build();
}

void SlotRanking::Build() {
  // BuildEmpty leaves the rank alone, so it is reset here. The shown subject is kept: if the same
  // player with the same look returns to this row, the figure is not loaded again.
  if (!_rankingItem) {
    BuildEmpty();
    _rankingText.set(rankText(0));
    _rankingTypeSetting.active(0);
    return;
  }
  // The content is switched on before the board's builder runs, because that builder may call
  // BuildEmpty and switch it off again.
  _rankContentObj.setActive(true);
  _coverObj.setActive(true);
  _emptyObj.setActive(false);
  switch (_state) {
    case RankingState::Promote:
      BuildPromote();
      break;
    case RankingState::Stage:
      BuildStage();
      break;
    case RankingState::Tower:
      BuildTower();
      break;
    case RankingState::Arena:
      BuildArena();
      break;
    case RankingState::Wasteland:
      BuildWasteland();
      break;
    case RankingState::None:
      break;
  }
  // Runs even after a builder chose the placeholder: a stage record with stage 0 and rank 5 hides
  // its content but still gets rank 5 written.
  BuildDefault();
}

void SlotRanking::BuildEmpty() {
  _rankContentObj.setActive(false);
  _coverObj.setActive(false);
  _emptyObj.setActive(true);
}

void SlotRanking::BuildPromote() {
  const auto& row = static_cast<const RankingItemHero&>(*_rankingItem);
  // Each board's builder passes its own index: arena 0, stage 1, promote 2, tower 3, wasteland 4.
  _contentsTypeSetting.active(2);
  _awakenText.set(ZUtil::commaNotation(row.grade8));
  _grade5Text.set(ZUtil::commaNotation(row.grade5));
  _grade4Text.set(ZUtil::commaNotation(row.grade4));
  _grade3Text.set(ZUtil::commaNotation(row.grade3));
}

void SlotRanking::BuildStage() {
  const auto& row = static_cast<const RankingItemStage&>(*_rankingItem);
  _contentsTypeSetting.active(1);
  // No stage reached counts as nothing to show, even though the record exists.
  if (row.stage <= 0) return BuildEmpty();
  _stageText.set(ZUtil::commaNotation(row.stage));
}

void SlotRanking::BuildTower() {
  const auto& row = static_cast<const RankingItemTower&>(*_rankingItem);
  _contentsTypeSetting.active(3);
  if (row.stage <= 0) return BuildEmpty();
  _floorText.set(ZUtil::commaNotation(row.stage));
}

void SlotRanking::BuildArena() {
  const auto& row = static_cast<const RankingItemArena&>(*_rankingItem);
  _contentsTypeSetting.active(0);
  _arenaPointText.set(ArenaDataSet::GetScoreStr(row.score));
  const auto icon = ArenaDataSet::GetLeagueIcon(row.league_id);
  // A league without an icon of its own borrows the icon of league 1.
  _leagueImage.set(icon ? icon : ArenaDataSet::GetLeagueIcon(1));
}

void SlotRanking::BuildWasteland() {
  const auto& row = static_cast<const RankingItemWasteland&>(*_rankingItem);
  _contentsTypeSetting.active(4);
  if (row.week_level < 1) return BuildEmpty();
  _weekLevelText.set(ZUtil::levelText(row.week_level));
}

void SlotRanking::BuildDefault() {
  const auto& row = *_rankingItem;
  _rankingText.set(rankText(row.rank));
  // Ranks 1 to 3 pass through as they are; rank 4 gives 0, the same look as an unranked row.
  _rankingTypeSetting.active(rankLook(row.rank));
  // The texts are always written, since another player may share the name; the figure only changes with its owner.
  const auto& look = row.captainView;
  // A player without a look gets -1 in the gender place, so player 7 becomes {7, -1, 0, ...}. Any
  // part of the look that should trigger a new figure must be in this tuple.
  const Subject subject = look ? Subject{row.player_id,    static_cast<int>(look->gender),
                                         look->set_skin,   look->hair_idx,
                                         look->hair_color, look->eye_idx,
                                         look->eye_color,  look->grade,
                                         look->awake}
                               : Subject{row.player_id, -1, 0, 0, 0, 0, 0, 0, 0};
  if (subject != _shownSubject) {
    _shownSubject = subject;
    // Say player A starts load 1 and the row then passes to B, starting load 2. A's answer still
    // carries 1, no longer matches and is ignored, so the old figure stays hidden until B's
    // arrives.
    const int generation = ++_generation;
    // Set before the load starts, so that an answer arriving at once is not overwritten by the
    // loading state.
    _loadingObj.setActive(true);
    _captainSD.setActive(false);
    SDManager::loadCaptainAssetUI(_captainSD, look, "", {this, [this, generation] {
                                                           if (generation == _generation) AfterLoadCaptainAsset();
                                                         }});
  }
  _levelText.set(ZUtil::levelText(row.level));
  _tagText.set(PlayerDataSet::GetTagName(row.tag));
  _nameText.setLiteral(row.name);
  _guildText.set("");
}

void SlotRanking::AfterLoadCaptainAsset() {
  _loadingObj.setActive(false);
  _captainSD.setActive(true);
}

void SlotRanking::OnClickBtn() {
  // Checked before the request, so nothing is asked of the server when the popup could not open.
  if (!_rankingItem || !UIManager::canEnter(UI::Type::UserInfoPopup)) return;
  // The callback captures nothing from the row, so the popup shows the player who was clicked even
  // if the row has since been given to another.
  PlayerLogic::GetPlayerInfo(_rankingItem->player_id, [](const Ref<PlayerInfo>& info) {
    UIManager::show(UI::Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, false));
  });
}

Param SlotGuildRanking::makeParam(GuildRankingState state, Ref<RankingItemGuild> rankingItemGuild) {
  return {{"state", state}, {"ranking_item_guild", std::move(rankingItemGuild)}};
}

void SlotGuildRanking::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SlotGuildRanking::OnClickBtn);
}

void SlotGuildRanking::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _state = param.get<GuildRankingState>("state");
  _rankingItemGuild = ofBoardType(_state, param.get("ranking_item_guild", Ref<RankingItemGuild>()));
  Build();
}

void SlotGuildRanking::BuildMyGuildRanking(GuildRankingState state, Ref<RankingItemGuild> rankingItem) {
  _state = state;
  _rankingItemGuild = ofBoardType(state, rankingItem);
  Build();
}

// The guild builders never fall back to the placeholder, so here the content can be switched on
// after they have run.
void SlotGuildRanking::Build() {
  if (!_rankingItemGuild) {
    _rankContentObj.setActive(false);
    _coverObj.setActive(false);
    _emptyObj.setActive(true);
    _rankingText.set(rankText(0));
    _rankingTypeSetting.active(0);
    return;
  }
  if (_state == GuildRankingState::GuildBoss) {
    _slotTypeSetting.active(1);
    BuildGuildBoss();
  } else {
    // Only Fame gets here: a None state leaves no record and has already returned above.
    _slotTypeSetting.active(0);
    BuildFame();
  }
  _rankContentObj.setActive(true);
  _coverObj.setActive(true);
  _emptyObj.setActive(false);
  const auto& row = *_rankingItemGuild;
  _rankingText.set(rankText(row.rank));
  _rankingTypeSetting.active(rankLook(row.rank));
  _guildNameText.setLiteral(row.name);
  _levelText.set(ZUtil::levelText(row.level));
  _objGuildEmblemPool.Build(row.frame_id, row.thumb_id);
}

void SlotGuildRanking::BuildFame() {
  const auto& row = static_cast<const RankingItemGuildFame&>(*_rankingItemGuild);
  _scoreText.set("<sprite name=icon_resultitem_502_s> " + ZUtil::commaNotation(row.fame));
}

void SlotGuildRanking::BuildGuildBoss() {
  const auto& row = static_cast<const RankingItemGuildBoss&>(*_rankingItemGuild);
  _bossGradeText.set(Locale::getValue("RANKING.GUILD_BOSS_GRADE_TEXT", ZUtil::commaNotation(row.grade)));
  _bossPurifyText.set(Locale::getValue("RANKING.GUILD_BOSS_PURIFY_TEXT", ZUtil::commaNotation(row.purify_count)));
}

void SlotGuildRanking::OnClickBtn() {
  // Where a guild's details should lead is still open: the request is made, and its answer opens nothing.
  if (_rankingItemGuild) return GuildLogic::guildInfo(_rankingItemGuild->guild_id, {});
  // Without a record the click is about the player's own guild. Membership is refreshed first,
  // since the handler reads it from GuildDataSet.
  GuildLogic::refreshPlayerGuild({this, &SlotGuildRanking::afterRefreshPlayerGuild});
}

void SlotGuildRanking::afterRefreshPlayerGuild() {
  const auto membership = GuildDataSet::getPlayerGuild();
  // A missing membership and one with a guild id below 1, such as 0, both mean the player has no
  // guild; a toast says so and no request is made.
  if (!membership || membership->guild_id < 1) return UIManager::playToast(Locale::get("GUILD.NOT_JOIN"));
  GuildLogic::guildInfo(membership->guild_id, {});
}
