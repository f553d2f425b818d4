/*
 * Draws the rows of the chat lists and pools their slots by kind. A list's owner makes a Param
 * with `MakeParam` and asks SlotChatPool for a slot of the kind that `GetSlotType` gives;
 * `OnActivate` then reads the Param, sets the page state and calls the `Build` overload for that
 * board, which the subclasses extend. Slots are reused, so each draw must set everything that an
 * earlier row may have left behind. The slot's `slotType` leads it back to its pool.
 */
#include "view/chat/SlotChat.h"

#include <charconv>
#include <memory>

#include "control/ui/UIManager.h"
#include "engine/ui/Markup.h"
#include "game/data/player/Player.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/scene/GameMain.h"
#include "game/screens/Guild.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace {

using SlotType = SlotChatBase::SlotType;
using PageType = SlotChatBase::PageType;

bool isOwn(int playerId) { return playerId == PlayerDataSet::getPlayer()->id; }

/// What a player's line shows and what its buttons act on. Both are taken from the row when it is drawn, and the
/// buttons copy them at the tap, since the list may give the slot to another row while a question is open.
struct Speaker {
  int playerId = 0;
  std::string name;
  std::string message;  // what a report sends
};

void askToReport(const Speaker& speaker) {
  UIManager::showYesnoPopup(Locale::getValue("CHAT.REPORT_CHECK", ui::Markup::escape(speaker.name)), [speaker] {
    ChatLogic::Report(speaker.playerId, speaker.message, [] {
      UIManager::playToast(Locale::get("CHAT.REPORT_COMPLETE"));
      // A report publishes the same key as a block, so whatever follows that key is told of
      // either.
      MM::pub(MM::Key::ChatBlockUpdate);
    });
  });
}

void askToBlock(const Speaker& speaker) {
  UIManager::showYesnoPopup(Locale::getValue("CHAT.BLOCK_CHECK", ui::Markup::escape(speaker.name)), [speaker] {
    ChatLogic::Block(speaker.playerId, [] {
      UIManager::playToast(Locale::get("CHAT.BLOCK_COMPLETE"));
      MM::pub(MM::Key::ChatBlockUpdate);
    });
  });
}

// Needs the id alone: the popup opens when the player's data has come, whatever the slot shows by
// then.
void showProfile(int playerId) {
  PlayerLogic::GetPlayerInfo(playerId, [](Ref<PlayerInfo> info) {
    UIManager::show(UI::Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(std::move(info), false));
  });
}

/// What a player's text line and stamp line share.
class SlotChatSpeaker : public SlotChatBase {
 public:
  using SlotChatBase::SlotChatBase;

  void OnCreate() override {
    SlotChatBase::OnCreate();
    // The handlers read `_speaker` at the tap, so one registration serves every row the slot will
    // show.
    _reportBtn.onClick(this, [this] { askToReport(_speaker); });
    _muteBtn.onClick(this, [this] { askToBlock(_speaker); });
    _userInfoBtn.onClick(this, [this] { showProfile(_speaker.playerId); });
  }
  void OnActivate(const Param& param) override {
    SlotChatBase::OnActivate(param);
    // Must follow the base call, which sets `isManage` and, through `Build`, fills `_speaker`;
    // before it, the own-line test would look at the previous row's player.
    BuildManage(isManage);
    _typeSetting.active(GetTypeSettingId());
  }

 protected:
  // Both overloads end in `BuildSpeaker`, which takes the ChatLine part that the two boards share,
  // so a subclass overrides one method to serve both.
  void Build(const GuildBoard& line) override {
    SlotChatBase::Build(line);
    BuildSpeaker(line);
  }
  void Build(const ChatBoard& line) override {
    SlotChatBase::Build(line);
    BuildSpeaker(line);
  }
  virtual void BuildSpeaker(const ChatLine& line) {
    _speaker = {line.player_id, line.player_name, line.message};
    _tagText.set(PlayerDataSet::GetTagName(line.tag_id));
    // Set as a literal, so that characters in a player's name are not read as markup.
    _nameText.setLiteral(line.player_name);
    _nameText.setProperty("own", isOwn(line.player_id));
    _timeText.set(TimeControl::getPassingTimeStr(line.create_at));
  }

  Speaker _speaker;

 private:
  void BuildManage(bool manage) const {
    // The report and mute buttons take the place of the time. In manage mode another player's line
    // shows the buttons, while the player's own line keeps its time, as there is nobody to report
    // or block.
    const bool showsButtons = manage && !isOwn(_speaker.playerId);
    _timeText.setActive(!showsButtons);
    _reportBtn.setActive(showsButtons);
    _muteBtn.setActive(showsButtons);
  }

  ui::Text _tagText = child("tagText");
  ui::Text _nameText = child("nameText");
  ui::Text _timeText = child("timeText");
  UITypeSetting _typeSetting = root();
  ui::Button _reportBtn = child("reportBtn");
  ui::Button _muteBtn = child("muteBtn");
  ui::Button _userInfoBtn = child("userInfoBtn");
};

class SlotChat final : public SlotChatSpeaker {
 public:
  using SlotChatSpeaker::SlotChatSpeaker;

  void OnCreate() override {
    SlotChatSpeaker::OnCreate();
    // `ReturnSlot` finds the pool by this value. The `Build` for a ChatBoard does not touch it, so
    // each slot class has to name its own kind here.
    slotType = SlotType::Normal;
  }

 private:
  void BuildSpeaker(const ChatLine& line) override {
    SlotChatSpeaker::BuildSpeaker(line);
    _contentText.setLiteral(line.message);
  }

  ui::Text _contentText = child("contentText");
};

class SlotChatStamp final : public SlotChatSpeaker {
 public:
  using SlotChatSpeaker::SlotChatSpeaker;

  void OnCreate() override {
    SlotChatSpeaker::OnCreate();
    slotType = SlotType::Stamp;
  }

 private:
  void BuildSpeaker(const ChatLine& line) override {
    // The base call comes first because it assigns the whole of `_speaker` and would undo the
    // message set below.
    SlotChatSpeaker::BuildSpeaker(line);
    // Kept as text, since it forms the key of the stamp's words: "12" gives `CHAT.STAMP_12`.
    stampIdStr = line.target_name_1;
    // A report of a stamp says which stamp it was in words.
    _speaker.message = Locale::get("CHAT.STAMP_" + stampIdStr);
    const auto stampId = SlotChatBase::StampId(line);
    // Switched both ways: a line without a readable stamp id hides the icon, which would otherwise
    // still show the stamp of an earlier row.
    _stampIcon.setActive(stampId.has_value());
    if (stampId) _stampIcon.set(ChatDataSet::GetStampIcon(*stampId));
  }

  std::string stampIdStr;
  ui::Image _stampIcon = child("stampIcon");
};

class SlotChatSystem final : public SlotChatBase {
 public:
  using SlotChatBase::SlotChatBase;

  void OnCreate() override {
    SlotChatBase::OnCreate();
    slotType = SlotType::System;
  }

 private:
  void Build(const GuildBoard& line) override {
    SlotChatBase::Build(line);
    Show(ChatDataSet::GetContentText(line), line.create_at);
  }
  void Build(const ChatBoard& line) override {
    SlotChatBase::Build(line);
    Show(ChatDataSet::GetContentText(line), line.create_at);
  }
  void Show(const std::string& markup, int64_t createAt) const {
    // Set as markup, unlike a player's message, because `GetContentText` supplies the words ready
    // to show.
    _contentText.set(markup);
    // `pageType` already belongs to this row, since `SlotChatBase::OnActivate` sets it before it
    // calls `Build`.
    _typeSetting.active(GetTypeSettingId());
    _timeText.set(TimeControl::getPassingTimeStr(createAt));
  }

  ui::Text _contentText = child("contentText");
  ui::Text _timeText = child("timeText");
  UITypeSetting _typeSetting = root();
};

class SlotChatTeamwork final : public SlotChatBase {
 public:
  using SlotChatBase::SlotChatBase;

  void OnCreate() override {
    SlotChatBase::OnCreate();
    slotType = SlotType::Teamwork;
    _shortcutBtn.onClick(this, &SlotChatTeamwork::OnClickShortcut);
  }
  void OnActivate(const Param& param) override {
    SlotChatBase::OnActivate(param);
    _typeSetting.active(GetTypeSettingId());
  }

 private:
  void Build(const GuildBoard& line) override {
    SlotChatBase::Build(line);
    _contentText.set(ChatDataSet::GetContentText(line));
    const auto teamwork = GuildDataSet::getGuildTeamwork(line.teamwork_id);
    // The time is that of the teamwork and not of the chat line. If GuildDataSet does not hold the
    // teamwork, the text is emptied so that no earlier row's time remains.
    _timeText.set(teamwork ? TimeControl::getPassingTimeStr(teamwork->create_at) : "");
  }
  void OnClickShortcut() const {
    // On the guild's own page a message is enough to change the panel. From the chat page, the
    // chat is hidden first and the guild screen is then opened on its teamwork page.
    if (pageType == PageType::Guild) return MM::pub(MM::Key::GuildMoveToPanelTeamwork);
    UIManager::hide(UI::Type::Chat);
    UIGuildUtil::ShowGuildMainUI(UIGuildUtil::PageGuildMainState::Teamwork);
  }

  ui::Text _contentText = child("contentText");
  ui::Text _timeText = child("timeText");
  ui::Button _shortcutBtn = child("shortcutBtn");
  UITypeSetting _typeSetting = root();
};

// Adds only its kind to the base and sets no text from the line.
class SlotChatNotice final : public SlotChatBase {
 public:
  using SlotChatBase::SlotChatBase;

  void OnCreate() override {
    SlotChatBase::OnCreate();
    slotType = SlotType::Notice;
  }
};

// The handle is taken by value, so it lives in the coroutine across the wait, and it is tested
// afterwards because the list may be gone by the next frame.
engine::Routine scrollToEnd(Handle<RecyclingScrollList> list) {
  co_await engine::nextFrame();
  if (list) list->setVerticalNormalizedPosition(1);
}

// Returns the pool by its interface, so that one map can own pools of different slot classes.
template <class Slot>
std::unique_ptr<IScrollSlotSource> makePool(const ui::Node& list, const char* layout) {
  return std::make_unique<ScrollSlotSource<Slot>>(list, layout);
}

}  // namespace

// A kind that is not named here is shown as a text line.
SlotChatBase::SlotType SlotChatBase::GetSlotType(const ChatBoard& line) {
  using enum ChatBoard::ActionType;
  switch (line.actionType) {
    case RaidSummon:
    case RaidWin:
    case HeroGacha:
    case HeroPromote:
    case HeroAwake:
    case Channel:
      return SlotType::System;
    case Stamp:
      return SlotType::Stamp;
    default:
      return SlotType::Normal;
  }
}

SlotChatBase::SlotType SlotChatBase::GetSlotType(const GuildBoard& line) {
  using enum GuildBoard::ActionType;
  switch (line.action_type) {
    case Teamwork:
      return SlotType::Teamwork;
    case WarSeasonStart:
    case Message:
      return SlotType::Normal;
    case Stamp:
      return SlotType::Stamp;
    // This leans on the numeric order of the enum: an unnamed kind below `Stamp` is a system line,
    // and one above it a text line. Moving `Stamp`, or adding a kind before it, changes how lines
    // are drawn.
    default:
      // The kinds after the stamp are unknown to this version, and shown as words.
      return static_cast<int>(line.action_type) > static_cast<int>(Stamp) ? SlotType::Normal : SlotType::System;
  }
}

// The whole text must be the number: "12" gives 12, while "12x", " 12" and an empty text give
// none. A leading minus is accepted.
std::optional<int> SlotChatBase::StampId(const ChatLine& line) {
  const auto& text = line.target_name_1;
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

// The key under which the line is stored decides which branch `OnActivate` takes. The Ref must
// hold a line, because `OnActivate` dereferences it.
Param SlotChatBase::MakeParam(Ref<GuildBoard> guildBoard, PageType pageType) {
  return {{"guild_board", std::move(guildBoard)}, {"page_type", pageType}};
}

// No page type is stored: `OnActivate` sets `PageType::Chat` for these lines.
Param SlotChatBase::MakeParam(Ref<ChatBoard> chatBoard, bool isManage) {
  return {{"chat_board", std::move(chatBoard)}, {"is_manage", isManage}};
}

// Page type and manage flag are set before `Build`, since the overrides read them while drawing.
// Guild lines are never in manage mode. A param with neither key leaves the fields of the earlier
// row as they were.
void SlotChatBase::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  if (param.has("guild_board")) {
    isManage = false;
    pageType = param.get<PageType>("page_type");
    Build(*param.get<Ref<GuildBoard>>("guild_board"));
  } else if (param.has("chat_board")) {
    pageType = PageType::Chat;
    isManage = param.get<bool>("is_manage");
    Build(*param.get<Ref<ChatBoard>>("chat_board"));
  }
}

void SlotChatBase::Build(const GuildBoard& line) {
  chatId = line.chat_id;
  slotType = GetSlotType(line);
}

void SlotChatBase::Build(const ChatBoard& line) { chatId = line.chat_id; }

void SlotChatPool::Init(const ui::Node& list, const std::vector<SlotType>& types) {
  for (const SlotType type : types) {
    // A kind listed twice keeps its first pool. `emplace` would keep it too, but only after a
    // second pool had been built for nothing.
    if (_pools.contains(type)) continue;
    switch (type) {
      case SlotType::Normal:
        _pools.emplace(type, makePool<SlotChat>(list, "chat/SlotChat"));
        break;
      case SlotType::System:
        _pools.emplace(type, makePool<SlotChatSystem>(list, "chat/SlotChatSystem"));
        break;
      case SlotType::Teamwork:
        _pools.emplace(type, makePool<SlotChatTeamwork>(list, "chat/SlotChatTeamwork"));
        break;
      case SlotType::Notice:
        _pools.emplace(type, makePool<SlotChatNotice>(list, "chat/SlotChatNotice"));
        break;
      case SlotType::Stamp:
        _pools.emplace(type, makePool<SlotChatStamp>(list, "chat/SlotChatStamp"));
        break;
    }
  }
}

// `Init` must have been given Normal, because the fallback pool is used without a further test.
CustomSlotInterface& SlotChatPool::GetSlot(SlotType type) {
  const auto pool = _pools.find(type);
  return (pool != _pools.end() ? pool : _pools.find(SlotType::Normal))->second->GetSlot({});
}

void SlotChatPool::ReturnSlot(CustomSlotInterface& slot) {
  const auto* chatSlot = dynamic_cast<SlotChatBase*>(&slot);
  if (!chatSlot) return;
  // The slot goes to the pool that its current `slotType` names, so while it is out that field has
  // to keep the kind it was fetched as.
  if (const auto pool = _pools.find(chatSlot->slotType); pool != _pools.end()) pool->second->ReturnSlot(slot);
}

// The routine is started on GameMain and not on the list, so it can outlive the list; hence the
// handle.
void ScrollToEndSoon(RecyclingScrollList& list) { GameMain::startRoutine(scrollToEnd(&list)); }

Param SlotChatStampSelect::MakeParam(Ref<ChatStampModel> stampModel, Callback<Ref<ChatStampModel>> callback) {
  return {{"stampModel", std::move(stampModel)}, {"callback", std::move(callback)}};
}

void SlotChatStampSelect::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SlotChatStampSelect::OnClick);
}

void SlotChatStampSelect::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // Missing entries read as empty values, so a slot can stand without a stamp or a callback.
  _stampModel = param.get<Ref<ChatStampModel>>("stampModel", {});
  _thisCallback = param.get<Callback<Ref<ChatStampModel>>>("callback", {});
  // An empty sprite replaces the icon of the stamp that the slot showed before.
  _stampIcon.set(_stampModel ? ChatDataSet::GetStampIcon(_stampModel->id) : engine::Sprite{});
}

void SlotChatStampSelect::OnClick() {
  // Copied: the callback may change what this slot holds.
  const auto callback = _thisCallback;
  // The model may be empty here, so the receiver has to test it, as `PageChatGuild::CallBackStamp`
  // does.
  if (callback) callback(_stampModel);
}
