/*
 * Builds the desktop adapters at the first call and hands out that same set afterwards, so a
 * replaced adapter stays replaced.
 */
#include "platform/Platform.h"

#include "platform/Desktop.h"

platform::Services& platform::services() {
  static Services services = desktopServices();
  return services;
}
