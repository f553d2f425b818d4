/*
 * Shows the floors of one soul dungeon difficulty and lets the player select one, then fight or
 * sweep it. The page holds the selection as a floor id and hands it down to the slots, while a
 * slot reports a tap back through the callback it got in OnCreate. Player state is read from
 * SoulDungeonDataSet at the moment of use, so after a logic call returns the page simply rebuilds
 * the parts concerned. A separate popup shows a floor's enemy and rewards, found by the floor id
 * in its param.
 */
#include <optional>

#include "control/resource/ResourceManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/party/Party.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/logic/ShopLogic.h"
#include "game/logic/SoulDungeonLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using Difficulty = SoulDungeonModel::Difficulty;
using Target = ResultItem::Target;
using UI::Type;

// The record is fetched anew at each call and may be null, so callers keep it in a local and test
// it before use.
Ref<PlayerSoulDungeon> dungeon() { return SoulDungeonDataSet::playerSoulDungeon(); }

// Without a record this is 0, which makes floor 1 the next one to play, since the page and its
// slots treat this value plus one as the frontier.
int maxFloorId() {
  const auto record = dungeon();
  return record ? record->max_floor_id : 0;
}

/// One floor of a difficulty.
class SlotWorldContentsSoul final : public ui::View {
 public:
  // Clear and Lock turn a tap away with a toast, Open and Select pass it on. Select is an open
  // floor that is also the page's current choice.
  NAMED_MEMBER_ENUM(State, Clear, Open, Select, Lock);

  using View::View;

  // The effect is switched off here, so that it stays hidden until BuildUnlock needs it; its end
  // leads to EndUnlock.
  void OnCreate(Callback<int> clickCb) {
    _clickCb = std::move(clickCb);
    _battleBtn.onClick(this, &SlotWorldContentsSoul::OnClickThisBtn);
    _detailBtn.onClick(this, &SlotWorldContentsSoul::OnClickDetailBtn);
    _unlockEff.onFinish(this, &SlotWorldContentsSoul::EndUnlock);
    _unlockEff.setActive(false);
  }

  /// A floor id of 0 leaves the slot hidden: a difficulty with fewer floors than slots.
  void OnActivate(int floor, bool isSelected) {
    _floor = floor;
    Model = SoulDungeonDataSet::getModel(floor);
    setActive(bool(Model));
    // BuildState has to come before BuildUnlock: it reads the new-floor flag to keep the floor
    // locked, and BuildUnlock then resets that flag. In the other order the floor would look open
    // beneath its own opening effect.
    BuildState(isSelected);
    BuildInfo();
    BuildDifficulty();
    BuildUnlock();
  }

  void Refresh() { BuildState(false); }
  // Select is set without asking the record, which holds because a floor becomes the selection
  // through OnClickThisBtn, and that turns locked and played floors away. A slot that loses the
  // selection is judged afresh.
  void RefreshSelect(bool isSelected) { isSelected ? setState(State::Select) : BuildState(false); }
  int floor() const { return _floor; }

 private:
  void setState(State state) {
    _currentState = state;
    _baseTypeSetting.active(state);
  }

  // With a highest floor of 7 and the flag up, this is true for floor 8 alone.
  bool isJustOpened() const { return SoulDungeonDataSet::IsNewFloorUnlock() && _floor == maxFloorId() + 1; }

  // The order of the tests decides. A played floor is Clear whether selected or not; a floor whose
  // opening effect is still due stays at Lock although the record may have it unlocked; what
  // remains is Select or Open. A missing record locks the slot.
  void BuildState(bool isSelected) {
    // The slot is hidden in this case, so just its look is set and _currentState keeps its earlier
    // value.
    if (!Model) return _baseTypeSetting.active(State::Lock);
    const auto record = dungeon();
    if (record && record->isAlreadyPlay(_floor)) return setState(State::Clear);
    if (isJustOpened() || !record || !record->isUnlock(_floor)) return setState(State::Lock);
    setState(isSelected ? State::Select : State::Open);
  }

  void BuildInfo() {
    if (!Model) return;
    // Turns the running floor id into the number within its difficulty, which relies on four
    // floors to a difficulty: with a difficulty value of 1, floor 6 shows as 2.
    _nameText.set(ZUtil::commaNotation(_floor - 4 * static_cast<int>(Model->difficulty)));
    const auto record = dungeon();
    if (!record) return;
    const int heroId = record->currentHeroId(_floor);
    // A hero id without a model is logged and the image stays as it was.
    if (!HeroDataSet::getHeroModel(heroId)) return Log::e("SoulDungeonSlot error. HeroModel is null");
    _bossImage.set(ResourceManager::getHeroThumbnail(heroId, 0));
  }

  void BuildDifficulty() {
    if (Model) _difficultyTypeSetting.active(Model->difficulty);
  }

  /// The floor just opened shows its effect once; when it ends the floor is built again, open.
  void BuildUnlock() {
    if (!isJustOpened()) return;
    _unlockEff.setActive(true);
    // The flag goes down as soon as the effect starts, so that a rebuild by BuildSlots does not
    // start it a second time.
    SoulDungeonDataSet::InitNewFloorUnlock();
  }

  /// The floor opens when its effect has played, rather than waiting for some later rebuild.
  void EndUnlock() {
    _unlockEff.setActive(false);
    // The page may have rebuilt the slot during the effect. It can then be Select already, and a
    // Refresh would drop that look while the page still holds the selection.
    if (_currentState == State::Lock) Refresh();
  }

  // Tapping a selected floor reports it again and leaves it selected; there is no toggle.
  void OnClickThisBtn() {
    if (_currentState == State::Lock) return UIManager::playToast(Locale::get("SOULDUNGEON.LOCKED"));
    if (_currentState == State::Clear) return UIManager::playToast(Locale::get("SOULDUNGEON.CLEARED"));
    _clickCb(_floor);
  }

  void OnClickDetailBtn() const { UIManager::show(Type::SoulDungeonEnemyInfo, {{"modelId", _floor}}); }

  UITypeSetting _baseTypeSetting = root();
  UITypeSetting _difficultyTypeSetting = child("difficultyType");
  ui::Text _nameText = child("nameText");
  ui::Image _bossImage = child("bossImage");
  ui::Button _battleBtn = root();
  ui::Button _detailBtn = child("detailBtn");
  ui::Clip _unlockEff = child("unlockEff");
  int _floor = 0;
  State _currentState = State::Lock;
  Ref<SoulDungeonModel> Model;
  Callback<int> _clickCb;
};

class PageSoulDungeon final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::SoulDungeon), true); });
    _refreshBtn.onClick(this, &PageSoulDungeon::OnClickRefreshBtn);
    _battleBtn.onClick(this, [this] { OnClickStartBtn(); });
    _sweepBtn.onClick(this, &PageSoulDungeon::OnClickSweepBtn);
    _homeBtn.onClick(this, [this] { goHome(_worldmapHome); });
    _backBtn.onClick(this, &PageSoulDungeon::onBack);
    _shopTokenBtn.onClick([] {
      ShopLogic::Page([] {
        using Shop = ShopTokenModel;
        UIManager::show(Type::ShopToken,
                        PageShopTokenScreen::MakeParam(Shop::ShopTokenType::SoulDungeon, Shop::ShopTypeBase::WorldMap2),
                        true);
      });
    });
    _ticketTimer.setTickCallback({this, &PageSoulDungeon::TickTicketTimer});
    // When the countdown ends the page data is requested again, and AfterPage sets the timer to
    // the record's refresh_at, which starts the next countdown.
    _ticketTimer.setCompleteCallback({this, [this] { SoulDungeonLogic::Page({this, &PageSoulDungeon::AfterPage}); }});
    for (auto& slot : _slotList) slot->OnCreate({this, &PageSoulDungeon::OnClickSlot});
    // onActivate and MoveDifficultyCb dereference this without a test, so it must be filled before
    // either of them runs.
    _difficultyMove.emplace(false, Callback<bool>{this, &PageSoulDungeon::MoveDifficultyCb}, _prevDifficultyBtn,
                            _nextDifficultyBtn, enumValues<Difficulty>(), Difficulty::Normal);
  }

  // The page opens at the difficulty of the highest floor, or at Normal when that floor has no
  // model. The selection is cleared before BuildSweep reads it. The slots are not built directly
  // here: BuildSlots is reached through MoveDifficultyCb and AfterPage.
  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    _currentModelId = 0;
    const auto best = SoulDungeonDataSet::getModel(maxFloorId());
    _difficulty = best ? best->difficulty : Difficulty::Normal;
    BuildEvent();
    BuildTicket();
    BuildRefresh();
    BuildSweep();
    _difficultyMove->SetFirst(_difficulty);
  }

  // Shared by the ticket timer and both kinds of refresh. The selection is kept, and BuildSlots
  // draws it again if the floor is still playable.
  void AfterPage() {
    BuildTicket();
    BuildSlots();
    BuildRefresh();
  }

 private:
  void BuildEvent() {
    _eventBoostBtn.setActive(EventDataSet::IsEventBoostActive(EventBoostModel::BoostType::SoulDungeonBonus));
  }

  // Without a record the timer is left alone. Otherwise it gets its end time first, because
  // TickTicketTimer reads that back to draw the time at once instead of waiting for the first
  // tick.
  void BuildTicket() {
    const auto record = dungeon();
    _ticketCountText.set(record ? fmt::format("{} / {}", record->ticket_count, record->getMaxTicket()) : "0 / 0");
    if (!record) return;
    _ticketTimer.setTime(record->refresh_at);
    _ticketTimer.tickOn();
    TickTicketTimer();
  }

  void TickTicketTimer() {
    _ticketTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _ticketTimer.end_time()));
  }

  // The button has two faces, and OnClickRefreshBtn divides them in the same way. With refreshes
  // left it shows their count, such as 2 / 3; at 0, or without a record, it shows the price in
  // cubes, coloured as lacking if the player holds fewer.
  void BuildRefresh() {
    const auto record = dungeon();
    const auto rules = SoulDungeonDataSet::constModel();
    const bool isFree = record && record->refresh_count >= 1;
    _refreshCountText.set(isFree ? fmt::format("{} / {}", record->refresh_count, rules->max_refresh_count)
                                 : ResultItemUtil::getAmountStr(Target::Cube, rules->refresh_cost, true));
    _refreshBtn.SetLackResourceColor(!isFree && PlayerDataSet::playerResource()->cube < rules->refresh_cost);
  }

  // With a highest floor of 7, floor 7 enables the button and floor 8 does not. Tickets and played
  // floors are left to OnClickSweepBtn.
  void BuildSweep() { _sweepBtn.EnableSettingActive(_currentModelId != 0 && _currentModelId <= maxFloorId()); }

  // The argument goes unused, as the list is asked for its current value. The selection belonged
  // to the difficulty just left, and it is cleared first because both builds read it.
  void MoveDifficultyCb(bool) {
    _difficulty = _difficultyMove->CurrentValue();
    _currentModelId = 0;
    BuildSweep();
    BuildSlots();
  }

  void BuildSlots() {
    _difficultyText.set(SoulDungeonDataSet::GetDifficultyName(_difficulty));
    const auto models = SoulDungeonDataSet::GetModelList(_difficulty);
    for (int i = 0; i < countOf(_slotList); ++i) {
      // Slots past the end of the list get 0 and hide. Testing id against 0 keeps them from
      // counting as selected while _currentModelId is 0 too.
      const int id = i < countOf(models) ? models[i]->id : 0;
      _slotList[i]->OnActivate(id, id != 0 && id == _currentModelId);
    }
  }

  void OnClickSlot(int modelId) {
    // With 7 as the highest floor, 8 may be selected and 9 is ignored.
    if (modelId > maxFloorId() + 1) return;
    _currentModelId = modelId;
    RefreshSlots();
    BuildSweep();
  }

  // Redraws just the state of the slots, without fetching models or images again.
  void RefreshSlots() {
    for (auto& slot : _slotList) slot->RefreshSelect(slot->floor() != 0 && slot->floor() == _currentModelId);
  }

  // After the base call, a way out is either a start or AfterStartFail, and a new early return has
  // to keep to that.
  void OnClickStartBtn() override {
    if (isBlockBack) return;
    PageWorldmapContents::OnClickStartBtn();
    const auto record = dungeon();
    if (_currentModelId == 0) {
      UIManager::playToast(Locale::get("SOULDUNGEON.SELECT_STAGE"));
      return AfterStartFail();
    }
    // This refusal shows no toast. It follows the test for 0, so the record is asked about a floor
    // that was really selected.
    if (!record || record->isAlreadyPlay(_currentModelId) || !record->isUnlock(_currentModelId))
      return AfterStartFail();
    if (record->ticket_count <= 0) {
      UIManager::playToast(Locale::get("SOULDUNGEON.LACK_TICKET"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(Party::PartyType::SoulDungeon);
    // A missing party goes straight to the start, as does one without an empty battle place; a gap
    // asks the player first.
    if (!party || !party->IsEmptyHero(Party::MemberType::Battle)) return BattleStart();
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageSoulDungeon::BattleStart},
                              {this, &PageSoulDungeon::AfterStartFail});
  }

  void BattleStart() {
    SoulDungeonLogic::Start(_currentModelId, {this, &PageSoulDungeon::AfterStart},
                            {this, &PageSoulDungeon::AfterStartFail});
  }

  void AfterStart() {
    PluginManager::LogEvent("log_mode_Soul_Dungeon_combat");
    CombatMain::instance->changeFSMState(GameMode::SoulDungeonReady);
  }

  // What passes the four tests opens the popup and returns; the other branches fall through to
  // AfterStartFail. With a highest floor of 7, floor 5 can be swept if it has not been played, and
  // floor 8 must be cleared first.
  void OnClickSweepBtn() {
    const auto record = dungeon();
    if (_currentModelId == 0) {
      UIManager::playToast(Locale::get("SOULDUNGEON.SELECT_STAGE"));
    } else if (!record || record->ticket_count < 1) {
      UIManager::playToast(Locale::get("SOULDUNGEON.LACK_TICKET"));
    } else if (record->isAlreadyPlay(_currentModelId)) {
    } else if (_currentModelId <= record->max_floor_id) {
      return UIManager::showYesnoPopup(
          Locale::get("SOULDUNGEON.SWEEP_DESC"),
          {this, [this] { SoulDungeonLogic::Sweep(_currentModelId, {this, &PageSoulDungeon::AfterSweep}); }});
    } else {
      UIManager::playToast(Locale::get("SOULDUNGEON.MUST_CLEAR_CURRENT"));
    }
    AfterStartFail();
  }

  // The popup's param does not carry the rewards, so they are put into the data set before it is
  // shown. The selection is cleared ahead of BuildSweep and RefreshSlots, which read it.
  void AfterSweep(RefList<ResultItem> rewards) {
    SoulDungeonDataSet::setRewardItem(std::move(rewards));
    UIManager::show(Type::BattleResultSoul, PopupBattleResultSoulScreen::MakeParam(true, true));
    _currentModelId = 0;
    BuildSweep();
    BuildTicket();
    RefreshSlots();
  }

  // Refreshes in stock are used before cubes, and holding exactly the cost is enough.
  void OnClickRefreshBtn() {
    const auto record = dungeon();
    if (record && record->refresh_count > 0) return SoulDungeonLogic::Refresh({this, &PageSoulDungeon::AfterPage});
    if (PlayerDataSet::playerResource()->cube < SoulDungeonDataSet::constModel()->refresh_cost)
      return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    SoulDungeonLogic::RefreshCube({this, &PageSoulDungeon::AfterPage});
  }

  UIWorldmapHome _worldmapHome{Type::SoulDungeon, true};
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _eventBoostBtn = child("eventBoostBtn");
  UIButtonUtil _refreshBtn = child("refreshBtn");
  UIButtonUtil _sweepBtn = child("sweepBtn");
  ui::Button _battleBtn = child("battleBtn");
  ui::Button _prevDifficultyBtn = child("prevDifficultyBtn");
  ui::Button _nextDifficultyBtn = child("nextDifficultyBtn");
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _backBtn = child("closeBtn");
  ui::Button _shopTokenBtn = child("shopTokenBtn");
  ui::Text _ticketCountText = child("ticketCountText");
  ui::Text _ticketTimeText = child("ticketTimeText");
  ui::Text _difficultyText = child("difficultyText");
  ui::Text _refreshCountText = child("refreshCountText");
  std::vector<ui::Nested<SlotWorldContentsSoul>> _slotList = childrenOf("slotList");
  RemainTimer _ticketTimer;
  std::optional<LinkedListMove<Difficulty>> _difficultyMove;
  Difficulty _difficulty = Difficulty::Normal;
  // Floor id of the selection, with 0 for none. Opening the page, changing the difficulty and
  // finishing a sweep reset it.
  int _currentModelId = 0;
};

/// A floor's ghost and what it pays.
class PopupSoulDungeonEnemyInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override { Build(param.get<int>("modelId")); }
  void Rebuild() { Build(_modelId); }

  // Fills the popup as far as the data allow: without a model nothing changes, and without a
  // record or a hero just the title is set.
  void Build(int modelId) {
    _modelId = modelId;
    const auto model = SoulDungeonDataSet::getModel(modelId);
    if (!model) return;
    const auto record = dungeon();
    const int heroId = record ? record->currentHeroId(modelId) : 0;
    _titleText.set(SoulDungeonDataSet::GetName(modelId));
    if (heroId == 0) return;
    _enemyImage.set(ResourceManager::getHeroThumbnail(heroId, SoulDungeonDataSet::constModel()->ghost_skin_id));
    _enemyNameText.set(Locale::getValue("SOULDUNGEON.ENEMY_NAME", HeroDataSet::GetName(heroId)));
    _enemyLevelText.set(Locale::getValue("SOULDUNGEON.ENEMY_LEVEL", ZUtil::commaNotation(model->level)));
    // The soul amount passes through the IncSoulEarn feature, so it can differ from the model's
    // reward; the orb amount is shown as the model has it.
    _soulReward->BuildInfo(Target::SoulCoin, 0,
                           FeatureTypeManager::getResultValue(FeatureType::IncSoulEarn, model->reward));
    _orbReward->BuildInfo(Target::EquipmentOrb, 0, model->equipment_orb);
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Image _enemyImage = child("enemyImage");
  ui::Text _enemyNameText = child("enemyNameText");
  ui::Text _enemyLevelText = child("enemyLevelText");
  ui::Nested<SlotResultRewardBtn> _soulReward = child("soulReward");
  ui::Nested<SlotResultRewardBtn> _orbReward = child("orbReward");
  int _modelId = 0;
};

const auto page =
    UIMeta::page<PageSoulDungeon>(Type::SoulDungeon, "worldmap/PageSoulDungeon").loadedBy(SoulDungeonLogic::Page).add();
// The sample has to carry "modelId", the key that onActivate reads and the slot's detail button
// sends.
const auto enemy =
    UIMeta::popup<PopupSoulDungeonEnemyInfo>(Type::SoulDungeonEnemyInfo, "worldmap/PopupSoulDungeonEnemyInfo")
        .sample([] { return Param{{"modelId", 1}}; })
        .add();

}  // namespace
