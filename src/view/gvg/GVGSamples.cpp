/*
 * Puts an invented player record, a pass and one cleared floor into `GVGDataSet`, so that the
 * mode's screens have data to draw.
 */
#include "view/gvg/GVGSamples.h"

#include "base/Json.h"
#include "game/data_set/GVGDataSet.h"
#include "util/TimeControl.h"

namespace GVGSamples {

Param Fill() {
  // A record that is already present is kept, so these values never replace it.
  if (GVGDataSet::playerGVG()) return {};
  // Times are set relative to now, so the last ticket is ten minutes old and the refresh an hour
  // away.
  const int64_t now = TimeControl::getCurrentServerTime();
  GVGDataSet::SetPlayerGVG(Json::object({{"floor", 3},
                                         {"token", 240},
                                         {"accumulate_token", 250},
                                         {"ticket", 3},
                                         {"ticket_buy", 1},
                                         {"last_ticket_at", now - 600},
                                         {"refresh_at", now + 3600},
                                         {"battle_id", 0},
                                         {"battle_floor", 0}}));
  GVGDataSet::SetPlayerGVGPass(Json::object({{"base_level", 1}, {"gold_level", 0}, {"is_gold", false}}));
  GVGDataSet::SetPlayerFloor(
      Json::array({Json::object({{"floor", 1}, {"level", 10}, {"damage", "4.2E+015"}, {"is_first_clear", true}})}));
  return {};
}

}  // namespace GVGSamples
