/*
 * Runs the popups that change the guild's emblem, introduction, notice and name, and the general
 * guild questions. An editing popup fills itself from GuildDataSet when it opens and sends the
 * change through GuildLogic, or for a name through the confirmation screen. The callback it hands
 * over publishes a message for other screens and closes the popup, which therefore stays open
 * until the answer comes. The general popups know nothing of their purpose: text and callback
 * arrive in their Param.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "view/guild/GuildEmblem.h"
#include "view/guild/GuildSamples.h"
#include "view/guild/SlotGuildInfo.h"

namespace {

using UI::Type;

/// Changes the emblem of the player's guild.
class PopupGuildEmblemEdit final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The nested slot is driven by hand: this popup passes on creation, opening and closing, and
    // without these calls the slot would miss them.
    _slotGuildEmblem->OnCreate();
    _confirmBtn.onClick(this, &PopupGuildEmblemEdit::OnClickConfirmBtn);
  }

  void onActivate(const Param&) override {
    const auto guild = GuildDataSet::getGuild();
    // Without a loaded guild the choice starts from frame 1 and thumb 1.
    _slotGuildEmblem->OnActivate(guild ? guild->frame_id : 1, guild ? guild->thumb_id : 1);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _slotGuildEmblem->OnDeactivate();
  }

 private:
  // Sent even when unchanged: the server is the judge of the choice.
  void OnClickConfirmBtn() {
    GuildLogic::ChangeSettingEmblem(_slotGuildEmblem->currentFrameId(), _slotGuildEmblem->currentThumbId(),
                                    {this, [this] {
                                       // Published before going back, so listeners hear of the new
                                       // emblem while this popup is still closing.
                                       MM::pub(MM::Key::GuildEmblemChange);
                                       onBack();
                                     }});
  }

  ui::Nested<SlotGuildEmblem> _slotGuildEmblem = child("slotGuildEmblem");
  ui::Button _confirmBtn = child("confirmBtn");
};

/// Changes the introduction and the join type of the player's guild. Its name is shown, not sent.
class PopupGuildInfoEdit final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _slotGuildInfo->OnCreate();
    _confirmBtn.onClick(this, &PopupGuildInfoEdit::OnClickConfirmBtn);
  }

  void onActivate(const Param&) override {
    _guild = GuildDataSet::getGuild();
    // Init comes first and runs even without a guild; OnActivate then fills in the guild's values
    // if there is one.
    _slotGuildInfo->Init();
    if (_guild) _slotGuildInfo->OnActivate(*_guild);
  }

 private:
  void OnClickConfirmBtn() {
    // The text and the join type are read from the slot at the press, so the latest edits are what
    // is sent.
    GuildLogic::ChangeSettingInfo(_slotGuildInfo->GetDescInputValue(), _slotGuildInfo->Accept,
                                  {this, [this] {
                                     MM::pub(MM::Key::GuildInfoChange);
                                     onBack();
                                   }});
  }

  ui::Nested<SlotGuildInfo> _slotGuildInfo = child("slotGuildInfo");
  ui::Button _confirmBtn = child("confirmBtn");
  Ref<Guild> _guild;
};

/// Writes the guild's notice. Each opening starts empty, with the notice as it is for a hint, so that confirming at
/// once clears the notice.
class PopupGuildNoticeChange final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    changeBtn.onClick(this, &PopupGuildNoticeChange::onClickChange);
  }

  void onActivate(const Param&) override {
    // The input is cleared on each opening because the popup may still hold what was typed last
    // time.
    noticeInput.set("");
    const auto guild = GuildDataSet::getGuild();
    noticeInput.setPlaceholder(guild ? guild->notice : std::string());
  }

 private:
  void onClickChange() {
    const std::string notice = noticeInput.value();
    const auto guild = GuildDataSet::getGuild();
    // Compared with the notice as it is now, not as it was at opening. An empty input is refused
    // only if the notice is already empty; otherwise it is sent.
    if (guild && notice == guild->notice) return UIManager::playToast(Locale::get("GUILD.NOTICE_CHANGE_SAME"));
    GuildLogic::ChangeNotice(notice, {this, [this] {
                                        MM::pub(MM::Key::GuildInfoChange);
                                        UIManager::playToast(Locale::get("GUILD.NOTICE_CHANGE_SUCCESS"));
                                        UIManager::hide(this);
                                      }});
  }

  ui::Input noticeInput = child("noticeInput");
  ui::Button changeBtn = child("changeBtn");
};

/// Types the guild's new name; the confirmation pays for it.
class PopupGuildNameChange final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    changeBtn.onClick(this, &PopupGuildNameChange::onClickChange);
  }

  void onActivate(const Param&) override {
    _guild = GuildDataSet::getGuild();
    guildNameInput.set("");
    guildNameInput.setPlaceholder(_guild ? _guild->name : std::string());
  }

 private:
  // The waiting time is tested before the name, so during the wait even an unchanged name gets the
  // remaining time as its answer. Both tests use the guild fetched at opening.
  void onClickChange() {
    if (!_guild) return;
    const std::string name = guildNameInput.value();
    if (!TimeControl::nowIsAfter(_guild->next_name_change_at)) {
      const auto left = TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _guild->next_name_change_at);
      return UIManager::playToast(Locale::getValue("GUILD.NAME_CHANGE_WAIT", left));
    }
    if (name == _guild->name) return UIManager::playToast(Locale::get("GUILD.GUILD_NAME_CAN_NOT_USE_SAME"));
    // Nothing is sent from here. The name travels in change_name, and yes_cb leads back to
    // afterChangeNickname once the confirmation calls it; the callback is bound to this popup.
    UIManager::show(Type::GuildNameConfirm,
                    {{"change_name", name}, {"yes_cb", Callback<>{this, [this] { afterChangeNickname(); }}}});
  }

  void afterChangeNickname() {
    UIManager::playToast(Locale::get("GUILD.NAME_EDIT_SUCCESS"));
    onBack();
    MM::pub(MM::Key::GuildInfoChange);
  }

  ui::Input guildNameInput = child("guildNameInput");
  ui::Button changeBtn = child("changeBtn");
  Ref<Guild> _guild;
};

/// A guild question: its yes button closes it and then runs what it was given, its close button goes back.
class GuildQuestionPopup : public UIBase {
 public:
  using UIBase::UIBase;

 protected:
  // The subclass passes its own close button because the layouts name it differently: closeBtn in
  // one, cancelBtn in the other.
  void wireButtons(const ui::Button& closeBtn) {
    closeBtn.onClick(this, [this] {
      SoundManager::playClickSound(SoundClickType::Button);
      onBack();
    });
    yesBtn.onClick(this, [this] {
      SoundManager::playClickSound(SoundClickType::Button);
      // The callback is copied and the popup hidden before the call. A callback may open another
      // question of the same kind, which would replace yesCb during the call, and hiding
      // afterwards could close that new question.
      const auto cb = yesCb;
      UIManager::hide(this);
      cb();
    });
  }

  void readQuestion(const Param& param) {
    // The message has no default and must be supplied, while the callback may be left out.
    messageText.set(param.get<std::string>("message"));
    yesCb = param.get("yes_cb", Callback<>());
  }

 private:
  ui::Button yesBtn = child("yesBtn");
  ui::Text messageText = child("messageText");
  Callback<> yesCb;
};

/// A guild question with an optional title, name and price in diamonds.
class PopupGuildCommon final : public GuildQuestionPopup {
 public:
  using GuildQuestionPopup::GuildQuestionPopup;

  static Param makeParam(std::string message, Callback<> yesCb, std::string title, std::string name, int type,
                         int itemType, int64_t amount) {
    return {{"message", std::move(message)},
            {"yes_cb", std::move(yesCb)},
            {"title", std::move(title)},
            {"name", std::move(name)},
            {"type", type},
            {"item_type", itemType},
            {"amount", amount}};
  }

  void onCreate() override {
    // The icon is set once, since prices here are shown in Cash only.
    _cashIcon.set(ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::Cash));
    wireButtons(closeBtn);
    UIBase::onCreate();
  }

  void onActivate(const Param& param) override {
    readQuestion(param);
    // Type 0 hides the close button and leaves yes as the only button; any other value offers
    // both.
    closeBtn.setActive(param.get("type", 0) != 0);
    const auto title = param.get("title", std::string());
    // An empty string means no title, and the whole node is hidden so that no gap or old text
    // remains. The name below follows the same rule.
    titleObj.setActive(!title.empty());
    titleText.set(title);
    const auto name = param.get("name", std::string());
    nameObj.setActive(!name.empty());
    nameText.setLiteral(name);
    // item_type only decides whether a price is shown, not which currency: 0 hides it, and 1 with
    // amount 500 shows 500 in Cash.
    const bool hasPrice = param.get("item_type", 0) > 0;
    itemObj.setActive(hasPrice);
    if (hasPrice)
      itemValueText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Cash, param.get("amount", int64_t{0})));
  }

 private:
  ui::Button closeBtn = child("closeBtn");
  ui::Node titleObj = child("titleObj");
  ui::Node nameObj = child("nameObj");
  ui::Node itemObj = child("itemObj");
  ui::Text titleText = child("titleObj");
  ui::Text nameText = child("nameObj");
  ui::Text itemValueText = child("itemObj/valueText");
  ui::Image _cashIcon = child("itemObj/iconImage");
};

/// A guild message with an optional time and an optional cancel button.
class PopupGuildCommon1 final : public GuildQuestionPopup {
 public:
  using GuildQuestionPopup::GuildQuestionPopup;

  static Param makeParam(int type, std::string message, Callback<> yesCb, std::string time) {
    return {{"type", type}, {"message", std::move(message)}, {"yes_cb", std::move(yesCb)}, {"time", std::move(time)}};
  }

  void onCreate() override {
    wireButtons(closeBtn);
    UIBase::onCreate();
  }

  void onActivate(const Param& param) override {
    readQuestion(param);
    // The button and this node are the same child, cancelBtn, held once for its clicks and once
    // for its visibility. Type 0 hides it.
    cancelBtnObj.setActive(param.get("type", 0) != 0);
    const auto time = param.get("time", std::string());
    timeObj.setActive(!time.empty());
    // The time is a finished string set once at opening; it does not count down while the popup is
    // open.
    timeText.set(time);
  }

 private:
  ui::Button closeBtn = child("cancelBtn");
  ui::Node cancelBtnObj = child("cancelBtn");
  ui::Node timeObj = child("timeObj");
  ui::Text timeText = child("timeObj");
};

/// A one-line editor for the guild's texts; the callback gets what was typed.
class PopupGuildEditCommon final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param makeParam(int type, std::string desc, Callback<std::string> cb) {
    return {{"type", type}, {"desc", std::move(desc)}, {"yes_cb", std::move(cb)}};
  }

  void onCreate() override {
    yesBtn.onClick(this, [this] {
      // Both the callback and the text are taken before hiding, so the call depends on neither the
      // popup's fields nor its input.
      const auto cb = yesCb;
      const std::string text = descInputText.value();
      UIManager::hide(this);
      cb(text);
    });
    UIBase::onCreate();
  }

  void onActivate(const Param& param) override {
    // The present text is put in as editable input, not as a hint, so confirming at once returns
    // it unchanged.
    descInputText.set(param.get("desc", std::string()));
    yesCb = param.get("yes_cb", Callback<std::string>());
  }

 private:
  ui::Button yesBtn = child("yesBtn");
  ui::Input descInputText = child("descInputText");
  Callback<std::string> yesCb;
};

// Each popup is registered only if all those before it succeeded, because && stops at the first
// false. The editing popups share one sample, as they all need a guild in the data set.
const auto registered =
    UIMeta::popup<PopupGuildEmblemEdit>(Type::GuildEmblemEdit, "guild/PopupGuildEmblemEdit")
        .sample(GuildSamples::guildWithRequests)
        .add() &&
    UIMeta::popup<PopupGuildInfoEdit>(Type::GuildInfoEdit, "guild/PopupGuildInfoEdit")
        .sample(GuildSamples::guildWithRequests)
        .add() &&
    UIMeta::popup<PopupGuildNoticeChange>(Type::GuildNoticeChange, "guild/PopupGuildNoticeChange")
        .sample(GuildSamples::guildWithRequests)
        .add() &&
    UIMeta::popup<PopupGuildNameChange>(Type::GuildNameChange, "guild/PopupGuildNameChange")
        .sample(GuildSamples::guildWithRequests)
        .add() &&
    UIMeta::popup<PopupGuildCommon>(Type::GuildCommon, "guild/PopupGuildCommon")
        .sample([] {
          // Type 1, item type 1 and amount 500 switch on the optional parts, so the sample shows
          // title, name, price and close button together.
          return PopupGuildCommon::makeParam(Locale::get("GUILD.NAME_CHANGE_CONFIRM"), {},
                                             Locale::get("GUILD.NAME_CHANGE"), "Sky Lanterns", 1, 1, 500);
        })
        .add() &&
    UIMeta::popup<PopupGuildCommon1>(Type::GuildCommon1, "guild/PopupGuildCommon1")
        .sample([] { return PopupGuildCommon1::makeParam(1, Locale::get("GUILD.REJOIN_WAIT_TITLE"), {}, "00:09:12"); })
        .add() &&
    UIMeta::popup<PopupGuildEditCommon>(Type::GuildEditCommon, "guild/PopupGuildEditCommon")
        .sample([] { return PopupGuildEditCommon::makeParam(0, "Boss every evening.", {}); })
        .add();

}  // namespace
