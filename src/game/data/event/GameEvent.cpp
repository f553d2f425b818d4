/*
 * Decides when events run and show, and which banner picture they use. Times come from the server
 * in Unix seconds, and GameEvent also keeps converted copies for the device's clock. Gacha banners
 * are built in code instead of read from JSON, and replace the choice of picture by overriding
 * banner_link_global.
 */
#include "game/data/event/GameEvent.h"

#include "game/data/event/BannerName.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data_set/GachaDataSet.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace {

constexpr int DefaultGachaId = 1;

// Open once no time is left until `from` and as long as some is left until `until`, so the end
// itself is already closed.
bool isOpen(int64_t from, int64_t until) {
  return TimeControl::getRemainTime(from) < 1 && TimeControl::getRemainTime(until) > 0;
}

}  // namespace

void PlayerEventContent::setdata(const Json& json) { BEAN_FILL(json, start_at, end_at, view_start_at, view_end_at); }

bool PlayerEventContent::CanView() const { return isOpen(view_start_at, view_end_at); }

bool PlayerEventContent::IsActive() const { return isOpen(start_at, end_at); }

void GameEvent::setdata(const Json& json) {
  PlayerEventContent::setdata(json);
  BEAN_FILL(json, id, type, content_id, banner_img);
  read(json, "event_target_type", targetType);
  read(json, "event_show_type", showType);
  // Has to follow the base's setdata, which reads the start_at and end_at converted here.
  converted_start_at = TimeControl::GetClientConvertedTime(start_at);
  converted_end_at = TimeControl::GetClientConvertedTime(end_at);
}

// A separate method from the inherited IsActive, which differs in name only by its capital; this
// one asks nowIsWithIn.
bool GameEvent::isActive() const { return TimeControl::nowIsWithIn(start_at, end_at); }

bool GameEvent::isViewActive() const { return TimeControl::nowIsWithIn(view_start_at, view_end_at); }

std::string GameEvent::banner_link_global() const { return BannerName::localized(banner_img, ".png"); }

// The call is virtual, so a gacha banner gets its own file name here without overriding this
// method.
std::string GameEvent::getBannerUrl() const { return BannerName::url(banner_link_global()); }

NormalGachaEvent::NormalGachaEvent() {
  id = FirstId;
  content_id = DefaultGachaId;
  // Only the converted dates are set; start_at and end_at stay 0.
  converted_start_at = DateTime::of(2022, 1, 1);
  converted_end_at = DateTime::of(2222, 1, 1);
}

NormalGachaEvent::NormalGachaEvent(const GachaModel& gachaModel) : NormalGachaEvent() {
  // Replaces the ids set by the delegated constructor: gacha 5 gets id 10004, and the default
  // gacha gets 10000 when built from its model.
  id = FirstId + gachaModel.id;
  content_id = gachaModel.id;
  banner_img = gachaModel.id == DefaultGachaId ? GachaDataSet::getGachaConstModel()->default_banner_image
                                               : gachaModel.getEventBannerUrl();
}

std::string NormalGachaEvent::banner_link_global() const {
  // Korean uses the picture as named; every other language shares the English one.
  if (Locale::getCurLocaleLang() == SystemLanguage::Korean) return banner_img;
  return BannerName::withEnding(banner_img, "_english.png");
}

void PlayerEvent::setdata(const Json& json) { BEAN_FILL(json, player_id, event_id, value1, value2); }

void EventAchieveReward::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, slot_id, achieve_count);
}
