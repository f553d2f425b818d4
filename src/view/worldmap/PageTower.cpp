/*
 * Shows the player's tower floor with its boss, reward, rules, season time, ranking and tickets,
 * and starts the battle. Build looks up the floor's row and boss first, and the boss card then
 * draws from those two fields; the end of a season requests the data again and comes back to
 * Build. A start holds a touch guard that is let go on a refusal or when the page is hidden. The
 * popups list rewards by floor, announce a new season and list the floors. The season popup also
 * clears the flag that makes the page open it.
 */
#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/party/Party.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/ShopLogic.h"
#include "game/logic/TowerLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Party.h"
#include "game/screens/Ranking.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "platform/PluginManager.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarButton.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/ContentsRanking.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using UI::Type;

std::string floorText(int floor) { return Locale::getValue("TOWER.FLOOR", ZUtil::commaNotation(floor)); }

/// The floor's row, or the highest one below it; none only when the table has no row at or below the floor.
Ref<TowerModel> rowAtOrBelow(int floor) {
  // With rows up to 100, floor 103 gives row 100. A floor of 0 or less skips the loop and gives an
  // empty Ref.
  for (int id = floor; id >= 1; --id) {
    if (auto row = TowerDataSet::getTowerModel(id)) return row;
  }
  return {};
}

class PageTower final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _homeBtn.onClick(this, [this] { goHome(_worldmapHome); });
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::Tower), true); });
    _rewardListBtn.onClick([] { UIManager::show(Type::TowerRewardList); });
    _rankingBtn.onClick([] {
      using S = PageNewRankingScreen;
      UIManager::show(Type::NewRanking,
                      S::makeParam(S::PageState::Contents, S::RankingState::None, S::RankingState::Tower,
                                   S::GuildRankingState::None),
                      true);
    });
    _tokenShopBtn.onClick([] {
      ShopLogic::Page([] {
        using Shop = ShopTokenModel;
        UIManager::show(Type::ShopToken,
                        PageShopTokenScreen::MakeParam(Shop::ShopTokenType::Tower, Shop::ShopTypeBase::WorldMap2),
                        true);
      });
    });
    _battleBtn.onClick(this, [this] { OnClickStartBtn(); });
    _seasonTimer.setTickCallback({this, &PageTower::OnTickSeasonTimer});
    // Build sets the timer again from the season it then finds, or stops it if there is none or it
    // is closed.
    _seasonTimer.setCompleteCallback({this, [this] { TowerLogic::towerPage({this, [this] { Build(); }}); }});
  }

  // The familiar button is built here and not in Build, so a refresh at the season's end leaves it
  // as it is.
  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    Build();
    _familiarBtn->Build(Party::PartyType::Tower);
  }

  // The flag is cleared by the popup's confirm button, not here. Until the player confirms, the
  // news opens again whenever the page is activated.
  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    if (TowerDataSet::isFirstPage()) UIManager::show(Type::TowerSeasonReward);
  }

  void Build() {
    const auto tower = TowerDataSet::getPlayerTower();
    // Both fields are set before the parts are built, because BuildBossInfo reads them. Without a
    // player tower or a row both stay empty; the boss can also be missing on its own.
    _model = tower ? rowAtOrBelow(tower->floor) : Ref<TowerModel>();
    _bossModel = _model ? TowerDataSet::GetBossModel(_model->boss_id) : Ref<TowerBossModel>();
    BuildSeasonTime();
    BuildBossInfo();
    _ranking.Build(
        mapped(RankingDataSet::getRankingTowerList(), [](const auto& row) { return Ref<RankingItem>(row); }));
    BuildTicket();
  }

 private:
  // No season clears the text, a closed one shows a fixed notice and a running one counts down.
  // The first two stop the timer, as a later tick would write a countdown over their text.
  void BuildSeasonTime() {
    const auto season = TowerDataSet::getTowerSeason();
    if (!season) {
      _seasonTimer.tickOff();
      return _seasonTimeText.set("");
    }
    if (season->isSeasonClosed()) {
      _seasonTimer.tickOff();
      return _seasonTimeText.set(Locale::get("WORLDMAP.BATTLE_PAYING"));
    }
    // The end has to be set before OnTickSeasonTimer, which reads it back from the timer. Calling
    // that directly fills the text without waiting for the first tick.
    _seasonTimer.setTime(season->end_at);
    _seasonTimer.tickOn();
    OnTickSeasonTimer();
  }

  void OnTickSeasonTimer() {
    _seasonTimeText.set(
        Locale::getValue("ARENA.SEASON_TIME_LIMIT",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _seasonTimer.end_time())));
  }

  /// Without a row the page stays empty; without a season the floor has no rules.
  void BuildBossInfo() {
    // The card needs both the row and the boss, the reward just the row, so a floor whose boss is
    // missing still shows what it pays.
    const bool hasBoss = _model && _bossModel;
    _bossCard.setActive(hasBoss);
    _rewardSlot->setActive(bool(_model));
    if (_model) _rewardSlot->BuildInfo(_model->rewardType, _model->reward_id, _model->rewardValue);
    if (!hasBoss) {
      // The return below skips the loop that otherwise hides unused texts, so they are hidden
      // here. Rules from an earlier build would stay visible without this.
      for (const ui::Text& effect : _effectTextList) effect.setActive(false);
      return _noRulesText.setActive(true);
    }
    // A boss without a resource model keeps the image that was there before.
    if (const auto resource = _bossModel->GetResourceModel())
      _bossImage.set(ResourceManager::getSpriteFromAtlas(AtlasName::MONSTER_THUMBNAIL, resource->thumb_key));
    _attributeImage.set(CommonEnumUtil::getAttributeSprite(_bossModel->attribute));
    // The id of the row that was found, which is lower than the player's floor when rowAtOrBelow
    // had to step down. Reward and rules come from the same row.
    _floorText.set(floorText(_model->id));
    _bossNameText.setLiteral(_bossModel->GetName());
    // The player tower needs no null test at this point: _model is set only when Build found a
    // tower, and Build calls this method in the same run.
    const float progress = TowerDataSet::getPlayerTower()->remain_progress;
    _hpSlider.setRange(0, 1);
    _hpSlider.set(progress);
    // The progress is a share of the boss's full strength: with a maxHp of 2000 and 0.5 remaining,
    // the text gives 1000 and 50 percent.
    _hpSlider.setText(fmt::format("{} ({}%)", (_bossModel->maxHp * progress).toSimpleString(0, 2),
                                  ZUtil::commaNotation(progress * 100, 2)));

    const auto season = TowerDataSet::getTowerSeason();
    const auto effects =
        season ? TowerDataSet::GetFloorModelList(season->tower_id, _model->id) : RefList<TowerFloorModel>{};
    _noRulesText.setActive(effects.empty());
    // With 2 effects and 3 texts the third text is hidden. Effects beyond the number of texts are
    // not shown.
    for (int i = 0; i < countOf(_effectTextList); ++i) {
      const bool isShown = i < countOf(effects);
      _effectTextList[i].setActive(isShown);
      if (isShown) _effectTextList[i].set(SkillDataSet::GetCombatGroupEffectModelName(effects[i]->group_effect_id));
    }
  }

  // Without a player tower the count shows as 0, while the cap still comes from the tower's
  // constants.
  void BuildTicket() {
    const auto tower = TowerDataSet::getPlayerTower();
    using ResultItem::Target::TowerTicket;
    _ticketText.set(ResultItemUtil::getAmountStr(TowerTicket, tower ? tower->ticket_count : 0) + "/" +
                    ResultItemUtil::getAmountStr(TowerTicket, TowerDataSet::getTowerConstModel()->max_ticket));
  }

  /// A second tap while the start is on its way is ignored, and a refusal says why.
  void OnClickStartBtn() override {
    if (isBlockBack) return;
    PageWorldmapContents::OnClickStartBtn();
    const auto tower = TowerDataSet::getPlayerTower();
    // The base call has already been made, so this refusal has to go through AfterStartFail, as
    // does a no in the popup below.
    if (!tower || tower->ticket_count < 1) {
      UIManager::playToast(Locale::get("SERVER_lack_ticket"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(Party::PartyType::Tower);
    // Just an existing party with an empty battle place asks the player; a missing party goes
    // straight to the start.
    if (!party || !party->IsEmptyHero(Party::MemberType::Battle)) return BattleStart();
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageTower::BattleStart},
                              {this, &PageTower::AfterStartFail});
  }

  // This is how the guard is let go after a successful start. Resetting an empty pointer does
  // nothing, so hiding the page with no start under way needs no extra test.
  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    _startVeil.reset();
  }

  /// The touch guard that this raises is held until the tower's entry hides the page, or a refusal comes.
  void BattleStart() {
    // Raised before the call, so that a refusal which comes back at once finds it in place. Raised
    // afterwards, it would be held with nobody left to release it until the page is hidden.
    _startVeil = LoadingManager::holdTransparent();
    TowerLogic::Start(false, {this, &PageTower::AfterStart},
                      {this, [this] {
                         _startVeil.reset();
                         UIManager::playToast(Locale::get("WORLDMAP.START_REFUSED"));
                         AfterStartFail();
                       }});
  }

  // Does not release the guard: touches stay blocked through the change of state until
  // onDeactivate.
  void AfterStart() {
    PluginManager::LogEvent("log_mode_Sky_Tower_combat");
    CombatMain::instance->changeFSMState(GameMode::TowerReady);
  }

  UIWorldmapHome _worldmapHome{Type::Tower, true};
  // Nothing is read through this pointer; holding it is what keeps the guard up, and empty means
  // that the page holds none.
  std::shared_ptr<const void> _startVeil;
  // The row on show, which can lie below the player's floor; empty when no row was found.
  Ref<TowerModel> _model;
  Ref<TowerBossModel> _bossModel;
  RemainTimer _seasonTimer;
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _rewardListBtn = child("rewardListBtn");
  ui::Nested<ObjFamiliarButton> _familiarBtn = child("familiarBtn");
  ui::Button _rankingBtn = child("rankingBtn");
  ui::Button _tokenShopBtn = child("tokenShopBtn");
  ui::Button _battleBtn = child("battleBtn");
  ui::Text _seasonTimeText = child("seasonTimeText");
  ui::Node _bossCard = child("bossCard");
  ui::Image _bossImage = child("bossImage");
  ui::Image _attributeImage = child("attributeImage");
  ui::Text _floorText = child("floorText");
  ui::Text _bossNameText = child("bossNameText");
  ui::Slider _hpSlider = child("hpSlider");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  std::vector<ui::Text> _effectTextList = childrenOf("effectList");
  ui::Node _noRulesText = child("noRulesText");
  ContentsRanking _ranking{child("rank1Text"), child("rank2Text"), child("rank3Text")};
  ui::Text _ticketText = child("ticketText");
};

/// Every floor's reward, opened at the player's floor.
class SlotTowerRewardList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The key has to match the one that OnActivate reads.
  static Param MakeParam(Ref<TowerModel> towerModel) { return {{"towerModel", towerModel}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _rewardSlot->setActive(true);
  }

  // A recycled slot may come here again with another row, so whatever depends on the row has to be
  // set in this method.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto row = param.get<Ref<TowerModel>>("towerModel");
    _floorText.set(floorText(row->id));
    _rewardSlot->BuildInfo(row->rewardType, row->reward_id, row->rewardValue);
  }

 private:
  ui::Text _floorText = child("floorText");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
};

class PopupTowerRewardList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto tower = TowerDataSet::getPlayerTower();
    const int floor = tower ? tower->floor : 1;
    // The list opens at index floor - 1, so floor 12 starts at index 11. That relies on the table
    // listing one row per floor from 1 upward. The lower bound keeps a floor of 0 from giving -1.
    _scroll->build<SlotTowerRewardList>(mapped(TowerDataSet::getTowerModelList(), SlotTowerRewardList::MakeParam),
                                        {.offset = std::max(0, floor - 1)});
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

/// The news of a new season: the floor the player is back on, and what the climb had earned.
class PopupTowerSeasonReward final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupTowerSeasonReward::OnClickConfirmBtn);
  }

  void onActivate(const Param&) override {
    _beforeText.set(ZUtil::commaNotation(TowerDataSet::beforeFloor()));
    const auto tower = TowerDataSet::getPlayerTower();
    _currentText.set(ZUtil::commaNotation(tower ? tower->floor : 0));
  }

 private:
  /// For display only: the server has paid them already.
  void OnClickConfirmBtn() {
    UIManager::hide(this);
    // From here on the page's AfterActivate no longer opens this popup.
    TowerDataSet::SetIsFirstPage(false);
    const auto tower = TowerDataSet::getPlayerTower();
    RefList<ResultItem> items;
    // Collects the floors below the present one: on floor 4 the rewards of 1 to 3, on floor 1
    // none. A missing tower ends the loop at once, and a floor without a row is skipped.
    for (int floor = 1; tower && floor < tower->floor; ++floor) {
      const auto row = TowerDataSet::getTowerModel(floor);
      if (!row) continue;
      // The value goes through a double into a 64-bit integer, which drops a fraction: 12.9
      // becomes 12.
      items.push_back(ResultItemUtil::MakeResultItem(row->rewardType, row->reward_id,
                                                     static_cast<int64_t>(row->rewardValue.toDouble())));
    }
    // With nothing to show, the popup just closes and no empty reward list follows.
    if (!items.empty())
      UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(ResultItemUtil::MergeResultItemList(items)));
  }

  ui::Text _beforeText = child("beforeText");
  ui::Text _currentText = child("currentText");
  ui::Button _confirmBtn = child("confirmBtn");
};

/// A floor of the list that nothing opens yet.
class SlotWorldContentsTowerLevel final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(int floor, Callback<int> cb) { return {{"floor", floor}, {"cb", cb}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The lambda reads _cb and _floor when the tap comes, so binding it once serves whichever row
    // the slot holds later.
    _thisBtn.onClick(this, [this] { _cb(_floor); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _floor = param.get<int>("floor");
    _cb = param.get<Callback<int>>("cb");
    _thisBtn.setText(Locale::getValue("TOWER.FLOOR", ZUtil::commaNotation(_floor)));
  }

 private:
  ui::Button _thisBtn = root();
  int _floor = 0;
  Callback<int> _cb;
};

// The popup supplies the slots itself: it passes itself to the list as the source, and slots come
// from _pool and go back to it. PopupTowerRewardList gives its list just the slot type instead.
class PopupWorldContentsTowerLevel final : public UIBase, public IScrollSlotSource {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto tower = TowerDataSet::getPlayerTower();
    _titleText.set(floorText(tower ? tower->floor : 0));
    _scroll->build(*this, mapped(TowerDataSet::getTowerModelList(), [this](const auto& row) {
      return SlotWorldContentsTowerLevel::makeParam(row->id, {this, [](int) {}});
    }));
  }

  CustomSlotInterface& GetSlot(const Param&) override { return _pool.getObj(); }
  // The cast holds because GetSlot hands out slots of this one type. A second type would need its
  // own pool and a way to tell the two apart here.
  void ReturnSlot(CustomSlotInterface& slot) override {
    _pool.returnObj(static_cast<SlotWorldContentsTowerLevel&>(slot));
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  SlotPool<SlotWorldContentsTowerLevel> _pool{child("scroll")};
};

// The page is tied to TowerLogic::towerPage, the same call that the season timer makes when it
// runs out.
const auto page = UIMeta::page<PageTower>(Type::Tower, "worldmap/PageTower").loadedBy(TowerLogic::towerPage).add();
const auto rewardList =
    UIMeta::popup<PopupTowerRewardList>(Type::TowerRewardList, "worldmap/PopupTowerRewardList").add();
const auto seasonReward =
    UIMeta::popup<PopupTowerSeasonReward>(Type::TowerSeasonReward, "worldmap/PopupTowerSeasonReward").add();
const auto levels =
    UIMeta::popup<PopupWorldContentsTowerLevel>(Type::TowerLevel, "worldmap/PopupWorldContentsTowerLevel").add();

}  // namespace
