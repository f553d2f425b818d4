#include "game/data/shop/SaleWindow.h"

#include "engine/core/Clock.h"

void SaleWindow::setdata(const Json& json) { BEAN_FILL(json, start_at, end_at); }

bool SaleWindow::hasWindow() const { return start_at > 0 && end_at > 0; }

bool SaleWindow::isWindowOpen() const {
  const auto now = static_cast<int64_t>(engine::Clock::wallTime());
  return hasWindow() && start_at <= now && now < end_at;
}
