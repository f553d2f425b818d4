/*
 * Runs the island page: a list of floors, the boss and reward of the chosen one, the party's
 * bonuses, and the tickets that a battle or a sweep needs. Opening the page sets _flyIslandId and
 * _currentFloor and then builds the view from them; picking a floor rebuilds just the parts that
 * depend on it. Buying and sweeping pass through the MultiPay popup to FlyIslandLogic, whose
 * callbacks refresh the ticket count. A battle start goes through checks to BattleStart and ends
 * either in combat or in AfterStartFail.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatFlyIslandState.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/party/Party.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/FlyIslandLogic.h"
#include "game/screens/BattleInfo.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Party.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/Worldmap.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarButton.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

// Can be null. The code below then counts no floor as cleared and no ticket as held, so null must
// be checked before a field is read.
Ref<PlayerFlyIsland> record() { return FlyIslandDataSet::playerFlyIsland(); }

/// One floor of the list.
class SlotWorldContentsFlyIslandStage final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(int flyIslandId, int floor, bool isSelected, Callback<int> clickCb) {
    return {{"fly_island_id", flyIslandId}, {"floor", floor}, {"is_selected", isSelected}, {"click_cb", clickCb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, &SlotWorldContentsFlyIslandStage::OnClickThisBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _flyIslandId = param.get<int>("fly_island_id");
    _floor = param.get<int>("floor");
    _isSelected = param.get<bool>("is_selected");
    _clickCb = param.get<Callback<int>>("click_cb");
    _nameText.set(Locale::getValue("FLYISLAND.STAGE", _floor));
    // Being selected wins over being playable: 2 is the chosen floor, 1 one that can be played,
    // and 0 one that is still locked.
    _typeSetting.active(_isSelected ? 2 : canPlay() ? 1 : 0);
  }

 private:
  bool canPlay() const { return record() && record()->canPlayFloor(_flyIslandId, _floor); }

  void OnClickThisBtn() {
    // A locked floor still takes taps, but answers with a toast and leaves the selection as it is.
    // The record is asked again at the tap, so the answer does not depend on when the slot was
    // built.
    if (!canPlay()) return UIManager::playToast(Locale::get("FLYISLAND.MUST_CLEAR_BEFORE"));
    _clickCb(_floor);
  }

  ui::Text _nameText = child("nameText");
  ui::Button _thisBtn = root();
  UITypeSetting _typeSetting = root();
  int _flyIslandId = 0;
  int _floor = 0;
  bool _isSelected = false;
  Callback<int> _clickCb;
};

class PageFlyIsland final : public PageWorldmapContents, public IScrollSlotSource {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    // The party type is looked up at the tap, because the island is not known until onActivate.
    _formationBtn.onClick(
        this, [this] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(model()->partyType()), true); });
    _moveFlyIslandBtn.onClick(
        [] { UIManager::show(Type::FlyIslandChoice, PopupWorldmapChoiceFlyIslandScreen::MakeParam(false)); });
    _buyTicketBtn.onClick(this, &PageFlyIsland::OnClickBuyTicketBtn);
    _infoBtn.onClick(this, [this] {
      UIManager::show(Type::MonsterInfo, PopupMonsterInfoScreen::makeFlyIslandParam(_flyIslandId, _currentFloor));
    });
    _sweepBtnUtil.onClick(this, &PageFlyIsland::OnClickSweepBtn);
    _battleBtn.onClick(this, [this] { OnClickStartBtn(); });
    _homeBtn.onClick(this, [this] { goHome(_worldmapHome); });
    _ticketTimer.setTickCallback({this, &PageFlyIsland::OnTickTicketTimer});
    // At the end of a countdown, BuildTicket runs as the callback of FlyIslandLogic::page. It then
    // sets up the next countdown, or stops the timer if the tickets are at their cap.
    _ticketTimer.setCompleteCallback({this, [this] { FlyIslandLogic::page({this, &PageFlyIsland::BuildTicket}); }});
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    _flyIslandId = param.get<int>("fly_island_id");
    const auto island = record();
    // Opens on the player's stage, held between 1 and the number of floors. With 50 floors, stage
    // 0 gives floor 1, stage 12 gives 12, and stage 60 gives 50. The lower bound is applied last,
    // so an empty floor list still gives 1.
    _currentFloor = std::max(1, std::min(island ? island->getStage(_flyIslandId) : 0,
                                         countOf(FlyIslandDataSet::GetFloorModelList(_flyIslandId))));
    // Forgets the monster of the last opening, so that BuildBoss sets the figure again even for
    // the same one.
    _currentMonsterId = 0;
    BuildEvent();
    _titleText.set(model()->getName());
    BuildTicket();
    BuildSlots(false);
    BuildBoss();
    BuildReward();
    BuildBonus();
    BuildSweepBtn();
    BuildSweepBonus();
    _familiarBtn->Build(model()->partyType());
    // The formation can be edited from this page, and the battle bonus depends on its members.
    listen(MM::Key::PartyEditClose, &PageFlyIsland::BuildBonus);
  }

  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    if (!AlchemyDataSet::isAlchemyUnlocked) return;
    // Cleared before the popup is shown, so that one unlocking is announced once and not at each
    // later opening.
    AlchemyDataSet::isAlchemyUnlocked = false;
    UIManager::show(Type::ContentsOpen, PopupContentsOpenScreen::MakeParam({ContentsModel::ContentsType::Alchemy}));
  }

  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    // A page that is closed must not go on ticking; BuildTicket starts the timer again at the next
    // opening if it is needed.
    _ticketTimer.tickOff();
  }

  CustomSlotInterface& GetSlot(const Param&) override { return _slotPool.getObj(); }
  void ReturnSlot(CustomSlotInterface& slot) override {
    // The cast holds because GetSlot hands out slots from this same pool only, so the list has no
    // other type to return.
    _slotPool.returnObj(static_cast<SlotWorldContentsFlyIslandStage&>(slot));
  }

 private:
  Ref<FlyIslandModel> model() const { return FlyIslandDataSet::GetModel(_flyIslandId); }
  Ref<FlyIslandFloorModel> floorModel() const { return FlyIslandDataSet::GetFloorModel(_flyIslandId, _currentFloor); }
  int clearedFloor() const { return record() ? record()->getStage(_flyIslandId) : 0; }

  void BuildEvent() {
    _eventBoostBtn.setActive(EventDataSet::IsEventBoostActive(EventBoostModel::BoostType::FlyIslandBonus));
  }

  /// At the cap the countdown stops, so that a later tick cannot bring its text back.
  void BuildTicket() {
    const auto island = record();
    _ticketCountText.set(
        fmt::format("{} / {}", island ? island->ticket_count : 0, island ? island->getMaxTicketCount() : 0));
    if (!island || island->IsMaxTicket()) {
      _ticketTimer.tickOff();
      return _ticketTimeText.set("");
    }
    // The next ticket is due one ticket_tick after refresh_at.
    _ticketTimer.setTime(island->refresh_at + FlyIslandDataSet::constModel()->ticket_tick);
    _ticketTimer.tickOn();
    // Writes the remaining time at once instead of leaving the old text until the first tick.
    OnTickTicketTimer();
  }

  void OnTickTicketTimer() {
    _ticketTimeText.set(
        Locale::getValue("ENGINE.METAL_CHARGE_TIME_LEFT",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _ticketTimer.end_time())));
  }

  // A refresh passes new parameters to the list that is already there, as after a change of
  // selection. A full build also sets the starting offset.
  void BuildSlots(bool isRefresh) {
    std::vector<Param> items;
    for (const auto& floor : FlyIslandDataSet::GetFloorModelList(_flyIslandId)) {
      items.push_back(SlotWorldContentsFlyIslandStage::makeParam(
          _flyIslandId, floor->floor, floor->floor == _currentFloor, {this, &PageFlyIsland::SelectFloor}));
    }
    if (isRefresh) return _scroll->refresh(std::move(items));
    const int count = countOf(items);
    // Floors count from 1 and offsets from 0, so floor 7 starts at offset 6. For an empty list the
    // inner max keeps the upper bound at 0, since clamp needs a range whose upper end is not below
    // its lower one.
    _scroll->build(*this, std::move(items), {.offset = std::clamp(_currentFloor - 1, 0, std::max(0, count - 1))});
  }

  void SelectFloor(int floor) {
    // Has to be set first, as the builders below all read it. Tickets and bonuses do not depend on
    // the floor and are left alone.
    _currentFloor = floor;
    BuildSlots(true);
    BuildBoss();
    BuildReward();
    BuildSweepBtn();
  }

  void BuildBoss() {
    const auto floor = floorModel();
    // Floors that share a monster keep the figure that is already shown, so moving between them
    // does not set it again.
    if (!floor || floor->monster_id == _currentMonsterId) return;
    FlyIslandDataSet::SetFlyIslandBossSD(_bossSD, *floor);
    _currentMonsterId = floor->monster_id;
  }

  /// The amount is the slot's own label, rebuilt from the reward each time.
  void BuildReward() {
    const auto floor = floorModel();
    if (!floor) return;
    _rewardSlot->BuildInfo(model()->rewardType, 0, FlyIslandDataSet::GetRewardAmount(*floor));
    // Must follow BuildInfo: this label lies inside the reward slot which that call fills.
    _amountText.set(FlyIslandDataSet::GetRewardAmountStr(*floor));
  }

  void BuildBonus() {
    // Counts the battle members of the current formation. Without a party the bonus is worked out
    // for an empty list.
    const auto party = PartyDataSet::GetParty(model()->partyType());
    const std::vector<int> ids = party ? party->GetMemberList(Party::MemberType::Battle) : std::vector<int>{};
    _bonusText.set("+" + ZUtil::commaNotation(FlyIslandDataSet::GetBonusValue(ids, *model())) + "%");
    _dailyBonusObj.setActive(FlyIslandDataSet::IsBonusDay(*model()));
  }

  // A floor can be swept once it has been cleared: with 5 floors cleared, floors 1 to 5 enable the
  // button and floor 6 does not.
  void BuildSweepBtn() { _sweepBtnUtil.EnableSettingActive(clearedFloor() >= _currentFloor); }

  // Uses the heroes of the player's stored island party, not the current formation, so this figure
  // can differ from the one in BuildBonus.
  void BuildSweepBonus() {
    const auto saved = FlyIslandDataSet::GetPlayerFlyIslandParty(model()->partyType());
    if (!saved) return _sweepBonusText.set("+0%");
    std::vector<int> ids;
    for (const auto& [slot, heroId] : saved->heroMap) ids.push_back(heroId);
    _sweepBonusText.set("+" + ZUtil::commaNotation(FlyIslandDataSet::GetBonusValue(ids, *model())) + "%");
  }

  void OnClickBuyTicketBtn() {
    const auto island = record();
    const auto rules = FlyIslandDataSet::constModel();
    UIManager::show(Type::MultiPay,
                    PopupMultiPayScreen::MakeParam(
                        Target::Cash, Target::FlyTicket, static_cast<int>(PlayerDataSet::playerCash()->totalCash()),
                        rules->ticket_cost, rules->max_buy_ticket_count - (island ? island->buy_ticket_count : 0),
                        Locale::get("FLYISLAND.TICKET_BUY"), Locale::get("FLYISLAND.TICKET_BUY_DESC"),
                        Locale::get("FLYISLAND.ENUM_AMOUNT"), {this, &PageFlyIsland::BuyTicketLogic},
                        island ? island->buy_ticket_refresh_at : 0));
  }

  /// The cash must cover every ticket of the count, not one.
  void BuyTicketLogic(int count) {
    if (count == 0) return UIManager::playToast(Locale::get("FLYISLAND.CANNOT_BUY_TICKET"));
    // One factor is widened before the multiplication, so the product is worked out in 64 bits. A
    // count of 50,000 at a cost of 50,000 makes 2,500,000,000, which a 32-bit int cannot hold.
    if (PlayerDataSet::playerCash()->totalCash() < int64_t{count} * FlyIslandDataSet::constModel()->ticket_cost)
      return UIManager::showPurchaseInducement();
    FlyIslandLogic::buyTicket(count, {this, &PageFlyIsland::AfterBuyTicket});
  }

  void AfterBuyTicket(RefList<ResultItem> items) {
    BuildTicket();
    UIManager::hide(Type::MultiPay);
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(items));
  }

  void OnClickSweepBtn() {
    const auto island = record();
    // The same rule that BuildSweepBtn shows on the button, here with a toast that gives the
    // reason.
    if (clearedFloor() < _currentFloor) return UIManager::playToast(Locale::get("FLYISLAND.MUST_CLEAR_CURRENT"));
    if (!island || island->ticket_count <= 0) return UIManager::playToast(Locale::get("SERVER_lack_ticket"));
    // One ticket pays for one sweep, so the tickets held are both the balance and the limit: with
    // 4 tickets, at most 4 sweeps can be chosen.
    UIManager::show(Type::MultiPay,
                    PopupMultiPayScreen::MakeParam(
                        Target::FlyTicket, Target::FlyTicket, island->ticket_count, 1, island->ticket_count,
                        Locale::get("FLYISLAND.AUTO_CLEAR"), Locale::get("FLYISLAND.AUTO_CLEAR_DESC"),
                        Locale::get("FLYISLAND.AUTO_CLEAR_TICKET"), {this, &PageFlyIsland::Sweep}));
  }

  void Sweep(int count) {
    FlyIslandLogic::sweep(_flyIslandId, _currentFloor, count, {this, &PageFlyIsland::AfterSweep});
  }

  void AfterSweep() {
    PluginManager::LogEvent("log_mode_Elemental_Island_combat");
    UIManager::hide(Type::MultiPay);
    // Without a reward item no list is opened, but the ticket count is still refreshed below.
    if (const auto item = FlyIslandDataSet::rewardItem())
      UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(item));
    BuildTicket();
  }

  void OnClickStartBtn() override {
    // While isBlockBack is set, a further tap starts nothing. After the base call, each way out
    // that does not lead to a battle has to end in AfterStartFail: no ticket, a declined question,
    // or a failed start.
    if (isBlockBack) return;
    PageWorldmapContents::OnClickStartBtn();
    const auto island = record();
    if (!island || island->ticket_count < 1) {
      UIManager::playToast(Locale::get("SERVER_lack_ticket"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(model()->partyType());
    // The question is asked only if the party exists and IsEmptyHero holds for its battle members;
    // otherwise the battle starts directly.
    if (!party || !party->IsEmptyHero(Party::MemberType::Battle)) return BattleStart();
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageFlyIsland::BattleStart},
                              {this, &PageFlyIsland::AfterStartFail});
  }

  void BattleStart() {
    PluginManager::LogEvent("log_mode_Elemental_Island_combat");
    FlyIslandLogic::start(_flyIslandId, _currentFloor, {this, &PageFlyIsland::AfterStart},
                          {this, &PageFlyIsland::AfterStartFail});
  }

  void AfterStart() {
    // The page is hidden before combat changes state. The island and floor are handed over as
    // parameters, so the new state does not need the page.
    UIManager::hide(this);
    CombatMain::instance->changeFSMState(GameMode::IslandReady,
                                         CombatFlyIslandState::makeParam(_flyIslandId, _currentFloor));
  }

  UIWorldmapHome _worldmapHome{Type::FlyIsland, true};
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _eventBoostBtn = child("eventBoostBtn");
  ui::Button _buyTicketBtn = child("buyTicketBtn");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _battleBtn = child("battleBtn");
  ui::Button _homeBtn = child("homeBtn");
  ui::Nested<ObjFamiliarButton> _familiarBtn = child("familiarBtn");
  ui::Button _moveFlyIslandBtn = child("moveFlyIslandBtn");
  UIButtonUtil _sweepBtnUtil = child("sweepBtn");
  ui::Text _titleText = child("titleText");
  ui::Text _ticketCountText = child("ticketCountText");
  ui::Text _ticketTimeText = child("ticketTimeText");
  ui::Text _amountText = child("rewardSlot/amountText");
  ui::Text _bonusText = child("bonusText");
  ui::Text _sweepBonusText = child("sweepBonusText");
  ui::FigureView _bossSD = child("bossSD");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Node _dailyBonusObj = child("dailyBonusObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  SlotPool<SlotWorldContentsFlyIslandStage> _slotPool{child("scroll")};
  RemainTimer _ticketTimer;
  int _flyIslandId = 1;
  int _currentFloor = 1;
  // The monster that _bossSD shows, or 0 if none has been set since the page was opened.
  int _currentMonsterId = 0;
};

// As with the popups, the initialiser does the registering and the constant itself is not read.
const auto registered = UIMeta::page<PageFlyIsland>(Type::FlyIsland, "worldmap/PageFlyIsland")
                            .sample([] { return PageFlyIslandScreen::MakeParam(3); })
                            .add();

}  // namespace
