/*
 * Turns a player's saved emblem into three presets of four crest slots and answers questions about
 * it. Each crest looks up its table row once, when it is built, so the emblem tables have to be
 * loaded before setdata runs. Cost and lock queries look at the current preset alone, while the
 * emblem's own stats come from the tables by hero and reinforce level.
 */
#include "game/data/emblem/PlayerEmblem.h"

#include "base/Text.h"
#include "game/data/emblem/EmblemTables.h"
#include "game/data_set/EmblemDataSet.h"

PlayerEmblemCrest::PlayerEmblemCrest(int crestProbId, bool isLock)
    : CrestProbId(crestProbId), IsLock(isLock), CrestProbModel(EmblemDataSet::GetCrestProbModel(crestProbId)) {}

// Without a table row a crest reports None here and 0 below, so callers can read both without a
// check.
StatType PlayerEmblemCrest::statType() const { return CrestProbModel ? CrestProbModel->statType : StatType::None; }
float PlayerEmblemCrest::StatValue() const { return CrestProbModel ? CrestProbModel->value : 0; }

void PlayerEmblem::setdata(const Json& json) {
  BEAN_FILL(json, player_id, hero_id, reinforce, preset_id);
  // The ids are separated by spaces: "0 2" becomes {0, 2}. A piece that tryInt rejects becomes 0.
  unlockPresetId = mapped(text::split(json["unlock_preset_id"].text(""), " "),
                          [](const std::string& piece) { return text::tryInt(piece).value_or(0); });
  for (int preset = 0; preset < countOf(crestArr); ++preset) {
    // The keys count presets from 0 but slots from 1, so the first crest is preset_0_crest_id_1.
    for (int slot = 1; auto& crest : crestArr[preset]) {
      crest = {json[fmt::format("preset_{}_crest_id_{}", preset, slot)].asInt(0),
               json[fmt::format("preset_{}_crest_lock_{}", preset, slot)].asBool(false)};
      ++slot;
    }
  }
}

int PlayerEmblem::GetCurrentPresetCrestCost() const {
  const auto locks = std::ranges::count_if(GetCurrentPresetCrest(), &PlayerEmblemCrest::IsLock);
  return EmblemDataSet::GetConst()->GetCrestCost(static_cast<int>(locks));
}

bool PlayerEmblem::IsAllCrestLock() const {
  const Crests& crests = GetCurrentPresetCrest();
  // Measures the unbroken run of locks from the first slot. With a maximum of 3, locks on slots 1,
  // 2 and 3 give 3 and pass; locks on 1, 2 and 4 give 2 and do not.
  const auto firstOpen = std::ranges::find(crests, false, &PlayerEmblemCrest::IsLock);
  return firstOpen - crests.begin() >= EmblemDataSet::GetConst()->max_crest_count;
}

StatMap PlayerEmblem::GetEmblemMainStat() const {
  // Both hero_id and reinforce must have a row in the tables.
  const auto model = EmblemDataSet::GetModelByHeroId(hero_id);
  const auto values = EmblemDataSet::GetReinforceModel(reinforce);
  StatMap stats;
  addStat(stats, model->mainStat1, values->main_stat_value_1);
  addStat(stats, model->mainStat2, values->main_stat_value_2);
  return stats;
}

StatMap PlayerEmblem::GetEmblemSubStat() const {
  const auto model = EmblemDataSet::GetModelByHeroId(hero_id);
  return {{model->subStat, model->sub_stat_value}};
}
