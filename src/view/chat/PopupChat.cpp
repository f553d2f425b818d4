/*
 * Holds two chat popups: the list of blocked players, and the entry of a channel number.
 * Unblocking runs from a slot's button through a yes/no question to ChatLogic, and then publishes
 * `ChatBlockUpdate`, which the list popup follows to draw itself again. Neither popup is visible
 * outside this file; they are reached by the `UI::Type` under which they are registered at the
 * end.
 */
#include <charconv>
#include <optional>

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/ui/Markup.h"
#include "game/data/player/Player.h"
#include "game/data_set/ChatDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

/// A channel number as the player typed it: whole, not negative, and within 32 bits. Anything else is none.
std::optional<int> channelNumber(std::string_view text) {
  int number = 0;
  // `from_chars` stops at the first character that does not fit, so `end` must be the end of the
  // text: "12" gives 12 and "007" gives 7, while "12a" and " 7" give none. "99999999999" fails as
  // out of range, and "-3" parses but is turned away by the sign test.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

class SlotChatBlockList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<PlayerNameView> playerNameView) { return {{"playerNameView", std::move(playerNameView)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _unblockBtn.onClick(this, &SlotChatBlockList::OnClickUnblock);
  }
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _playerNameView = param.get<Ref<PlayerNameView>>("playerNameView");
    _nameText.setLiteral(_playerNameView->name);
  }

 private:
  // The entry is copied at the tap: the list may show another in this slot while the question is open.
  void OnClickUnblock() const {
    const int id = _playerNameView->id;
    const std::string name = _playerNameView->name;
    // The name becomes part of a markup text here and so is escaped, while the slot's own label
    // takes it as a literal. The callbacks hold copies and nothing of the slot.
    UIManager::showYesnoPopup(Locale::getValue("CHAT.BLOCK_UNDO_CHECK", ui::Markup::escape(name)), [id, name] {
      ChatLogic::Unblock(id, [name] {
        UIManager::playToast(Locale::getValue("CHAT.BLOCK_UNDO_COMPLETE", ui::Markup::escape(name)));
        MM::pub(MM::Key::ChatBlockUpdate);
      });
    });
  }

  ui::Text _nameText = child("nameText");
  ui::Button _unblockBtn = child("unblockBtn");
  Ref<PlayerNameView> _playerNameView;
};

class PopupChatBlockList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupChatBlockList::onBack);
  }
  // `Build` is reached only through this subscription.
  void onActivate(const Param&) override { follow({MM::Key::ChatBlockUpdate}, &PopupChatBlockList::Build); }

 private:
  void Build() {
    const auto blocked = ChatDataSet::blockPlayerList();
    // Places used against the limit: three blocked players show as 3/`BLOCK_COUNT`.
    _blockCountText.set(ZUtil::commaNotation(countOf(blocked)) + "/" + ZUtil::commaNotation(ChatDataSet::BLOCK_COUNT));
    _scroll->build<SlotChatBlockList>(mapped(blocked, SlotChatBlockList::MakeParam));
    _emptyObj.setActive(blocked.empty());
  }

  ui::Text _blockCountText = child("blockCountText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Node _emptyObj = child("emptyObj");
  ui::Button _confirmBtn = child("confirmBtn");
};

class PopupChatChannel final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _changeChannelBtn.onClick(this, &PopupChatChannel::OnClickChange);
    _inputField.onSubmit(this, &PopupChatChannel::OnClickChange);
  }
  void onActivate(const Param&) override {
    // Read at each opening, because the channel may have changed since the popup was last shown.
    _curChannelText.set(Locale::getValue("CHAT.CURRENT_CHANNEL", ZUtil::commaNotation(ChatDataSet::curChatChannel())));
    _inputField.set("");
  }

 private:
  void OnClickChange() {
    const auto number = channelNumber(_inputField.value());
    // Text that is no channel number is ignored: the popup stays open and keeps what was typed.
    if (!number) return;
    // `onBack` is handed over as the callback, so the popup does not close itself at the tap.
    ChatLogic::ChangeChannel(*number, false, {this, &PopupChatChannel::onBack});
  }

  ui::Text _curChannelText = child("curChannelText");
  ui::Input _inputField = child("inputField");
  ui::Button _changeChannelBtn = child("changeChannelBtn");
};

// Initialising these constants is what registers the popups, each with its layout and its handling
// of the back key.
const auto blockList = UIMeta::popup<PopupChatBlockList>(UI::Type::ChatBlockList, "chat/PopupChatBlockList")
                           .back(UI::BackType::Back)
                           .add();
const auto channel =
    UIMeta::popup<PopupChatChannel>(UI::Type::ChatChannel, "chat/PopupChatChannel").back(UI::BackType::Back).add();

}  // namespace
