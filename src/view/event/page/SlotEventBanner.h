#pragma once

#include "control/ui/UIBase.h"

/// A live event, or a standing gacha, as a banner with its end date and red dot. Ids from 9999 up are the gachas'
/// banners: 9999 the standing one, and 9999 + n gacha n. Layout: event/page/SlotEventBanner.
class SlotEventBanner final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// Without a callback the banner is not tappable.
  static Param MakeParam(int eventId, Callback<int> clickCb = {}) {
    return {{"eventId", eventId}, {"clickCb", clickCb}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void Refresh() override;

 private:
  void OnClickThisBtn();

  ui::Button _thisBtn = root();
  ui::Text _periodText = child("periodText");
  ui::Image _bannerImage = child("bannerImage");
  ui::Node _reddotObj = child("reddotObj");
  int _eventId = 0;
  Callback<int> _clickCb;
};
