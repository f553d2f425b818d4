/*
 * Loads a sale window and tests it, treating one with either end unset as no window.
 */
#include "game/data/shop/SaleWindow.h"

#include "util/TimeControl.h"

void SaleWindow::setdata(const Json& json) { BEAN_FILL(json, start_at, end_at); }

bool SaleWindow::hasWindow() const { return start_at > 0 && end_at > 0; }

bool SaleWindow::isWindowOpen() const { return hasWindow() && TimeControl::isWithinWindow(start_at, end_at); }
