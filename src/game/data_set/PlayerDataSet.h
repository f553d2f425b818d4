#pragma once

#include <string>
#include <string_view>

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerBuff.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/player/PlayerStageInfo.h"

struct CaptainCombatData;
struct PlayerCaptain;
struct PlayerInfo;

/// The player's account, currencies, titles, buffs and idle progress. Setters ignore an absent member unless they say
/// otherwise.
namespace PlayerDataSet {

struct BeforeReturnData {
  int level = 0;
  BBNumber exp;
};

NAMED_ENUM(UserInfoBuffType, Stat, IdleRewardMana, IdleRewardMagicite, IdleRewardEssence);

void initModel(const Json& json);

// The account.
/// Takes a whole reply and reads its "player".
void setPlayer(const Json& reply);
/// Takes the "player" member itself.
void updatePlayer(const Json& json);
/// A name that the server has yet to take: the record is replaced by a renamed copy.
void SetPlayerName(const std::string& name);
Ref<Player> getPlayer();
inline Ref<Player> player() { return getPlayer(); }
void setCsId(const Json& reply);
const std::string& getCsId();
/// The best stage, counting the one being fought.
int GetMaxStage();
Ref<PlayerInfo> GetPlayerInfo();
BBNumber GetUserInfoBuff(UserInfoBuffType buffType, int level);

// Currencies.
void setPlayerCash(const Json& json);
Ref<PlayerCash> playerCash();
bool isCashEnough(int64_t amount);
/// The member is required.
void SetPlayerResource(const Json& json);
Ref<PlayerResource> playerResource();

// The captain.
void setPlayerCaptain(const Json& json);
void setPlayerCaptain(Ref<PlayerCaptain> playerCaptain);
Ref<PlayerCaptain> GetPlayerCaptain();
inline Ref<PlayerCaptain> playerCaptain() { return GetPlayerCaptain(); }
/// Of the party that was built last; empty before the first.
Ref<CaptainCombatData> captainCombatData();
void setCaptainCombatData(Ref<CaptainCombatData> data);

// Titles.
void setTagList(const Json& reply);
void setTag(Ref<Tag> tag);
/// Stores the title of a reply's "tag", when there is one. Nothing in the game calls it.
void setTag(const Json& reply);
/// Leaves a title that is already owned as it is.
void setTag(int tagId);
Ref<Tag> getTag(int id);
RefList<Tag> getTagList();
Ref<TagModel> getTagModel(int id);
/// Nothing in the game calls it.
RefList<TagModel> getTagModelList();
std::string GetTagName(int tagId);

// Timed buffs.
/// An array replaces all buffs, an object one.
void SetPlayerBuff(const Json& json);
Ref<PlayerBuff> GetPlayerBuff(int id);
RefList<PlayerBuff> GetPlayerBuffList();
RefList<PlayerBuffModel> GetPlayerBuffModel(int id);
Ref<PlayerBuffBaseModel> GetPlayerBuffBaseModel(int id);
bool CheckPlayerStageBuff(int id);
std::string GetBuffName(int buffId);
std::string GetBuffDesc(int buffId);
void PlayerBuffRefresh();

// The return to base.
/// The member is required.
void SetPlayerReturn(const Json& json);
Ref<PlayerReturn> playerReturn();
Ref<ReturnConstModel> getReturnConstModel();
/// Seconds until the next return; negative once it is allowed.
int64_t getReturnCoolTime();
int64_t getPioneerBuffTime();
/// In percent.
BBNumber GetPioneerBuffBonus();
BBNumber GetReturnMagicite(int stage, int bonusType = 0, bool containPioneer = false, bool containEventBoost = false,
                           bool containGrowthDiary = false);
/// Nothing in the game calls it.
int GetReturnLevel(int stage);
void UpdateBeforeReturnData();
/// The level kept just before the last return. Nothing in the game calls it.
BeforeReturnData beforeReturnData();
void setBeforeReturnPlayerLevel();
int beforeReturnLevel();

// The ranking of new players.
void SetPlayerNewbie(const Json& json);
Ref<PlayerNewbie> playerNewbie();
RefList<NewbieRankingRewardModel> getNewbieRankingRewardModelList(NewbieRankingRewardModel::newbieRankingType type);
Ref<NewbieRankingRewardModel> GetNewbieRankingRewardModelByRank(NewbieRankingRewardModel::newbieRankingType type,
                                                                int rank);

// Idle progress (IdleProgress.cpp).
Ref<PlayerStageInfo> getPlayerStageInfo();
inline Ref<PlayerStageInfo> playerStageInfo() { return getPlayerStageInfo(); }
/// Keeps the later of the local save and the copy in the "player/main" reply. A damaged local save is kept aside, and
/// the server's copy is used.
void SetPlayerStageInfoGameStart(const Json& reply);
/// Whether the last start found the device's copy of the progress damaged, and kept it aside, which the player is told.
bool wasDamagedCopySetAside();
void setPlayerStageInfoAfterReturnBase(const Json& reply);
void SaveData(bool server_sync, bool isRepeatStage = false);
/// The last save of a game that is closing. The game plays on while the server answers, but what the device keeps is
/// what the server was told: nothing more is saved or reported until the next start.
void SaveBeforeClosing();
void LocalSaveSyncData(std::string_view save_data);
/// The device's copies of idle progress that were moved out of the way, each with its "player_id", when ("at", Unix
/// time), why ("reason") and the "save" itself, or its text where it does not parse: a JSON list, which nothing ever
/// empties.
constexpr auto AsideKey = "PLAYER_DATA_ASIDE";
/// Moves the device's copy of that player's progress out of the way, onto the list under `AsideKey`. For a copy that
/// a server will not take, which must not be lost.
void keepLocalCopyAside(int64_t playerId, std::string_view reason);
/// For an account that was reset or swapped: blanks the local save, and neither saves nor syncs until the next start.
void discardIdleProgress();
/// Calls back whatever the outcome, unless the answer ends the game.
void ServerSaveSyncData(const Ref<PlayerStageInfo>& playerStageInfo, bool isRepeatStage, Callback<> cb);
/// Sends the idle progress with no answer awaited. Nothing in the game calls it: saving goes through `SaveData`.
void serverSavePlayerStageInfo();

}  // namespace PlayerDataSet
