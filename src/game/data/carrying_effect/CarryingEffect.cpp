#include "game/data/carrying_effect/CarryingEffect.h"

#include "base/Error.h"
#include "util/ZUtil.h"

namespace {

template <NamedEnum E>
E exactMember(const Json& json, std::string_view key) {
  const auto name = json.at(key).text();
  if (const auto member = parseEnum<E>(name)) return *member;
  throw Error("\"{}\": no such member: \"{}\"", key, name);
}

}  // namespace

void CarryingEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, effect_num, desc, icon, locale_key_title, locale_key_desc);
  carryType = exactMember<CarryType>(json, "carry_type");
  featureType = exactMember<FeatureType>(json, "feature_type");
  statType = exactMember<StatType>(json, "effect_stat");
  targetBase = ZUtil::stringToEnum(json.at("target").text(), CombatTargetModel::TargetBase::None);
}

float CarryingEffectModel::GetCarryingEffect(const CombatUnitInfo& unitInfo, int level) const {
  return CombatTargetModel::CheckTargetBaseSatisfy(unitInfo, targetBase) ? effect_num * static_cast<float>(level) : 0;
}

void PlayerCarryingEffect::setdata(const Json& json) { BEAN_FILL(json, player_id, carrying_effect_id, count); }
