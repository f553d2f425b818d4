/*
 * Shows the soul link page: the captain, the origin slots, the linked level and a sorted list of
 * member slots. Slots do not open the picker themselves; they publish a message with the kind and
 * index of the slot, and the page opens it. Changes come back as messages too, and the page
 * answers each by redrawing its slots and refreshing the list. The sorting popup stores its choice
 * before announcing it, since the page reads the stored value.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/SoulLinkLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/common/PopupOptionChoice.h"
#include "view/party/SlotFormationPos.h"
#include "view/soul/ObjHeroListSoulLink.h"
#include "view/soul/SoulLinkRows.h"

namespace {

using SoulLinkRows::SlotState;
using SoulLinkRows::SortType;

/// Research lowers it.
int originCount() {
  return FeatureTypeManager::getResultValue(FeatureType::DecOriginKnight,
                                            HeroDataSet::GetSoulLinkConstModel()->default_origin_count);
}

/// Stands out when this is the level that the link hands on.
std::string originLevelText(int level) {
  // Several origins can stand out at once when they share that level.
  return level == HeroDataSet::GetPlayerSoulLinkLevel() ? HeroDataSet::WrapLinkLevelStr(ZUtil::levelText(level))
                                                        : ZUtil::levelText(level);
}

void announceMemberChange() { MM::pub(MM::Key::SoulLinkMemberChange); }

// Shows the price beside the cash that the player holds now. The callback runs on confirmation, so
// the request to the server belongs in it.
void askToPay(std::string_view messageKey, int cash, Callback<> confirmCb) {
  constexpr auto costType = ResultItem::Target::Cash;
  UIManager::show(UI::Type::CommonPopupPay,
                  PopupCommonPayScreen::MakeParam(Locale::get(messageKey), costType,
                                                  PlayerDataSet::playerResource()->GetResource(costType), cash, {},
                                                  std::move(confirmCb)));
}

// One origin slot: under research, empty or holding a hero. Its index is fixed at creation, and
// its state is worked out anew on each Build.
class SlotSoulLinkPartyEdit final : public ui::View {
 public:
  using View::View;

  void OnCreate(int idx) {
    _idx = idx;
    ui::Button(root()).onClick(this, [this] {
      // The message carries true for an origin and then the index; the page reads them in that
      // order. A slot under research does not react.
      if (!IsResearch()) MM::pub(MM::Key::CallSoulLinkHeroList, true, _idx);
    });
  }

  void Build() {
    // A slot under research is drawn without a hero, whatever the origin list holds at its index.
    const int heroId = IsResearch() ? 0 : soulLinkOriginAt(_idx);
    _researchObj.setActive(IsResearch());
    _emptyObj.setActive(!IsResearch() && heroId == 0);
    _position->BuildOwn(-1, heroId);
    // Id 0 has no hero to read a level from, so the text is emptied instead.
    _levelText.set(heroId != 0 ? originLevelText(HeroDataSet::getHero(heroId)->GetHeroLevel(Party::PartyType::None))
                               : "");
  }

 private:
  // Slots from originCount() on are the ones that research has done away with: with a count of 4,
  // slots 0 to 3 take heroes and slot 4 is closed.
  bool IsResearch() const { return _idx >= originCount(); }

  ui::Nested<SlotFormationPos> _position = child("position");
  ui::Text _levelText = child("levelText");
  ui::Node _emptyObj = child("emptyObj");
  ui::Node _researchObj = child("researchObj");
  int _idx = 0;
};

// One row of the recycled member list. Its state decides both its look and what a tap does.
class SlotSoulLinkMember final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(const SoulLinkRows::Row& row) {
    return {{"slot_state", row.state}, {"hero_id", row.heroId}, {"slot_idx", row.slotIdx}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    ui::Button(root()).onClick(this, &SlotSoulLinkMember::OnClickSlotBtn);
    _coolTimer.tickCall = {this, &SlotSoulLinkMember::BuildTime};
    // When the wait runs out, the page is told to rebuild, which gives the row its new state.
    _coolTimer.completeCall = announceMemberChange;
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const int heroId = param.get<int>("hero_id");
    _state = param.get<SlotState>("slot_state");
    _slotIdx = param.get<int>("slot_idx");
    _stateLook.active(_state);
    _position->BuildOwn(-1, heroId);
    // An empty row has no hero model to take a role from, so the image is cleared; a reused row
    // would otherwise keep the last one.
    _roleImage.set(heroId != 0 ? CommonEnumUtil::getRoleSprite(HeroDataSet::getHeroModel(heroId)->role) : nullptr);
    // Members show the linked level, not their own.
    _captionText.set(heroId != 0 ? ZUtil::levelText(HeroDataSet::GetPlayerSoulLinkLevel()) : "");

    // The row may have been counting down for another slot. Its timer is stopped before the state
    // is looked at, or it would write over the new caption.
    _coolTimer.tickOff();
    if (_state != SlotState::CoolTime) return;
    _coolTimer.setTime(HeroDataSet::GetPlayerSoulLinkMember(_slotIdx)->can_link_at);
    // Shows the remaining time right away, without waiting for the first tick.
    BuildTime();
  }

 private:
  void BuildTime() {
    _captionText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _coolTimer.end_time()));
  }

  // Removing a member touches the hero as well, so hero listeners are told along with the page.
  static void AfterRemove() {
    announceMemberChange();
    MM::pub(MM::Key::HeroChange);
  }

  // Empty opens the picker, and the waiting and unlockable states ask for cash, each at its own
  // cost from the constants. A filled slot asks before removing its member, and a locked one only
  // explains itself.
  void OnClickSlotBtn() {
    const auto constants = HeroDataSet::GetSoulLinkConstModel();
    switch (_state) {
      case SlotState::Empty:
        return MM::pub(MM::Key::CallSoulLinkHeroList, false, _slotIdx);
      case SlotState::CoolTime:
        // The index is copied into the callback, because the row may show another slot by the time
        // the player confirms.
        return askToPay("SOULLINK.REMOVE_COOLTIME", constants->wait_member_reset_cost,
                        [slotIdx = _slotIdx] { SoulLinkLogic::ResetMemberTime(slotIdx, announceMemberChange); });
      case SlotState::CanUnlock:
        return askToPay("SOULLINK.UNLOCK_MEMBER", constants->add_member_cost,
                        [] { SoulLinkLogic::BuyMemberCount(announceMemberChange); });
      case SlotState::Fill:
        return UIManager::showYesnoPopup(Locale::get("SOULLINK.REMOVE_MEMBER_DESC"),
                                         [slotIdx = _slotIdx] { SoulLinkLogic::RemoveMember(slotIdx, AfterRemove); });
      default:
        return UIManager::playToast(Locale::get("SOULLINK.LOCKED_CANNOT_OPEN"));
    }
  }

  UITypeSetting _stateLook = root();
  ui::Nested<SlotFormationPos> _position = child("position");
  ui::Image _roleImage = child("roleImage");
  ui::Text _captionText = child("captionText");
  RemainTimer _coolTimer;
  SlotState _state = SlotState::NONE;
  int _slotIdx = 0;
};

// Offers the sort orders with the current one selected; the shared option popup supplies the
// choosing.
class PopupSoulLinkSortingOption final : public PopupOptionChoice<SortType> {
 public:
  using PopupOptionChoice::PopupOptionChoice;

  static Param MakeParam(SortType sortType) { return {{"sort_type", sortType}}; }
  void onActivate(const Param& param) override { Select(param.get<SortType>("sort_type")); }

 private:
  void Confirm(SortType sortType) override {
    // Stored first: the message makes the page read the stored order again, and the other way
    // round it could still find the old one.
    SoulLinkRows::storeSortType(sortType);
    MM::pub(MM::Key::SoulLinkSortChange);
  }
};

/// Members fight at the level of the lowest origin.
class PageSoulLink final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The slots get their indices from their order under "origins", so that order in the layout
    // has to match the origin list.
    for (int idx = 0; const auto& slot : _originSlots) slot->OnCreate(idx++);
    _picker->OnCreate();
    _infoBtn.onClick(OnClickInfoBtn);
    _captainBtn.onClick(OnClickCaptainBtn);
    // Filling the origins automatically builds the list anew instead of refreshing it.
    _autoBtn.onClick(this, [this] { SoulLinkLogic::AutoOrigin({this, [this] { Build(false); }}); });
    _sortBtn.onClick([] {
      UIManager::show(UI::Type::SoulLinkSort, PopupSoulLinkSortingOption::MakeParam(SoulLinkRows::storedSortType()));
    });
  }

  void onActivate(const Param&) override {
    using enum MM::Key;
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    SDManager::loadCaptainAssetUI(_captainSD, captain->captainView);
    _captainLevelText.set(originLevelText(captain->GetCaptainLevel(Party::PartyType::None)));
    // The first build comes before the listeners, whose refresh relies on a list that has been
    // built with its slot type.
    Build(false);

    // False opens the picker for a member slot, true for an origin slot.
    listen(CallSoulLinkHeroList, [this](const MM::Args& args) { _picker->Open(args.get<bool>(0), args.get<int>(1)); });
    listen({SoulLinkOriginChange, SoulLinkMemberChange, SoulLinkSortChange, HeroChange, HeroSkinChange},
           [this] { Build(true); });
  }

  void onDeactivate() override {
    // The picker may still be open when the page goes, so it is closed along with it.
    _picker->OnDeactivate();
    UIBase::onDeactivate();
  }

 private:
  // Redraws everything but the captain, who is set only on activation.
  void Build(bool isRefresh) {
    for (const auto& slot : _originSlots) slot->Build();
    _linkLevelText.set(ZUtil::commaNotation(HeroDataSet::GetPlayerSoulLinkLevel()));

    const SortType sortType = SoulLinkRows::storedSortType();
    // The text keys count from 1 and the enum is used as its number, so a value of 0 reads
    // SOULLINK.SORT_1.
    _sortBtn.setText(Locale::get(fmt::format("SOULLINK.SORT_{}", static_cast<int>(sortType) + 1)));
    auto items = mapped(SoulLinkRows::list(sortType), SlotSoulLinkMember::MakeParam);
    isRefresh ? _scroll->refresh(std::move(items)) : _scroll->build<SlotSoulLinkMember>(std::move(items));
  }

  static void OnClickInfoBtn() {
    const auto count = ZUtil::commaNotation(originCount());
    UIManager::show(UI::Type::CommonPopupTitle,
                    PopupCommonTitleScreen::makeParam(Locale::get("SOULLINK.TITLE_NAME"),
                                                      Locale::getValue("SOULLINK.TITLE_DESC", count, count), false));
  }

  static void OnClickCaptainBtn() {
    // The captain page has entry conditions of its own; when they are not met, the tap ends here.
    if (!UIManager::canEnter(UI::Type::CaptainInfo)) return;
    UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1), true);
  }

  ui::FigureView _captainSD = child("figure");
  ui::Text _captainLevelText = child("captainLevelText");
  ui::Text _linkLevelText = child("linkLevelText");
  ui::Button _infoBtn = child("helpBtn");
  ui::Button _captainBtn = child("captainBtn");
  ui::Button _autoBtn = child("autoBtn");
  ui::Button _sortBtn = child("sortBtn");
  std::vector<ui::Nested<SlotSoulLinkPartyEdit>> _originSlots = childrenOf("origins");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Nested<ObjHeroListSoulLink> _picker = child("picker");
};

// The popup is registered only if the page's add() succeeded. Its sample supplies a sort type,
// because onActivate reads one.
const auto registered =
    UIMeta::page<PageSoulLink>(UI::Type::SoulLink, "soul/PageSoulLink").add() &&
    UIMeta::popup<PopupSoulLinkSortingOption>(UI::Type::SoulLinkSort, "soul/PopupSoulLinkSortingOption")
        .sample([] { return PopupSoulLinkSortingOption::MakeParam(SortType::Role); })
        .add();

}  // namespace
