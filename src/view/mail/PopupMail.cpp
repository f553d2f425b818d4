/*
 * Shows the mailbox with its waiting and deleted lists, the rows in them and the popup for a
 * single mail, and lets the player read, claim and delete. Rows and the detail popup share
 * receive, which sends the claim and shows the reward. Finished claims, deletions and ad rewards
 * are announced through MailReceive and MailDelete, and PopupMail rebuilds its list and its claim
 * all button on either. Claim all refreshes them directly instead.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/logic/AdvContentsLogic.h"
#include "game/logic/MailLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "view/reward/SlotResultReward.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

bool isAdMailReady() {
  const auto adv = AdvContentsDataSet::playerAdv();
  // A player with no ad record yet can have the ad mail at once; after that it waits until the
  // refresh time has passed.
  return !adv || TimeControl::nowIsAfter(adv->adv_mail_refresh_at);
}

/// "Sent on ..." and, in the mailbox, how long the mail is kept.
std::string timeTextOf(const MailView& mail, bool withExpiry) {
  std::string text = Locale::get("MAIL.SEND_DATA") + " " +
                     TimeControl::GetClientConvertedTime(mail.send_at).toString("yyyy-MM-dd HH:mm");
  if (!withExpiry) return text;
  // Only a mail that will go is marked in red; one kept for ever says so plainly.
  if (mail.expire_at == 0) return text + " (" + Locale::get("INAPP.NO_EXPIRATION") + ")";
  // The colour is a tag inside the string, so this text must go through set and not setLiteral.
  return text + " <color=#ff3e3e>(" + mail.getRemainTimeStr() + ")</color>";
}

/// What a box of the mail holds, said of its kind; empty for a reward that is no box.
std::string boxContentsOf(const MailView& mail) {
  const auto target = mail.rewardTarget;
  // Two kinds count as boxes: those with a screen for their odds, and those that let the player
  // pick.
  const bool isBox = PopupResultItemRateScreen::typeFor(target) != Type::NONE || ResultItem::isPickItem(target);
  return isBox ? ResultItemUtil::GetDesc(target, mail.reward_id) : "";
}

std::string rewardNameOf(const MailView& mail) {
  return ResultItemUtil::getNameAmount(mail.rewardTarget, mail.reward_id, mail.reward_amount);
}

/// Receives a mail's reward: a pick box first asks which. `closeFirst` runs once the reply is in.
void receive(const Ref<MailView>& mail, Callback<> closeFirst) {
  // The callbacks below hold these copies and not the mail, so they still name the right mail if
  // the row that began the claim has since been given another one.
  const auto type = mail->type;
  const int64_t id = mail->id;
  const Target target = mail->rewardTarget;
  if (!ResultItem::isPickItem(target)) {
    return MailLogic::Receive(type, id, [target, closeFirst] {
      // The order matters: the detail popup closes before the reward popup opens, so that it is
      // not left lying over or under it. The event comes last and makes the mailbox rebuild.
      closeFirst();
      MailLogic::LoadMailRewardPopup(target);
      MM::pub(MM::Key::MailReceive);
    });
  }
  ResultItemUtil::ShowPickItemPopup(target, mail->reward_id, [type, id, closeFirst](int pickId) {
    // A pick of 0 means that nothing was chosen. No claim is sent, closeFirst does not run and the
    // mail stays as it was.
    if (pickId == 0) return;
    MailLogic::ReceivePick(type, id, pickId, [closeFirst] {
      closeFirst();
      const auto& received = MailDataSet::ReceiveRewardList();
      if (!received.empty()) {
        // The mailbox steps aside while the reward is shown and comes back from the popup's
        // callback. That reopening runs AfterActivate, which builds the list anew. With no reward
        // in the reply the mailbox simply stays up.
        UIManager::hide(Type::Mail);
        ResultItemUtil::ShowGetResultItemPopup(received.front(), [] { UIManager::show(Type::Mail); });
      }
      // Sent even when the reply listed no reward, since the claim itself has been answered.
      MM::pub(MM::Key::MailReceive);
    });
  });
}

struct PopupMailInfoScreen {
  static Param makeParam(Ref<MailView> mailView, bool isDeleted) {
    return {{"mail_view", mailView}, {"is_deleted", isDeleted}};
  }
};

/// One row of the mailbox. Looks: 0 a mail with a reward, 1 one without, 2 the mail that an ad pays for.
class SlotMail final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  NAMED_MEMBER_ENUM(SlotMailType, Normal, Adv);

  static Param MakeParam(Ref<MailView> mailView, SlotMailType mailType, bool isDeleted) {
    // For the ad's row mailView is empty, so a reader must look at mailType before using it.
    return {{"mail_view", mailView}, {"mailType", mailType}, {"is_deleted", isDeleted}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    ui::Button(root()).onClick(this, &SlotMail::OnClickThisBtn);
    // A row has nothing to close before the reward appears, so it passes an empty callback; the
    // detail popup passes its own hiding.
    _receiveBtn.onClick(this, [this] { receive(_mail, {}); });
    _deleteBtn.onClick(this, &SlotMail::OnClickDeleteBtn);
    _watchBtn.onClick(this, &SlotMail::OnClickAdMail);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // Rows are recycled, so one object shows many mails in turn. Both branches therefore set the
    // look, texts, reward and unread mark afresh, or a row would keep traces of its last mail.
    _mailType = param.get<SlotMailType>("mailType");
    _isDelete = param.get<bool>("is_deleted");
    root().setProperty("isDeleted", _isDelete);
    if (_mailType == SlotMailType::Adv) return BuildAdMail();
    _mail = param.get<Ref<MailView>>("mail_view");
    _titleText.setLiteral(_mail->title);
    _timeText.set(timeTextOf(*_mail, !_isDelete));
    // The mark is for waiting mails only; a deleted one never carries it, read or not.
    _unreadObj.setActive(!_mail->is_read && !_isDelete);
    const bool hasReward = _mail->rewardTarget != Target::None;
    _look.active(hasReward ? 0 : 1);
    _rewardSlot->setActive(hasReward);
    if (hasReward) _rewardSlot->BuildInfo(_mail->rewardTarget, _mail->reward_id, _mail->reward_amount);
    _rewardText.set(hasReward ? rewardLineOf(*_mail) : "");
  }

 private:
  /// What the reward is, by name and amount, and what a box holds, on the one line that the row has for it.
  static std::string rewardLineOf(const MailView& mail) {
    const auto contents = boxContentsOf(mail);
    return contents.empty() ? rewardNameOf(mail) : Locale::getValue("MAIL.BOX_HOLDS", rewardNameOf(mail), contents);
  }

  void BuildAdMail() {
    // Drops the mail that this row showed before, as the ad has no record of its own.
    _mail = {};
    _look.active(2);
    _rewardSlot->setActive(true);
    const auto rules = AdvContentsDataSet::GetConstModel();
    // Until the ad rules are loaded the amount is shown as 0.
    _rewardSlot->BuildInfo(Target::Cash, 0, BBNumber(rules ? rules->adv_mail_reward_cash : 0));
    _rewardText.set("");
    _titleText.set(Locale::get("MAIL.AD_NAME"));
    _timeText.set(Locale::get("MAIL.AD_DESC"));
    _unreadObj.setActive(true);
  }

  void OnClickThisBtn() {
    // This must come before the next test, because the ad's row has no mail to ask. A tap anywhere
    // on it acts like its watch button.
    if (_mailType == SlotMailType::Adv && !_isDelete) return OnClickAdMail();
    // A mail already read or deleted needs no request and opens straight away. The cast to void
    // throws away what show returns, as this handler returns nothing.
    if (_isDelete || _mail->is_read)
      return void(UIManager::show(Type::MailInfo, PopupMailInfoScreen::makeParam(_mail, _isDelete)));
    const auto type = _mail->type;
    const int64_t id = _mail->id;
    MailLogic::Read(type, id, {this, [this, type, id] {
                                 // The reply stored a new record: the detail and this row show that one.
                                 if (const auto stored = MailDataSet::GetMail(type, id)) _mail = stored;
                                 // If no stored record is found, the row keeps the one it had, and
                                 // the popup still opens.
                                 _unreadObj.setActive(false);
                                 UIManager::show(Type::MailInfo, PopupMailInfoScreen::makeParam(_mail, false));
                               }});
  }

  void OnClickAdMail() {
    // Asked again at the tap, since the row was built earlier and the answer may have changed in
    // between.
    if (!isAdMailReady()) return UIManager::refuseUntilLater("SERVER_ad_cooldown");
    // Neither callback captures the row, so it may be recycled or gone by the time the ad ends.
    AdsManager::Show(AdsManager::AdType::Gacha, [] {
      AdvContentsLogic::AdvMail([](const RefList<ResultItem>& rewards) {
        // The ad's pay comes by itself, maybe while another mail's rewards are up.
        UIManager::showRewardsInTurn(PopupRewardListScreen::MakeParam(rewards, {}, {}, false, true));
        // Rebuilds the list, where isAdMailReady decides anew whether the ad's row is still shown.
        MM::pub(MM::Key::MailReceive);
      });
    });
  }

  /// A mail not yet read is deleted only once the player says so.
  void OnClickDeleteBtn() {
    // The type and id are copied now because the question may be answered much later, when _mail
    // could be another mail.
    const Callback<> remove = [type = _mail->type, id = _mail->id] {
      MailLogic::Delete(type, id, [] { MM::pub(MM::Key::MailDelete); });
    };
    if (_mail->is_read) return remove();
    UIManager::showYesnoPopup(Locale::get("MAIL.DELETE_UNREAD"), remove);
  }

  UITypeSetting _look = root();
  ui::Text _titleText = child("titleText");
  ui::Text _rewardText = child("rewardText");
  ui::Text _timeText = child("timeText");
  ui::Node _unreadObj = child("unreadObj");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Button _receiveBtn = child("receiveBtn");
  ui::Button _deleteBtn = child("deleteBtn");
  ui::Button _watchBtn = child("watchBtn");
  SlotMailType _mailType = SlotMailType::Normal;
  Ref<MailView> _mail;
  bool _isDelete = false;
};

/// The mails that wait, newest first, and those received or deleted.
class PopupMail final : public UIBase {
 public:
  using UIBase::UIBase;

  NAMED_MEMBER_ENUM(MailState, Normal, Delete);

  void onCreate() override {
    UIBase::onCreate();
    _receiveAllBtn.onClick(this, &PopupMail::OnClickReceiveAllBtn);
    // A toggle also reports being switched off; that is ignored, so a change of tab enters just
    // the new state.
    _normalToggle.onChange(this, [this](bool isOn) {
      if (isOn) enter(MailState::Normal);
    });
    _deleteToggle.onChange(this, [this](bool isOn) {
      if (isOn) enter(MailState::Delete);
    });
  }

  void onActivate(const Param&) override {
    listen({MM::Key::MailReceive, MM::Key::MailDelete}, [this] {
      BuildScroll();
      BuildReceiveAllBtn();
    });
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Each opening lands on the waiting mails. Setting a toggle that is already on would bring no
    // change event, so enter is then called directly; otherwise the event does it.
    _normalToggle.isOn() ? enter(MailState::Normal) : _normalToggle.set(true);
  }

 private:
  void enter(MailState state) {
    // Set first, because both builders below read it to choose their list and the button's state.
    curState = state;
    _normalObj.setActive(state == MailState::Normal);
    _deleteObj.setActive(state == MailState::Delete);
    BuildScroll();
    BuildReceiveAllBtn();
  }

  void BuildScroll() {
    const bool isNormal = curState == MailState::Normal;
    std::vector<Param> items;
    if (isNormal) {
      // The ad's row goes in ahead of the mails, so when it is ready the list is not empty even
      // without any mail.
      if (isAdMailReady()) items.push_back(SlotMail::MakeParam({}, SlotMail::SlotMailType::Adv, false));
      for (const auto& mail : MailDataSet::GetMailList())
        items.push_back(SlotMail::MakeParam(mail, SlotMail::SlotMailType::Normal, false));
    } else {
      for (const auto& mail : MailDataSet::GetDeleteMailList())
        items.push_back(SlotMail::MakeParam(mail, SlotMail::SlotMailType::Normal, true));
    }
    _isEmpty = items.empty();
    auto& list = isNormal ? _scroll : _deleteScroll;
    list->setActive(!_isEmpty);
    _emptyText.setActive(_isEmpty);
    // An empty list is hidden and left unbuilt, with the empty text in its place.
    if (!_isEmpty) list->build<SlotMail>(std::move(items));
  }

  void BuildReceiveAllBtn() {
    _receiveAllBtn.setActive(curState == MailState::Normal);
    // This changes just the look: the button can still be tapped with nothing to claim, and
    // OnClickReceiveAllBtn then says why.
    _receiveAllBtn.EnableSettingActive(hasMailToReceiveAll());
  }

  /// Claim all takes every gift that needs nothing more of the player: a choice waits for its own Claim, and the ad
  /// mail for its ad, so with only those left it has nothing to do.
  static bool hasMailToReceiveAll() {
    // A mailbox with one pick box and one mail without a reward gives false; add a mail that holds
    // cash and it gives true.
    return std::ranges::any_of(MailDataSet::GetMailList(), [](const auto& mail) {
      return mail->rewardTarget != ResultItem::Target::None && !ResultItem::isPickItem(mail->rewardTarget);
    });
  }

  void OnClickReceiveAllBtn() {
    if (!hasMailToReceiveAll()) {
      // Reached when nothing can be claimed in one go. A waiting pick box changes the message, so
      // the player learns that something is left to choose.
      const bool choiceWaits = std::ranges::any_of(
          MailDataSet::GetMailList(), [](const auto& mail) { return ResultItem::isPickItem(mail->rewardTarget); });
      return UIManager::playToast(
          Locale::get(choiceWaits ? "MAIL.RECEIVE_ALL_CHOICE_WAITS" : "SERVER_no_receive_mail"));
    }
    MailLogic::ReceiveAll({this, [this] {
                             // No MailReceive is sent on this path, so the list and the button are
                             // refreshed here. That happens before the empty check, as a reply
                             // without rewards may still have changed the mails.
                             BuildScroll();
                             BuildReceiveAllBtn();
                             const auto& received = MailDataSet::ReceiveRewardList();
                             if (received.empty()) return;
                             UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(
                                                                   ResultItemUtil::MergeResultItemList(received)));
                           }});
  }

  ui::Toggle _normalToggle = child("normalToggle");
  ui::Toggle _deleteToggle = child("deleteToggle");
  ui::Node _normalObj = child("normalObj");
  ui::Node _deleteObj = child("deleteObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Nested<RecyclingScrollList> _deleteScroll = child("deleteScroll");
  ui::Node _emptyText = child("emptyText");
  UIButtonUtil _receiveAllBtn = child("receiveAllBtn");
  MailState curState = MailState::Normal;
  bool _isEmpty = true;
};

/// One mail in full: its text, when it was sent, how long it is kept, and its reward.
class PopupMailInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _deleteBtn.onClick(this, &PopupMailInfo::onClickDeleteBtn);
    // The popup hides itself when the reply is in, before the reward is shown. For a pick box that
    // is after the choice, so giving up the choice leaves this popup open.
    _confirmBtn.onClick(this, [this] { receive(_mail, {this, [this] { UIManager::hide(this); }}); });
  }

  void onActivate(const Param& param) override {
    _mail = param.get<Ref<MailView>>("mail_view");
    _isDelete = param.get<bool>("is_deleted");
    _titleText.setLiteral(_mail->title);
    _messageText.setLiteral(_mail->content);
    _timeText.set(timeTextOf(*_mail, !_isDelete));
    const bool hasReward = _mail->rewardTarget != Target::None;
    _rewardSlot->setActive(hasReward);
    if (hasReward) _rewardSlot->BuildInfo(_mail->rewardTarget, _mail->reward_id, _mail->reward_amount);
    _rewardNameText.set(hasReward ? rewardWordsOf(*_mail) : "");
    // At most one of the two buttons shows: claim for a waiting mail with a reward, delete for a
    // waiting one without. A deleted mail gets neither, so a reward cannot be thrown away from
    // here.
    _confirmBtn.setActive(!_isDelete && hasReward);
    _deleteBtn.setActive(!_isDelete && !hasReward);
  }

 private:
  /// What the reward is, by name and amount; a box also says what kind of thing it holds, and where its odds are.
  static std::string rewardWordsOf(const MailView& mail) {
    const auto contents = boxContentsOf(mail);
    if (contents.empty()) return rewardNameOf(mail);
    // A pick box is a box too, but the words about odds are added only if its kind has a screen
    // for them.
    const bool hasOdds = PopupResultItemRateScreen::typeFor(mail.rewardTarget) != Type::NONE;
    return fmt::format("{}\n{}{}", rewardNameOf(mail), contents, hasOdds ? " " + Locale::get("MAIL.BOX_ODDS") : "");
  }

  void onClickDeleteBtn() {
    // No question is asked, unlike in the row: a waiting mail is marked as read on the way to this
    // popup. The event goes out before hiding, so the list beneath is rebuilt without the mail.
    MailLogic::Delete(_mail->type, _mail->id, {this, [this] {
                                                 MM::pub(MM::Key::MailDelete);
                                                 UIManager::hide(this);
                                               }});
  }

  ui::Text _titleText = child("mailTitleText");
  ui::Text _timeText = child("timeText");
  ui::Text _messageText = child("messageText");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Text _rewardNameText = child("rewardNameText");
  ui::Button _deleteBtn = child("deleteBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  Ref<MailView> _mail;
  bool _isDelete = false;
};

Param sampleMail() {
  auto mail = makeRef<MailView>();
  mail->id = 1;
  // The tag in the title shows whether setLiteral leaves it as plain text.
  mail->title = "A <b>parcel</b> for you";
  mail->content = "Three crates of supplies, with the harbour master's greetings.";
  mail->rewardTarget = Target::Cash;
  mail->reward_amount = BBNumber(500);
  mail->send_at = TimeControl::getCurrentServerTime();
  // Kept for 3 days and 5 hours, which is 277200 seconds, so the sample shows the red remaining
  // time. Its cash reward brings up the claim button and not the delete button.
  mail->expire_at = mail->send_at + 3 * 24 * 3600 + 5 * 3600;
  return PopupMailInfoScreen::makeParam(mail, false);
}

// The detail popup is registered only if the first add returns true, as && stops at a false.
const auto registered = UIMeta::popup<PopupMail>(Type::Mail, "mail/PopupMail").add() &&
                        UIMeta::popup<PopupMailInfo>(Type::MailInfo, "mail/PopupMailInfo").sample(sampleMail).add();

}  // namespace
