/*
 * Keeps the guild board on screen by a loop of load, draw and wait. Activation asks ChatLogic for
 * the lines, the reply draws them and starts the timer, and the timer's end asks again, so a new
 * wait starts only once a reply has come. The lines are read from GuildDataSet at each draw,
 * turned into Params and given to the scroll list, which takes its slots from this panel's pool.
 * Replies may come after the tab has gone, so they test `_isActive` before they draw.
 */
#include "view/chat/PageChatGuild.h"

#include "game/data/player/PlayerGuild.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/ChatLogic.h"
#include "util/ZUtil.h"

namespace {

/// Past this a list counts as read back: new lines redraw it where it stands.
constexpr float AtEnd = 0.98F;

}  // namespace

void PageChatGuild::OnCreate(SlotChatBase::PageType pageType) {
  UIPanel::OnCreate();
  _pageType = pageType;
  _chatBtn.onClick(this, &PageChatGuild::OnClickChatBtn);
  _inputField.onSubmit(this, &PageChatGuild::OnClickChatBtn);
  _stampBtn.onClick(this, &PageChatGuild::OnClickStampBtn);
  using enum SlotChatBase::SlotType;
  // Normal has to stay in this list: the pool falls back to it for a kind it does not hold, and
  // `GetSlot` asks for it when a param carries no board line.
  _slotChatPool.Init(_scroll->root(), {Normal, System, Notice, Teamwork, Stamp});
  _stampObj->OnCreate({this, &PageChatGuild::CallBackStamp}, {this, &PageChatGuild::OnClickStampCloseBtn});
  _stampObj->Hide();
  _refreshTimer.setCompleteCallback({this, &PageChatGuild::OnCompleteRefreshTimer});
}

void PageChatGuild::OnActivate() {
  UIPanel::OnActivate();
  _isActive = true;
  // Sending is allowed afresh at each showing, even if the answer to an earlier stamp has not
  // come.
  _canChatStampSend = true;
  _stampObj->Hide();
  const bool hasGuild = HasGuild();
  _noGuildObj.setActive(!hasGuild);
  _scroll->setActive(hasGuild);
  _inputField.setInteractable(hasGuild);
  _chatBtn.setInteractable(hasGuild);
  _stampBtn.setInteractable(hasGuild);
  // The board's requests name the player's guild; without one there is nothing to ask for.
  if (hasGuild) ChatLogic::getGuildChatList({this, &PageChatGuild::AfterLoadChat}, false, true);
}

void PageChatGuild::OnDeactivate() {
  UIPanel::OnDeactivate();
  _isActive = false;
  // A reply still under way finds `_isActive` false and does not start the timer again.
  _refreshTimer.tickOff();
  _stampObj->Hide();
}

CustomSlotInterface& PageChatGuild::GetSlot(const Param& param) {
  if (!param.has("guild_board")) return _slotChatPool.GetSlot(SlotChatBase::SlotType::Normal);
  return _slotChatPool.GetSlot(SlotChatBase::GetSlotType(*param.get<Ref<GuildBoard>>("guild_board")));
}

void PageChatGuild::ReturnSlot(CustomSlotInterface& slot) { _slotChatPool.ReturnSlot(slot); }

bool PageChatGuild::HasGuild() const {
  const auto membership = GuildDataSet::getPlayerGuild();
  return membership && membership->guild_id != 0;
}

void PageChatGuild::AfterLoadChat() {
  if (!_isActive) return;
  BuildScroll(false, true);
  BuildTimer();
}

void PageChatGuild::BuildTimer() {
  _refreshTimer.setCount(static_cast<int>(ChatDataSet::ChatRefreshTime()));
  _refreshTimer.tickOn();
}

void PageChatGuild::OnCompleteRefreshTimer() {
  // Returning here ends the loop, since only a reply restarts the timer; the next `OnActivate`
  // with a guild takes it up again.
  if (!_isActive || !HasGuild()) return;
  ChatLogic::getGuildChatList({this, &PageChatGuild::AfterGetGuildChatList}, false, false);
}

void PageChatGuild::AfterGetGuildChatList() {
  if (!_isActive) return;
  auto items = MakeScrollParamList();
  std::vector<int64_t> ids;
  // The ids are gathered before `items` is moved into the list below.
  for (const auto& item : items) ids.push_back(item.get<Ref<GuildBoard>>("guild_board")->chat_id);

  const auto& list = *_scroll;
  // Position 1 is the end. At 0.5 in a list longer than its constraint count the rows are
  // refreshed in place; at 0.99, or in a shorter list, the view is rebuilt and sent to the end,
  // and only if the ids have changed.
  if (list.verticalNormalizedPosition() <= AtEnd && countOf(list.paramList()) > list.contentConstraintCount()) {
    // The player reads back: the lines in sight are redrawn where they stand.
    _scroll->refresh(std::move(items));
    _shownChatIds = std::move(ids);
  } else if (ids != _shownChatIds) {
    BuildScroll(false, true);
  }
  BuildTimer();
}

void PageChatGuild::BuildScroll(bool isRefresh, bool isLastPos) {
  auto items = MakeScrollParamList();
  // Kept in step with each draw, so that the next poll compares its lines with those on screen.
  _shownChatIds.clear();
  for (const auto& item : items) _shownChatIds.push_back(item.get<Ref<GuildBoard>>("guild_board")->chat_id);
  if (isRefresh) {
    _scroll->refresh(std::move(items));
  } else {
    _scroll->build(*this, std::move(items));
  }
  if (isLastPos) ScrollToEndSoon(*_scroll);
}

std::vector<Param> PageChatGuild::MakeScrollParamList() const {
  std::vector<Param> items;
  for (const auto& line : GuildDataSet::getGuildBoardList()) {
    if (line->action_type == GuildBoard::ActionType::Teamwork && !line->isViewTeamwork()) continue;
    // A kind of event that has no words would be an empty row.
    if (SlotChatBase::GetSlotType(*line) == SlotChatBase::SlotType::System &&
        ChatDataSet::GetContentText(*line).empty())
      continue;
    items.push_back(SlotChatBase::MakeParam(line, _pageType));
  }
  return items;
}

void PageChatGuild::OnClickChatBtn() {
  const std::string text = _inputField.value();
  if (ZUtil::isBlank(text) || !HasGuild()) return;
  // The field is cleared in `AfterSendChat` and not here, so the text stays until the send is
  // answered.
  ChatLogic::sendGuildChat(text, {this, &PageChatGuild::AfterSendChat});
}

void PageChatGuild::AfterSendChat() {
  _inputField.set("");
  if (_isActive) BuildScroll(false, true);
}

void PageChatGuild::OnClickStampBtn() {
  _stampObj->BuildStamp();
  BuildScroll(false, true);
}

void PageChatGuild::CallBackStamp(Ref<ChatStampModel> model) {
  if (!_canChatStampSend || !model || !HasGuild()) return;
  // Closed before the send, so further taps do nothing until one of the two callbacks opens it
  // again.
  _canChatStampSend = false;
  ChatLogic::sendGuildChatStamp(model->id, {this, &PageChatGuild::AfterSendChatStamp},
                                {this, &PageChatGuild::OnFailStamp});
}

void PageChatGuild::AfterSendChatStamp() {
  // Set before the `_isActive` test: an answer that comes after the tab has closed must still
  // release the lock.
  _canChatStampSend = true;
  if (!_isActive) return;
  _stampObj->Hide();
  BuildScroll(false, true);
}

void PageChatGuild::OnFailStamp() { _canChatStampSend = true; }

void PageChatGuild::OnClickStampCloseBtn() {
  _stampObj->Hide();
  BuildScroll(false, true);
}
