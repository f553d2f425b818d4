#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data/guild/Guild.h"

/// One line of a chat list: a world or language line, or a line of the guild's board. The line's action picks the kind
/// of slot that shows it.
class SlotChatBase : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  enum class SlotType { Normal, System, Teamwork, Notice, Stamp };
  /// Where the list stands; it picks the slots' look.
  enum class PageType { Chat, Guild };

  static SlotType GetSlotType(const ChatBoard& line);
  static SlotType GetSlotType(const GuildBoard& line);
  static Param MakeParam(Ref<GuildBoard> guildBoard, PageType pageType);
  static Param MakeParam(Ref<ChatBoard> chatBoard, bool isManage);
  /// A stamp line's stamp: none unless `target_name_1` is a whole number that fits.
  static std::optional<int> StampId(const ChatLine& line);

  void OnActivate(const Param& param) override;

  int64_t chatId = 0;
  SlotType slotType = SlotType::Normal;
  PageType pageType = PageType::Chat;
  bool isManage = false;

 protected:
  virtual void Build(const GuildBoard& line);
  virtual void Build(const ChatBoard& line);
  int GetTypeSettingId() const { return static_cast<int>(pageType); }
};

/// Copies of each kind of chat slot under one list, made ahead so that a busy chat draws without building.
class SlotChatPool {
 public:
  /// One pool for each kind listed; `list` is the list whose content holds the copies.
  void Init(const ui::Node& list, const std::vector<SlotChatBase::SlotType>& types);
  /// A kind without a pool of its own takes a text line.
  CustomSlotInterface& GetSlot(SlotChatBase::SlotType type);
  /// A slot that is not a chat slot, or of a kind without a pool, is left as it is.
  void ReturnSlot(CustomSlotInterface& slot);

 private:
  std::map<SlotChatBase::SlotType, std::unique_ptr<IScrollSlotSource>> _pools;
};

/// Shows the newest line of a list once the list has been laid out, in the next frame.
void ScrollToEndSoon(RecyclingScrollList& list);

/// A stamp of the stamp panel.
class SlotChatStampSelect final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ChatStampModel> stampModel, Callback<Ref<ChatStampModel>> callback);

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void OnClick();

  ui::Image _stampIcon = child("stampIcon");
  ui::Button _thisBtn = child("thisBtn");
  Callback<Ref<ChatStampModel>> _thisCallback;
  Ref<ChatStampModel> _stampModel;
};
