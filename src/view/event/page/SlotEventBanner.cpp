/*
 * Fills a banner slot from one of two sources, chosen by comparing the id with
 * NormalGachaEvent::FirstId. Ids below it are looked up as live events, while the others are
 * wrapped in a NormalGachaEvent built here, so both kinds share the same picture code. Activation
 * stores the id first, because the refresh, the tap and the late picture check read it afterwards.
 */
#include "view/event/page/SlotEventBanner.h"

#include "control/ui/UIManager.h"
#include "game/data/event/GameEvent.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GachaDataSet.h"
#include "game/services/WebBannerManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

void SlotEventBanner::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SlotEventBanner::OnClickThisBtn);
}

void SlotEventBanner::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _eventId = param.get<int>("eventId");
  _clickCb = param.get("clickCb", Callback<int>());
  _thisBtn.setInteractable(bool(_clickCb));
  // Hidden until the new picture arrives, so a reused slot does not show the previous event's
  // image.
  _bannerImage.setActive(false);
  Ref<GameEvent> event;
  if (_eventId == NormalGachaEvent::FirstId) {
    _reddotObj.setActive(false);
    auto standing = makeRef<NormalGachaEvent>();
    if (const auto rules = GachaDataSet::getGachaConstModel()) standing->banner_img = rules->default_banner_image;
    event = standing;
    _periodText.set("");
  } else if (_eventId > NormalGachaEvent::FirstId) {
    _reddotObj.setActive(false);
    // With FirstId at 9999, id 10004 asks for gacha 5.
    const auto gacha = GachaDataSet::getGachaModel(_eventId - NormalGachaEvent::FirstId);
    if (gacha) event = makeRef<NormalGachaEvent>(*gacha);
    _periodText.set("");
  } else {
    event = EventDataSet::GetGameEvent(_eventId);
    _reddotObj.setActive(EventDataSet::IsReddot(event));
    const auto content = EventDataSet::GetPlayerEventContent(event);
    _periodText.set(
        content ? Locale::getValue("EVENT.END_TIME_AT",
                                   TimeControl::GetTimeStr(TimeControl::TimeStrType::YYYY_MM_DD, content->end_at))
                : "");
  }
  // An unknown id or an event without a picture stops here, with the image still hidden.
  if (!event || event->banner_img.empty()) return;
  const int eventId = _eventId;
  // A slot that has since been given another event ignores the late picture.
  WebBannerManager::ImageLoad(event->getBannerUrl(), {this, [this, eventId](engine::Sprite sprite) {
                                                        if (_eventId != eventId) return;
                                                        _bannerImage.set(sprite);
                                                        _bannerImage.setActive(true);
                                                      }});
}

void SlotEventBanner::Refresh() {
  CustomSlotInterface::Refresh();
  // Gacha banners had their dot switched off on activation, so only live events ask for it again.
  if (_eventId < NormalGachaEvent::FirstId)
    _reddotObj.setActive(EventDataSet::IsReddot(EventDataSet::GetGameEvent(_eventId)));
}

void SlotEventBanner::OnClickThisBtn() {
  if (_clickCb) _clickCb(_eventId);
}
