#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "engine/ui/Widgets.h"
#include "platform/PluginManager.h"
#include "util/FSMSystem.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/ranking/RankingRows.h"

inline void buildOwnRow(SlotRanking& slot, SlotRanking::RankingState state, Ref<RankingItem> row) {
  slot.BuildMyRanking(state, std::move(row));
}

inline void buildOwnRow(SlotGuildRanking& slot, SlotGuildRanking::GuildRankingState state, Ref<RankingItemGuild> row) {
  slot.BuildMyGuildRanking(state, std::move(row));
}

/// What the board panels of the ranking page share: one state a board, whose beginning asks the server for the board
/// and whose answer fills the recycled list and the own row. `Slot` draws a row of `Item`s.
template <NamedEnum Key, class Slot, class Item>
class RankingPanel : public ListeningView {
 public:
  struct Board {
    Key key;
    /// The toggle that chooses the board.
    std::string toggle;
    std::string titleKey;
    void (*request)(Callback<>);
    RefList<Item> (*rows)();
    Ref<Item> (*own)();
    /// The end of the season that the board counts down to, 0 when there is none. Null for a board whose countdown
    /// belongs to the panel.
    int64_t (*seasonEnd)() = nullptr;
  };

  RankingPanel(ui::Node root, Key defaultBoard, std::vector<Board> boards)
      : ListeningView(std::move(root)), _defaultBoard(defaultBoard), _boards(std::move(boards)) {}

  static Param makeParam(Key rankingState) { return {{"ranking_state", rankingState}}; }

  /// `pageState` is where the page keeps the board last chosen on this panel.
  virtual void onCreate(Key& pageState) {
    _pageState = &pageState;
    _fsmSystem.AddState(std::make_unique<State>(*this, nullptr, static_cast<Key>(0)));
    for (const Board& board : _boards) {
      _toggles.emplace_back(board.key, ui::Toggle(child(board.toggle)));
      _toggles.back().second.onChange(this,
                                      [this, key = board.key](bool isOn) { OnChangeRankingStateToggle(key, isOn); });
      _fsmSystem.AddState(std::make_unique<State>(*this, &board, board.key));
    }
    _fsmSystem.ChangeState(static_cast<Key>(0));
    _mySlotRanking->OnCreate();
  }

  /// Without a "ranking_state", or with one that is not among this panel's boards, the panel's first board.
  virtual void onActivate(const Param& param) {
    PluginManager::LogEvent("log_ui_open_ranking");
    Key board = param.get("ranking_state", _defaultBoard);
    if (!boardOf(board)) board = _defaultBoard;
    *_pageState = board;
    const ui::Toggle& toggle = toggleOf(board);
    if (!toggle.isOn()) return toggle.set(true);
    _fsmSystem.ChangeState(board);
    BuildFsmSystem();
  }

  virtual void onDeactivate() { _fsmSystem.ChangeState(static_cast<Key>(0)); }

  /// `None` while idle.
  Key rankingState() const { return _fsmSystem.getCurrentStateEnum(); }

  void OnChangeRankingStateToggle(Key state, bool isOn) {
    if (!isOn) return;
    _fsmSystem.ChangeState(state);
    *_pageState = state;
    BuildFsmSystem();
  }

  virtual void BuildFsmSystem() {
    State* state = _fsmSystem.currentState();
    if (!state || !state->board()) return;
    const bool isList = isListShown();
    _listObj.setActive(isList);
    _emptyObj.setActive(!isList);
    state->WaitBuildMyWorld();
  }

 protected:
  /// Whether the list, rather than the placeholder, shows while the current board is built.
  virtual bool isListShown() const { return true; }
  /// Whether an answer without rows shows the placeholder.
  virtual bool isEmptyShownWithoutRows() const { return false; }
  /// The panel's own steps when a board begins, before its request.
  virtual void OnBeginBoard(const Board&) { _remainSeasonText.set(""); }

  ui::Node _listObj = child("listObj");
  ui::Node _emptyObj = child("emptyListObj");
  ui::Text _titleText = child("boardTitleText");
  ui::Text _remainSeasonText = child("remainSeasonText");
  ui::Nested<Slot> _mySlotRanking = child("mySlotRanking");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");

 private:
  /// One board: begun (asked for) → answered (built, its countdown armed) → ended (countdown stopped).
  class State final : public FSMState {
   public:
    State(RankingPanel& outer, const Board* board, Key key) : FSMState(key), _outer(outer), _board(board) {
      _timer.setTickCallback({&outer, [this] { onTickSeasonTimer(); }});
      _timer.setCompleteCallback({&outer, [this] { onCompleteSeasonTimer(); }});
    }

    const Board* board() const { return _board; }

    void OnBegin(const Param&) override {
      _isServerFinish = false;
      if (!_board) return;
      _outer.OnBeginBoard(*_board);
      _outer._titleText.set(Locale::get(_board->titleKey));
      send(&State::AfterServer);
    }

    /// An answer still on its way belongs to a board that is no longer shown, and is not drawn.
    void OnEnd() override {
      ++_generation;
      _isWaiting = false;
      _timer.tickOff();
    }

    /// Builds now when the answer is there, else as soon as it comes.
    void WaitBuildMyWorld() {
      if (_isServerFinish) return build();
      _isWaiting = true;
    }

   private:
    void send(void (State::*after)()) {
      const int generation = ++_generation;
      _board->request({&_outer, [this, generation, after] {
                         if (generation == _generation) (this->*after)();
                       }});
    }

    void AfterServer() {
      _isServerFinish = true;
      armCountdown();
      if (std::exchange(_isWaiting, false)) build();
    }

    void afterCompleteTimer() {
      AfterServer();
      _outer.BuildFsmSystem();
    }

    void armCountdown() {
      if (!_board->seasonEnd) return;
      const int64_t end = _board->seasonEnd();
      if (end <= 0) {
        _timer.tickOff();
        return _outer._remainSeasonText.set("");
      }
      _timer.setTime(end);
      onTickSeasonTimer();
    }

    void onTickSeasonTimer() {
      _outer._remainSeasonText.set(
          TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _timer.end_time()));
    }

    void onCompleteSeasonTimer() { send(&State::afterCompleteTimer); }

    void build() {
      const auto rows = _board->rows();
      _outer._scroll->build(_outer._podiumSlotPool,
                            mapped(rows, [this](const Ref<Item>& row) { return Slot::makeParam(_board->key, row); }));
      if (_outer.isEmptyShownWithoutRows()) _outer._emptyObj.setActive(rows.empty());
      buildOwnRow(*_outer._mySlotRanking, _board->key, _board->own());
    }

    RankingPanel& _outer;
    const Board* _board;
    bool _isServerFinish = false;
    bool _isWaiting = false;
    int _generation = 0;
    RemainTimer _timer;
  };

  const Board* boardOf(Key key) const {
    for (const Board& board : _boards) {
      if (board.key == key) return &board;
    }
    return nullptr;
  }

  const ui::Toggle& toggleOf(Key key) const {
    for (const auto& [board, toggle] : _toggles) {
      if (board == key) return toggle;
    }
    return _toggles.front().second;
  }

  Key _defaultBoard;
  std::vector<Board> _boards;
  std::vector<std::pair<Key, ui::Toggle>> _toggles;
  FSMSystem<Key, State> _fsmSystem;
  ScrollSlotSource<Slot> _podiumSlotPool{child("scroll")};
  Key* _pageState = nullptr;
};
