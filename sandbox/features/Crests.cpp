/*
 * Keeps several presets of crest slots flat in one record, under names such as
 * "preset_0_crest_lock_2". Rolling, locking and counting locks act on the preset that "preset_id"
 * selects. A record has to pass through open before the other methods use it. Rolling takes no
 * payment here; that is left to the caller.
 */
#include "sandbox/features/Crests.h"

#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto LockName = "crest_lock";

std::string member(int preset, std::string_view name, int slot) {
  return fmt::format("preset_{}_{}_{}", preset, name, slot);
}

std::string current(const Json& record, std::string_view name, int slot) {
  return member(record["preset_id"].asInt(), name, slot);
}

int requestedPreset(const Call& call) { return call.integer("preset_id", 0, Crests::PresetCount - 1); }

}  // namespace

void Crests::open(Json& record) const {
  // The list of open presets is kept as text, and "0" opens the first.
  record.set("preset_id", 0).set(unlockedName, "0");
  for (int preset = 0; preset < PresetCount; ++preset) {
    for (int slot = 1; slot <= slotCount; ++slot)
      record.set(member(preset, idName, slot), 0).set(member(preset, LockName, slot), false);
  }
}

int Crests::lockCount(const Json& record) const {
  int locks = 0;
  for (int slot = 1; slot <= slotCount; ++slot) locks += record[current(record, LockName, slot)].asBool();
  return locks;
}

void Crests::roll(Call& call, Json& record, int openSlots, const Json::Array& choices) const {
  // At least one open slot must be free to change: with 3 open slots, 2 locks pass and 3 fail.
  require(lockCount(record) < openSlots, "magic_crest_unable_locked");
  for (int slot = 1; slot <= openSlots; ++slot) {
    if (record[current(record, LockName, slot)].asBool()) continue;
    record.set(current(record, idName, slot), drawRow(choices, "weight", call.random())["id"]);
  }
  call.count("CrestCount");
}

void Crests::setLock(const Call& call, Json& record, int slot) const {
  // An id of 0 marks an empty slot, which can be neither locked nor unlocked.
  require(record[current(record, idName, slot)].asInt(0) != 0, "crest_slot_empty");
  record.set(current(record, LockName, slot), call.flag("is_lock"));
}

void Crests::changePreset(const Call& call, Json& record) const {
  require(listHas(record, unlockedName, requestedPreset(call)), BadRequest);
  record.set("preset_id", requestedPreset(call));
}

void Crests::unlockPreset(Call& call, Json& record, int cash) const {
  require(!listHas(record, unlockedName, requestedPreset(call)), BadRequest);
  call.pay("Cash", cash);
  // Opens the preset without selecting it; that takes a changePreset.
  listAdd(record, unlockedName, requestedPreset(call));
}

}  // namespace sandbox
