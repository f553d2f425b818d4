#pragma once

#include "base/BBNumber.h"

/// How the bonus on the next return to base grows, in percent and with the player's research.
namespace PioneerTerms {

BBNumber perMinute();
BBNumber cap();

}  // namespace PioneerTerms
