/*
 * Formats a `BBNumber` for the player in two steps: a conversion suited to the use, then
 * `ZUtil::getLocaleNum` on its result.
 */
#include "base/BBNumber.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

std::string BBNumber::toSimpleString(int underThousandDigit, int underFloat) const {
  return ZUtil::getLocaleNum(changeUnit(*this, underThousandDigit, underFloat));
}

// The first argument is ignored, so it never alters the text.
std::string BBNumber::toDmgString(int, int underFloat) const {
  return ZUtil::getLocaleNum(changeDamage(*this, underFloat));
}

std::string BBNumber::toBattlePowerString() const { return ZUtil::getLocaleNum(changeBP(*this)); }

// Uses the default digits of `toSimpleString`; the locale's text places the percent sign.
std::string BBNumber::toSimpleStringPercent() const { return Locale::getValue("COMMON.PERCENT", toSimpleString()); }
