#pragma once

#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

/// The player's own account.
struct Player : Bean {
  static constexpr auto KEY = "player";

  int id = 0;
  int channel = 0;
  std::string name;
  int level = 0;
  int return_count = 0;
  int guild_id = 0;
  std::string guild_name;
  int max_stage = 0;
  int clear_stage_id = 0;
  int tag = 0;  // the title worn
  int64_t create_at = 0;
  int is_payed = 0;
  int is_payed_rewarded = 0;
  int last_boss_id = 0;
  std::string friend_code;
  int friend_count = 0;

  void setdata(const Json& json) override;

  /// Nothing in the game calls it.
  bool isHaveTag(int tagId) const;
  /// The name of the title worn, or empty. Nothing in the game calls it.
  std::string getTagname() const;
};

/// A title.
struct TagModel : Bean {
  int id = 0;
  std::string tag_name;
  std::string tag_desc;

  void setdata(const Json& json) override;

  std::string name() const;
  /// The title's description in the player's language. Nothing in the game calls it.
  std::string desc() const;
};

/// A title that the player owns.
struct Tag : Bean {
  int tag_id = 0;

  void setdata(const Json& json) override;
};

struct ReturnConstModel : Bean {
  int id = 0;
  int return_cool_time = 0;  // minutes
  BBNumber pioneer_per_min;
  BBNumber max_pioneer_percent;

  void setdata(const Json& json) override;
};

/// The last return to base, and the pioneer bonus that grows after it.
struct PlayerReturn : Bean {
  int player_id = 0;
  int64_t last_return_at = 0;
  int64_t pioneer_start_at = 0;

  void setdata(const Json& json) override;

  /// Nothing in the game calls it.
  bool canReturn() const;
  bool isPioneerBuffExist() const { return pioneer_start_at != 0; }
};

struct PlayerNewbie : Bean {
  int player_id = 0;
  int64_t start_ranking_at = 0;
  int64_t end_ranking_at = 0;
  int is_start = 0;
  int is_end = 0;
  int cur_stage_rank = 0;
  int cur_hero_rank = 0;
  int64_t stage_ranking_reward_at = 0;
  int64_t hero_ranking_reward_at = 0;
  bool available_receive_reward = false;

  void setdata(const Json& json) override;
};

struct NewbieRankingRewardModel : Bean {
  NAMED_MEMBER_ENUM(newbieRankingType, Stage, Hero, None);

  int id = 0;
  int max_rank = 0;  // the better, smaller placing
  int min_rank = 0;
  int reward_amount_1 = 0;
  int reward_amount_2 = 0;
  int reward_amount_3 = 0;
  newbieRankingType rankingType = newbieRankingType::None;
  ResultItem::Target reward_target_1 = ResultItem::Target::Cash;
  ResultItem::Target reward_target_2 = ResultItem::Target::Essence;
  ResultItem::Target reward_target_3 = ResultItem::Target::GachaTicket;

  void setdata(const Json& json) override;
};

struct PlayerGacha : Bean {
  int player_id = 0;
  int free_count = 0;
  int64_t free_reset_at = 0;
  int mileage = 0;

  void setdata(const Json& json) override;
};

/// Another player, as the chat's block list names them.
struct PlayerNameView : Bean {
  static constexpr auto KEY_LIST = "player_name_view_list";

  int id = 0;
  std::string name;

  void setdata(const Json& json) override;
};
