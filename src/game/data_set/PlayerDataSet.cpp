/*
 * Keeps what the server says about the player and derives values from it, such as buffs and the
 * magicite earned by a return. Two shared records hold it: `state`, which `initModel` wipes and
 * refills with tables, and `account`, which it leaves alone. Replies arrive through the setters,
 * which replace or merge records, and balances are also checked for age. Many of the calculations
 * read the held records without a test, so the tables and the player's data must be in place
 * before they are called.
 */
#include "game/data_set/PlayerDataSet.h"

#include <cmath>

#include "control/network/Comm.h"
#include "engine/core/Console.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/Table.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/event/GameEvent.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/Display.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace PlayerDataSet {
namespace {

using RankingType = NewbieRankingRewardModel::newbieRankingType;

struct State {
  Table<TagModel, &TagModel::id> tagModels;
  // A buff can have several effects, hence a group of rows for each id, while its base row is
  // single.
  Groups<PlayerBuffModel, &PlayerBuffModel::id> buffEffects;
  Table<PlayerBuffBaseModel, &PlayerBuffBaseModel::id> buffBases;
  Table<PlayerBuffSetModel, &PlayerBuffSetModel::id> buffSets;
  Ref<ReturnConstModel> returnConstModel;
  Groups<NewbieRankingRewardModel, &NewbieRankingRewardModel::rankingType> newbieRewards;

  Ref<PlayerCash> cash;
  Ref<PlayerResource> resource;
  /// The place among the server's answers of the reply that brought each (`Comm::answerBeingApplied`).
  int64_t cashAnswer = 0;
  int64_t resourceAnswer = 0;
  Ref<PlayerCaptain> captain;
  Ref<CaptainCombatData> captainCombatData;
  Ref<PlayerReturn> playerReturn;
  Ref<PlayerNewbie> newbie;
  Table<Tag, &Tag::tag_id> tags;
  Table<PlayerBuff, &PlayerBuff::buff_id> buffs;
  BeforeReturnData beforeReturnData;
  int beforeReturnLevel = 0;
  // Kept so that `initModel` can cancel the old subscription before it makes another.
  MM::Subscription dailyReset;
} state;

/// Known from the login on, and so outlives a load of the tables.
struct Account {
  Ref<Player> player;
  std::string csId;
} account;

/// Whether the reply being applied, if one is, answered no earlier than the one that brought a record held from
/// `heldFrom`, which it then brings: a reply that came late carries balances that a later answer has passed.
bool isNoOlder(int64_t& heldFrom) {
  const int64_t answer = Comm::answerBeingApplied();
  if (answer < heldFrom && answer != 0) return false;
  heldFrom = std::max(heldFrom, answer);
  return true;
}

// Rounds down even below zero, where a plain cast would round towards it: -1 times 0.01 gives -1,
// not 0.
int flooredProduct(int whole, float factor) { return static_cast<int>(std::floor(static_cast<float>(whole) * factor)); }

float returnEventBoost() {
  const auto event = EventDataSet::GetEventBoostEvent(EventBoostModel::BoostType::ReturnMagiciteBonus);
  // Without an event the factor is 1, which leaves the product unchanged.
  return event ? EventDataSet::GetEventBoostModel(event->content_id)->boost_value : 1;
}

}  // namespace

void initModel(const Json& json) {
  const Json& tables = json.at("player_model_set");
  // The handle lives in `state`, so it has to be used before the next line overwrites it.
  MM::unsub(state.dailyReset);
  // Empties the player's currencies, captain, titles and buffs too. The marks of the last answers
  // return to 0, so the next balance is taken whatever its place.
  state = {};
  state.tagModels.load(tables.at("tag_model"));
  state.buffEffects.load(tables.at("player_buff_model"));
  state.buffBases.load(tables.at("player_buff_base_model"));
  state.buffSets.load(tables.at("player_buff_set_model"));
  state.returnConstModel = Bean::makeBean<ReturnConstModel>(tables.at("return_const_model"));
  state.newbieRewards.load(tables["newbie_ranking_reward_model"]);
  state.dailyReset = MM::sub(MM::Key::DailyTimerComplete, MM::Handler(PlayerBuffRefresh));
}

void setPlayer(const Json& reply) { updatePlayer(reply[Player::KEY]); }

void updatePlayer(const Json& json) { replaceFrom(account.player, json); }

void SetPlayerName(const std::string& name) {
  // Works on a copy, so that whoever still holds the old record keeps seeing the old name. A
  // player must already be held.
  auto renamed = makeRef<Player>(*account.player);
  renamed->name = name;
  account.player = std::move(renamed);
}

Ref<Player> getPlayer() { return account.player; }

// A reply without the member falls back to the id already held.
void setCsId(const Json& reply) { account.csId = reply["cs_id"].text(account.csId); }

const std::string& getCsId() { return account.csId; }

int GetMaxStage() { return std::max(account.player->max_stage, CombatMain::m_curStageIdx()); }

Ref<PlayerInfo> GetPlayerInfo() {
  using enum Party::PartyType;
  auto info = makeRef<PlayerInfo>();
  info->CreatePlayerInfo(account.player, GuildDataSet::getGuild(), state.captain, PartyDataSet::GetParty(Basic),
                         PartyDataSet::GetParty(Arena), PartyDataSet::GetParty(Wasteland));
  return info;
}

BBNumber GetUserInfoBuff(UserInfoBuffType buffType, int level) {
  if (buffType == UserInfoBuffType::Stat)
    return 1 + CombatValue::FEATURE_PLAYER_LEVEL_FACTOR() * static_cast<float>(level - 1);
  constexpr int OneHour = 3600;
  // The idle figures are what one hour at this level yields.
  const auto hourly = IdleRewardDataSet::CalculateIdleRewardBase(OneHour, level, false);
  if (buffType == UserInfoBuffType::IdleRewardMana) return hourly.mana;
  // Any type not handled above ends up as essence.
  return buffType == UserInfoBuffType::IdleRewardMagicite ? hourly.magicite : BBNumber(hourly.essence);
}

void setPlayerCash(const Json& json) {
  // The order of the tests matters: an absent member returns before `isNoOlder` can move the mark
  // for a reply that brought no cash.
  if (!json || !isNoOlder(state.cashAnswer)) return;
  state.cash = Bean::makeBean<PlayerCash>(json);
  // Published after the new record is in place, so that a subscriber who reads the cash sees the
  // new balance.
  MM::pub(MM::Key::ChangeCash);
  MM::pub(MM::Key::ChangeRCash);
}

Ref<PlayerCash> playerCash() { return state.cash; }

// Needs a cash record to have been set; an amount equal to the total is enough.
bool isCashEnough(int64_t amount) { return state.cash->totalCash() >= amount; }

void SetPlayerResource(const Json& json) {
  if (isNoOlder(state.resourceAnswer)) state.resource = Bean::makeBean<PlayerResource>(json);
}

Ref<PlayerResource> playerResource() { return state.resource; }

void setPlayerCaptain(const Json& json) { replaceFrom(state.captain, json); }

void setPlayerCaptain(Ref<PlayerCaptain> playerCaptain) { state.captain = std::move(playerCaptain); }

Ref<PlayerCaptain> GetPlayerCaptain() { return state.captain; }

Ref<CaptainCombatData> captainCombatData() { return state.captainCombatData; }

void setCaptainCombatData(Ref<CaptainCombatData> data) { state.captainCombatData = std::move(data); }

void setTagList(const Json& reply) { state.tags.merge(reply["tag"]); }

void setTag(Ref<Tag> tag) { state.tags.put(tag); }

void setTag(const Json& reply) { setTagList(reply); }

void setTag(int tagId) {
  // Without this test the bare record made below, which has nothing but its id, would take the
  // place of the one held.
  if (getTag(tagId)) return;
  auto tag = makeRef<Tag>();
  tag->tag_id = tagId;
  setTag(tag);
}

Ref<Tag> getTag(int id) { return state.tags.find(id); }

RefList<Tag> getTagList() { return state.tags.list(); }

Ref<TagModel> getTagModel(int id) { return state.tagModels.find(id); }

RefList<TagModel> getTagModelList() { return state.tagModels.list(); }

// Id 0 stands for no title and gives an empty name.
std::string GetTagName(int tagId) { return tagId == 0 ? "" : textFor("TAG.TITLE_{}", tagId); }

void SetPlayerBuff(const Json& json) { json.isArray() ? state.buffs.load(json) : state.buffs.merge(json); }

Ref<PlayerBuff> GetPlayerBuff(int id) { return state.buffs.find(id); }

RefList<PlayerBuff> GetPlayerBuffList() { return state.buffs.list(); }

RefList<PlayerBuffModel> GetPlayerBuffModel(int id) { return state.buffEffects.list(id); }

Ref<PlayerBuffBaseModel> GetPlayerBuffBaseModel(int id) { return state.buffBases.find(id); }

// A buff that the player does not have is simply not available.
bool CheckPlayerStageBuff(int id) {
  const auto buff = GetPlayerBuff(id);
  return buff && buff->CheckBuffAvailable();
}

std::string GetBuffName(int buffId) { return textFor("PLAYER_BUFF.NAME_{}", buffId); }

std::string GetBuffDesc(int buffId) {
  // Values are stored as fractions: 0.15 is shown as 15. The numbers fill the text in the order of
  // the effect rows, so that order must match the placeholders.
  const auto percents = mapped(GetPlayerBuffModel(buffId),
                               [](const auto& effect) { return ZUtil::commaNotation(effect->value * 100, 2); });
  return Locale::getValue(fmt::format("PLAYER_BUFF.DESC_{}", buffId), percents);
}

// Also runs by itself on each daily reset, through the subscription made in `initModel`.
void PlayerBuffRefresh() {
  for (const auto& buff : GetPlayerBuffList()) buff->Refresh();
}

void SetPlayerReturn(const Json& json) { state.playerReturn = Bean::makeBean<PlayerReturn>(json); }

Ref<PlayerReturn> playerReturn() { return state.playerReturn; }

Ref<ReturnConstModel> getReturnConstModel() { return state.returnConstModel; }

int64_t getReturnCoolTime() {
  // The cool time is in minutes and is widened before the multiplication. A last return at 1000
  // with a cool time of 10 and a clock at 1300 leaves 1000 + 600 - 1300 = 300 seconds.
  return state.playerReturn->last_return_at + int64_t{state.returnConstModel->return_cool_time} * 60 -
         TimeControl::getCurrentServerTime();
}

// Seconds that the buff has been building up, not seconds left. A start later than the server's
// clock counts as 0, as does having no buff.
int64_t getPioneerBuffTime() {
  return state.playerReturn->isPioneerBuffExist()
             ? std::max<int64_t>(0, TimeControl::getCurrentServerTime() - state.playerReturn->pioneer_start_at)
             : 0;
}

BBNumber GetPioneerBuffBonus() {
  const auto perMinute =
      FeatureTypeManager::getResultValue(FeatureType::IncPioneerSpeed, state.returnConstModel->pioneer_per_min);
  const auto cap =
      FeatureTypeManager::getResultValue(FeatureType::IncPioneerMax, state.returnConstModel->max_pioneer_percent);
  // Only full minutes count, and the cap applies before the change to percent. At 0.01 a minute
  // with a cap of 0.5, 150 seconds give 2 and a full hour gives 50.
  return BBNumber::Min(perMinute * (getPioneerBuffTime() / 60), cap) * 100;
}

BBNumber GetReturnMagicite(int stage, int bonusType, bool containPioneer, bool containEventBoost,
                           bool containGrowthDiary) {
  const int steps = flooredProduct(stage, 0.1f) + 1;
  // The base grows by 100 for every ten stages and by a further tenth for every ten steps, as
  // `steps / 10` is a whole division. Stage 255 gives 26 steps: (2600 + 100) * 1.1^2 = 3267.
  const BBNumber base = BBNumber(int64_t{100} * steps + 100) * BBNumber::Pow(1.1f, steps / 10);
  auto magicite = FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, base) *
                  CaptainDataSet::GetReturnBonusModel(bonusType)->bonus;
  // The bonus comes in percent, so 50 becomes a factor of 1.5. The optional bonuses multiply one
  // another rather than add up.
  if (containPioneer) magicite *= 1 + GetPioneerBuffBonus() * 0.01;
  if (containEventBoost) magicite *= returnEventBoost();
  if (containGrowthDiary)
    magicite *= 1 + EventDataSet::GetSeasonalTotalBuffValue(EventSeasonalBuffModel::BuffType::ReturnMagicite);
  return magicite;
}

// One level for every hundred stages, starting at 1 for stage 0 and 2 for stage 1; stage 250 gives
// floor(2.49) + 2 = 4.
int GetReturnLevel(int stage) { return flooredProduct(stage - 1, 0.01f) + 2; }

// Copies the level as it stands at the call, so it must run before the account is updated; `exp`
// keeps its default.
void UpdateBeforeReturnData() { state.beforeReturnData = {account.player->level}; }

BeforeReturnData beforeReturnData() { return state.beforeReturnData; }

void setBeforeReturnPlayerLevel() { state.beforeReturnLevel = account.player->level; }

int beforeReturnLevel() { return state.beforeReturnLevel; }

void SetPlayerNewbie(const Json& json) {
  if (!json) engine::Console::info("PlayerDataSet :: SetPlayerNewbie() - player_newbie is null");
  replaceFrom(state.newbie, json);
}

Ref<PlayerNewbie> playerNewbie() { return state.newbie; }

RefList<NewbieRankingRewardModel> getNewbieRankingRewardModelList(RankingType type) {
  return state.newbieRewards.list(type);
}

Ref<NewbieRankingRewardModel> GetNewbieRankingRewardModelByRank(RankingType type, int rank) {
  return firstWhere(getNewbieRankingRewardModelList(type), [&](const auto& row) {
    // `max_rank` is the better end and so the smaller number: a row with 4 and 10 covers ranks 4
    // to 10. A negative bound makes a row match every rank, and as the first match wins, such a
    // row has to stand after the bounded ones.
    return row->max_rank < 0 || row->min_rank < 0 || (row->max_rank <= rank && rank <= row->min_rank);
  });
}

}  // namespace PlayerDataSet
