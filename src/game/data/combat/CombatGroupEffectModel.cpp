#include "game/data/combat/CombatGroupEffectModel.h"

#include "base/Error.h"
#include "game/data/combat/CombatEffectData.h"

namespace {

template <NamedEnum E>
E exactMember(const Json& name) {
  const auto member = parseEnum<E>(name.text());
  if (!member) throw Error("\"{}\" is no {}", name.text(), typeName<E>());
  return *member;
}

}  // namespace

void CombatGroupEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, interval, data);
  baseGroup = exactMember<Morvek::BaseGroup>(json["base_group"]);
  targetBase = exactMember<CombatTargetModel::TargetBase>(json["target_base"]);
  effectDataList = CombatEffectData::MakeCombatEffectData(data);
}
