/*
 * Lets the player try out a lobby state on his captain and send the choice with the confirm
 * button. The pending choice lives in _currentId, while the state he really has is read from the
 * guild data through currentLobbyState(). A tap on a row changes the pending choice, the name and
 * the animation; confirming sends it, and the answer rebuilds the list. The figure load and the
 * return to idle both outlast the call that starts them, so closing the popup voids the one and
 * stops the other.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/core/Routine.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "util/Locale.h"

namespace {

// Gives 0 for a player without a membership, the same id that BuildInfo shows as having no state.
int currentLobbyState() {
  const auto membership = GuildDataSet::getPlayerGuild();
  return membership ? membership->lobby_state_id : 0;
}

/// One lobby state: its emoji and name, with a mark when it is the player's.
class SlotGuildMemberLobbyState final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  using ClickCallback = Callback<int, int>;

  static Param MakeParam(int id, ClickCallback cb) { return {{"id", id}, {"cb", std::move(cb)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, [this] {
      // The callback may rebuild the list, and this slot with it.
      const ClickCallback cb = _cb;
      if (cb) cb(idx, _id);
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _id = param.get<int>("id");
    _cb = param.get("cb", ClickCallback());
    Build();
  }

  // The selection follows the tapped row, while _equipObj marks the state the player has, so two
  // different rows can carry a mark until the choice is confirmed.
  void BuildIsSelect(bool isSelect) override { _selectObj.setActive(isSelect); }

 private:
  void Build() {
    const auto emoji = GuildDataSet::GetLobbyStateEmoji(_id);
    // The list reuses its slots, so a state without an emoji has to hide the image, or the one
    // from the row shown before would remain.
    _emoji.setActive(bool(emoji));
    if (emoji) _emoji.set(emoji);
    _nameText.set(GuildDataSet::GetLobbyStateName(_id));
    _equipObj.setActive(_id == currentLobbyState());
  }

  ui::Image _emoji = child("emoji");
  ui::Text _nameText = child("nameText");
  ui::Node _equipObj = child("equipObj");
  ui::Node _selectObj = child("selectObj");
  ui::Button _thisBtn = root();
  int _id = 0;
  ClickCallback _cb;
};

/// The lobby state that the player shows his guild: chosen here, and his once the server has it.
class PopupGuildMemberLobbyState final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _closeBtn.onClick(this, &PopupGuildMemberLobbyState::onBack);
    _confirmBtn.onClick(this, &PopupGuildMemberLobbyState::OnClickConfirmBtn);
  }

  void onActivate(const Param&) override {
    BuildSD();
    // Has to come before BuildInfo, because it sets _currentId from the player's state and
    // BuildInfo names that id.
    BuildScroll();
    BuildInfo();
  }

  void onDeactivate() override {
    _idleReturn.stop();
    ++_sdToken;
    UIBase::onDeactivate();
  }

 private:
  void BuildSD() {
    const int token = ++_sdToken;
    _captainSD.setActive(false);
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    SDManager::loadCaptainAssetUI(_captainSD, captain->captainView, "idle_general", {this, [this, token] {
                                                                                       if (token == _sdToken)
                                                                                         _captainSD.setActive(true);
                                                                                     }});
  }

  void BuildScroll() {
    const int current = currentLobbyState();
    std::vector<Param> items;
    int selected = -1;
    for (const auto& model : GuildDataSet::GetLobbyStateModelList()) {
      if (model->id == current) {
        _currentId = model->id;
        // Counted before the row is added, so it is the index the row is about to get: with two
        // rows already in, the player's row is index 2.
        selected = countOf(items);
      }
      items.push_back(
          SlotGuildMemberLobbyState::MakeParam(model->id, {this, &PopupGuildMemberLobbyState::OnClickSlot}));
    }
    // No row matches the player's state. The choice still takes his id, so a confirm without a tap
    // finds no change and sends nothing; the list opens at row 0 with no row selected.
    if (selected < 0) _currentId = current;
    // The list opens at the player's row, which is its index among the rows, not the state's id.
    _scroll->build<SlotGuildMemberLobbyState>(std::move(items),
                                              {.offset = std::max(selected, 0), .selectedIndex = selected});
    _scroll->SetSelectedSlot(selected);
  }

  void BuildInfo() {
    if (_currentId == 0) return _nameText.set(Locale::get("GUILD_LOBBY.NO_STATE"));
    _nameText.set(GuildDataSet::GetLobbyStateName(_currentId));
  }

  void OnClickSlot(int idx, int modelId) {
    // Set first, since both BuildInfo and BuildSDAnim read the choice from this field.
    _currentId = modelId;
    _scroll->SetSelectedSlot(idx);
    BuildInfo();
    BuildSDAnim();
  }

  /// The state's animation plays once, for its whole length, before the captain idles again; a choice made meanwhile
  /// starts over.
  void BuildSDAnim() {
    const auto model = GuildDataSet::GetLobbyStateModel(_currentId);
    // The timer of the choice before must not run into the new animation: if a 3 second one is
    // replaced after 2 seconds, idle would otherwise cut in 1 second later.
    _idleReturn.stop();
    // The figure stays inactive until its load is done, so a state tapped before then changes the
    // name but plays nothing.
    if (!model || !_captainSD.isActive()) return;
    engine::Skeleton& skeleton = _captainSD.skeleton();
    if (!skeleton.hasAnimation(model->animation_key)) return;
    SDManager::setCaptainSDAnimation(_captainSD, model->animation_key, false);
    const float length = skeleton.figure()->animation(model->animation_key)->length;
    _idleReturn = startRoutine(PlayIdleAnim(length));
  }

  engine::Routine PlayIdleAnim(float seconds) {
    co_await engine::seconds(seconds);
    SDManager::setCaptainSDAnimation(_captainSD, "idle", true);
  }

  void OnClickConfirmBtn() {
    // The state the player already has is not sent again; the popup stays open without a toast.
    if (_currentId == currentLobbyState()) return;
    GuildLogic::ChangeLobbyState(_currentId, {this, &PopupGuildMemberLobbyState::AfterChangeState});
  }

  void AfterChangeState() {
    // Reads the player's state anew, which moves the mark to its row and sets _currentId back to
    // what he really has.
    BuildScroll();
    UIManager::playToast(Locale::get("GUILD.MEMBER_LOBBY_STATE_APPLY"));
  }

  ui::FigureView _captainSD = child("captainSD");
  ui::Text _nameText = child("nameText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _closeBtn = child("closeBtn");
  UIButtonUtil _confirmBtn = child("confirmBtn");
  int _currentId = 0;
  int _sdToken = 0;
  engine::RoutineHandle _idleReturn;
};

const auto registered =
    UIMeta::popup<PopupGuildMemberLobbyState>(UI::Type::GuildMemberLobbyState, "guild/lobby/PopupGuildMemberLobbyState")
        .add();

}  // namespace
