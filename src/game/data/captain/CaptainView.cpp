/*
 * Fills a captain's look from JSON or copies it from a captain, whose captainView must be set and
 * whose own rank replaces the copied one.
 */
#include "game/data/captain/CaptainView.h"

CaptainView::CaptainView(const PlayerCaptain& captain) : CaptainView(*captain.captainView) {
  grade = captain.grade;
  awake = captain.awake;
  player_id = 0;
  velkor_id = 0;
}

void CaptainView::setdata(const Json& json) {
  gender = PlayerCaptain::Gender::Female;  // what an unknown name stands for
  BEAN_FILL(json, player_id, captain_id, gender, set_skin, hair_idx, hair_color, eye_idx, eye_color, grade, awake,
            velkor_id);
}
