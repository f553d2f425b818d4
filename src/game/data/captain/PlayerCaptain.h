#pragma once

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/party/Party.h"

struct CaptainEquipment;
struct CaptainSkinModel;
struct CaptainView;
struct TestUnitData;

/// A captain as the server reports it: the player's own, or an arena opponent's.
struct PlayerCaptain : Bean {
  static constexpr auto KEY = "player_captain";
  NAMED_MEMBER_ENUM(Gender, NONE, Male, Female);

  int player_id = 0;
  int level = 0;
  int grade = 0;
  int awake = 0;
  BBNumber battle_power;
  int promote_battle_id = 0;
  int clear_promote_battle = 0;
  int preset_count = 0;
  int pure_star = 0;
  Ref<CaptainView> captainView;
  OrderedMap<int, Ref<CaptainEquipment>> captainEquipDic;

  // The looks that the captain owns, as sent and as ids.
  std::string skin_list;
  std::string hair_list;
  std::string eye_list;
  std::string color_list;
  std::vector<int> skinList;
  std::vector<int> hairList;
  std::vector<int> eyeList;
  std::vector<int> colorList;

  PlayerCaptain() = default;
  explicit PlayerCaptain(const TestUnitData& data);
  /// From the id, an unused piece, the grade and the awakening, separated by tabs.
  explicit PlayerCaptain(std::string_view line);

  void setdata(const Json& json) override;

  /// Replaces every piece; without an array the captain has none.
  void SetCaptainEquipList(const Json& array);
  void SetCaptainEquip(const Json& object);
  void SetCaptainEquip(const Ref<CaptainEquipment>& equipment);
  Ref<CaptainEquipment> GetCaptainEquip(int equipId) const { return valueOr(captainEquipDic, equipId); }
  RefList<CaptainEquipment> GetCaptainEquipList() const { return valuesOf(captainEquipDic); }

  int GetCaptainLevel(Party::PartyType partyType) const;
  bool IsAwaken() const { return awake > 0; }
  bool CanPromote() const;

  Ref<CaptainSkinModel> GetCaptainSkinModel() const;
  std::string GetPrefabKey() const;
  std::string GetSkeletonKey() const;
  bool isHaveSkin(int skinId) const { return skinId == 0 || contains(skinList, skinId); }
  bool isHaveHair(int hairId) const { return contains(hairList, hairId); }
  bool isHaveEye(int eyeId) const { return contains(eyeList, eyeId); }
  bool isHaveColor(int colorId) const { return contains(colorList, colorId); }
};
