#include "game/data/player/PlayerStageInfo.h"

#include <algorithm>
#include <limits>

#include "base/Containers.h"
#include "base/Error.h"
#include "engine/core/Console.h"
#include "game/data/player/Player.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

using Morvek::Role;

constexpr int StartingMana = 3000;

// What the server keeps of a report; it refuses the whole of one beyond them.
constexpr int MaxStage = 1'000'000;

struct EnchantKey {
  Role role;
  const char* name;
};

constexpr std::array<EnchantKey, 4> EnchantKeys{{{Role::Tanker, "enchant_tanker"},
                                                 {Role::MeleeDealer, "enchant_melee_dealer"},
                                                 {Role::RangeDealer, "enchant_range_dealer"},
                                                 {Role::Supporter, "enchant_supporter"}}};

bool isEnchantable(Role role) { return role >= Role::Tanker && role <= Role::Supporter; }

BBNumber asSaved(BBNumber value) { return BBNumber(value.ToString()); }

/// A value that no play could have saved, such as a negative balance, or one beyond what the server keeps, is damage:
/// held to the range, it would win the start-up merge over the server's sound copy.
template <class Value>
Value inRange(std::string_view key, Value value, Value least, Value most) {
  if (value < least || value > most) throw Error("\"{}\": {} is out of range", key, value);
  return value;
}

}  // namespace

PlayerStageInfo::PlayerStageInfo(std::string_view data) {
  if (!data.empty()) {
    try {
      readLocalSave(Json::parse(data));
      return;
    } catch (const Error& error) {
      engine::Console::warning(fmt::format("The local save is damaged and is set aside: {}", error.what()));
      *this = PlayerStageInfo();
      _isFromDamagedSave = true;
    }
  }
  engine::Console::info("==========Make New Sync Data From Local Data==========");
  _stage = 1;
  _mana = StartingMana;
}

void PlayerStageInfo::readLocalSave(const Json& save) {
  _stage = inRange("player_stage", save.at("player_stage").asInt(), 1, MaxStage);
  change_at = save.at("change_at").asLong();
  read(save, "change_count", change_count);
  _mana = StartingMana;
  read(save, "player_mana", _mana);
  _mana = inRange("player_mana", _mana, BBNumber::Zero, BBNumber::MAX_DOUBLE);
  read(save, "metal", _metal);
  _metal = inRange("metal", _metal, BBNumber::Zero, BBNumber::MAX_DOUBLE);
  read(save, "guide_count", _guideCount);
  _guideCount = inRange("guide_count", _guideCount, 0, std::numeric_limits<int>::max());
  read(save, "play_time", PlayTime);
  PlayTime = inRange("play_time", PlayTime, int64_t{0}, MaxPlayTime);
  if (const Json levels = save["enchant_data"]) {
    for (const auto& [name, level] : levels.members()) {
      const auto role = ZUtil::stringToEnum(name, Role::Tanker);
      if (isEnchantable(role))
        _enchantLevels[static_cast<int>(role)] = inRange(name, level.asInt(), 1, std::numeric_limits<int>::max());
    }
  }
}

void PlayerStageInfo::setdata(const Json& json) {
  BEAN_FILL(json, player_id, change_at, change_count);
  _stage = json.at("stage").asInt();
  _mana = BBNumber(json.at("mana").text());
  _metal = BBNumber(json.at("metal").text());
  read(json, "guide_count", _guideCount);
  for (const auto& [role, key] : EnchantKeys) read(json, key, _enchantLevels[static_cast<int>(role)]);
  read(json, "play_time", PlayTime);
}

void PlayerStageInfo::setMana(BBNumber value) {
  _mana = asSaved(value);
  updateChangeAt();
}

void PlayerStageInfo::setMetal(BBNumber value) {
  _metal = asSaved(value);
  updateChangeAt();
}

void PlayerStageInfo::UpdateStage(int idx) {
  _stage = idx;
  updateChangeAt();
}

void PlayerStageInfo::setGuideCount(int count) {
  _guideCount = count;
  updateChangeAt();
}

int PlayerStageInfo::getEnchantLevel(Role role) const {
  return isEnchantable(role) ? _enchantLevels[static_cast<int>(role)] : 1;
}

void PlayerStageInfo::setEnchantLevel(Role role, int level) {
  if (!isEnchantable(role)) return;
  _enchantLevels[static_cast<int>(role)] = level;
  updateChangeAt();
}

/// Never earlier than before: a copy taken from the server, as after a return to base, may be dated a little ahead of
/// this device's reckoning of the server's clock, and what follows from it must not look older than it.
void PlayerStageInfo::updateChangeAt() {
  if (SyncStop) return;
  change_at = std::max(change_at, TimeControl::getCurrentServerTime());
  ++change_count;
}

Form PlayerStageInfo::getParam() const {
  Form form{{"stage", _stage}, {"mana", _mana}, {"metal", _metal}, {"guide_count", _guideCount}};
  for (const auto& [role, key] : EnchantKeys) form.set(key, getEnchantLevel(role));
  form.set("play_time", PlayTime).set("sync_count", syncCount);
  // Reports may arrive out of order: by when this copy was made, its changes within that second, and the returns to
  // base known when it was sent, the server tells an older report from a newer one.
  form.set("change_at", change_at).set("change_count", change_count);
  if (const auto& player = PlayerDataSet::getPlayer()) form.set("return_count", player->return_count);
  return form;
}

Json PlayerStageInfo::MakeDataToJson() const {
  return Json::object({{"player_stage", _stage},
                       {"player_mana", _mana.ToString()},
                       {"metal", _metal.ToString()},
                       {"guide_count", _guideCount},
                       {"enchant_data", getEnchantDataToJson()},
                       {"play_time", PlayTime},
                       {"change_at", change_at},
                       {"change_count", change_count}});
}

Json PlayerStageInfo::getEnchantDataToJson() const {
  Json levels = Json::object();
  for (const auto& key : EnchantKeys) levels.set(enumName(key.role), getEnchantLevel(key.role));
  return levels;
}
