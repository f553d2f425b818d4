/*
 * Reads skills and their effect steps from JSON. An effect parses its `data` text by its type; a
 * skill then resolves its effect ids through SkillDataSet into shared models, from which
 * GetBuffIDList gathers the buffs to show.
 */
#include "game/data/combat/CombatSkillModel.h"

#include "base/Error.h"
#include "base/Text.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data_set/SkillDataSet.h"
#include "util/ZUtil.h"

namespace {

float floatOrZero(std::string_view number) { return static_cast<float>(text::tryDouble(number).value_or(0)); }

}  // namespace

void CombatSkillEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, target, data, fx_res, cond_data, action_data, check_cond, cond_action);
  effType = ZUtil::stringToEnum<EffectType>(json["type"].text());
  read(json, "buff_view", buffViewList);
  read(json, "start_pos", effPos);
  // Needs `effType` and `data`, both set above, since the type decides how the text is read.
  ParseData();

  if (check_cond == Morvek::CondType::PartyWith) targetIdForPartyWith = text::toInt(cond_data);
  conditionEffectId = text::tryInt(action_data).value_or(0);
  if (cond_action != ActionType::BDC) return;
  for (const auto& piece : text::split(action_data, " ")) {
    if (const auto buffId = text::tryInt(piece)) buffIdList.push_back(*buffId);
  }
}

void CombatSkillEffectModel::ParseData() {
  const auto pieces = text::split(data, " ");
  switch (effType) {
    case EffectType::BDC:
    case EffectType::RandomBuff:
    case EffectType::RandomEffect:
      entryList = mapped(pieces, text::toInt);
      break;
    case EffectType::Atk_LifeSteal:
    case EffectType::Atk_Executable:
      // With "0.5 0.2", `effect_num` becomes 0.5 and `effect_num2` 0.2. A missing second number
      // throws, but a piece that is no number counts as 0.
      if (pieces.size() < 2) throw Error("{} needs two numbers in \"data\"", effType);
      effect_num = floatOrZero(pieces[0]);
      effect_num2 = floatOrZero(pieces[1]);
      break;
    default:
      effect_num = floatOrZero(data);
  }
}

void CombatSkillEffectModel::SetGradeEffectSkillEffect(const CombatEffectSkillEffect& combatEffect) {
  effType = combatEffect.effectType;
  target = combatEffect.targetKey;
  effect_num = combatEffect.value;
}

void CombatSkillModel::setdata(const Json& json) {
  BEAN_FILL(json, id, name, icon, effect_list, desc);
  type = ZUtil::stringToEnum<Type>(json["type"].text());
  effectList = text::splitInts(effect_list);
  // Null lookups and effects of type `None` are dropped, so this list can be shorter than
  // `effectList` and their indexes need not match. Later loops rely on it holding no null.
  m_effectModelList = filtered(mapped(effectList, SkillDataSet::GetSkillEffectModel), [](const auto& effect) {
    return effect && effect->effType != CombatSkillEffectModel::EffectType::None;
  });
}

std::vector<int> CombatSkillModel::GetBuffIDList() const {
  std::vector<int> ids;
  const auto collect = [&](const Ref<CombatSkillEffectModel>& effect) {
    if (!effect) return;
    for (const int buffId : effect->buffViewList) {
      if (!contains(ids, buffId)) ids.push_back(buffId);
    }
  };
  for (const auto& effect : m_effectModelList) {
    // A random buff contributes the `buffViewList` of each effect it may draw, not its own. These
    // lookups can be null, which `collect` skips.
    if (effect->effType == CombatSkillEffectModel::EffectType::RandomBuff) {
      for (const int entry : effect->entryList) collect(SkillDataSet::GetSkillEffectModel(entry));
    } else {
      collect(effect);
    }
  }
  return ids;
}
