/*
 * Builds a captain from server JSON, from test unit data or from a line of text, and answers
 * questions about its rank, equipment and looks. The look lives in a separate view object, which
 * the default constructor leaves unset, so the skin and key getters need another constructor or
 * setdata first. Equipment is held by id, and the owned looks are parsed from text lists into ids.
 */
#include "game/data/captain/PlayerCaptain.h"

#include "base/Text.h"
#include "game/data/Table.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/hero/Hero.h"
#include "game/data/stage/TestUnitData.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"

PlayerCaptain::PlayerCaptain(const TestUnitData& data)
    : level(data.GetIntValue("captain", "level")),
      grade(data.GetIntValue("captain", "grade")),
      awake(data.GetIntValue("captain", "awake")),
      captainView(makeRef<CaptainView>()),
      skinList{0} {
  captainView->captain_id = data.GetIntValue("captain", "id");
}

PlayerCaptain::PlayerCaptain(std::string_view line) : captainView(makeRef<CaptainView>()), skinList{0} {
  // The line needs at least four pieces, since at() throws on a missing one.
  const auto pieces = text::split(line, "\t");
  captainView->captain_id = text::toInt(pieces.at(0));
  grade = text::toInt(pieces.at(2));
  awake = text::toInt(pieces.at(3));
}

void PlayerCaptain::setdata(const Json& json) {
  BEAN_FILL(json, player_id, level, grade, awake, battle_power, promote_battle_id, clear_promote_battle, preset_count,
            pure_star, skin_list, hair_list, eye_list, color_list);
  // The ownership tests such as isHaveHair search these parsed ids, not the text, so both must
  // change together.
  skinList = text::splitInts(skin_list);
  hairList = text::splitInts(hair_list);
  eyeList = text::splitInts(eye_list);
  colorList = text::splitInts(color_list);
  captainView = makeBean<CaptainView>(json[CaptainView::KEY]);
  SetCaptainEquipList(json["equip_list"]);
}

void PlayerCaptain::SetCaptainEquipList(const Json& array) {
  const auto pieces = rowsOf<CaptainEquipment>(array);
  // Emptied first, so that a piece missing from the new list does not linger.
  captainEquipDic.clear();
  for (const auto& piece : pieces) SetCaptainEquip(piece);
}

void PlayerCaptain::SetCaptainEquip(const Json& object) {
  if (object) SetCaptainEquip(makeBean<CaptainEquipment>(object));
}

void PlayerCaptain::SetCaptainEquip(const Ref<CaptainEquipment>& equipment) {
  // A piece whose equipment_id is already held replaces the earlier one.
  captainEquipDic[equipment->equipment_id] = equipment;
}

int PlayerCaptain::GetCaptainLevel(Party::PartyType partyType) const { return Hero::levelInParty(level, partyType); }

bool PlayerCaptain::CanPromote() const {
  const auto cost = CaptainDataSet::GetPromoteModel(grade);
  // A grade without a cost row cannot be promoted. The balance may equal the cost: at a cost of
  // 50, 50 is enough and 49 is not.
  return grade < HeroDataSet::maxGrade() && cost && PlayerDataSet::playerResource()->pure_soul >= cost->pure_soul;
}

Ref<CaptainSkinModel> PlayerCaptain::GetCaptainSkinModel() const {
  return CaptainDataSet::GetCaptainSkinModel(captainView->set_skin);
}

std::string PlayerCaptain::GetPrefabKey() const {
  const auto skin = GetCaptainSkinModel();
  // Every gender but Male, NONE included, takes the female key.
  return captainView->gender == Gender::Male ? skin->prefab_male_key : skin->prefab_female_key;
}

std::string PlayerCaptain::GetSkeletonKey() const {
  const auto skin = GetCaptainSkinModel();
  return captainView->gender == Gender::Male ? skin->skeleton_male_key : skin->skeleton_female_key;
}
