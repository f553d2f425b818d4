/*
 * Sets the look only for an id from 0 and below any lookCount; otherwise it stays unchanged.
 */
#include "control/widgets/UITypeSetting.h"

#include <fmt/format.h>

void UITypeSetting::active(int id) const {
  if (id >= 0 && (!item().has("lookCount") || id < number("lookCount"))) return setProperty("look", id);
  engine::Console::warning(fmt::format("UITypeSetting error! Lack InfoList count: {} of {}", id, object().path()));
}
