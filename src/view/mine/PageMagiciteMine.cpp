/*
 * Draws the magicite mine page, a popup that shows its two kinds of reward, and a popup that sells
 * tickets. They read the player's row through playerMine() at the moment of use, so a change to
 * the row shows on the next draw. On the page, BuildStageList places the stage stepper, and the
 * stepper's callback, BuildStageInfo, either draws the stage it has moved to or sends it back by
 * one. Fights and sweeps both take their stage from the stepper. One ticket offer class serves
 * both the page's buy button and the ticket popup.
 */
#include "base/Json.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/event/EventBoostModel.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/party/Party.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/MagiciteMineLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Party.h"
#include "game/screens/PayAdv.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using UI::Type;

// Looks the row up on each call instead of keeping it, so a row that was replaced meanwhile is
// picked up. The screens below use the result without a null test, so the row must be set before
// they open; sampleMine does that for samples.
Ref<PlayerMagiciteMine> playerMine() { return MagiciteMineDataSet::GetPlayerMagiciteMine(); }

/// The mine's ticket offer, for the shared pay-or-watch popup. It outlives the page's part in it, so it holds only
/// what it needs.
class MineTicketOffer final : public IPopupPayAdv {
 public:
  // What is left is the limit minus the number used: with a limit of 3 and 1 used, it is 2.
  int AdvRemainCount() const override { return AdvTotalCount() - playerMine()->buy_ticket_adv_count; }
  int AdvTotalCount() const override { return MagiciteMineDataSet::GetConstModel()->buy_ticket_adv_count; }
  int PayRemainCount() const override { return PayTotalCount() - playerMine()->buy_ticket_count; }
  int PayTotalCount() const override { return MagiciteMineDataSet::MaxBuyTicketCount(); }
  ResultItem::Target PayCostType() const override { return ResultItem::Target::Cash; }
  int64_t PayCurrentValue() const override { return PlayerDataSet::playerCash()->totalCash(); }
  // The price depends on how many tickets were already bought, so the first purchase reads index
  // 0. When that index has no price, the last one stands in: with a maximum of 5 and 5 bought,
  // index 5 finds nothing and index 4 is shown. If that is missing too, the cost is 0.
  int PayCost() const override {
    auto price = MagiciteMineDataSet::GetBuyTicketModel(playerMine()->buy_ticket_count);
    if (!price) price = MagiciteMineDataSet::GetBuyTicketModel(MagiciteMineDataSet::MaxBuyTicketCount() - 1);
    return price ? price->cost : 0;
  }
  std::string DescText() const override { return Locale::get("MAGICITEMINE.TICKET_BUY"); }

  void AdvCb(Callback<> refresh) override {
    if (!playerMine()->CanBuyTicketAdv()) return UIManager::refuseUntilLater("SERVER_lack_count");
    // The steps are strictly chained: advert, request, reward list, refresh. The refresh comes
    // last so that the caller redraws counts which the purchase has already changed. The lambdas
    // copy it and capture nothing else, because they can run after this method has returned.
    AdsManager::Show(AdsManager::AdType::Gacha, [refresh] {
      MagiciteMineLogic::BuyTicketAdv([refresh](const Ref<ResultItem>& item) {
        UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(item, {}, {}, false, true));
        refresh();
      });
    });
  }

  void PayCb(Callback<> refresh) override {
    // A refused purchase ends with the toast and never calls refresh, as nothing has changed to
    // redraw.
    if (!playerMine()->CanBuyTicket()) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    MagiciteMineLogic::BuyTicket([refresh](const Ref<ResultItem>& item) {
      UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(item));
      refresh();
    });
  }
};

/// The magicite mine: a stage to fight or sweep, its rewards, and the tickets that each battle takes.
class PageMagiciteMine final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _homeBtn.onClick(this, [this] { goHome(_home); });
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::MagiciteMine), true); });
    _rewardInfoBtn.onClick([] { UIManager::show(Type::MagiciteMineReward); });
    _clearRewardSlot->OnCreate();
    _firstClearRewardSlot->OnCreate();
    _buyTicketBtn.onClick(
        [] { UIManager::show(Type::PayAdv, PopupPayAdvScreen::MakeParam(makeRef<MineTicketOffer>())); });
    // The stepper walks over stage numbers, not models, in table order. The first number is kept
    // so that BuildStageInfo knows the stage with nothing before it; with an empty table it stays
    // 1.
    std::vector<int> stages;
    for (const auto& model : MagiciteMineDataSet::GetStageModelList()) stages.push_back(model->stage);
    if (!stages.empty()) _firstStage = stages.front();
    _stageListMove.SetData(stages);
    _startBtn.onClick(this, &PageMagiciteMine::OnClickStartBtn);
    _sweepBtn.onClick(this, &PageMagiciteMine::OnClickSweepBtn);
    _ticketTimer.setTickCallback({this, &PageMagiciteMine::OnTickTicketTimer});
    // The row is topped up before it is drawn, since BuildTicket reads both the new count and the
    // next due time from it. BuildTicket also sets the timer again while the tickets are below the
    // cap.
    _ticketTimer.setCompleteCallback({this, [this] {
                                        playerMine()->UpdateTicket();
                                        BuildTicket();
                                      }});
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    // The boost button may be absent from a layout; the node then tests false and the step is
    // skipped.
    if (const ui::Node boost = optionalChild("eventBoostBtn")) {
      boost.setActive(EventDataSet::IsEventBoostActive(EventBoostModel::BoostType::MagiciteDungeonBonus));
    }
    BuildTicket();
    BuildStageList();
    _bonusDayObj.setActive(isBonusDay());
    // The ticket offer has no link to this page, so ticket changes made elsewhere reach the open
    // page through this message.
    listen(MM::Key::ChangeMagiciteMineTicket, &PageMagiciteMine::BuildTicket);
  }

  // Stops the countdown so that neither of its callbacks runs for a closed page. The next
  // activation starts it again through BuildTicket.
  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    _ticketTimer.tickOff();
  }

 private:
  int CurrentStage() const { return _stageListMove.CurrentValue(); }
  // One number stands for all the progress: stages up to and including it count as cleared, and 0
  // means none.
  static int cleared() { return playerMine()->stage; }
  static int playerLevel() { return PlayerDataSet::getPlayer()->level; }

  static bool isBonusDay() {
    const auto& days = MagiciteMineDataSet::GetConstModel()->enter_day;
    return contains(days, TimeControl::GetNowDayOfWeekByGame());
  }

  // Runs on activation, on the ticket message, when the countdown completes and after a sweep, so
  // it must be fit to run again at any time.
  void BuildTicket() {
    const auto mine = playerMine();
    // A refill already due comes now: a countdown to a time gone by would never end.
    if (!mine->IsMaxTicket() && TimeControl::nowIsAfter(mine->ticket_update_at)) mine->UpdateTicket();
    // Read after the refill above, so the count shown takes it into account.
    _ticketText.set(ZUtil::commaNotation(mine->ticket));
    if (mine->IsMaxTicket()) {
      _ticketTimer.tickOff();  // else a purchase at the cap would have its next tick write the time back
      return _ticketTimeText.set("");
    }
    _ticketTimer.setTime(mine->ticket_update_at);
    // Called once by hand so that the time is right at once and does not wait for the first tick.
    OnTickTicketTimer();
  }

  void OnTickTicketTimer() {
    _ticketTimeText.set(Locale::getValue(
        "COMMON.LIMIT_TIME",
        TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, playerMine()->ticket_update_at)));
  }

  void BuildStageList() {
    const int s = cleared();
    const auto next = MagiciteMineDataSet::GetStageModel(s + 1);
    // Opens on the furthest stage that can be fought. With 3 cleared that is stage 4, if it exists
    // and the player has reached its unlock level, and otherwise stage 3. With none cleared it is
    // stage 1 whatever its unlock level, because there is no stage 0 to show.
    const int first = s == 0 ? 1 : next && playerLevel() >= next->unlock_level ? s + 1 : s;
    _stageListMove.SetFirst(first);
  }

  // When isRight is false the stage is drawn without a test. Otherwise it must be at most one past
  // the last cleared stage, and the player must have its unlock level. With 3 cleared, the limit
  // of 5 lets stage 4 through and turns stage 5 away.
  void BuildStageInfo(bool isRight) {
    if (!isRight) return BuildInfo();
    const int c = CurrentStage();
    const auto model = MagiciteMineDataSet::GetStageModel(c);
    const bool isFirst = c == _firstStage;
    if (c < cleared() + 2 && model && playerLevel() >= model->unlock_level) return BuildInfo();
    // The first stage has none before it to fall back on: it is shown as it is.
    if (isFirst) return BuildInfo();
    // The toast names the condition that failed. With 3 cleared, stage 4 can only have failed on
    // level, so its unlock level is given; stage 5 is told to clear the one before.
    UIManager::playToast(c < cleared() + 2 ? Locale::getValue("MAGICITEMINE.LOCKED",
                                                              ZUtil::commaNotation(model ? model->unlock_level : 0))
                                           : Locale::get("MAGICITEMINE.MUST_CLEAR_BEFORE"));
    // Goes back by one in value, from 5 to 4 for instance, so it relies on stage numbers that
    // follow each other without gaps.
    _stageListMove.SetFirst(c - 1);
  }

  void BuildInfo() {
    const int c = CurrentStage();
    // One test drives the received mark, the next button and the sweep button. With 3 cleared,
    // stage 3 turns all three on and stage 4 turns them off.
    const bool isCleared = cleared() >= c;
    _clearRewardSlot->BuildInfo(ResultItem::Target::Magicite, 0, MagiciteMineDataSet::GetMaxRewardMagicite(c));
    _firstClearRewardSlot->BuildInfo(ResultItem::Target::Cash, 0,
                                     MagiciteMineDataSet::GetConstModel()->first_clear_cash);
    _receivedObj.setActive(isCleared);
    _stageText.set(ZUtil::commaNotation(c));
    _nextStageBtn.EnableSettingActive(isCleared);
    _sweepBtn.EnableSettingActive(isCleared);
  }

  // Once the base handler has run, each way out that does not lead to a battle must call
  // AfterStartFail: no ticket, a declined question, or a failed start. A new early return needs
  // the same call.
  void OnClickStartBtn() override {
    PageWorldmapContents::OnClickStartBtn();
    if (playerMine()->ticket < 1) {
      UIManager::playToast(Locale::get("SERVER_lack_magicitemine_ticket"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(Party::PartyType::MagiciteMine);
    // Only a party with an empty battle place asks first. A full party, or none at all, goes
    // straight on to BattleStart.
    if (!party || !party->IsEmptyHero(Party::MemberType::Battle)) return BattleStart();
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageMagiciteMine::BattleStart},
                              {this, &PageMagiciteMine::AfterStartFail});
  }

  void BattleStart() {
    // The page hides and the game mode changes only in the success callback, so a failed start
    // leaves the page open.
    MagiciteMineLogic::BattleStart(CurrentStage(),
                                   {this,
                                    [this] {
                                      UIManager::hide(this);
                                      CombatMain::instance->changeFSMState(GameMode::MagiciteReady);
                                    }},
                                   {this, &PageMagiciteMine::AfterStartFail});
  }

  void OnClickSweepBtn() {
    // The lock is tested before the tickets, so a player who lacks both is told about the lock.
    if (cleared() < CurrentStage()) return UIManager::playToast(Locale::get("SERVER_magicitemine_sweep_lock"));
    // Taken once, when the popup opens: the popup works with this number even if the row changes
    // while it is open.
    const int tickets = playerMine()->ticket;
    if (tickets <= 0) return UIManager::playToast(Locale::get("SERVER_lack_magicitemine_ticket"));
    UIManager::show(Type::MultiPay,
                    PopupMultiPayScreen::MakeParam(
                        ResultItem::Target::MineTicket, ResultItem::Target::MineTicket, tickets, 1, tickets,
                        Locale::get("MAGICITEMINE.SWEEP"), Locale::get("MAGICITEMINE.SWEEP_DESC"),
                        Locale::get("FLYISLAND.AUTO_CLEAR_TICKET"),
                        {this, [this](int count) {
                           // The stage is read when the player confirms, while the count comes
                           // from the popup.
                           MagiciteMineLogic::Sweep(CurrentStage(), count,
                                                    {this, [this](const RefList<ResultItem>& rewards) {
                                                       // The amount popup closes before the rewards open,
                                                       // so it does not remain beneath them. The tickets
                                                       // are drawn last, from the row as the sweep left it.
                                                       UIManager::hide(Type::MultiPay);
                                                       UIManager::show(Type::RewardList,
                                                                       PopupRewardListScreen::MakeParam(rewards));
                                                       BuildTicket();
                                                     }});
                         }}));
  }

  UIWorldmapHome _home{Type::MagiciteMine, true};
  RemainTimer _ticketTimer;
  int _firstStage = 1;

  ui::Button _homeBtn = child("homeBtn");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _rewardInfoBtn = child("rewardInfoBtn");
  ui::Nested<SlotResultRewardBtn> _clearRewardSlot = child("clearRewardSlot");
  ui::Nested<SlotResultRewardBtn> _firstClearRewardSlot = child("firstClearRewardSlot");
  ui::Node _receivedObj = child("receivedObj");
  ui::Text _ticketText = child("ticketText");
  ui::Text _ticketTimeText = child("ticketTimeText");
  ui::Button _buyTicketBtn = child("buyTicketBtn");
  UIButtonUtil _nextStageBtn = child("nextStageBtn");
  ui::Text _stageText = child("stageText");
  ui::Button _startBtn = child("startBtn");
  UIButtonUtil _sweepBtn = child("sweepBtn");
  ui::Node _bonusDayObj = child("bonusDayObj");
  // The node "nextStageBtn" is held twice: by this stepper, and by _nextStageBtn, through which
  // BuildInfo switches it on and off.
  LinkedListMove<int> _stageListMove{
      false, {this, &PageMagiciteMine::BuildStageInfo}, child("prevStageBtn"), child("nextStageBtn")};
};

/// What the mine can bring.
class PopupMagiciteMineReward final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _magiciteSlot->OnCreate();
    _cashSlot->OnCreate();
    _magiciteSlot->BuildInfo(ResultItem::Target::Magicite, 0, 0);
    // Must follow BuildInfo, which is given an amount of 0: clearing the text afterwards leaves
    // the kind of reward without a number.
    _magiciteSlot->BuildAmountStrEmpty();
    _cashSlot->BuildInfo(ResultItem::Target::Cash, 0, 0);
    _cashSlot->BuildAmountStrEmpty();
  }

 private:
  ui::Nested<SlotResultRewardBtn> _magiciteSlot = child("magiciteSlot");
  ui::Nested<SlotResultRewardBtn> _cashSlot = child("cashSlot");
};

/// The mine's own ticket shop: one more ticket for an advert, or for diamonds while purchases are left today.
class PopupMagiciteMinePay final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _cashEnum->OnCreate(ResultItem::Target::Cash);
    _cancelBtn.onClick(this, &PopupMagiciteMinePay::onBack);
    // Each purchase redraws only its own half of the popup. The cash balance follows separately,
    // through the ChangeCash message.
    _advBtn.onClick(this, [this] { _offer.AdvCb({this, &PopupMagiciteMinePay::BuildAdv}); });
    _buyBtn.onClick(this, [this] { _offer.PayCb({this, &PopupMagiciteMinePay::BuildBuy}); });
  }

  void onActivate(const Param&) override {
    BuildCashEnum();
    BuildAdv();
    BuildBuy();
    listen(MM::Key::ChangeCash, &PopupMagiciteMinePay::BuildCashEnum);
  }

 private:
  void BuildCashEnum() { _cashEnum->BuildValue(PlayerDataSet::playerCash()->totalCash()); }

  void BuildAdv() {
    _advBtn.EnableSettingActive(playerMine()->CanBuyTicketAdv());
    _advCountText.set(fmt::format("{}/{}", _offer.AdvRemainCount(), _offer.AdvTotalCount()));
  }

  /// With none left the button greys, and shows the last price and "0/n".
  void BuildBuy() {
    const bool canBuy = playerMine()->CanBuyTicket();
    _buyBtn.EnableSettingActive(canBuy);
    _buyCostText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Cash, BBNumber(_offer.PayCost()), true));
    // The 0 is set outright when buying is not possible, instead of trusting the subtraction. With
    // 2 of 5 bought the text is "3/5".
    _buyCountText.set(fmt::format("{}/{}", canBuy ? _offer.PayRemainCount() : 0, _offer.PayTotalCount()));
  }

  // Owned by the popup and called directly, whereas the page hands a new offer to the shared
  // popup.
  MineTicketOffer _offer;
  ui::Nested<UIObjEnum> _cashEnum = child("cashEnum");
  ui::Button _cancelBtn = child("cancelBtn");
  UIButtonUtil _advBtn = child("advBtn");
  ui::Text _advCountText = child("advCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _buyCostText = child("buyBtn/costText");
  ui::Text _buyCountText = child("buyCountText");
};

/// What the world map's reply would have left.
Param sampleMine() {
  // Fills in a row only when there is none, so real player data is never overwritten. The refill
  // time lies ahead of the server's clock, so BuildTicket shows a countdown and does not treat the
  // refill as due.
  if (!playerMine()) {
    MagiciteMineDataSet::SetPlayerMagiciteMine(
        Json::object({{"ticket", 2},
                      {"ticket_update_at", TimeControl::getCurrentServerTime() + 3600},
                      {"stage", 3},
                      {"battle_id", 0},
                      {"battle_stage", 0}}));
  }
  return Param();
}

// Initialised at load time, which is what registers the screens; nothing has to call it. The two
// screens that read the player's row get sampleMine, and the reward popup, which reads none, goes
// without.
const auto registered = {
    UIMeta::page<PageMagiciteMine>(Type::MagiciteMine, "mine/PageMagiciteMine").sample(sampleMine).add(),
    UIMeta::popup<PopupMagiciteMineReward>(Type::MagiciteMineReward, "mine/PopupMagiciteMineReward").add(),
    UIMeta::popup<PopupMagiciteMinePay>(Type::MagiciteMinePay, "mine/PopupMagiciteMinePay").sample(sampleMine).add(),
};

}  // namespace
