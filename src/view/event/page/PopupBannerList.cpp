/*
 * Lists the server's notices as banners and, for a chosen one, shows its text, its picture in the
 * large or small form and a button to its web link. The popup is the list's own slot source:
 * GetSlot takes a slot from the pool that suits the banner, and ReturnSlot gives it back to the
 * same pool. A click runs from the slot through the callback in its parameter to the popup, which
 * keeps the banner in _selectSlot while the detail view is open. Pictures arrive after their slots
 * are built, so a slot checks that it still holds the same banner.
 */
#include <algorithm>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/contents/HelpModel.h"
#include "game/screens/Event.h"
#include "game/services/WebBannerManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/OpenUrlManager.h"
#include "util/TimeControl.h"

namespace {

using UI::Type;

/// Links come from the server: only web addresses are opened.
bool isWebAddress(const std::string& address) {
  // Lowered for the comparison alone, so the case of the scheme does not matter. An empty link
  // fails both tests.
  const auto lowered = text::lower(address);
  return lowered.starts_with("http://") || lowered.starts_with("https://");
}

/// One banner of the notices: its picture and period.
class SlotBanner final : public CustomSlotInterface {
 public:
  NAMED_MEMBER_ENUM(SlotType, Big, Small);

  using CustomSlotInterface::CustomSlotInterface;

  // With an empty callback the slot ignores clicks, which is how the detail view uses it.
  static Param MakeParam(Ref<BannerBean> bannerOne, Callback<Ref<BannerBean>> callback) {
    return {{"banner", bannerOne}, {"callback", callback}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    btnThis.onClick(this, &SlotBanner::onClickThis);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    curBanner = param.get("banner", Ref<BannerBean>());
    callbackThis = param.get("callback", Callback<Ref<BannerBean>>());
    Build();
  }

  // Told by the node's own flag and not by the banner held, so ReturnSlot finds the right pool
  // whatever curBanner is. The big layout therefore has to carry the flag.
  SlotType slotType() const { return root().flag("big") ? SlotType::Big : SlotType::Small; }

 private:
  void Build() {
    // Hidden until the new picture is in, or a reused slot would go on showing the last banner's.
    imgMain.setActive(false);
    if (!curBanner) return _periodText.set("");
    _periodText.set(Locale::getValue("EVENT.BANNER_PERIOD",
                                     TimeControl::getTimeToStrUntilEndNotice(curBanner->start_at),
                                     TimeControl::getTimeToStrUntilEndNotice(curBanner->end_at)));
    // A copy, since curBanner may be another banner by the time the picture arrives and the two
    // keys are compared.
    const std::string key = curBanner->key;
    const std::string address = WebBannerManager::addressOf(key);
    if (address.empty()) return;
    // A slot that has since been given another banner ignores the late picture.
    WebBannerManager::ImageLoad(address, {this, [this, key](engine::Sprite sprite) {
                                            if (!curBanner || curBanner->key != key) return;
                                            imgMain.set(sprite);
                                            imgMain.setActive(true);
                                          }});
  }

  void onClickThis() {
    if (callbackThis) callbackThis(curBanner);
  }

  ui::Image imgMain = child("imgMain");
  ui::Button btnThis = root();
  ui::Text _periodText = child("periodText");
  Ref<BannerBean> curBanner;
  Callback<Ref<BannerBean>> callbackThis;
};

/// The notices: the server's banners, with a detail view and a link to the web.
class PopupBannerList final : public UIBase, public IScrollSlotSource {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _communityBtn.onClick(this, &PopupBannerList::onClickCommunity);
    _closeBtn.onClick(this, &PopupBannerList::onClickClose);
    _closeContentBtn.onClick(this, &PopupBannerList::onClickCloseContent);
    // The two banners of the detail view come from no pool, so the popup creates them itself,
    // before BuildDetail can activate them.
    _mainSmallBanner->OnCreate();
    _mainBigBanner->OnCreate();
  }

  void onActivate(const Param& param) override {
    // An opening starts with the detail view closed and nothing chosen, whatever the last one left
    // behind.
    _bodyObj.setActive(false);
    _communityBtn.setActive(false);
    _selectSlot = nullptr;
    curBannerList = param.get("bannerList", RefList<BannerBean>());
    closeCb = param.get("closeCb", Callback<>());
    BuildList();
  }

  CustomSlotInterface& GetSlot(const Param& param) override {
    const auto banner = param.get("banner", Ref<BannerBean>());
    // A parameter without a banner gets a small slot.
    return banner && banner->is_big > 0 ? _bannerBigSlotPool.getObj() : _bannerSmallSlotPool.getObj();
  }

  void ReturnSlot(CustomSlotInterface& slot) override {
    // The cast holds because GetSlot hands out slots from these two pools alone, and both are made
    // of SlotBanner.
    auto& banner = static_cast<SlotBanner&>(slot);
    banner.slotType() == SlotBanner::SlotType::Big ? _bannerBigSlotPool.returnObj(banner)
                                                   : _bannerSmallSlotPool.returnObj(banner);
  }

 private:
  void BuildList() {
    if (curBannerList.empty()) {
      Log::i("no banners to show");
      // Built even when empty, so that nothing listed at an earlier opening remains.
      return _scroll->build(*this, {});
    }
    // The sorting is done on a copy, and curBannerList keeps the order it came in.
    auto banners = curBannerList;
    // The highest order comes first: of the sample's banners, the one with 3 stands before the one
    // with 1.
    sortByDescending(banners, [](const auto& banner) { return banner->order; });
    _scroll->build(*this, mapped(banners, [this](const auto& banner) {
      return SlotBanner::MakeParam(banner, {this, &PopupBannerList::clickCallback});
    }));
  }

  void clickCallback(Ref<BannerBean> banner) {
    if (!banner) return;
    // Set before BuildDetail, which reads it without a test.
    _selectSlot = banner;
    BuildDetail();
    _bodyObj.setActive(true);
    _communityBtn.setActive(isWebAddress(banner->link));
  }

  void BuildDetail() {
    _contentText.setLiteral(_selectSlot->content);
    const bool isBig = _selectSlot->is_big >= 1;
    // Both are set each time, or choosing a small banner after a big one would leave the two
    // showing together.
    _mainSmallBanner->setActive(!isBig);
    _mainBigBanner->setActive(isBig);
    (isBig ? _mainBigBanner : _mainSmallBanner)->OnActivate(SlotBanner::MakeParam(_selectSlot, {}));
  }

  void onClickCommunity() {
    // The link is tested again at the click, so what gets opened does not depend on the button's
    // being hidden in time.
    if (_selectSlot && isWebAddress(_selectSlot->link)) OpenUrlManager::OpenURLInBrowser(_selectSlot->link);
  }

  void onClickCloseContent() {
    _bodyObj.setActive(false);
    _communityBtn.setActive(false);
    _selectSlot = nullptr;
  }

  /// However the notices close, the start of play goes on.
  void onClickClose() { onBack(); }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // The exchange empties closeCb before the call, so it runs at most once for each opening, and
    // a callback that opens the notices again can set a new one without losing it.
    if (auto cb = std::exchange(closeCb, {})) cb();
  }

  ui::Button _closeBtn = child("closeBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  SlotPool<SlotBanner> _bannerBigSlotPool{child("scroll"), "event/page/SlotBannerBig"};
  SlotPool<SlotBanner> _bannerSmallSlotPool{child("scroll"), "event/page/SlotBannerSmall"};
  ui::Node _bodyObj = child("bodyObj");
  ui::Nested<SlotBanner> _mainSmallBanner = child("mainSmallBanner");
  ui::Nested<SlotBanner> _mainBigBanner = child("mainBigBanner");
  ui::Text _contentText = child("contentText");
  ui::Button _communityBtn = child("communityBtn");
  ui::Button _closeContentBtn = child("closeContentBtn");
  RefList<BannerBean> curBannerList;
  Ref<BannerBean> _selectSlot;
  Callback<> closeCb;
};

/// Three notices of the sandbox's kind, one of them large and with a link.
Param sample() {
  const auto banner = [](std::string key, std::string link, std::string content, int order, int isBig) {
    auto bean = makeRef<BannerBean>();
    bean->key = std::move(key);
    bean->link = std::move(link);
    bean->content = std::move(content);
    bean->order = order;
    bean->is_big = isBig;
    // The period starts a day before the server's present time and lasts 14 days, so 13 are left.
    bean->start_at = TimeControl::getCurrentServerTime() - 86400;
    bean->end_at = bean->start_at + 14 * 86400;
    return bean;
  };
  return PopupBannerListScreen::makeParam(
      {banner("notice_voyage.svg", "", "The sky roads are open for the week.", 1, 0),
       banner("notice_belfry.svg", "https://example.com", "The belfry rings again: climb it for bell shards.", 3, 1)},
      {});
}

const auto registered =
    UIMeta::popup<PopupBannerList>(Type::event_notice, "event/page/PopupBannerList").sample(sample).add();

}  // namespace
