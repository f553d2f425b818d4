#pragma once

#include <cstdint>

#include "base/BBNumber.h"
#include "game/data/Bean.h"

struct EquipmentView;
struct FamiliarView;
struct HeroView;

/// One reward or cost. Filling it from a reply *applies* it to the data sets, so a reply's "result" is parsed exactly
/// once; one that is built in code only describes a reward.
struct ResultItem : Bean {
  NAMED_MEMBER_ENUM(Type, Acquire, Consume);
  // The numbers are part of locale keys and sprite names.
  NAMED_MEMBER_ENUM(Target, None = -1, Cash = 0, Mana, Tag, PurchaseToken = 10, HeroSoul = 100, Magicite, AwakenStone,
                    Essence, PureSoul, PowerStar, Metal = 200, FriendPoint = 300, FlyTicket = 400, FireMaterial,
                    WaterMaterial, EarthMaterial, WindMaterial, ChaosMaterial, Cube = 410, EquipmentOrb = 450,
                    GuildContribution = 500, GuildCoin, GuildFame, GuildFrame, ArenaTicket = 600, HonorCoin,
                    SoulTicket = 700, SoulCoin, TowerTicket = 800, TowerCoin, SummonStone = 900, RaidPoint,
                    GachaTicket = 1000, GachaMileage, CaptainEquipment = 1100, CaptainSkin, Core = 1200, Mileage = 1300,
                    IdleReward2H = 1500, PlayerBuffSet, HolidayEventToken = 1600, GVGEventToken = 1610, GVGEventEntry,
                    CoastShovel = 1700, CoastGun, CoastCoin, GuildBossTicket = 1800, GuildBossTorch, MineTicket = 1900,
                    SeasonalEventToken = 2000, SeasonalEventMiniGameTicket, DungeonEventTokenA = 2100,
                    DungeonEventMiniGameTicket, DungeonEventTicket, DungeonEventTokenB, ShortEventToken = 2200,
                    ShortEventMiniGameTicket, VelkorComponentMetal, ComponentBox, CoreMetal = 2400, ChargeMetalTicket,
                    SoulFragment = 2500, CaptainHair = 3000, CaptainColor = 3100, CaptainFace = 3200, SkinTicket = 4000,
                    PassContents = 5000, PassSeason, PassSeasonScore, PassGVG, PassSeasonExp = 5101, AdsRemove = 6000,
                    AdvRemovePeriod, PickHero = 10000, PickHeroCondition, PickEquipment, PickEquipmentCondition,
                    PickSoul, PickSoulCondition, PickFamiliar, PickFamiliarCondition, PickFamiliarSoul,
                    PickFamiliarSoulCondition, RandomHero = 20000, RandomHeroCondition, RandomResource, RandomEquipment,
                    RandomEquipmentCondition, RandomFamiliar, RandomFamiliarCondition, RandomFamiliarSoul,
                    RandomFamiliarSoulCondition, Hero = 30000, HeroEnhance, HeroGrade, HeroAwake, HeroSkin = 30010,
                    Velkor = 30100, Familiar, FamiliarSoul, FamiliarMagicite, Equipment = 30200, CaptainLevel,
                    CaptainGrade, CaptainAwake, MagiciteBox = 40000, RCash = 60000, Usdt = 70000);

  Type type = Type::Acquire;
  int64_t amount = 0;
  BBNumber big_amount;
  Target target = Target::Cash;
  /// Not on the wire: taken from the nested record while the entry is applied.
  int reward_id = 0;
  Ref<EquipmentView> equipmentView;
  Ref<HeroView> heroView;
  Ref<FamiliarView> familiarView;

  void setdata(const Json& json) override;
  /// Stores `bean`, the player's new state of the target, and tells the screens. Does nothing when it is absent.
  void setBean(const Json& bean);

  static bool isPickItem(Target target) {
    return target >= Target::PickHero && target <= Target::PickFamiliarSoulCondition;
  }
  static bool IsRandomItem(Target target) {
    return target >= Target::RandomHero && target <= Target::RandomFamiliarSoulCondition;
  }
  static bool IsPickOrRandomItem(Target target) { return isPickItem(target) || IsRandomItem(target); }

  /// Reads a target's name from a table row; an unknown name warns and gives `fallback`.
  static Target parseTarget(const Json& name, Target fallback = Target::None);
};
