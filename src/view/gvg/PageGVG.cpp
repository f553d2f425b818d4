/*
 * Draws the floor-battle page with its rows, and a small popup of reward kinds. Activation picks a
 * floor into `_currentFloor`; the record, boss, rewards and buttons are drawn from that field, and
 * tapping a row changes it and redraws them. Tickets come from the shared `PlayerGVG` and take
 * another path: the end of the countdown, a purchase and a sweep all lead to `BuildTicket`, which
 * settles due tickets and restarts or stops the timer. Fights and sweeps go through `GVGLogic`,
 * whose callbacks then close or redraw views. The registrations at the end tie both views to their
 * UI types.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/party/Party.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Party.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarButton.h"
#include "view/gvg/GVGSamples.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using UI::Type;
using Target = ResultItem::Target;

constexpr int StoryCutscene = 20001;

// Asked for anew at each use instead of being kept in a member, so a handler that runs later reads
// what the data set holds by then.
Ref<PlayerGVG> player() { return GVGDataSet::playerGVG(); }

// One row of the floor list. Its look and its click both depend on `CanPlayFloor`, which is asked
// again at each of these moments, so a tap follows the player's present progress even if the row
// was drawn earlier.
class SlotGVGFloor final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The two keys and their types must match what `OnActivate` reads back.
  static Param MakeParam(int floor, Callback<int, int> clickCb) { return {{"floor", floor}, {"clickCb", clickCb}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Bound once, but `_floor` and `idx` are read at the tap, so a cell that has been activated
    // again for another floor answers for that one. A locked floor stops at the toast and never
    // reaches the page, which is why the page takes the floor it is given without a check.
    _thisBtn.onClick(this, [this] {
      if (!player()->CanPlayFloor(_floor)) return UIManager::playToast(Locale::get("FLYISLAND.MUST_CLEAR_BEFORE"));
      _clickCb(idx, _floor);
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _floor = param.get<int>("floor");
    _clickCb = param.get<Callback<int, int>>("clickCb");
    _floorText.set(Locale::getValue("FLYISLAND.STAGE", ZUtil::commaNotation(_floor)));
    // The row starts as unselected: 1 for an open floor, 0 for a locked one. Look 2 comes through
    // `BuildIsSelect`.
    _type.active(player()->CanPlayFloor(_floor) ? 1 : 0);
  }

  void BuildIsSelect(bool isSelected) override {
    CustomSlotInterface::BuildIsSelect(isSelected);
    // Selection outranks the lock state. An open floor goes from 1 to 2 when chosen and back to 1
    // when another row is chosen; a locked one falls back to 0.
    _type.active(isSelected ? 2 : player()->CanPlayFloor(_floor) ? 1 : 0);
  }

 private:
  ui::Text _floorText = child("floorText");
  ui::Button _thisBtn = root();
  UITypeSetting _type = root();
  int _floor = 0;
  Callback<int, int> _clickCb;
};

/// The floor battles: a list of floors, the chosen one's boss and rewards, and the tickets that fights take.
class PageGVG final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::GVG), true); });
    _homeBtn.onClick(this, [this] { goHome(_home); });
    _shopBtn.onClick([] { UIManager::show(Type::GVGShop, {}, true); });
    _passBtn.onClick([] { UIManager::show(Type::GVGPass, {}, true); });
    _rewardInfoBtn.onClick([] { UIManager::show(Type::GVGRewardList); });
    _ticketBuyBtn.onClick(this, &PageGVG::OnClickTicketBuyBtn);
    _battleBtn.onClick(this, &PageGVG::OnClickStartBtn);
    _sweepBtn.onClick(this, &PageGVG::OnClickSweepBtn);
    // The list holds pointers because a braced list of the members themselves would copy them.
    for (auto* slot : {&_firstClearCashReward, &_firstClearEssenceReward, &_tokenReward}) (*slot)->OnCreate();
    _ticketTimer.setTickCallback({this, &PageGVG::OnTickTicketTimer});
    // When a countdown ends, the ticket is credited first and then `BuildTicket` sets the timer
    // for the next one, so the countdowns chain until the cap is reached.
    _ticketTimer.setCompleteCallback({this, [this] {
                                        player()->UpdateTicket();
                                        BuildTicket();
                                      }});
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    // Opens on the player's floor, held between 1 and the last floor that exists. With 30 floors,
    // a stored 0 gives 1, 12 gives 12 and 31 gives 30. This must come before the Build calls,
    // which read `_currentFloor`.
    const int cleared = std::min(player()->floor, GVGDataSet::MaxFloor());
    _currentFloor = cleared < 1 ? 1 : cleared;
    BuildFloorRecord();
    BuildScroll();
    BuildTicket();
    BuildFloorInfo();
    BuildRedDot();
    _familiarBtn->Build(Party::PartyType::GVG);
    // The pass can change while this page is active, and the dot on its button has to follow.
    listen(MM::Key::GVGPassUpdated, &PageGVG::BuildRedDot);
  }

  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    // Floors count from 1 and rows from 0, so floor 12 is row 11. This relies on the model list
    // running from floor 1 without gaps, and on `onActivate` having built the rows already.
    _scroll->SetSelectedSlot(_currentFloor - 1);
    if (!ContentsDataSet::IsHaveSeenCutscene(StoryCutscene)) CutsceneLogic::CutscenePlay(StoryCutscene, false);
  }

  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    // The tick writes into this page's text, so it must not run on once the page is inactive.
    _ticketTimer.tickOff();
  }

 private:
  // Dereferenced without a check: the const model has to be loaded before the page is activated.
  static const GVGConstModel& rules() { return *GVGDataSet::GetConstModel(); }

  void BuildScroll() {
    const int count = countOf(GVGDataSet::GetFloorModelList());
    _scroll->ClearCells();  // a floor that a battle has opened must show so on every row that stays in sight
    // The list opens at the chosen floor. The inner `max` matters for an empty list: the upper
    // bound would otherwise be -1, below the lower bound 0, which `std::clamp` does not allow.
    _scroll->build<SlotGVGFloor>(mapped(GVGDataSet::GetFloorModelList(),
                                        [this](const auto& row) {
                                          return SlotGVGFloor::MakeParam(row->floor,
                                                                         {this, &PageGVG::OnClickFloorSlot});
                                        }),
                                 {.offset = std::clamp(_currentFloor - 1, 0, std::max(count - 1, 0))});
  }

  // The ticket display is left alone, since it does not depend on the floor.
  void OnClickFloorSlot(int index, int floor) {
    _scroll->SetSelectedSlot(index);
    _currentFloor = floor;
    BuildFloorRecord();
    BuildFloorInfo();
  }

  void BuildFloorRecord() {
    // Null when the player has no record for this floor; level and damage then show as 0 and the
    // floor counts as not cleared.
    const auto record = GVGDataSet::GetPlayerFloor(_currentFloor);
    _clearLevelText.set(Locale::getValue("COMMON.LEVEL", record ? ZUtil::commaNotation(record->level) : "0"));
    _clearDamageText.set(record ? record->damage.toSimpleString(2) : "0");
    const bool isCleared = record && record->is_first_clear;
    root().setProperty("firstCleared", isCleared);
    const auto row = GVGDataSet::GetFloorModel(_currentFloor);
    // A floor without a model row shows rewards of 0 instead of failing.
    _firstClearCashReward->BuildInfo(Target::Cash, 0, row ? row->first_cash : 0);
    _firstClearEssenceReward->BuildInfo(Target::Essence, 0, row ? row->first_essence : 0);
  }

  void BuildFloorInfo() {
    const auto row = GVGDataSet::GetFloorModel(_currentFloor);
    // Both lookups may come back empty. The boss figure is then not touched and keeps what it
    // showed before.
    if (const auto resource = row ? StageDataSet::GetMonsterResourceModel(row->monster_id) : nullptr) {
      SDManager::SetMonsterSkeletonGraphic(_bossSD, *resource, true);
    }
    _tokenReward->BuildInfo(Target::GVGEventToken, 0, row ? row->level_reward : 0);
    // The two buttons have different conditions: a fight needs the floor to be open, a sweep needs
    // a record that marks its first clear. A floor just opened can therefore be fought but not yet
    // swept.
    _battleBtn.EnableSettingActive(player()->CanPlayFloor(_currentFloor));
    const auto record = GVGDataSet::GetPlayerFloor(_currentFloor);
    _sweepBtn.EnableSettingActive(record && record->is_first_clear);
  }

  // Tickets arrive one `ticket_tick` after the last: with a last time of 1000 and a tick of 600,
  // the next is due at 1600. It moves whenever `last_ticket_at` does, so it is worked out afresh
  // on each call.
  int64_t nextTicketAt() const { return player()->last_ticket_at + rules().ticket_tick; }

  // Brings the ticket count, its text and the countdown into line. Call it after anything that
  // changes the tickets. The loop ends because `UpdateTicket` is expected to raise `ticket` or
  // move `last_ticket_at` on; if it did neither for a due ticket, the loop would not finish.
  void BuildTicket() {
    const auto gvg = player();
    // Each ticket already due comes now: a countdown to a time gone by would never end.
    while (gvg->ticket < rules().max_ticket && TimeControl::nowIsAfter(nextTicketAt())) gvg->UpdateTicket();
    _ticketText.set(ResultItemUtil::getAmountStr(Target::GVGEventEntry, gvg->ticket) + " / " +
                    ResultItemUtil::getAmountStr(Target::GVGEventEntry, rules().max_ticket));
    if (gvg->ticket >= rules().max_ticket) {
      _ticketTimer.tickOff();  // at the cap: a running countdown would write its time back after a purchase
      return _ticketTimeText.set("");
    }
    _ticketTimer.setTime(nextTicketAt());
    // Writes the remaining time at once instead of leaving the text to the first tick.
    OnTickTicketTimer();
  }

  void OnTickTicketTimer() {
    _ticketTimeText.set(
        Locale::getValue("ENGINE.METAL_CHARGE_TIME_LEFT",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, nextTicketAt())));
  }

  void BuildRedDot() {
    const auto pass = GVGDataSet::playerGVGPass();
    // A player without pass data gets no dot.
    _passBtn.setRedDot(pass && pass->CanGetReward());
  }

  void OnClickTicketBuyBtn() {
    const auto gvg = player();
    // Past this check at least one purchase is left, so the limit passed below is 1 or more: with
    // a maximum of 5 and 2 already bought, it is 3.
    if (gvg->ticket_buy >= rules().max_ticket_buy) return UIManager::playToast(Locale::get("GVG.CANNOT_BUY_TICKET"));
    UIManager::show(Type::MultiPay,
                    PopupMultiPayScreen::MakeParam(
                        Target::Cash, Target::GVGEventEntry, static_cast<int>(PlayerDataSet::playerCash()->totalCash()),
                        rules().ticket_cost, rules().max_ticket_buy - gvg->ticket_buy,
                        Locale::get("GVG.BUY_TICKET_TITLE"), Locale::get("GVG.BUY_TICKET_DESC"),
                        Locale::get("FLYISLAND.ENUM_AMOUNT"), {this, &PageGVG::BuyTicketLogic}, gvg->refresh_at));
  }

  void BuyTicketLogic(int count) {
    // A confirmed count of 0 sends no request and leaves the popup open.
    if (count == 0) return UIManager::playToast(Locale::get("GVG.CANNOT_BUY_TICKET"));
    // Runs when the purchase has gone through. The page beneath is redrawn before the payment
    // popup gives way to the reward list.
    GVGLogic::BuyTicket(count, {this, [this](const Ref<ResultItem>& item) {
                                  BuildTicket();
                                  UIManager::hide(Type::MultiPay);
                                  UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(item));
                                }});
  }

  // Spends tickets on the chosen floor without a fight. The payment popup is reused with tickets
  // as both its targets, at a price of 1 each and with the tickets held as the limit: a player
  // with 7 can ask for up to 7 runs.
  void OnClickSweepBtn() {
    if (player()->floor < _currentFloor) return UIManager::playToast(Locale::get("FLYISLAND.MUST_CLEAR_CURRENT"));
    const int tickets = player()->ticket;
    if (tickets <= 0) return UIManager::playToast(Locale::get("SERVER_lack_ticket"));
    UIManager::show(
        Type::MultiPay,
        PopupMultiPayScreen::MakeParam(
            Target::GVGEventEntry, Target::GVGEventEntry, tickets, 1, tickets, Locale::get("FLYISLAND.AUTO_CLEAR"),
            Locale::get("GVG.SWEEP_DESC"), Locale::get("FLYISLAND.AUTO_CLEAR_TICKET"),
            {this, [this](int count) {
               // `_currentFloor` is read when the count is confirmed, not when the popup opens.
               GVGLogic::Sweep(_currentFloor, count, {this, [this](const RefList<ResultItem>& items) {
                                                        UIManager::hide(Type::MultiPay);
                                                        UIManager::show(Type::RewardList,
                                                                        PopupRewardListScreen::MakeParam(items));
                                                        BuildTicket();
                                                      }});
             }}));
  }

  // Each way out that does not start the fight ends in `AfterStartFail`: no ticket, a refusal in
  // the popup, or a failed request. A new early return has to call it too.
  void OnClickStartBtn() override {
    PageWorldmapContents::OnClickStartBtn();
    if (player()->ticket < 1) {
      UIManager::playToast(Locale::get("SERVER_lack_ticket"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(Party::PartyType::GVG);
    // The question comes up only for a party that has an empty battle place. Without any party
    // object the fight is requested directly.
    if (!party || !party->IsEmptyHero(Party::MemberType::Battle)) return BattleStart();
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageGVG::BattleStart},
                              {this, &PageGVG::AfterStartFail});
  }

  void BattleStart() {
    GVGLogic::BattleStart(_currentFloor,
                          {this,
                           [this] {
                             // The page is hidden before the combat state changes, and only on
                             // success; a failure leaves it open.
                             UIManager::hide(this);
                             CombatMain::instance->changeFSMState(GameMode::GVGReady);
                           }},
                          {this, &PageGVG::AfterStartFail});
  }

  UIWorldmapHome _home{Type::GVG, true};
  RemainTimer _ticketTimer;
  // The floor that the details, the fight and the sweep all refer to, counted from 1.
  int _currentFloor = 1;

  ui::Button _formationBtn = child("formationBtn");
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _shopBtn = child("shopBtn");
  ui::Button _passBtn = child("passBtn");
  ui::Nested<ObjFamiliarButton> _familiarBtn = child("familiarBtn");
  ui::Button _rewardInfoBtn = child("rewardInfoBtn");
  ui::Button _ticketBuyBtn = child("ticketBuyBtn");
  UIButtonUtil _battleBtn = child("battleBtn");
  UIButtonUtil _sweepBtn = child("sweepBtn");
  ui::Text _clearLevelText = child("clearLevelText");
  ui::Text _clearDamageText = child("clearDamageText");
  ui::Text _ticketText = child("ticketText");
  ui::Text _ticketTimeText = child("ticketTimeText");
  ui::Nested<SlotResultRewardBtn> _firstClearCashReward = child("firstClearCashReward");
  ui::Nested<SlotResultRewardBtn> _firstClearEssenceReward = child("firstClearEssenceReward");
  ui::Nested<SlotResultRewardBtn> _tokenReward = child("tokenReward");
  ui::FigureView _bossSD = child("bossSD");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

/// What the floor battles bring.
class PopupGVGRewardList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The first entry spells out `std::pair` because the element type is deduced from it; the bare
    // braces after it could not supply one. The slots show kinds of reward, not quantities, so the
    // 0 given to `BuildInfo` is cleared by `BuildAmountStrEmpty`, which has to come last.
    for (const auto& [slot, target] :
         {std::pair(&_tokenBtn, Target::GVGEventToken), {&_cashBtn, Target::Cash}, {&_essenceBtn, Target::Essence}}) {
      (*slot)->OnCreate();
      (*slot)->BuildInfo(target, 0, 0);
      (*slot)->BuildAmountStrEmpty();
    }
  }

 private:
  ui::Nested<SlotResultRewardBtn> _tokenBtn = child("tokenBtn");
  ui::Nested<SlotResultRewardBtn> _cashBtn = child("cashBtn");
  ui::Nested<SlotResultRewardBtn> _essenceBtn = child("essenceBtn");
};

// Initialising this constant is what runs the registrations; nothing reads its value.
const auto registered = {
    UIMeta::page<PageGVG>(Type::GVG, "gvg/PageGVG").sample(GVGSamples::Fill).add(),
    UIMeta::popup<PopupGVGRewardList>(Type::GVGRewardList, "gvg/PopupGVGRewardList").add(),
};

}  // namespace
