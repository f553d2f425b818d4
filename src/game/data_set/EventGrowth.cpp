/*
 * Turns the grade and awakening of heroes into event buff ratios, and builds the enemies of an
 * event dungeon floor. Both sums first need a current event row that is in view, then choose the
 * heroes and leave the adding to one shared template. Nothing is stored here: each call reads the
 * event tables, the heroes and the party afresh.
 */
#include "base/Containers.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/event/EventModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "util/Locale.h"

namespace EventDataSet {
namespace {

// Each hero can count twice: the normal buff is read at its grade, the awaken buff at its awake
// level. If those give 0.10 and 0.05 and both buffs have the wanted type, the hero adds 0.15; a
// buff of another type adds 0.
template <class Buff>
float sumGrowth(const GrowthEventModel& event, Ref<Buff> (*buffById)(int), typename Buff::BuffType buffType,
                const auto& heroIds) {
  const auto valueOf = [&](int buffId, int level) {
    const auto buff = buffById(buffId);
    return buff && buff->buffType == buffType ? buff->valueAt(level) : 0.f;
  };
  float sum = 0;
  for (const int heroId : heroIds) {
    const auto hero = HeroDataSet::getHero(heroId);
    // An id without a hero record adds nothing.
    if (!hero) continue;
    sum += valueOf(event.normal_growth_buff_id, hero->grade);
    sum += valueOf(event.awaken_growth_buff_id, hero->awake);
  }
  return sum;
}

}  // namespace

float GetSeasonalTotalBuffValue(EventSeasonalBuffModel::BuffType buffType) {
  const auto event = getNowSeasonalModel();
  if (!event || !IsEventView(GameEventType::SeasonalEvent)) return 0;
  return sumGrowth(*event, GetSeasonalBuffModel, buffType, event->target_hero_id);
}

float GetDungeonFloorBuffValue(EventDungeonBuffModel::BuffType buffType, const std::vector<int>& heroIdList) {
  const auto event = getNowDungeonModel();
  if (!event || !IsEventView(GameEventType::DungeonEvent)) return 0;
  const auto party = PartyDataSet::GetParty(Party::PartyType::EventDungeon);
  if (!party) return 0;
  std::vector<int> fighters;
  // Walking the party rather than heroIdList means an id repeated in that list still counts once.
  for (const int heroId : party->GetMemberList(Party::MemberType::Battle)) {
    if (contains(heroIdList, heroId)) fighters.push_back(heroId);
  }
  return sumGrowth(*event, GetDungeonBuffModel, buffType, fighters);
}

int GetEventBuffId(bool isSeasonal, bool isNormal) {
  // The cast to the shared base gives both branches one type.
  const auto event = isSeasonal ? Ref<GrowthEventModel>(getNowSeasonalModel()) : getNowDungeonModel();
  if (!event) return 0;
  return isNormal ? event->normal_growth_buff_id : event->awaken_growth_buff_id;
}

// Unlike the sums, this checks neither the buff's type nor whether the event is in view.
float GetBuffValue(bool isSeasonal, int id, int idx) {
  const auto buff = isSeasonal ? Ref<GrowthBuffModel>(GetSeasonalBuffModel(id)) : GetDungeonBuffModel(id);
  return buff ? buff->valueAt(idx) : 0;
}

// Seasonal buff 3 reads the key EVENT.SEASONAL_DIARY_DESC_3.
std::string getEventBuffLocale(bool isSeasonal, int id, const std::string& value) {
  return Locale::getValue(fmt::format("EVENT.{}_DIARY_DESC_{}", isSeasonal ? "SEASONAL" : "DUNGEON", id), value);
}

RefList<CombatUnitInfo> MakeEventBossInfo(int eventId, int floor) {
  return {CombatUnitInfo::ofEventBoss(*GetDungeonFloorModel(eventId, floor))};
}

}  // namespace EventDataSet
