#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

struct PlayerGuildBoss;
struct PlayerGuildBossBattleInfo;

namespace GuildBossLogic {

// A battle. The callbacks with a flag learn whether the boss has been purified completely; a failure callback runs
// once its popup has been closed.
void BattleJoin(int grade, Callback<> cb, Callback<> failCb);
void BattleUpdate(int purifyCount, Callback<bool> cb, Callback<> failCb);
void BattleEnd(int purifyCount, Callback<bool> cb, Callback<> failCb);

void Page(Callback<> cb);
void Refresh(Callback<> cb);
void Torch(Callback<> cb);
/// Nothing in the game calls it.
void MemberInfo(Callback<> cb);
void ChangeParty(const std::vector<int>& heroIdArr, int captainPresetId, int familiarId, Callback<> cb);
void GetBattleMember(int grade, Callback<RefList<PlayerGuildBossBattleInfo>> cb);
/// `cb` receives the members' records as they stand today, most battles first.
void GetMemberGuildBoss(Callback<RefList<PlayerGuildBoss>> cb);

}  // namespace GuildBossLogic
