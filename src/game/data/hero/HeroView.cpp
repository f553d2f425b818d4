/*
 * Reads the parts of a reply that announce a won hero or a skin, including the nested relationship
 * rows and hero record.
 */
#include "game/data/hero/HeroView.h"

#include "game/data/Table.h"
#include "game/data/collection/PlayerRelationship.h"
#include "game/data/hero/Hero.h"

void HeroView::setdata(const Json& json) {
  BEAN_FILL(json, hero_id, grade, is_new, stone);
  player_relationship_list = rowsOf<PlayerRelationship>(json["player_relationship_list"]);
}

void HeroSkinView::setdata(const Json& json) {
  BEAN_FILL(json, skin_id);
  hero = makeBean<Hero>(json[Hero::KEY]);
}
