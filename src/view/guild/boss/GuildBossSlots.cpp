/*
 * Fills the guild boss ranking rows and turns battle records into the parameters those rows are
 * built from. rankingParams sorts the records, numbers them and measures them against the first;
 * OnActivate later unpacks one such set of parameters into Build. BuildMyInfo draws the player's
 * own row when it carries no rank.
 */
#include "view/guild/boss/GuildBossSlots.h"

#include <algorithm>

#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

SlotGuildBossMemberRanking::SlotGuildBossMemberRanking(ui::Node root) : CustomSlotInterface(std::move(root)) {}

void SlotGuildBossMemberRanking::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  Ranking = param.get<int>("rank");
  Build(param.get<std::string>("userName"), Ranking, param.get<int>("purifyCount"), param.get<int>("totalPurifyCount"));
}

void SlotGuildBossMemberRanking::Build(const std::string& userName, int rank, int purifyCount, int totalPurifyCount) {
  _rankingText.set(ZUtil::commaNotation(rank));
  // Ranks 1 to 3 take looks 0 to 2, so rank 2 gives look 1; other values, 0 included, take look 3.
  _rankingType.active(rank >= 1 && rank <= 3 ? rank - 1 : 3);
  _nameText.setLiteral(userName);
  BuildPurifyCount(purifyCount, totalPurifyCount);
  // The own row stands out only by name: two rows never share the player's.
  root().setProperty("mine", userName == PlayerDataSet::getPlayer()->name);
  setActive(true);
}

void SlotGuildBossMemberRanking::BuildMyInfo(int purifyCount, int purifyMaxCount) {
  _rankingType.active(4);
  _rankingText.set("");
  _nameText.setLiteral(PlayerDataSet::getPlayer()->name);
  BuildPurifyCount(purifyCount, purifyMaxCount);
  root().setProperty("mine", true);
  setActive(true);
}

void SlotGuildBossMemberRanking::BuildPurifyCount(int purifyCount, int totalPurifyCount) {
  _purifySlider.setRange(0, static_cast<float>(totalPurifyCount));
  _purifySlider.set(static_cast<float>(purifyCount));
  _purifyCountText.set(ZUtil::commaNotation(purifyCount));
}

namespace GuildBossRanking {

std::string memberName(int playerId) {
  if (playerId == PlayerDataSet::getPlayer()->id) return PlayerDataSet::getPlayer()->name;
  const auto member = GuildDataSet::getGuildMember(playerId);
  return member ? member->player_name : Locale::get("GUILDBOSS.RANKING_NOT_MEMBER");
}

namespace {

RefList<PlayerGuildBossBattleInfo> ranked(const RefList<PlayerGuildBossBattleInfo>& rows) {
  // Sorting works on a copy, so the caller's list keeps its order.
  RefList<PlayerGuildBossBattleInfo> sorted = rows;
  sortByDescending(sorted, [](const auto& row) { return row->total_purify_count; });
  return sorted;
}

}  // namespace

std::vector<Param> rankingParams(const RefList<PlayerGuildBossBattleInfo>& rows, int leftOut) {
  const auto sorted = ranked(rows);
  std::vector<Param> items;
  const int leader = sorted.empty() ? 0 : sorted.front()->total_purify_count;
  int rank = 0;
  for (const auto& row : sorted) {
    // The rank goes up before the skip. With counts 90, 70 and 50 and the second left out, the
    // others keep ranks 1 and 3, both measured against 90. Equal counts still get successive
    // ranks.
    ++rank;
    if (leftOut != 0 && row->player_id == leftOut) continue;
    items.push_back(
        SlotGuildBossMemberRanking::MakeParam(memberName(row->player_id), rank, row->total_purify_count, leader));
  }
  return items;
}

int rankOf(const RefList<PlayerGuildBossBattleInfo>& rows, int playerId) {
  const auto sorted = ranked(rows);
  const auto row = std::ranges::find_if(sorted, [&](const auto& each) { return each->player_id == playerId; });
  // Position 0 becomes rank 1, which leaves 0 free to mean that there is no row.
  return row == sorted.end() ? 0 : static_cast<int>(row - sorted.begin()) + 1;
}

}  // namespace GuildBossRanking
