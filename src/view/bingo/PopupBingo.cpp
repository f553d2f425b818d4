/*
 * Shows a bingo card and its missions as two tabs of one popup. Both panels read the shared
 * PlayerBingo anew at each build and keep little state of their own. Taps and claims go out
 * through BingoLogic or MissionLogic, and the replies publish message keys on which the panels and
 * the red dots of the tabs redraw. The number of finished lines is worked out while the card is
 * drawn and stored in the shared board, so the card has to be drawn before the achievement bar. A
 * panel subscribes when its tab opens and is deactivated when the tab or the popup closes.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/PlayerBingo.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/BingoDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/BingoLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/screens/Common.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/mission/SlotMission.h"
#include "view/reward/SlotResultReward.h"

namespace {

using MissionState = MissionModel::MissionState;

constexpr int CellCount = 16;
// Difficulties go up to 2 here; at that value the next-stage button answers with a toast instead
// of a question.
constexpr int LastDifficulty = 2;

// Fetched at each use instead of being kept. Callers dereference the result unchecked, so it must
// not be null while the popup is open.
Ref<PlayerBingo> board() { return BingoDataSet::GetPlayerBingo(); }

void showRewards(const RefList<ResultItem>& rewards) {
  // A reply without rewards opens no empty list.
  if (!rewards.empty()) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
}

/// One cell of the card; its looks follow the card's difficulty.
class ObjBingoGame final : public ui::View {
 public:
  using View::View;

  // The id is the cell's zero-based position and is what BingoOpen sends, while the label counts
  // from one: cell 0 reads 1 and cell 15 reads 16.
  void OnCreate(int objId) {
    _objId = objId;
    _numberText.set(ZUtil::commaNotation(objId + 1));
    ui::Button(root()).onClick(this, &ObjBingoGame::OnclickThisBtn);
    // The clip lies inside the effect node, so hiding the node at the clip's end takes both off
    // the screen until the next tap.
    _openAnim.onFinish(this, [this] { _openEffect.setActive(false); });
    _openEffect.setActive(false);
  }

  void Build(int difficulty, bool isOpened) {
    _isOpened = isOpened;
    root().setProperty("difficulty", difficulty);
    root().setProperty("opened", isOpened);
  }

  bool isOpened() const { return _isOpened; }

 private:
  void OnclickThisBtn() {
    // An opened cell ignores the tap without a word. An unopened one needs at least one opening
    // left, or only the toast appears and nothing is sent.
    if (_isOpened) return;
    if (board()->bingo_count < 1) return UIManager::playToast(Locale::get("SERVER_lack_bingocount"));
    // The effect starts with the tap and does not wait for the reply.
    _openEffect.setActive(true);
    BingoLogic::BingoOpen(_objId, {this, [this](const RefList<ResultItem>& rewards) {
                                     showRewards(rewards);
                                     // Set before BingoChange goes out, because that message makes
                                     // the panel rebuild the cells from the board, which then
                                     // decides this value.
                                     _isOpened = true;
                                     MM::pub(MM::Key::BingoChange);
                                   }});
  }

  ui::Text _numberText = child("numberText");
  ui::Node _openEffect = child("openEffect");
  ui::Clip _openAnim = child("openEffect/openAnim");
  int _objId = 0;
  bool _isOpened = false;
};

/// The card, its lines and the rewards for the number of lines.
class PanelBingoGame final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override {
    for (int i = 0; i < countOf(_cells); ++i) _cells[i]->OnCreate(i);
    _nextStageBtn.onClick(this, &PanelBingoGame::OnClickNextStageBtn);
    for (int i = 0; i < countOf(_points); ++i) {
      ui::Button(_points[i].child("claimBtn")).onClick(this, [this] {
        // The request carries no index, so the claim button of each point sends the same one.
        BingoLogic::GetAchieveReward({this, [](const RefList<ResultItem>& rewards) {
                                        showRewards(rewards);
                                        // The first message redraws the achievements alone, the
                                        // second the whole card and the red dot of its tab.
                                        MM::pub(MM::Key::BingoAchieveRewardUpdate);
                                        MM::pub(MM::Key::BingoChange);
                                      }});
      });
    }
  }

  void OnActivate() override {
    UIPanel::OnActivate();
    Build();
    listen(MM::Key::BingoChange, &PanelBingoGame::Build);
    listen(MM::Key::BingoAchieveRewardUpdate, &PanelBingoGame::BuildAchievements);
  }

 private:
  void Build() {
    const auto bingo = board();
    _countText.set(Locale::getValue("EVENT.BINGO_BINGOCOUNT", ZUtil::commaNotation(bingo->bingo_count)));
    _nextText.set(Locale::get("EVENT.BINGO_NEXT"));
    for (int line = 0; line < countOf(_rewardSlots); ++line) {
      // A line without a reward row is skipped and its slot left untouched.
      if (const auto reward = BingoDataSet::GetBingoRewardModelList(bingo->difficulty, line))
        _rewardSlots[line]->BuildInfo(reward->rewardType, reward->reward_id, BBNumber(reward->reward_amount));
    }
    _nextStageBtn.EnableSettingActive(true);
    // BuildCard stores total_bingo, which BuildAchievements reads. In the other order, the bar and
    // the claim buttons would show the count of the previous build.
    BuildCard(*bingo);
    BuildAchievements();
  }

  /// Draws the opened cells and finished lines, and keeps the count of finished lines.
  void BuildCard(PlayerBingo& bingo) {
    // Indexed by cell position below, so the layout may hold at most CellCount cells.
    std::vector<bool> opened(CellCount, false);
    for (const int id : bingo.obj_opened) {
      if (id >= 0 && id < CellCount) opened[id] = true;  // an unknown cell is no cell
    }
    for (int i = 0; i < countOf(_cells); ++i) _cells[i]->Build(bingo.difficulty, opened[i]);
    // Starts from zero because this runs again at each BingoChange: without the reset, two
    // finished lines would count as 4 after the second build.
    bingo.total_bingo = 0;
    for (int line = 0; line < PlayerBingo::LineCount; ++line) {
      const bool isDone = bingo.isLineComplete(line);
      bingo.total_bingo += isDone ? 1 : 0;
      // The layout may hold fewer line marks or reward slots than LineCount; lines beyond them are
      // still counted.
      if (line < countOf(_lines)) _lines[line].setActive(isDone);
      if (line < countOf(_rewardSlots)) _rewardSlots[line]->root().setProperty("done", isDone);
    }
  }

  void BuildAchievements() {
    const auto bingo = board();
    const auto table = BingoDataSet::GetBingoAchieveRewardModelList(bingo->difficulty);
    // The last row is taken as the highest threshold, so the table has to be in ascending order of
    // achieve_count.
    const int most = table.empty() ? 0 : table.back()->achieve_count;
    // Keeps the range from shrinking to nothing: an empty table gives a bar from 0 to 1, while the
    // text still names 0 as the goal.
    _achieveBar.setRange(0, static_cast<float>(std::max(most, 1)));
    _achieveBar.set(static_cast<float>(bingo->total_bingo));
    _achieveBar.setText(ZUtil::commaNotation(bingo->total_bingo) + "/" + ZUtil::commaNotation(most));
    for (int i = 0; i < countOf(_points); ++i) {
      const auto& point = _points[i];
      point.setActive(i < countOf(table));
      // Leaves before table[i] is read. With 3 rows and 5 points, the last two points stay hidden.
      if (i >= countOf(table)) continue;
      const auto& row = *table[i];
      ui::Nested<SlotResultRewardBtn>(point.child("rewardSlot"))
          ->BuildInfo(row.rewardType, row.reward_id, BBNumber(row.reward_amount));
      ui::Text(point.child("thresholdText")).set(ZUtil::commaNotation(row.achieve_count));
      const bool isReached = bingo->total_bingo >= row.achieve_count;
      // Both counts are in lines. At a threshold of 3 with 4 lines finished, a claimed count of 1
      // shows the button and a claimed count of 3 shows the mark; with only 2 lines finished
      // neither shows.
      const bool isClaimed = isReached && bingo->achieve_reward_count >= row.achieve_count;
      point.child("claimBtn").setActive(isReached && !isClaimed);
      point.child("claimedMark").setActive(isClaimed);
    }
  }

  void OnClickNextStageBtn() {
    const auto bingo = board();
    // Asks for an exact match with the claimed count, so finishing the lines is not enough: their
    // rewards must have been claimed up to the last line.
    if (bingo->achieve_reward_count != PlayerBingo::LineCount)
      return UIManager::playToast(Locale::get("SERVER_cannot_bingo_complete"));
    if (bingo->difficulty >= LastDifficulty) return UIManager::playToast(Locale::get("SERVER_cannot_next_difficulty"));
    UIManager::showYesnoPopup(Locale::get("EVENT.BINGO_NEXT_DESC"), [] { BingoLogic::NextStage(); });
  }

  ui::Text _countText = child("countText");
  ui::Text _nextText = child("nextText");
  UIButtonUtil _nextStageBtn = child("nextStageBtn");
  std::vector<ui::Nested<ObjBingoGame>> _cells = childrenOf("cells");
  std::vector<ui::Node> _lines = childrenOf("lines");
  std::vector<ui::Nested<SlotResultRewardBtn>> _rewardSlots = childrenOf("lineRewards");
  ui::Slider _achieveBar = child("achieveBar");
  std::vector<ui::Node> _points = childrenOf("points");
};

/// A bingo mission; its reward is openings of the card. Looks: 2 claimable, 1 in progress, 3 claimed.
class SlotBingoMission final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int difficulty, int missionId) {
    return {{"difficulty", difficulty}, {"mission_id", missionId}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _claimBtn.onClick(this, [this] {
      // The id is read at the press, since a later OnActivate can give this row another mission.
      MissionLogic::BingoMissionClear(_missionId, [] {
        MM::pub(MM::Key::BingoMissionClear);
        MM::pub(MM::Key::BingoChange);
      });
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _missionId = param.get<int>("mission_id");
    const auto model = MissionDataSet::GetBingoModel(param.get<int>("difficulty"), _missionId);
    // A mission that does not exist at this difficulty hides its row, and a later activation with
    // a known one shows it again.
    root().setActive(bool(model));
    if (!model) return;
    const auto row = MissionDataSet::GetPlayerMissionBingo(_missionId);
    // A mission the player has no row for counts as in progress.
    const MissionState state = row ? row->state : MissionState::Ready;
    _titleText.set(MissionDataSet::GetBingoMissionName(_missionId));
    _descText.set(MissionDataSet::GetObjectiveDesc(model->objective, model->objective_value));
    int64_t current = 0;
    int64_t target = 1;
    // A Check objective has no amount to count, so it shows 0 of 1 while Ready and 1 of 1
    // afterwards. Other kinds show their running total against the objective's value.
    if (MissionDataSet::GetObjectiveType(model->objective) == MissionModel::ObjectiveType::Check) {
      current = state == MissionState::Ready ? 0 : 1;
    } else {
      current = MissionDataSet::getMissionTotalCount(model->objective);
      target = model->objective_value;
    }
    showGoalCount(_countText, _progress, current, target);
    _look.active(state == MissionState::CanClear ? 2 : state == MissionState::Ready ? 1 : 3);
  }

 private:
  UITypeSetting _look = root();
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Text _countText = child("countText");
  ui::Slider _progress = child("progress");
  ui::Button _claimBtn = child("claimBtn");
  int _missionId = 0;
};

/// The bingo missions of the current card.
class PanelBingoMission final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override { _allClearBtn.onClick(this, &PanelBingoMission::OnClickAllClearBtn); }

  void OnActivate() override {
    UIPanel::OnActivate();
    Build();
    listen(MM::Key::BingoMissionClear, &PanelBingoMission::Build);
  }

 private:
  void Build() {
    const int difficulty = board()->difficulty;
    std::vector<std::pair<int, int>> missions;  // state, id
    for (const auto& model : MissionDataSet::GetBingoModelList(difficulty)) {
      const auto row = MissionDataSet::GetPlayerMissionBingo(model->mission_id);
      missions.emplace_back(static_cast<int>(row ? row->state : MissionState::Ready), model->mission_id);
    }
    // Ascending by the numeric value of the state, so the order of the MissionState enumerators
    // decides which missions stand on top.
    sortBy(missions, [](const auto& mission) { return mission.first; });
    _scroll->build<SlotBingoMission>(
        mapped(missions, [&](const auto& mission) { return SlotBingoMission::MakeParam(difficulty, mission.second); }));
    // Clear marks missions already claimed and feeds the count text; CanClear marks those waiting
    // to be claimed and enables the button below.
    const int claimed = static_cast<int>(std::ranges::count_if(
        missions, [](const auto& mission) { return mission.first == static_cast<int>(MissionState::Clear); }));
    _countText.set(Locale::getValue("EVENT.BINGO_MISSIONCOUNT", ZUtil::commaNotation(claimed)));
    _descText.set(Locale::get("EVENT.BINGO_MISSION_DESC"));
    _allClearBtn.EnableSettingActive(std::ranges::any_of(
        missions, [](const auto& mission) { return mission.first == static_cast<int>(MissionState::CanClear); }));
  }

  void OnClickAllClearBtn() {
    MissionLogic::BingoMissionAllClear({this, [this] {
                                          MM::pub(MM::Key::BingoMissionClear);
                                          MM::pub(MM::Key::BingoChange);
                                          Build();
                                        }});
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Text _countText = child("missionCountText");
  ui::Text _descText = child("missionDescText");
  UIButtonUtil _allClearBtn = child("allClearBtn");
};

NAMED_ENUM(PanelType, Game, Mission);

/// The bingo card and its missions, one tab each.
class PopupBingo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _gamePanel->OnCreate();
    _missionPanel->OnCreate();
    // Both panels start hidden, before the toggles are wired; AfterActivate then brings up the
    // first one.
    _gamePanel->setActive(false);
    _missionPanel->setActive(false);
    _gameToggle.onChange(this, [this](bool isOn) { OnChangeToggle(isOn, PanelType::Game); });
    _missionToggle.onChange(this, [this](bool isOn) { OnChangeToggle(isOn, PanelType::Mission); });
    _infoBtn.onClick(this, [] {
      UIManager::show(UI::Type::CommonPopupTitle,
                      PopupCommonTitleScreen::makeParam(Locale::get("EVENT.BINGO_INFO_TITLE"),
                                                        Locale::get("EVENT.BINGO_INFO_DESC"), false));
    });
  }

  void onActivate(const Param&) override {
    Build();
    listen(MM::Key::BingoNextStage, &PopupBingo::Build);
    // This message and the next refresh a single dot each, while a new stage redraws the texts and
    // both dots.
    listen(MM::Key::BingoMissionClear, [this] { _missionToggle.setRedDot(MissionDataSet::CanClearBingo()); });
    listen(MM::Key::BingoChange, [this] { _gameToggle.setRedDot(board()->bingo_count > 0); });
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // A toggle that is already on has no change to report, so its panel is opened directly.
    // Otherwise switching it on leaves the opening to the onChange handler.
    _gameToggle.isOn() ? OnChangeToggle(true, PanelType::Game) : _gameToggle.set(true);
  }

  /// The shown panel closes with the popup, so that the next opening subscribes it once.
  void onDeactivate() override {
    UIBase::onDeactivate();
    // Both are closed without asking which tab is on, so OnDeactivate has to bear a call on a
    // panel that is already closed.
    _gamePanel->OnDeactivate();
    _missionPanel->OnDeactivate();
  }

 private:
  void Build() {
    const auto bingo = board();
    _titleText.set(Locale::get("EVENT.BINGO_TITLE"));
    _difficultyText.set(Locale::get(fmt::format("EVENT.BINGO_DIFFICULTY_{}", bingo->difficulty)));
    _missionToggle.setRedDot(MissionDataSet::CanClearBingo());
    _gameToggle.setRedDot(bingo->bingo_count > 0);
  }

  void OnChangeToggle(bool isOn, PanelType type) {
    // The cast gives both branches the type UIPanel; without it they would be two unrelated
    // classes and the conditional would not compile.
    UIPanel& panel = type == PanelType::Game ? static_cast<UIPanel&>(*_gamePanel) : *_missionPanel;
    if (!isOn) return panel.OnDeactivate();
    if (type == PanelType::Game) return panel.OnActivate();
    // The mission panel opens only when BingoPage has answered. The player may have gone back to
    // the card by then, so the toggle is asked again, or both panels would be open.
    MissionLogic::BingoPage({this, [this] {
                               if (_missionToggle.isOn()) _missionPanel->OnActivate();
                             }});
  }

  ui::Text _titleText = child("titleText");
  ui::Text _difficultyText = child("difficultyText");
  ui::Toggle _gameToggle = child("gameToggle");
  ui::Toggle _missionToggle = child("missionToggle");
  ui::Button _infoBtn = child("infoBtn");
  ui::Nested<PanelBingoGame> _gamePanel = child("gamePanel");
  ui::Nested<PanelBingoMission> _missionPanel = child("missionPanel");
};

// Initialising this constant registers the popup under its type, which is how it is reached, as
// the class itself is visible only here.
const auto registered = UIMeta::popup<PopupBingo>(UI::Type::Bingo, "bingo/PopupBingo").add();

}  // namespace
