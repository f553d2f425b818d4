/*
 * Turns the text of combat effects into typed objects and applies them. MakeCombatEffectData
 * splits the text at commas, and MakeEffect builds the class that fits the type named before each
 * bar. The base constructor fills dataDict, from which the derived constructors then read their
 * members. ApplyCombatEffect hands an effect to the group or the unit, while triggered effects run
 * through Proc. Proc checks a chance and a count of past firings that is kept in the effect
 * object, so whoever shares the object shares the count.
 */
#include "game/data/combat/CombatEffectData.h"

#include "base/Error.h"
#include "base/Random.h"
#include "base/Text.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/rules/CombatSkillAction.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Log.h"
#include "util/ZUtil.h"

using Morvek::CheckTrigger;
using Morvek::CombatEffectType;

namespace {

// Pieces after the second are dropped: "A:B:C" split at ":" gives A and B.
std::pair<std::string, std::string> splitPair(std::string_view pair, std::string_view separator) {
  auto pieces = text::split(pair, separator);
  if (pieces.size() < 2) throw Error("\"{}\" in a combat effect lacks its \"{}\"", pair, separator);
  return {std::move(pieces[0]), std::move(pieces[1])};
}

std::vector<std::pair<std::string, std::string>> splitParameters(std::string_view parameters) {
  // An effect may come without parameters, which gives no pairs instead of an error.
  if (parameters.empty()) return {};
  return mapped(text::split(parameters, " "), [](const std::string& parameter) { return splitPair(parameter, ":"); });
}

// These overloads let read choose the conversion by the type of the field it fills.
void parse(const std::string& value, std::string& field) { field = value; }
void parse(const std::string& value, int& field) { field = text::toInt(value); }
void parse(const std::string& value, float& field) { field = text::toFloat(value); }

template <NamedEnum E>
void parse(const std::string& value, E& field) {
  const auto member = parseEnum<E>(value);
  // An unknown enum name throws, so a misspelt one cannot pass as the field's default.
  if (!member) throw Error("\"{}\" in a combat effect is no {}", value, typeName<E>());
  field = *member;
}

template <class Field>
void read(const CombatEffectData& effect, const std::string& key, Field& field) {
  // A missing key leaves the field untouched, so the value it had before the call stays in force.
  if (const auto* value = findIn(effect.dataDict, key)) parse(*value, field);
}

// Must accept the same values as the constructor of CombatEffectToggleEffect stores, because it
// decides which repeats of a key are refused.
bool isToggleValue(const std::string& value) {
  const auto word = text::lower(value);
  return word == "true" || word == "false" || text::tryDouble(value);
}

/// Whether the key's value goes into the effect's dictionary, where it may not occur twice. The other keys of an entry
/// either fill a member, where the later one wins, or are unused.
bool isDictionaryKey(CombatEffectType type, const std::string& key, const std::string& value) {
  const auto among = [&](std::initializer_list<std::string_view> keys) { return contains(keys, key); };
  switch (type) {
    case CombatEffectType::Aura:
      return among({"StatType", "Value", "CondType", "TargetKey", "MaxStack", "CheckTrigger", "StackType", "Prob"});
    case CombatEffectType::BDC:
      return among({"Value", "CondType", "TargetKey", "CheckTrigger", "Prob", "MaxCount", "ExecCount"});
    case CombatEffectType::SkillEffect:
      return among({"EffectType", "CheckTrigger", "Prob", "MaxCount"});
    case CombatEffectType::ToggleEffect:
      // Here the value decides and not the key, as any key may name a toggle.
      return isToggleValue(value);
    case CombatEffectType::PartyEffect:
    case CombatEffectType::Custom:
      return true;
    default:
      return false;
  }
}

}  // namespace

RefList<CombatEffectData> CombatEffectData::MakeCombatEffectData(std::string_view data) {
  RefList<CombatEffectData> effects;
  if (data.empty()) {
    Log::w("empty data. check this out");
    return effects;
  }
  // "Passive|Value:5,AtkAmp|Value:2" gives two effects, a passive stat of 5 and an amplifier of 2.
  for (const auto& entry : text::split(data, ",")) {
    auto [typeName, parameters] = splitPair(entry, "|");
    // A type that MakeEffect has no case for comes back null and is left out of the list.
    if (auto effect = MakeEffect(GetDataType(typeName), std::move(parameters))) effects.push_back(std::move(effect));
  }
  return effects;
}

Ref<CombatEffectData> CombatEffectData::MakeEffect(CombatEffectType type, std::string parameters) {
  switch (type) {
    case CombatEffectType::Passive:
      return makeRef<CombatEffectPassiveStat>(std::move(parameters));
    case CombatEffectType::Aura:
      return makeRef<CombatEffectAura>(std::move(parameters));
    case CombatEffectType::BDC:
      return makeRef<CombatEffectBdc>(std::move(parameters));
    case CombatEffectType::SkillEffect:
      return makeRef<CombatEffectSkillEffect>(std::move(parameters));
    case CombatEffectType::ToggleEffect:
      return makeRef<CombatEffectToggleEffect>(std::move(parameters));
    case CombatEffectType::AtkAmp:
      return makeRef<CombatEffectAtkAmp>(std::move(parameters));
    case CombatEffectType::PartyEffect:
    case CombatEffectType::Custom:
      // These two have no class of their own; their values stay in dataDict for the getters.
      return makeRef<CombatEffectData>(std::move(parameters), type);
    default:
      return nullptr;
  }
}

CombatEffectType CombatEffectData::GetDataType(std::string_view name) {
  // The name must match the enum member exactly, upper and lower case included.
  return firstWhere(enumValues<CombatEffectType>(), [&](CombatEffectType type) { return enumName(type) == name; });
}

CombatEffectData::CombatEffectData(std::string parameters, CombatEffectType type)
    : orgData(std::move(parameters)), dataType(type) {
  // Reads orgData, since parameters has been moved from by now.
  for (const auto& [key, value] : splitParameters(orgData)) {
    const auto* earlier = findIn(dataDict, key);
    // Both values must count for the dictionary before a repeat is refused. "Value:1 Value:2"
    // throws in an Aura, but in a Passive the 2 replaces the 1.
    if (earlier && isDictionaryKey(type, key, *earlier) && isDictionaryKey(type, key, value))
      throw Error("\"{}\" occurs twice in the combat effect \"{}\"", key, orgData);
    dataDict.insert_or_assign(key, value);
  }
}

int CombatEffectData::GetIntValue(const std::string& key) const {
  // Text that is no whole number gives 0, which the caller cannot tell from a stored 0 except by
  // the log.
  if (const auto value = text::tryInt(GetTextValue(key))) return *value;
  Log::w(fmt::format("GetIntValue:: invalid int data parse!! - [{}]  check org data : {}", key, orgData));
  return 0;
}

float CombatEffectData::GetFloatValue(const std::string& key) const {
  if (const auto value = text::tryDouble(GetTextValue(key))) return static_cast<float>(*value);
  Log::w(fmt::format("GetFloatValue:: invalid float data parse!! - [{}]  check org data : {}", key, orgData));
  return 0;
}

std::string CombatEffectData::GetTextValue(const std::string& key) const { return valueOr(dataDict, key); }

Morvek::CondType CombatEffectData::GetCondType() const {
  // An absent or unknown condition becomes None without a log line, unlike in GetCheckTrigger.
  return parseEnum<Morvek::CondType>(GetTextValue("CondType")).value_or(Morvek::CondType::None);
}

CheckTrigger CombatEffectData::GetCheckTrigger() const {
  const auto trigger = parseEnum<CheckTrigger>(GetTextValue("CheckTrigger"));
  if (!trigger) Log::i("GetCheckTrigger:: [CheckTrigger] is invalid key");
  return trigger.value_or(CheckTrigger::None);
}

void CombatEffectData::ApplyCombatEffect(CombatGroup& group, CombatUnit& target) const {
  // A party effect goes to the group and ignores the target. A Custom effect matches neither
  // branch, so applying it here does nothing.
  if (dataType == CombatEffectType::PartyEffect) {
    group.ApplyPartyEffect_forSalvation(*this);
  } else if (dataType != CombatEffectType::Custom) {
    target.ApplyCombatEffect(*this);
  }
}

CombatEffectPassiveStat::CombatEffectPassiveStat(std::string parameters)
    : CombatEffectData(std::move(parameters), CombatEffectType::Passive) {
  read(*this, "StatType", statType);
  read(*this, "Value", statValue);
}

CombatEffectAura::CombatEffectAura(std::string parameters)
    : CombatEffectData(std::move(parameters), CombatEffectType::Aura) {
  read(*this, "StatType", statType);
  read(*this, "Value", value);
  read(*this, "CondType", condType);
  read(*this, "TargetKey", targetKey);
  read(*this, "MaxStack", maxStack);
  read(*this, "CheckTrigger", stackTrigger);
  read(*this, "StackType", stackType);
  read(*this, "Prob", prob);
}

// Reads the settings that buff and skill effects share, before their own constructors add the
// rest.
CombatEffectTriggered::CombatEffectTriggered(std::string parameters, CombatEffectType type)
    : CombatEffectData(std::move(parameters), type) {
  read(*this, "CheckTrigger", trigger);
  read(*this, "CondType", condType);
  read(*this, "TargetKey", targetKey);
  read(*this, "Prob", prob);
  read(*this, "MaxCount", maxCount);
}

bool CombatEffectTriggered::RollFiring() const {
  // The chance is rolled first, even when the count is used up. A negative maxCount sets no limit,
  // 0 forbids firing, and 2 allows it while curCallCount is 0 or 1.
  return ZUtil::isHit(prob) && (maxCount < 0 || curCallCount < maxCount);
}

CombatEffectBdc::CombatEffectBdc(std::string parameters)
    : CombatEffectTriggered(std::move(parameters), CombatEffectType::BDC) {
  read(*this, "ExecCount", execCount);
  // Kept in the dictionary alone, but a number all the same.
  float number = 0;
  read(*this, "Value", number);
  // Goes through the text again because dataDict keeps just the last value of a repeated key:
  // "Id:1+2 Id:3" must give 1, 2 and 3.
  for (const auto& [key, value] : splitParameters(orgData)) {
    if (key == "Id") append(bdcEntry, mapped(text::split(value, "+"), text::toInt));
  }
}

void CombatEffectBdc::Proc(CombatUnit& caster) {
  if (!RollFiring()) return;
  // A copy is shuffled, so bdcEntry keeps its order and the next call draws from the full list
  // again.
  auto ids = bdcEntry;
  Random::shared().shuffle(ids);
  // The front of the shuffled list is the random pick. With 4 ids, an execCount of 2 keeps two, 9
  // keeps all four and a negative one keeps none.
  ids.resize(std::clamp(execCount, 0, countOf(ids)));

  bool hasApplied = false;
  for (const int id : ids) {
    const auto buff = SkillDataSet::GetCombatBuffModel(id);
    if (!buff) continue;
    // Targets and condition are looked up anew for each buff, so a later buff is judged by the
    // state that the earlier ones left.
    for (const auto& unit : CombatManager::getSkillTargetList(caster, targetKey)) {
      if (!CombatManager::CheckConditionSatisfy(*unit, condType)) continue;
      unit->ProcBuff(caster, *buff);
      hasApplied = true;
    }
  }
  // Counts one firing, however many buffs and units it reached. A firing that reached nobody does
  // not use up maxCount.
  if (hasApplied) ++curCallCount;
}

CombatEffectSkillEffect::CombatEffectSkillEffect(std::string parameters)
    : CombatEffectTriggered(std::move(parameters), CombatEffectType::SkillEffect) {
  // The base constructor has already read a given TargetKey, so just a missing one is set here.
  if (!dataDict.contains("TargetKey")) targetKey = "NONE";
  read(*this, "EffectType", effectType);
  read(*this, "Value", value);
}

void CombatEffectSkillEffect::Proc(CombatUnit& caster) {
  if (!RollFiring()) return;
  bool hasRun = false;
  // The condition is a gate: each unit that meets it runs the effect once, on all of the effect's targets.
  for (const auto& unit : CombatManager::getSkillTargetList(caster, targetKey)) {
    if (!CombatManager::CheckConditionSatisfy(*unit, condType)) continue;
    CombatSkillAction(caster, *this).ProcSkillAction(true);
    hasRun = true;
  }
  // Three units that pass the condition run the effect three times but add 1 to the count.
  if (hasRun) ++curCallCount;
}

CombatEffectToggleEffect::CombatEffectToggleEffect(std::string parameters)
    : CombatEffectData(std::move(parameters), CombatEffectType::ToggleEffect) {
  // A value that reads as neither is dropped, so that a repeat of its key leaves the one before.
  for (const auto& [key, value] : splitParameters(orgData)) {
    // The case of the value is ignored, but the key is stored as written and must match the names
    // in ApplyToggleEffect exactly.
    if (const auto word = text::lower(value); word == "true" || word == "false") {
      toggleBooleanDict[key] = word == "true";
    } else if (const auto number = text::tryDouble(value)) {
      toggleFloatDict[key] = static_cast<float>(*number);
    }
  }
}

void CombatEffectToggleEffect::ApplyToggleEffect(CombatUnit& unit) const {
  // Changes the flag only if the effect names it, and returns whether it was named, not what it
  // was set to. So "DmgReflect:false Value:0.3" clears isDmgReflect and still sets dmgReflectRatio
  // to 0.3.
  const auto toggle = [&](const char* key, bool& flag) {
    const bool* setting = findIn(toggleBooleanDict, key);
    if (setting) flag = *setting;
    return setting != nullptr;
  };
  toggle("ignorePetrificationAttack", unit.ignorePetrificationAttack);
  toggle("isAwakeningAttack", unit.isAwakeningAttack);
  toggle("immunePetrification", unit.immunePetrification);
  toggle("immuneStun", unit.immuneStun);
  toggle("usingSkillEveryThirdAttack", unit.usingSkillEveryThirdAttack);
  toggle("usingRangeAttack", unit.usingRangeAttack);
  toggle("immuneDaze", unit.immuneDaze);
  toggle("immuneSleep", unit.immuneSleep);
  toggle("immuneSilence", unit.immuneSilence);
  toggle("immuneDebuff", unit.immuneDebuff);
  toggle("immuneWound", unit.immuneWound);

  // One Value serves all the flags below that the effect names, and it is 0 when the effect has
  // none.
  const float value = valueOr(toggleFloatDict, "Value");
  if (toggle("DmgReflect", unit.isDmgReflect)) unit.dmgReflectRatio = value;
  if (toggle("DoubleAttack", unit.isDoubleAttack)) unit.doubleAttackProb = value;
  if (toggle("additionalCritMag", unit.additionalCritMag)) unit.additionalCritRatio = value;
  // From here on the ratios add up, while those above are overwritten: effects of 0.1 and 0.2
  // raise dmgCurHpRatio by 0.3 in total.
  if (toggle("AddDmg_CurHpRatio", unit.addDmg_CurHpRatio)) unit.dmgCurHpRatio += value;
  if (toggle("ignoreDefenceAttack", unit.ignoreDefenceAttack)) unit.ignoreDefenceRatio += value;
  if (toggle("AddDmg_CurHpRatio_ToWounded", unit.addDmg_CurHpRatio_ToWounded)) unit.dmgCurHpRatio_ToWounded += value;
}

CombatEffectAtkAmp::CombatEffectAtkAmp(std::string parameters)
    : CombatEffectData(std::move(parameters), CombatEffectType::AtkAmp) {
  // Starts at 1, so an effect without a Value leaves the attack as it is.
  float amplifier = 1;
  read(*this, "Value", amplifier);
  atkAmplifier = amplifier;
  read(*this, "CheckTrigger", checkTrigger);
  read(*this, "TargetKey", targetKey);
  read(*this, "CondType", condType);
  read(*this, "Prob", prob);
}

// Gives the amplifier for one hit. Each test that fails returns 1, the neutral factor, so the
// result needs no separate sign that the effect did not apply.
BBNumber CombatEffectAtkAmp::DoAtkAmplify(const CombatAttackInfo& info) const {
  if (!ZUtil::isHit(prob)) return 1;
  const auto ownTrigger = info.isSkill ? CheckTrigger::SkillAttackHit : CheckTrigger::NormalAttackHit;
  // AttackHit fits both kinds of attack, the narrower triggers just their own: SkillAttackHit
  // gives 1 on a normal attack.
  if (checkTrigger != CheckTrigger::AttackHit && checkTrigger != ownTrigger) return 1;
  if (targetKey != "Target" && targetKey != "CasterSelf") return 1;
  // The key names the unit whose condition is tested, the one hit or the attacker; other keys have
  // already returned 1.
  const CombatUnit& tested = targetKey == "Target" ? info.target : info.attacker;
  return CombatManager::CheckConditionSatisfy(tested, condType) ? atkAmplifier : BBNumber::One;
}
