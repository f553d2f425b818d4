/*
 * Writes a stat's name and value into two texts, in the format that each kind of stat needs. Every
 * builder ends in write, which changes the texts alone. The builders that hide the line for
 * StatType::None go through buildUnlessNone; buildStatStr and BuildFeatureType show the line, and
 * the attack, party and stage buff builders leave its visibility as it was.
 */
#include "view/equipment/SlotStat.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data/player/PlayerBuff.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

constexpr int StageBuffId = 1;

std::string termText(BBNumber value, bool isFactor) {
  // Factors are held as fractions, so 1.5 is written as 150 in the percent text.
  return isFactor ? Locale::getValue("COMMON.PERCENT", (value * 100).toSimpleString()) : value.toSimpleString();
}

float stageBuffBonus() {
  const auto buff = PlayerDataSet::GetPlayerBuff(StageBuffId);
  // Without a running buff the bonus is 0, and the line then shows a plain 100 percent; a bonus of
  // 0.25 shows 125.
  return buff && buff->IsBuffActive() ? buff->GetCombatBuffStat(StatType::Atk) : 0;
}

}  // namespace

void SlotStat::buildStat(StatType type, BBNumber value) const {
  buildUnlessNone(type, CommonEnumUtil::getStatStr(type, value));
}

void SlotStat::buildStatPercent(StatType type, BBNumber value) const {
  buildUnlessNone(type, "+" + value.toSimpleString() + "%");
}

void SlotStat::BuildCrestStatStr(StatType type, BBNumber value) const {
  buildUnlessNone(type, CommonEnumUtil::GetCrestStatStr(type, value));
}

void SlotStat::buildStatStr(StatType type, std::string_view valueStr) const {
  setActive(true);
  if (type == StatType::None) return write("", "");
  write(CommonEnumUtil::getStatTypeLocaleShort(type), valueStr);
}

void SlotStat::BuildFeatureType(FeatureType type, BBNumber value) const {
  setActive(true);
  write(FacilityDataSet::GetFeatureTypeName(type), CommonEnumUtil::getFeatureTypeValueStr(type, value));
}

void SlotStat::BuildAtkStat(int idx, BBNumber value) const {
  // Indexes count from 0 and the text keys from 1: index 2 reads HERO.STAT_ATK_3 as an amount,
  // index 3 reads HERO.STAT_ATK_4 as a percentage.
  write(Locale::get(fmt::format("HERO.STAT_ATK_{}", idx + 1)), termText(value, idx >= 3));
}

void SlotStat::BuildVelkorAtkStat(int idx, BBNumber value) const {
  write(Locale::get(fmt::format("HERO.VELKOR_STAT_ATK_{}", idx + 1)), termText(value, idx >= 1));
}

void SlotStat::BuildPartyEnhance(Party::PartyType type) const {
  write(PartyDataSet::GetPartyTypeStatNameStr(type),
        PartyDataSet::GetPartyEnhanceEffectValue(type).toSimpleStringPercent());
}

void SlotStat::BuildMainStageBuff(bool isEnchant, Morvek::Role role) const {
  if (isEnchant) {
    write(Locale::get("STAT.MAINSTAGE_ENCHANT_BUFF"),
          ((1 + EnchantLogic::GetEnchantStat(role)) * 100).toSimpleStringPercent());
  } else {
    write(Locale::get("STAT.MAINSTAGE_ACCOUNT_BUFF"), ZUtil::commaNotationPercent((1 + stageBuffBonus()) * 100, 2));
  }
}

void SlotStat::write(std::string_view name, std::string_view value) const {
  _nameText.set(name);
  _valueText.set(value);
}

void SlotStat::buildUnlessNone(StatType type, std::string_view valueStr) const {
  // buildStatStr switches the line on even for None, so the visibility has to be set after it.
  buildStatStr(type, valueStr);
  setActive(type != StatType::None);
}
