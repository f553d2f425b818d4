/*
 * Turns a captain's trait at some level into combat effects. The trait row holds a comma-separated
 * template whose entries may contain {v1} to {v3}, and the level row holds the texts to put there.
 * GetTraitData picks the level and finds both rows, then each entry is filled and handed to
 * MakeCombatEffectData.
 */
#include "game/data/captain/CaptainTraits.h"

#include "base/Text.h"
#include "engine/core/Console.h"
#include "game/data/StrictEnum.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data_set/CaptainDataSet.h"

namespace {

/// Nothing when `parameters` asks for a value that the level lacks.
std::optional<std::string> withLevelValues(std::string parameters, const CaptainTraitLevelModel& level) {
  int number = 0;
  for (const std::string& value : {level.value1, level.value2, level.value3}) {
    // Doubled braces print as single ones, so number 1 gives "{v1}". The counter also rises for
    // values the entry does not use, which keeps value3 tied to {v3}.
    const auto placeholder = fmt::format("{{v{}}}", ++number);
    if (!text::contains(parameters, placeholder)) continue;
    // A dash marks a value the level lacks. It matters only when the entry asks for it, and then
    // the whole entry is given up, with a warning for levels above 0.
    if (value == "-") {
      if (level.level > 0) {
        engine::Console::warning(
            fmt::format("{} :: captain trait effect - empty value{}. check this out", level.trait_id, number));
      }
      return std::nullopt;
    }
    parameters = text::replaceAll(parameters, placeholder, value);
  }
  return parameters;
}

}  // namespace

RefList<CombatEffectData> CombatEffectData::MakeCaptainTraitEffectData(const CaptainTraitModel& traitModel,
                                                                       const CaptainTraitLevelModel& levelModel) {
  RefList<CombatEffectData> effects;
  // Split before the values go in, so a comma inside a value starts no new entry. With
  // "a:{v1},b:{v2}", value1 "5" and value2 "-", only "a:5" is left to become an effect.
  for (const auto& entry : text::split(traitModel.data, ",", text::Empty::Skip)) {
    if (const auto filled = withLevelValues(entry, levelModel)) append(effects, MakeCombatEffectData(*filled));
  }
  return effects;
}

void CaptainTraitModel::setdata(const Json& json) {
  BEAN_FILL(json, id, data, tier);
  readStrict(json, "base_group", baseGroup);
  readStrict(json, "target_base", targetBase);
}

void CaptainTraitLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, trait_id, level, level_up_pure_star, value1, value2, value3, locale_value_1, locale_value_2,
            locale_value_3);
}

void CaptainTraitTierModel::setdata(const Json& json) { BEAN_FILL(json, tier, next_tier_pure_star); }

void PlayerCaptainTrait::setdata(const Json& json) { BEAN_FILL(json, preset_id, trait_id, level); }

RefList<CombatEffectData> PlayerCaptainTrait::GetTraitData() const {
  // When testLevel is set, its answer replaces the stored level, even if that answer is 0.
  const int levelInUse = testLevel ? testLevel(trait_id) : level;
  // Leaves before the lookups, so a trait at level 0 gives no effects and no error message.
  if (levelInUse == 0) return {};
  const auto model = CaptainDataSet::GetTraitModel(trait_id);
  const auto levelModel = CaptainDataSet::GetTraitLevelModel(trait_id, levelInUse);
  if (model && levelModel) return CombatEffectData::MakeCaptainTraitEffectData(*model, *levelModel);
  // Names the row that was not found: "trait level model" if the trait row exists, otherwise
  // "trait model", even when both are absent.
  engine::Console::error(fmt::format("PlayerCaptainTrait:: {} trait {}model is null", trait_id, model ? "level " : ""));
  return {};
}
