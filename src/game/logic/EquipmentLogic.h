#pragma once

#include "base/Callback.h"

struct EquipmentData;

/// A `failCb` runs after the common error popup.
namespace EquipmentLogic {

void Mount(const EquipmentData& piece, Callback<> cb);
void Unmount(const EquipmentData& piece, Callback<> cb);
/// `cb` learns whether anything was equipped.
void AutoMount(int heroId, Callback<bool> cb);
void Reinforce(const EquipmentData& piece, Callback<> cb);

void crest(const EquipmentData& piece, Callback<> cb, Callback<> failCb = {});
/// `idx` counts from 0.
void setLock(const EquipmentData& piece, int idx, bool isLock, Callback<> cb);
void changePreset(const EquipmentData& piece, int presetId, Callback<> cb, Callback<> failCb = {});
void unlockPreset(const EquipmentData& piece, int presetId, Callback<> cb, Callback<> failCb = {});

}  // namespace EquipmentLogic
