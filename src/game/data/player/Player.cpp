/*
 * Fills the player's account, titles, return, newbie ranking and gacha records from JSON. Title
 * names and the return cooldown are worked out on request from the stored ids and times.
 */
#include "game/data/player/Player.h"

#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

void Player::setdata(const Json& json) {
  BEAN_FILL(json, id, channel, name, level, return_count, guild_id, guild_name, max_stage, clear_stage_id, tag,
            create_at, is_payed, is_payed_rewarded, last_boss_id, friend_code, friend_count);
}

// Asks for an owned title, whether or not it is the one worn.
bool Player::isHaveTag(int tagId) const { return bool(PlayerDataSet::getTag(tagId)); }

std::string Player::getTagname() const {
  const auto model = PlayerDataSet::getTagModel(tag);
  // A tag without a table row, such as when no title matches, gives an empty name.
  return model ? model->name() : "";
}

void TagModel::setdata(const Json& json) { BEAN_FILL(json, id, tag_name, tag_desc); }

// Title 7 is looked up as DB_TAG_NAME_7, with the table's own tag_name passed along as the
// fallback.
std::string TagModel::name() const { return Locale::get(fmt::format("DB_TAG_NAME_{}", id), tag_name); }

std::string TagModel::desc() const { return Locale::get(fmt::format("DB_TAG_DESC_{}", id), tag_desc); }

void Tag::setdata(const Json& json) { BEAN_FILL(json, tag_id); }

void ReturnConstModel::setdata(const Json& json) {
  BEAN_FILL(json, id, return_cool_time, pioneer_per_min, max_pioneer_percent);
}

void PlayerReturn::setdata(const Json& json) { BEAN_FILL(json, player_id, last_return_at, pioneer_start_at); }

bool PlayerReturn::canReturn() const {
  constexpr int FiveHours = 18000;
  // Both values are in seconds: a last return at 100000 allows the next after 118000.
  // ReturnConstModel's return_cool_time plays no part here.
  return TimeControl::nowIsAfter(last_return_at + FiveHours);
}

void PlayerNewbie::setdata(const Json& json) {
  BEAN_FILL(json, player_id, start_ranking_at, end_ranking_at, is_start, is_end, cur_stage_rank, cur_hero_rank,
            stage_ranking_reward_at, hero_ranking_reward_at, available_receive_reward);
}

void NewbieRankingRewardModel::setdata(const Json& json) {
  BEAN_FILL(json, id, max_rank, min_rank, reward_amount_1, reward_amount_2, reward_amount_3, reward_target_1,
            reward_target_2, reward_target_3);
  // The key "type" differs from the member's name, so it needs its own read.
  read(json, "type", rankingType);
}

void PlayerGacha::setdata(const Json& json) { BEAN_FILL(json, player_id, free_count, free_reset_at, mileage); }

void PlayerNameView::setdata(const Json& json) { BEAN_FILL(json, id, name); }
