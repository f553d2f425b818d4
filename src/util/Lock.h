#pragma once

#include "base/Enum.h"
#include "engine/core/Routine.h"

/// Named flags with which flows order their asynchronous steps: set a key, start the step, and wait until the step's
/// callback has cleared it. No mutex, and no count.
namespace Lock {

NAMED_ENUM(Key, asset_download, title, start_flow, wait_title_loading, cutscene_playing, stage_init_flow,
           social_platform_auth, LocaleFlow, PluginFlow, GoogleLogin, LineLogin, IosLogin, AttendanceFlow, InAppFlow,
           PreloadUI, ModelDataRequest, VelkorComponentAuto, LoadChannel, UnitUseLock);

void start(Key key);
void end(Key key);
bool onLock(Key key);
/// For `co_await`: over when the key is not held.
engine::Wait released(Key key);

}  // namespace Lock
