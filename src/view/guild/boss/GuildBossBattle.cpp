/*
 * Runs the screens of a guild boss fight: the boss HUD with its live ranking, the overlay with
 * torch, captains and chat, and the result popup. They take their data from GuildBossDataSet; the
 * HUD redraws on GuildBossPurifyUpdate and the overlay on GuildBossBattleUpdate. Confirming the
 * result refreshes the guild boss's state, switches the game back to stage mode behind the loading
 * screen and reopens the guild boss page once the popup has closed. The sample functions build a
 * fight and a result for the gallery, and the table at the end registers the screens.
 */
#include <algorithm>
#include <array>
#include <map>

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIRankingDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/scene/SDManager.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/GuildBossLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Hud.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ObjectPool.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/battle/UIBattleResultBase.h"
#include "view/chat/UIObjChat.h"
#include "view/guild/boss/GuildBossSample.h"
#include "view/guild/boss/GuildBossSlots.h"
#include "view/stage/BossHud.h"

namespace {

using UI::Type;
using Target = ResultItem::Target;

/// The boss's bar as in the other levelling fights, with the guild's purifications and a live ranking of the members.
/// Purifications of this fight that the server has yet to count are added at once, so that the numbers move with
/// every purification and not only with every update.
class UIBossMain_GuildBoss final : public UIBossMain_Wasteland {
 public:
  using UIBossMain_Wasteland::UIBossMain_Wasteland;

  void onActivate(const Param& param) override {
    // Has to come before the Build calls, which all add _addLevel to what they show; a rest from
    // the last fight would be counted again.
    _addLevel = 0;
    BuildBossInfo();
    BuildRanking(true);
    BuildPurifyCount();
    UIBossMain_Wasteland::onActivate(param);
    listen(MM::Key::GuildBossPurifyUpdate, &UIBossMain_GuildBoss::BattleUpdate);
  }

  void onDeactivate() override {
    UIBossMain_Wasteland::onDeactivate();
    // The rows are hidden and put back to their starting position but stay in the map, so the next
    // showing finds each player's row again.
    for (auto& [playerId, slot] : _memberRankingSlotDic) {
      slot->setActive(false);
      _rankingDirection->InitPosition(slot->root());
    }
  }

  /// Purifications that the server has not counted yet.
  int addLevel() const { return _addLevel; }

 private:
  void BuildBossInfo() {
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    const auto model = monster ? monster->GetModel() : nullptr;
    if (model) _bossType.set(CommonEnumUtil::getAttributeSprite(model->attribute));
  }

  void BattleUpdate() {
    const auto mine = GuildBossDataSet::GetPlayerGuildBossBattleInfo();
    // With a battle level of 5 and 3 purifications counted by the server, 2 are added. Once the
    // server has counted 5 the result is 0, and max keeps it there if the server's count is ahead.
    // Without a record of the player, the whole battle level is added.
    _addLevel = std::max(0, GuildBossDataSet::battleLevel() - (mine ? mine->current_purify_count : 0));
    BuildRanking(false);
    BuildPurifyCount();
  }

  // Sorts the members by purifications, gives each of the others a row and puts the player into
  // the separate own row. onActivate passes true to set the rows in place, BattleUpdate passes
  // false for the changes after that.
  void BuildRanking(bool first) {
    const int myId = PlayerDataSet::getPlayer()->id;
    // Only the player's row gets the uncounted purifications: a total of 40 with 2 pending ranks
    // as 42. The same function sorts and fills the rows, so order and numbers agree.
    const auto valueOf = [this, myId](const Ref<PlayerGuildBossBattleInfo>& row) {
      return row->total_purify_count + (row->player_id == myId ? _addLevel : 0);
    };
    RefList<PlayerGuildBossBattleInfo> rows = GuildBossDataSet::GetMemberBattleInfoList();
    sortByDescending(rows, valueOf);
    // The highest value in the list, handed to each row beside its own value; 0 when nobody is
    // listed.
    const int leader = rows.empty() ? 0 : valueOf(rows.front());
    // The player's place is the own row below the others'.
    int rank = 0, place = 0, myRank = 0;
    // rank counts everybody, place only the rows drawn in the list. With 50 for one member, 42 for
    // the player and 30 for another, the first gets rank 1 at place 0, the player rank 2 in the
    // own row, and the last rank 3 at place 1.
    for (const auto& row : rows) {
      ++rank;
      if (row->player_id == myId) {
        myRank = rank;
        continue;
      }
      SlotGuildBossMemberRanking& slot = slotOf(row->player_id);
      slot.OnActivate(SlotGuildBossMemberRanking::MakeParam(GuildBossRanking::memberName(row->player_id), rank,
                                                            valueOf(row), leader));
      if (first)
        _rankingDirection->SetPosition(slot.root(), place);
      else
        _rankingDirection->Direction(slot.root(), place);
      ++place;
    }
    _rankingDirection->SetRowCount(place);
    const auto mine = GuildBossDataSet::GetPlayerGuildBossBattleInfo();
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    // The player's record counts only for the grade now being fought; a record of another grade,
    // or none, shows zeros.
    if (!mine || !monster || mine->grade != monster->grade) {
      _myRankingSlot->BuildMyInfo(0, 0);
    } else if (myRank > 0) {
      _myRankingSlot->Build(PlayerDataSet::getPlayer()->name, myRank, mine->total_purify_count + _addLevel, leader);
    } else {
      // The player has a record but is missing from the member list, so the total is shown without
      // a rank.
      _myRankingSlot->BuildMyInfo(mine->total_purify_count + _addLevel, leader);
    }
  }

  // Returns the player's row, taking one from the pool the first time. The map holds a plain
  // pointer to the pool's object, so a row must not be handed to another player while its entry
  // exists.
  SlotGuildBossMemberRanking& slotOf(int playerId) {
    if (const auto found = _memberRankingSlotDic.find(playerId); found != _memberRankingSlotDic.end())
      return *found->second;
    SlotGuildBossMemberRanking& slot = _rankingSlotPool.getObj();
    _memberRankingSlotDic.emplace(playerId, &slot);
    _rankingDirection->InitPosition(slot.root());
    return slot;
  }

  void BuildPurifyCount() {
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    const auto grade = monster ? GuildBossDataSet::GetMonsterGradeModelBySeason(monster->grade) : nullptr;
    // The pending purifications are added to the guild's count as well: 120 counted and 2 pending
    // show as 122.
    _purifyCountText.set(ZUtil::commaNotation((monster ? monster->purify_count : 0) + _addLevel));
    _needPurifyCountText.set("/" + ZUtil::commaNotation(grade ? grade->need_purify : 0));
  }

  ui::Image _bossType = child("bossType");
  ui::Nested<UIRankingDirection> _rankingDirection = child("rankingDirection");
  ui::Nested<SlotGuildBossMemberRanking> _myRankingSlot = child("myRankingSlot");
  ui::Text _purifyCountText = child("purifyCountText");
  ui::Text _needPurifyCountText = child("needPurifyCountText");
  SlotPool<SlotGuildBossMemberRanking> _rankingSlotPool{child("rankingDirection")};
  std::map<int, SlotGuildBossMemberRanking*> _memberRankingSlotDic;  // rows stay with their player while the HUD lives
  int _addLevel = 0;
};

/// The torch's countdown, the player's captain and those of the members in the same fight, and the guild's chat.
class UIBattleInfoGuildBoss final : public UIBase {
 public:
  using UIBase::UIBase;

  // Seats for the other members. The figures and loading marks need this many entries and the
  // toggles one more, since toggle 0 belongs to the player.
  static constexpr int SeatCount = 4;

  void onCreate() override {
    UIBase::onCreate();
    _uiChat->OnCreate();
    _torchTimer.setTickCallback({this, &UIBattleInfoGuildBoss::OnTickTorchTimer});
    _torchTimer.setCompleteCallback({this, [this] { _torchTimeText.set("-"); }});
    for (int i = 0; i < countOf(_toggleList); ++i)
      _toggleList[i].onChange(this, [this, i](bool isOn) { BuildMemberName(i, isOn); });
  }

  void onActivate(const Param&) override {
    // The seats keep their ids between showings. Clearing this makes BuildCaptainSD draw all of
    // them again, even those that did not change.
    _isInit = false;
    BuildTorchTimer();
    BuildMyCaptainSD();
    BuildCaptainSD();
    // An answer that arrives after the overlay closed, or for an earlier showing, leaves the preview as it is.
    const int showing = ++_showing;
    ChatLogic::getGuildChatList({this,
                                 [this, showing] {
                                   if (isActive() && showing == _showing)
                                     _uiChat->OnActivate(ChatDataSet::ChatType::Guild, true);
                                 }},
                                false, false);
    listen(MM::Key::GuildBossBattleUpdate, &UIBattleInfoGuildBoss::AfterUpdate);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Stops a poll that may still be running, so that there is one at a time.
    _chatRoutine.stop();
    _chatRoutine = UIMain::startRoutine(ChatPoll());
    if (!_toggleList[0].isOn()) _toggleList[0].set(true);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    ++_showing;
    _uiChat->OnDeactivate();
    _chatRoutine.stop();
    _torchTimer.tickOff();
  }

 private:
  // Waits before it asks, because onActivate has already requested the list. The loop has no end
  // of its own and runs until onDeactivate stops its handle; being static, it holds no pointer to
  // the overlay.
  static engine::Routine ChatPoll() {
    for (;;) {
      co_await engine::seconds(1);
      ChatLogic::getGuildChatList({}, false, false);
    }
  }

  void AfterUpdate() {
    BuildTorchTimer();
    BuildCaptainSD();
  }

  // Runs at each showing and each battle update, so a torch that was lit, prolonged or put out in
  // between is picked up here.
  void BuildTorchTimer() {
    const auto boss = GuildBossDataSet::GetGuildBoss();
    if (!boss || !boss->IsTorchActive()) {
      _torchTimer.tickOff();
      _torchType.active(0);
      return _torchTimeText.set("-");
    }
    _torchTimer.setTime(boss->torch_end_at);
    _torchTimer.tickOn();
    // Called directly so that text and type are right at once and not only from the first tick.
    OnTickTorchTimer();
  }

  void OnTickTorchTimer() {
    _torchTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::mm_ss, _torchTimer.end_time()));
    // Type 0 is used without a torch. With one, a count of 60 or more gives type 1 and 59 or less
    // gives type 2.
    _torchType.active(_torchTimer.count() < 60 ? 2 : 1);
  }

  void BuildMyCaptainSD() {
    _myLoadingObj.setActive(true);
    _myNameText.setLiteral(PlayerDataSet::getPlayer()->name);
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    SDManager::loadCaptainAssetUI(_myCaptainSD, captain ? captain->captainView : nullptr, "",
                                  {this, [this] { _myLoadingObj.setActive(false); }});
  }

  // Seats the members by the time they joined but keeps those already seated where they are. With
  // seats 7, 9, 0, 0 and candidates 9 and 12, member 7 leaves, 12 takes the freed first seat and 9
  // does not move, so only the first seat is drawn again.
  void BuildCaptainSD() {
    const int myId = PlayerDataSet::getPlayer()->id;
    const auto boss = GuildBossDataSet::GetGuildBoss();
    RefList<GuildBossJoinMember> joined = boss ? boss->joinMemberList : RefList<GuildBossJoinMember>{};
    sortBy(joined, [](const auto& seat) { return seat->join_at; });
    std::vector<int> candidates;
    for (const auto& seat : joined) {
      // An id of 0 marks an empty seat and must not enter the candidates. The player is left out
      // because his figure has its own place.
      if (seat->player_id != 0 && seat->player_id != myId) candidates.push_back(seat->player_id);
    }
    // Copied before the seats change, so that the last loop can tell which of them did.
    _beforePlayerIdList = _playerIdList;
    for (int& id : _playerIdList) {
      // Members who left are cleared first, which frees their seats for the newcomers below.
      if (id != 0 && std::find(candidates.begin(), candidates.end(), id) == candidates.end()) id = 0;
    }
    for (const int candidate : candidates) {
      // Skips members who kept their seat, and an id that is listed twice.
      if (std::find(_playerIdList.begin(), _playerIdList.end(), candidate) != _playerIdList.end()) continue;
      const auto empty = std::find(_playerIdList.begin(), _playerIdList.end(), 0);
      // With all seats taken, later joiners are not shown until an update finds a seat free.
      if (empty == _playerIdList.end()) break;
      *empty = candidate;
    }
    for (int i = 0; i < SeatCount; ++i) {
      if (_isInit && _playerIdList[i] == _beforePlayerIdList[i]) continue;
      BuildSeat(i);
    }
    _isInit = true;
  }

  // Seat i belongs to toggle i + 1. An empty seat loses its figure and loading mark and cannot be
  // selected.
  void BuildSeat(int i) {
    const int id = _playerIdList[i];
    const ui::Toggle& toggle = _toggleList[i + 1];
    if (id == 0) {
      // When the selected member leaves, the selection goes to the player. Toggle 0 is switched on
      // last, so that its change is the one that settles _selectIdx and clears the name.
      if (_selectIdx == i + 1 && toggle.isOn()) {
        toggle.set(false);
        _toggleList[0].set(true);
      }
      toggle.setInteractable(false);
      _captainSDList[i].setActive(false);
      return _loadingObjList[i].setActive(false);
    }
    toggle.setInteractable(true);
    _loadingObjList[i].setActive(true);
    _captainSDList[i].setActive(true);
    const auto member = GuildDataSet::getGuildMember(id);
    // A seat taken by someone else before the figure arrived keeps its loading mark for the newcomer's.
    SDManager::loadCaptainAssetUI(_captainSDList[i], member ? member->captainView : nullptr, "",
                                  {this, [this, i, id] {
                                     if (_playerIdList[i] == id) _loadingObjList[i].setActive(false);
                                   }});
  }

  void BuildMemberName(int idx, bool isOn) {
    // Noted for a toggle going off as well as on, which is why BuildSeat also asks whether the
    // toggle is on.
    _selectIdx = idx;
    // The player's own name stands under his figure already.
    if (idx == 0) {
      if (isOn) _memberNameText.set("");
      return;
    }
    if (!isOn) return;
    const int id = _playerIdList[idx - 1];
    if (id == 0) return;
    _memberNameText.setLiteral(GuildBossRanking::memberName(id));
  }

  ui::Text _torchTimeText = child("torchTimeText");
  UITypeSetting _torchType = child("torchType");
  ui::Text _myNameText = child("myNameText");
  ui::FigureView _myCaptainSD = child("myCaptainSD");
  ui::Node _myLoadingObj = child("myLoadingObj");
  ui::Text _memberNameText = child("memberNameText");
  std::vector<ui::FigureView> _captainSDList = children({"captainSD0", "captainSD1", "captainSD2", "captainSD3"});
  std::vector<ui::Node> _loadingObjList = children({"loadingObj0", "loadingObj1", "loadingObj2", "loadingObj3"});
  std::vector<ui::Toggle> _toggleList = children({"toggle0", "toggle1", "toggle2", "toggle3", "toggle4"});
  ui::Nested<UIObjChat> _uiChat = child("chatObj");
  RemainTimer _torchTimer;
  engine::RoutineHandle _chatRoutine;
  int _showing = 0;  // counts the showings, so that a late chat answer knows whether its own is still on
  // Player ids by seat, with 0 for an empty one.
  std::array<int, SeatCount> _playerIdList{};
  std::array<int, SeatCount> _beforePlayerIdList{};
  int _selectIdx = 0;
  bool _isInit = false;
};

/// Whether the fight purified the grade, how many purifications it made, and its guild coin and fame.
class PopupBattleResultGuildBoss final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

  void onActivate(const Param& param) override {
    UIBattleResultBase::onActivate(param);
    const auto mine = GuildBossDataSet::GetPlayerGuildBossBattleInfo();
    _purifyCountText.set(" " + ZUtil::commaNotation(mine ? mine->current_purify_count : 0));
    _stateText.set(Locale::get(_isWin ? "GUILDBOSS.RESULT_STATE_CLEAR" : "GUILDBOSS.RESULT_STATE_ONGOING"));
  }

  void onDeactivate() override {
    UIBattleResultBase::onDeactivate();
    // Closing the result closes the other popups too, so ReturnToPage must not open the page
    // before this has run.
    UIManager::HideAllPopup();
  }

 private:
  void BuildResultItem() override {
    // Both slots start hidden, so a reward missing from the list leaves no old one behind. Items
    // with other targets are not shown.
    _rewardSlot->setActive(false);
    _guildCoinSlot->setActive(false);
    for (const auto& item : GuildBossDataSet::BattleRewardList()) {
      if (item->target == Target::GuildCoin)
        showReward(_guildCoinSlot, item);
      else if (item->target == Target::GuildFame)
        showReward(_rewardSlot, item);
    }
  }

  // The page's state is requested first; leaving the fight begins in AfterPage, when the answer is
  // there.
  void OnClickConfirmBtn() override { GuildBossLogic::Page({this, &PopupBattleResultGuildBoss::AfterPage}); }

  /// Back to the guild boss's page over the voyage, as it was left for the fight, once the guild boss's state is fresh.
  void AfterPage() {
    LoadingManager::startLoading(LoadingManager::LoadingType::Common,
                                 {this, [this] {
                                    CombatMain::instance->changeFSMState(GameMode::Stage);
                                    UIManager::hide(this);
                                    // The routine is static and runs on UIMain, so it does not
                                    // need the popup that was just hidden.
                                    UIMain::startRoutine(ReturnToPage());
                                  }});
  }

  /// The page keeps where it was opened from, so that its back leads there again; its opening lifts the fade. It waits
  /// for this popup to have closed, since the closing closes every popup, and the page may announce the next boss.
  static engine::Routine ReturnToPage() {
    // Both conditions are needed: the mode may have changed while the popup is still closing. A
    // popup that no longer exists counts as closed.
    co_await engine::until([] {
      const UIBase* result = UIManager::get(Type::GuildBossBattleResult);
      return CombatMain::IsStageMode() && (!result || !result->isActive());
    });
    UIManager::show(Type::GuildBoss);
  }

  ui::Text _purifyCountText = child("purifyCountText");
  ui::Text _stateText = child("stateText");
  // Beside the fame, under the rewards' heading.
  RewardSlot _guildCoinSlot = child("rewardSlot2");
};

/// The gallery's fight: a levelling boss partway through its eighth purification. It has no body; the HUD only reads
/// it.
Param sampleHud() {
  constexpr int bossId = 100001;
  constexpr int level = 8;
  // The parameter carries a plain pointer to the boss, so the static reference keeps the unit
  // alive after this function returns; the next call replaces it.
  static Ref<WastelandBossUnit> boss;
  GuildBossSample::leaveFight();
  const auto model = WastelandDataSet::GetWastelandBossModel(bossId);
  boss = makeRef<WastelandBossUnit>();
  boss->SetUnitInfo(*CombatMain::instance->m_enemyGroup, CombatUnitInfo::ofWastelandBoss(*model, 0));
  boss->PreInit();
  boss->SetBossBaseStat(model->base_life, model->base_atk);
  // Adds up the life of each level below 8 as damage already dealt and leaves curLevel at 8.
  for (; boss->curLevel < level; ++boss->curLevel)
    boss->prevTotalDmg += WastelandDataSet::GetWastelandBossHp(model->base_life, boss->curLevel);
  boss->nextLevelDmg = WastelandDataSet::GetWastelandBossHp(model->base_life, level);
  // If the earlier levels took 500 and this one has 200, the total is 620: 60 percent of the level
  // is done. SetBossHp follows because the life left is asked for after these totals are set.
  boss->totalDmg = boss->prevTotalDmg + boss->nextLevelDmg * 0.6;
  boss->SetBossHp(boss->GetCurLeftHp());
  boss->ChangeState(CombatUnit::UnitState::idle);
  return BossMainWastelandScreen::MakeParam(boss.get(), GuildBossDataSet::GetGuildBossName(104), 0, 0, true);
}

Param sampleResult() {
  GuildBossSample::leaveFight();
  // One reward for each slot that BuildResultItem can fill. It reads them from the data set, so
  // they are stored there and not passed in the parameter.
  GuildBossDataSet::SetBattleRewardList({ResultItemUtil::MakeResultItem(Target::GuildCoin, 0, BBNumber(20)),
                                         ResultItemUtil::MakeResultItem(Target::GuildFame, 0, BBNumber(10))});
  return BattleResultScreen::makeParam(true);
}

// Shared settings for a fight's HUD: it lies on the top layer and has no back action.
template <class Hud>
UIMeta::Row hudRow(UI::Type type, const char* layout) {
  return UIMeta::screen<Hud>(type, layout, UI::Layer::Top).back(UI::BackType::None);
}

// The list is built when the program loads, and each add in it registers one screen with its
// layout and gallery sample.
const auto registered = {
    hudRow<UIBossMain_GuildBoss>(Type::GuildBossHud, "guild/boss/UIBossMain_GuildBoss").sample(sampleHud).add(),
    UIMeta::screen<UIBattleInfoGuildBoss>(Type::GuildBossBattleInfo, "guild/boss/UIBattleInfoGuildBoss",
                                          UI::Layer::Under)
        .back(UI::BackType::None)
        .sample(GuildBossSample::leaveFight)
        .add(),
    UIBattleResultBase::row<PopupBattleResultGuildBoss>(Type::GuildBossBattleResult,
                                                        "guild/boss/PopupBattleResultGuildBoss")
        .sample(sampleResult)
        .add(),
};

}  // namespace
