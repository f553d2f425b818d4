/*
 * Runs the chat window: four tabs, a channel label and a timed, scrolling notice. PageChat picks
 * the tab on opening; its toggle then opens the page, for the language room and the world channel
 * only after the change of channel has called back. The language, world and system pages turn the
 * lines of a chat board into a recycled list, go to the newest line and from then on follow the
 * update message. Sending from a room starts a wait during which further sends are refused.
 */
#include "view/chat/PageChat.h"

#include <algorithm>

#include "control/ui/Notices.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/animation/Tween.h"
#include "engine/core/Routine.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data_set/ChatDataSet.h"
#include "game/logic/ChatLogic.h"
#include "util/Locale.h"
#include "util/OpenUrlManager.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/chat/ChatStampPanel.h"
#include "view/chat/PageChatGuild.h"
#include "view/chat/SlotChat.h"

namespace {

using ChatType = ChatDataSet::ChatType;

/// Past this a list counts as read back: new lines redraw it where it stands.
constexpr float AtEnd = 0.98F;

/// What the four tabs' pages have in common.
class IPageChat : public UIPanel {
 public:
  using UIPanel::UIPanel;

  virtual void OnCreate() override {}
};

/// A list of lines that follows the chat's poll: new lines while the player reads back redraw it where it stands.
void followNewLines(RecyclingScrollList& list, std::vector<Param> items, int boardCount, auto rebuildAtEnd) {
  // Position 1 is the end. At 0.5 with more lines than contentConstraintCount() the lines are
  // redrawn in place; at the end with 40 lines shown and 40 on the board nothing happens; with 41
  // on the board the list is rebuilt at its end. A read-back list too short for the first case is
  // rebuilt as well.
  if (list.verticalNormalizedPosition() <= AtEnd) {
    if (countOf(list.paramList()) > list.contentConstraintCount()) return list.refresh(std::move(items));
  } else if (countOf(list.paramList()) == boardCount) {
    return;
  }
  rebuildAtEnd();
}

/// Binds the lines anew, or redraws those in place, and then goes to the newest when asked.
void showLines(RecyclingScrollList& list, IScrollSlotSource& source, std::vector<Param> items, bool isRefresh,
               bool isLastPos) {
  if (isRefresh) {
    list.refresh(std::move(items));
  } else {
    list.build(source, std::move(items));
  }
  if (isLastPos) ScrollToEndSoon(list);
}

/// The language room and the world channel: the same page over two boards.
class PageChatRoom : public IPageChat, public IScrollSlotSource {
 public:
  PageChatRoom(ui::Node root, bool isLanguage) : IPageChat(std::move(root)), _isLanguage(isLanguage) {}

  void OnCreate() override {
    _blockListBtn.onClick(this, [] { UIManager::show(UI::Type::ChatBlockList); });
    _manageToggle.onChange(this, &PageChatRoom::OnChangeManageToggle);
    _chatBtn.onClick(this, &PageChatRoom::OnClickChatBtn);
    _inputField.onSubmit(this, &PageChatRoom::OnClickChatBtn);
    _stampBtn.onClick(this, &PageChatRoom::OnClickStampBtn);
    using enum SlotChatBase::SlotType;
    // GetSlot asks this pool for the type of each line, so a type that the rooms are to show must
    // be named here.
    _slotChatPool.Init(_scroll->root(), {Normal, System, Notice, Stamp});
    _stampObj->OnCreate({this, &PageChatRoom::CallBackStamp}, {this, &PageChatRoom::OnClickStampCloseBtn});
    _stampObj->Hide();
  }

  void OnActivate() override {
    _isManage = false;
    _canChatSend = true;
    IPageChat::OnActivate();
    if (!_isLanguage) _stampObj->Hide();
    // Built anew at the newest line, after _isManage is cleared, since each line's parameter
    // carries that flag.
    BuildScroll(false, true);
    listen(MM::Key::ChatUpdate, &PageChatRoom::AfterChatUpdate);
    listen(MM::Key::ChatBlockUpdate, &PageChatRoom::AfterChatBlock);
    // World lines are sent to a numbered channel, so a change of channel is followed like new
    // lines; sending to the language room takes no number.
    if (!_isLanguage) listen(MM::Key::ChatChangeChannel, &PageChatRoom::AfterChatUpdate);
  }

  void OnDeactivate() override {
    // Switching the toggle runs OnChangeManageToggle, which clears the mode and redraws the lines
    // without it.
    if (_manageToggle.isOn()) _manageToggle.set(false);
    _cooldown.stop();
    // The stopped routine will not reach its last line, so the flag is raised here in its place.
    _canChatSend = true;
    if (!_isLanguage) _stampObj->Hide();
    IPageChat::OnDeactivate();
  }

  CustomSlotInterface& GetSlot(const Param& param) override {
    return _slotChatPool.GetSlot(SlotChatBase::GetSlotType(*param.get<Ref<ChatBoard>>("chat_board")));
  }
  void ReturnSlot(CustomSlotInterface& slot) override { _slotChatPool.ReturnSlot(slot); }

 private:
  RefList<ChatBoard> board() const {
    return _isLanguage ? ChatDataSet::getLanguageChatBoardList() : ChatDataSet::getChatBoardList();
  }

  std::vector<Param> MakeScrollParamList() const {
    return mapped(board(), [this](const Ref<ChatBoard>& line) { return SlotChatBase::MakeParam(line, _isManage); });
  }

  void BuildScroll(bool isRefresh, bool isLastPos) {
    showLines(*_scroll, *this, MakeScrollParamList(), isRefresh, isLastPos);
  }

  void AfterChatUpdate() {
    followNewLines(*_scroll, MakeScrollParamList(), countOf(board()), [this] { BuildScroll(false, true); });
  }

  void AfterChatBlock() {
    _scroll->ClearCells();
    BuildScroll(false, true);
  }

  void OnChangeManageToggle(bool isOn) {
    _isManage = isOn;
    // Redraws in place, so the player keeps the line at which manage mode was switched.
    BuildScroll(true, false);
  }

  bool CanSend() const {
    if (!_canChatSend) UIManager::playToast(Locale::get("CHAT.CHAT_COOLTIME"));
    return _canChatSend;
  }

  void OnClickChatBtn() {
    const std::string text = _inputField.value();
    // CanSend comes first and shows its own toast, so during the wait even a tap with an empty
    // field is answered; blank text at other times is dropped without a word.
    if (!CanSend() || ZUtil::isBlank(text)) return;
    if (_isLanguage) return ChatLogic::sendLanguageChat(text, {this, &PageChatRoom::AfterSendChat});
    ChatLogic::sendAllChat(ChatDataSet::curChatChannel(), text, {this, &PageChatRoom::AfterSendChat});
  }

  void AfterSendChat() {
    // The field is emptied here and not at the tap, so the text stays in it until the send calls
    // back.
    _inputField.set("");
    BuildScroll(false, true);
    StartCooldown();
  }

  void OnClickStampBtn() {
    _stampObj->BuildStamp();
    BuildScroll(false, true);
  }

  void CallBackStamp(Ref<ChatStampModel> model) {
    if (!model || !CanSend()) return;
    if (_isLanguage) return ChatLogic::sendLanguageChatStamp(model->id, {this, &PageChatRoom::AfterSendChatStamp});
    ChatLogic::sendAllChatStamp(ChatDataSet::curChatChannel(), model->id, {this, &PageChatRoom::AfterSendChatStamp});
  }

  void AfterSendChatStamp() {
    _stampObj->Hide();
    BuildScroll(false, true);
    StartCooldown();
  }

  void OnClickStampCloseBtn() {
    _stampObj->Hide();
    BuildScroll(false, true);
  }

  void StartCooldown() {
    // Two sends can both be on their way before either calls back. The older routine is stopped,
    // or it would raise the flag before the newer one's wait is over.
    _cooldown.stop();
    _cooldown = startRoutine(ChatSendEnumerator());
  }

  engine::Routine ChatSendEnumerator() {
    _canChatSend = false;
    co_await engine::seconds(ChatDataSet::CHAT_SEND_DELAY_TIME);
    _canChatSend = true;
  }

  const bool _isLanguage;
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Input _inputField = child("inputField");
  ui::Button _chatBtn = child("chatBtn");
  ui::Button _stampBtn = child("stampBtn");
  ui::Nested<ChatStampPanel> _stampObj = child("stampObj");
  ui::Button _blockListBtn = child("blockListBtn");
  ui::Toggle _manageToggle = child("manageToggle");
  SlotChatPool _slotChatPool;
  bool _isManage = false;
  bool _canChatSend = true;
  engine::RoutineHandle _cooldown;
};

class PageChatLanguage final : public PageChatRoom {
 public:
  explicit PageChatLanguage(ui::Node root) : PageChatRoom(std::move(root), true) {}
};

class PageChatWorld final : public PageChatRoom {
 public:
  explicit PageChatWorld(ui::Node root) : PageChatRoom(std::move(root), false) {}
};

/// The game's own lines of the world board.
class PageChatSystem final : public IPageChat, public IScrollSlotSource {
 public:
  using IPageChat::IPageChat;

  void OnCreate() override { _slotPool.Init(_scroll->root(), {SlotChatBase::SlotType::System}); }
  CustomSlotInterface& GetSlot(const Param&) override { return _slotPool.GetSlot(SlotChatBase::SlotType::System); }
  void ReturnSlot(CustomSlotInterface& slot) override { _slotPool.ReturnSlot(slot); }

  void OnActivate() override {
    IPageChat::OnActivate();
    BuildScroll(false, true);
    listen(MM::Key::ChatUpdate, &PageChatSystem::AfterChatUpdate);
  }

 private:
  std::vector<Param> MakeScrollParamList() const {
    std::vector<Param> items;
    for (const auto& line : ChatDataSet::getChatBoardList()) {
      if (SlotChatBase::GetSlotType(*line) == SlotChatBase::SlotType::System) {
        items.push_back(SlotChatBase::MakeParam(line, false));
      }
    }
    return items;
  }

  void BuildScroll(bool isRefresh, bool isLastPos) {
    showLines(*_scroll, *this, MakeScrollParamList(), isRefresh, isLastPos);
  }

  // The list holds only part of the world board, so the two counts can differ with nothing new;
  // each update therefore redraws it without comparing them.
  void AfterChatUpdate() {
    // The position is read before the redraw, which may move it; only a list that stood at the end
    // is taken to the new last line.
    const bool wasAtEnd = _scroll->verticalNormalizedPosition() >= 1;
    BuildScroll(true, false);
    if (wasAtEnd) ScrollToEndSoon(*_scroll);
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  SlotChatPool _slotPool;
};

// onActivate settles _chatType and the visible tabs, AfterActivate opens that tab's page, and
// onDeactivate closes it but leaves its toggle on, which the next opening has to allow for.
class PageChat final : public UIBase, public PageChatScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _languageToggle.onChange(this, [this](bool isOn) { OnChangeTab(ChatType::Language, isOn); });
    _worldToggle.onChange(this, [this](bool isOn) { OnChangeTab(ChatType::World, isOn); });
    _guildToggle.onChange(this, [this](bool isOn) { OnChangeTab(ChatType::Guild, isOn); });
    _systemToggle.onChange(this, [this](bool isOn) { OnChangeTab(ChatType::System, isOn); });
    _channelBtn.onClick(this, [] { UIManager::show(UI::Type::ChatChannel); });
    _communityBtn.onClick(this, &PageChat::OnClickCommunityBtn);
    _languageObj->OnCreate();
    _worldObj->OnCreate();
    _systemObj->OnCreate();
    _guildObj->OnCreate(SlotChatBase::PageType::Chat);
    for (const ChatType type : {ChatType::Language, ChatType::World, ChatType::Guild, ChatType::System}) {
      pageOf(type).setActive(false);
    }
    _startTimer.setCompleteCallback({this, [this] { _noticeObj.setActive(true); }});
    _endTimer.setCompleteCallback({this, [this] { _noticeObj.setActive(false); }});
  }

  void onActivate(const Param& param) override {
    if (!param.empty()) {
      _chatType = param.get<ChatType>("chatType");
      _isGuildBoss = param.get<bool>("isGuildBoss");
    }
    // A preview that has not yet followed a chat asks for none: the page opens on the player's own room then too.
    if (param.empty() || _chatType == ChatType::NONE) {
      // The language room needs both that the player is in one and that one exists; otherwise the
      // world channel opens.
      _chatType =
          ChatDataSet::isLanguage() && ChatDataSet::IsExistLanguageChat() ? ChatType::Language : ChatType::World;
    }
    BuildChannel();
    BuildTab();
    // The reminder, and any refusal while the page is open, would hide the first lines.
    UIManager::setToastsLow(true);
    UIManager::playToast(Locale::get("CHAT.WARNING_TOAST"));
    ChatDataSet::SetChatPageActive(true);
    listen(MM::Key::ChatChangeChannel, &PageChat::BuildChannel);
    listen(MM::Key::ChatNoticeUpdate, &PageChat::BuildNotice);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    if (_chatType == ChatType::NONE) return;
    const ui::Toggle& toggle = toggleOf(_chatType);
    // The toggle may still be on from the last opening, and then setting it would bring no change
    // and no page. If it is off, set(true) goes through OnChangeTab and so through the channel
    // change for the two rooms.
    if (toggle.isOn()) {
      ActivateSubPage(_chatType);
    } else {
      toggle.set(true);
    }
    BuildNotice();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    for (const ChatType type : {ChatType::Language, ChatType::World, ChatType::Guild, ChatType::System}) {
      if (toggleOf(type).isOn()) pageOf(type).OnDeactivate();
    }
    ChatDataSet::SetChatPageActive(false);
    UIManager::setToastsLow(false);
    _noticeText.set("");
    _communityBtn.setActive(false);
    // A timer left running would go on to show or hide the notice of a closed window.
    _startTimer.tickOff();
    _endTimer.tickOff();
    _marquee.pause();
  }

 private:
  const ui::Toggle& toggleOf(ChatType type) const {
    switch (type) {
      case ChatType::Language:
        return _languageToggle;
      case ChatType::Guild:
        return _guildToggle;
      case ChatType::System:
        return _systemToggle;
      // NONE also ends here. pageOf must map the types alike, or a toggle would open another tab's
      // page.
      default:
        return _worldToggle;
    }
  }

  UIPanel& pageOf(ChatType type) const {
    switch (type) {
      case ChatType::Language:
        return *_languageObj;
      case ChatType::Guild:
        return *_guildObj;
      case ChatType::System:
        return *_systemObj;
      default:
        return *_worldObj;
    }
  }

  void ActivateSubPage(ChatType type) { pageOf(type).OnActivate(); }

  void OnChangeTab(ChatType type, bool isOn) {
    if (!isOn) return pageOf(type).OnDeactivate();
    // The rooms open once the server has moved the player into them.
    if (type == ChatType::Language || type == ChatType::World) {
      ChatLogic::ChangeChannel(ChatDataSet::curChatChannel(), type == ChatType::Language, {this, [this, type] {
                                                                                             // The player may have gone to another tab before the
                                                                                             // answer came. Without this test a late answer would
                                                                                             // open a second page beside the current one.
                                                                                             if (toggleOf(type).isOn())
                                                                                               ActivateSubPage(type);
                                                                                           }});
      return;
    }
    ActivateSubPage(type);
  }

  void BuildChannel() {
    // Three labels: in the language room the language's name, on channel 12 the number 12, on
    // channel 0 a text without a number.
    if (ChatDataSet::isLanguage()) {
      _channelNumText.set(Locale::getValue("CHAT.CHANNEL", Locale::GetLanguageLocale(Locale::getCurLocaleLang())));
    } else if (ChatDataSet::curChatChannel() != 0) {
      _channelNumText.set(Locale::getValue("CHAT.CHANNEL", ZUtil::commaNotation(ChatDataSet::curChatChannel())));
    } else {
      _channelNumText.set(Locale::get("CHAT.CHANNEL_NEWBIE"));
    }
    _channelBtn.setActive(!ChatDataSet::isLanguage() && !_isGuildBoss);
  }

  void BuildTab() const {
    // Opened for the guild boss, the window offers the guild tab alone.
    _languageToggle.setActive(ChatDataSet::IsExistLanguageChat() && !_isGuildBoss);
    _worldToggle.setActive(!_isGuildBoss);
    _systemToggle.setActive(!_isGuildBoss);
    _guildToggle.setActive(true);
  }

  void BuildNotice() {
    // Stops the old motion first, as its end point was worked out for the old text's width.
    _marquee.pause();
    const auto notice = ChatDataSet::getChatNoticeMessage();
    if (!notice || notice->getMsg().empty()) {
      _startTimer.tickOff();
      _endTimer.tickOff();
      return _noticeObj.setActive(false);
    }
    _noticeText.setLiteral(notice->getMsg());
    // Not begun: a notice that starts in 30 and expires in 90 stays hidden until the first timer
    // shows it, and the second hides it again.
    if (TimeControl::getRemainTime(notice->start_at) >= 1) {
      _startTimer.setTime(notice->start_at);
      _endTimer.setTime(notice->expire_at);
      _noticeObj.setActive(false);
    } else if (TimeControl::getRemainTime(notice->expire_at) < 1) {
      _startTimer.tickOff();
      _endTimer.tickOff();
      _noticeObj.setActive(false);
    } else {
      // Running now: only its end still needs a timer.
      _startTimer.tickOff();
      _endTimer.setTime(notice->expire_at);
      _noticeObj.setActive(true);
    }
    _communityBtn.setActive(!notice->getLink().empty());
    // Runs for a hidden notice too, since the start timer only shows the node and sets nothing in
    // motion.
    StartMarquee();
  }

  // The notice scrolls in from the right and out to the left, again and again.
  void StartMarquee() {
    const float maskWidth = _maskRect.size().x;
    const float textWidth = _contentRect.size().x;
    // For a mask of 800 and a text of 1200 the run goes from 400 + 100 = 500 to -200 - 1200 =
    // -1400, so a longer text ends farther left.
    const float from = maskWidth * 0.5F + 100;
    const float to = maskWidth * -0.25F - textWidth;
    // A longer text gets more time: 1200 gives 1200 * 20 / 1000 = 24 seconds, while a text of 300
    // in a mask of 800 gives 800 * 15 / 1000 = 12. The tween below takes at least 1, even if both
    // widths are 0.
    const double seconds = (maskWidth > textWidth ? maskWidth * 15 : textWidth * 20) / 1000;
    const float y = _contentRect.position().y;
    _marquee = engine::Tween::value(from, to, std::max(seconds, 1.0),
                                    {this, [this, y](float x) { _contentRect.setPosition({x, y}); }})
                   .ease(engine::Ease::Linear)
                   .loops(engine::Tween::Forever);
  }

  void OnClickCommunityBtn() const {
    // Asked again at the tap, since the notice can have changed or gone since it was drawn.
    const auto notice = ChatDataSet::getChatNoticeMessage();
    if (notice && !notice->getLink().empty()) OpenUrlManager::OpenURLInBrowser(notice->getLink());
  }

  ChatType _chatType = ChatType::NONE;
  bool _isGuildBoss = false;
  ui::Toggle _languageToggle = child("languageToggle");
  ui::Toggle _worldToggle = child("worldToggle");
  ui::Toggle _guildToggle = child("guildToggle");
  ui::Toggle _systemToggle = child("systemToggle");
  ui::Nested<PageChatLanguage> _languageObj = child("languageObj");
  ui::Nested<PageChatWorld> _worldObj = child("worldObj");
  ui::Nested<PageChatGuild> _guildObj = child("guildObj");
  ui::Nested<PageChatSystem> _systemObj = child("systemObj");
  ui::Text _channelNumText = child("channelNumText");
  ui::Button _channelBtn = child("channelBtn");
  ui::Node _noticeObj = child("noticeObj");
  ui::Text _noticeText = child("noticeText");
  ui::Button _communityBtn = child("communityBtn");
  ui::Node _maskRect = child("maskRect");
  // The same node as _noticeText: one handle sets the text, the other moves it and gives its
  // width.
  ui::Node _contentRect = child("noticeText");
  RemainTimer _startTimer;
  RemainTimer _endTimer;
  engine::Tween _marquee;
};

const auto registered = UIMeta::popup<PageChat>(UI::Type::Chat, "chat/PageChat").back(UI::BackType::Back).add();

}  // namespace
