#pragma once

#include <string>
#include <vector>

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/Widgets.h"

struct PlayerGuildBossBattleInfo;

/// A member's purifications against the leader's. Rank looks: 0 to 2 the podium, 3 any later rank, 4 the player's own
/// row outside the list. Layout: guild/boss/SlotGuildBossMemberRanking.
class SlotGuildBossMemberRanking final : public CustomSlotInterface {
 public:
  explicit SlotGuildBossMemberRanking(ui::Node root);

  static Param MakeParam(const std::string& userName, int rank, int purifyCount, int totalPurifyCount) {
    return {
        {"userName", userName}, {"rank", rank}, {"purifyCount", purifyCount}, {"totalPurifyCount", totalPurifyCount}};
  }

  void OnActivate(const Param& param) override;
  void Build(const std::string& userName, int rank, int purifyCount, int totalPurifyCount);
  void BuildMyInfo(int purifyCount, int purifyMaxCount);

  int Ranking = 0;

 private:
  void BuildPurifyCount(int purifyCount, int totalPurifyCount);

  UITypeSetting _rankingType = root();
  ui::Text _rankingText = child("rankingText");
  ui::Text _nameText = child("nameText");
  ui::Text _purifyCountText = child("purifyCountText");
  ui::Slider _purifySlider = child("purifySlider");
};

/// One seat of the members who have joined the fight.
class ObjGuildBossJoinMember final : public ui::View {
 public:
  using View::View;

  void OnActivate(bool isJoin) { _joinMemberObj.setActive(isJoin); }

 private:
  ui::Node _joinMemberObj = child("joinMemberObj");
};

namespace GuildBossRanking {

/// A member's name for the ranking: another player who has left the guild is named as such.
std::string memberName(int playerId);
/// The rows, most purifications first and ties in their given order, as the ranking's slot parameters, each measured
/// against the first. The row of `leftOut`, a player id, keeps its rank but is not among them.
std::vector<Param> rankingParams(const RefList<PlayerGuildBossBattleInfo>& rows, int leftOut = 0);
/// The rank of a player's row among the rows ordered as above; 0 when he has none.
int rankOf(const RefList<PlayerGuildBossBattleInfo>& rows, int playerId);

}  // namespace GuildBossRanking
