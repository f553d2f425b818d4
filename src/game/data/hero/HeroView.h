#pragma once

#include "game/data/Bean.h"

struct Hero;
struct PlayerRelationship;

/// How a reply announces a hero that the player has won.
struct HeroView : Bean {
  int hero_id = 0;
  int grade = 0;
  bool is_new = false;
  int stone = 0;  // souls granted
  RefList<PlayerRelationship> player_relationship_list;

  void setdata(const Json& json) override;
};

struct HeroSkinView : Bean {
  int skin_id = 0;
  Ref<Hero> hero;

  void setdata(const Json& json) override;
};
