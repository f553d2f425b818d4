/*
 * Builds the names, descriptions, icons and lock messages shown for a content. Vessels are handed
 * to VelkorDataSet, other contents are looked up in one constant table, and a name missing there
 * is sought among the facilities. The lock messages leave that table aside and follow the
 * content's row in the contents table: first whether it is active, then how it unlocks.
 */
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace ContentsDataSet {
namespace {

using UnlockType = ContentsModel::UnlockType;

/// Two locale keys and a sprite name; null where the content has none.
struct Look {
  // The defaults stand for a content with no texts and no icon, so the getters test just the
  // pointer they need.
  ContentsType type = ContentsType::NONE;
  const char* name = nullptr;
  const char* desc = nullptr;
  const char* icon = nullptr;
};

// An entry may stop early, which leaves the rest null: PartySlot1 has a name only, so its
// description is empty and its icon is an empty sprite. Icon names must exist in the BASE_POINT
// atlas, where GetContentsIcon looks for them.
constexpr Look Looks[] = {
    {ContentsType::Gacha, "MAIN.RECRUIT", "CONTENTS.RECRUIT_DESC"},
    {ContentsType::Alchemy, "MAIN.ALCHEMY", "CONTENTS.ALCHEMY_DESC", "icon_contents_Alchemy"},
    {ContentsType::FlyIsland, "WORLDMAP.FLYISLAND", "CONTENTS.FLYISLAND_DESC", "Icon_WorldCont_Element3"},
    {ContentsType::Arena, "WORLDMAP.ARENA", "CONTENTS.ARENA_DESC", "Icon_WorldCont_Arena"},
    {ContentsType::Raid, "WORLDMAP.RAID", "CONTENTS.RAID_DESC", "Icon_WorldCont_Raid"},
    {ContentsType::Tower, "WORLDMAP.TOWER", "CONTENTS.TOWER_DESC", "Icon_WorldCont_Tower"},
    {ContentsType::SoulDungeon, "WORLDMAP.SOULDUNGEON", "CONTENTS.SOULDUNGEON_DESC", "Icon_WorldCont_Soul"},
    {ContentsType::PartySlot1, "FORMATION.PARTYSLOT_1"},
    {ContentsType::PartySlot3, "FORMATION.PARTYSLOT_3"},
    {ContentsType::PartySlot4, "FORMATION.PARTYSLOT_4"},
    {ContentsType::PartySlot5, "FORMATION.PARTYSLOT_5"},
    {ContentsType::PartySlot6, "FORMATION.PARTYSLOT_6"},
    {ContentsType::Guild, "TAB.GUILD", "CONTENTS.GUILD_DESC", "icon_contents_guild"},
    {ContentsType::AutoEnchant, "CONTENTS.AUTOENCHANT"},
    {ContentsType::CaptainPromoteBattle, "WORLDMAP.TEMPLE", "CONTENTS.TEMPLE_DESC", "Icon_WorldCont_TempleofVevazi"},
    {ContentsType::EngineTab, "TAB.ENGINE", "CONTENTS.ENGINE_DESC"},
    {ContentsType::EnchantTab, "TAB.ENCHANT", "CONTENTS.ENCHANT_DESC"},
    {ContentsType::VelkorTab, "TAB.VELKOR", "CONTENTS.VELKOR_DESC"},
    {ContentsType::KnightsTab, "TAB.KNIGHTS", "CONTENTS.KNIGHTS_DESC"},
    {ContentsType::Return, "MAIN.RETURN", "CONTENTS.RETURN_DESC"},
    {ContentsType::HeroTovin, "CONTENTS.TOVIN_TITLE", "CONTENTS.TOVIN_DESC", "Icon_Contents_HeroTovin"},
    {ContentsType::PartyEdit, "MAIN.FORMATION", "CONTENTS.FORMATION_DESC"},
    {ContentsType::Wasteland, "WORLDMAP.WASTELAND", "CONTENTS.WASTELAND_DESC", "Icon_WorldCont_Wasteland"},
    {ContentsType::StarryCoast, "CONTENTS.COAST_TITLE", "CONTENTS.COAST_DESC", "Icon_WorldCont_StarryCoast"},
    {ContentsType::MagiciteMine, "WORLDMAP.MAGICITEMINE", "FORMATION.DESC_MAGICITEMINE", "Icon_WorldCont_MagiciteMine"},
    {ContentsType::CaptainAwakenBattle, "WORLDMAP.SANCTUARY_TITLE", "WORLDMAP.SANCTUARY_DESC",
     "Icon_WorldCont_TempleofVevazi"},
    {ContentsType::ComponentTab, "TAB.VELKOR_COMPONENT", "CONTENTS.COMPONENT_DESC"},
};

Look lookOf(ContentsType type) {
  return firstWhere(Looks, [&](const Look& look) { return look.type == type; });
}

std::string withNumber(std::string_view key, int number) { return Locale::getValue(key, ZUtil::commaNotation(number)); }

}  // namespace

std::string GetContentsName(ContentsType contentsType) {
  // Vessels have no entry in Looks, so they must be handled before the lookup here and in the two
  // getters below.
  if (isVelkor(contentsType)) return VelkorDataSet::GetVelkorName(static_cast<int>(contentsType));
  if (const auto key = lookOf(contentsType).name) return Locale::get(key);
  // A facility and its content have the same name.
  const auto facility = parseEnum<Morvek::FacilityType>(enumName(contentsType)).value_or(Morvek::FacilityType::NONE);
  // The facility is found by spelling, so its enumerator must match the content's exactly. When
  // neither source knows the content, the bare enumerator name is returned without translation;
  // NONE, for example, reads "NONE".
  return facility != Morvek::FacilityType::NONE ? FacilityDataSet::GetFacilityName(facility) : enumName(contentsType);
}

std::string GetContentsDesc(ContentsType contentsType) {
  if (isVelkor(contentsType)) return VelkorDataSet::GetVelkorDesc(static_cast<int>(contentsType));
  const auto key = lookOf(contentsType).desc;
  // There is no fallback to the facilities as there is for names: a content without a key gets an
  // empty text.
  return key ? Locale::get(key) : "";
}

engine::Sprite GetContentsIcon(ContentsType contentsType) {
  if (isVelkor(contentsType)) return VelkorDataSet::GetVelkorThumbnail(static_cast<int>(contentsType));
  const auto icon = lookOf(contentsType).icon;
  return icon ? ResourceManager::getSpriteFromAtlas(AtlasName::BASE_POINT, icon) : engine::Sprite();
}

std::string GetVelkorAcquireDesc(int velkorId) {
  constexpr auto ByLevel = "VELKOR.ACQUIRE_CONDITION_1";
  // A vessel that has a contents row is described by that row alone, and its own acquireType is
  // not consulted. An inactive row gives the update notice instead of a level that would not open
  // it.
  if (const auto content = GetVelkorContentsModel(velkorId)) {
    return content->is_active ? withNumber(ByLevel, content->unlock_value) : Locale::get("COMMON.UPDATE_NOTICE");
  }
  const auto vessel = VelkorDataSet::getVelkorModel(velkorId);
  // A missing vessel is treated as NONE and ends in the default case, so an id unknown to both
  // tables gives an empty text.
  switch (vessel ? vessel->acquireType : VelkorModel::AcquireType::NONE) {
    case VelkorModel::AcquireType::CaptainLevel:
      return withNumber(ByLevel, vessel->acquire_value);
    case VelkorModel::AcquireType::Store:
      return Locale::get("VELKOR.ACQUIRE_CONDITION_2");
    case VelkorModel::AcquireType::Event:
      return Locale::get("VELKOR.ACQUIRE_CONDITION_3");
    default:
      return "";
  }
}

std::string GetLockMessage(ContentsType contentsType) {
  const auto model = GetContentsModel(contentsType);
  if (!model) return "";
  if (!model->is_active) return Locale::get("COMMON.UNABLE_NOT_READY");
  if (model->unlockType == UnlockType::Level) return withNumber("COMMON.CAPTAIN_LEVEL", model->unlock_value);
  // Stage and level conditions carry their number; other unlock types, Guide among them, give an
  // empty text here, while the toast has a message for Guide.
  return model->unlockType == UnlockType::Stage ? withNumber("WORLDMAP.LOCKED", model->unlock_value) : "";
}

std::string GetLockToastMessage(ContentsType contentsType) {
  const auto model = GetContentsModel(contentsType);
  // A missing row and an inactive one get the same notice, unlike GetLockMessage, which returns an
  // empty text for a missing row.
  if (!model || !model->is_active) return Locale::get("COMMON.UPDATE_NOTICE");
  // Above captain level 3 the island's toast points to the guide, whatever unlock type its row
  // has: at level 3 the row's own condition is shown, at level 4 the guide text. The player is
  // read for FlyIsland only, because the type is compared first.
  const bool isIslandBehindGuide = contentsType == ContentsType::FlyIsland && PlayerDataSet::getPlayer()->level > 3;
  switch (isIslandBehindGuide ? UnlockType::Guide : model->unlockType) {
    case UnlockType::Level:
      return withNumber("CONTENTS.CAPTAIN_LEVEL_LOCKED", model->unlock_value);
    case UnlockType::Stage:
      return withNumber("WORLDMAP.LOCK_MESSAGE", model->unlock_value);
    case UnlockType::Guide:
      return Locale::get("CONTENTS.GUIDE_LOCKED");
    default:
      return "";
  }
}

void PlayToastContentsUnlock(ContentsType contentsType) { UIManager::playToast(GetLockToastMessage(contentsType)); }

}  // namespace ContentsDataSet
