#pragma once

#include "base/Callback.h"

/// A `failCb` runs after the common error popup.
namespace EmblemLogic {

void Craft(int heroId, Callback<> cb);
void Reinforce(int heroId, Callback<> cb);

void Crest(int heroId, Callback<> cb, Callback<> failCb = {});
/// `idx` counts from 0.
void SetCrestLock(int heroId, int idx, bool isLock, Callback<> cb);
void ChangePreset(int heroId, int presetId, Callback<> cb, Callback<> failCb = {});
void UnlockPreset(int heroId, int presetId, Callback<> cb, Callback<> failCb = {});

}  // namespace EmblemLogic
