#pragma once

/// The reminders that the device shows while the game is in the background.
namespace LocalNotifications {

/// Schedules, in place of any earlier ones, those that the options allow: full tickets, a full idle reward, absence.
void schedule();
void cancel();

}  // namespace LocalNotifications
