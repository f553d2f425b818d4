/*
 * Changes the player's name in two modes, chosen by "is_tutorial" on opening. The ordinary mode
 * costs cash: it checks the name and the balance, then sends the change through CaptainLogic. The
 * tutorial mode is free of that check, cannot be left by the back key, and asks for confirmation
 * before TutorialLogic sends the request. Both end in afterChange, which announces the new name
 * and hides the popup.
 */
#include "control/ui/UIMeta.h"
#include "engine/ui/Markup.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/TutorialLogic.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Setting.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

// Used for the price shown and for the balance check, so the two agree.
int nameChangeCost() { return Setting::GetInteger("name_change_cost"); }

class PopupUserInfoNameChange final : public UIBase, public PopupUserInfoNameChangeScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _cashEnum->OnCreate(ResultItem::Target::Cash);
    changeBtn.onClick(this, &PopupUserInfoNameChange::onClickChange);
    changeTutorialBtn.onClick(this, &PopupUserInfoNameChange::onClickChangeTutorial);
    cancelBtn.onClick(this, &PopupUserInfoNameChange::onBack);
    nicknameInput.onSubmit(this, [this] {
      // Submitting from the keyboard acts only in the tutorial; the paid change needs a click on
      // its button.
      if (isTutorial) onClickChangeTutorial();
    });
  }

  void onActivate(const Param& param) override {
    isTutorial = param.get("is_tutorial", false);
    const auto& name = PlayerDataSet::player()->name;
    nicknameInput.set("");
    // The present name is only a hint, and the field itself starts empty. It is escaped so that
    // markup in a name is shown as typed.
    nicknameInput.setPlaceholder(name.empty() ? Locale::get("TUTORIAL.IDCARD_NAME") : ui::Markup::escape(name));
    costText.set("<sprite name=icon_resultitem_0_s> " + ZUtil::commaNotation(nameChangeCost()));
    descText.set(
        Locale::get(isTutorial ? "USERINFO.TUTORIAL_NICKNAME_EDIT_MESSAGE" : "USERINFO.NICKNAME_EDIT_MESSAGE"));
    // The two modes use separate buttons; the price's cash display belongs to the paid one.
    closeBtn.setActive(!isTutorial);
    cancelBtn.setActive(!isTutorial);
    changeBtn.setActive(!isTutorial);
    changeTutorialBtn.setActive(isTutorial);
    _cashEnum->setActive(!isTutorial);
    _cashEnum->BuildValue(PlayerDataSet::playerCash()->totalCash());
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    nicknameInput.focus();
  }

  /// The first name cannot be put off: the back key tells what the captain still needs.
  void onBack() override {
    if (!isTutorial) return UIBase::onBack();
    UIManager::showYesPopup(Locale::get(isTyped() ? "TUTORIAL.CONFIRM_NAME_FIRST" : "TUTORIAL.CLOSE_NAME_POPUP"));
  }

 private:
  // A name of spaces alone counts as not typed: "   " gives false, " a " gives true.
  bool isTyped() const { return nicknameInput.value().find_first_not_of(' ') != std::string::npos; }

  void onClickChange() {
    const auto nickname = nicknameInput.value();
    // Comes before the balance check, so retyping the same name leads neither to a purchase prompt
    // nor to a request.
    if (nickname == PlayerDataSet::player()->name)
      return UIManager::playToast(Locale::get("CAPTAIN.NICKNAME_CAN_NOT_USE_SAME_NAME"));
    // Stops before any request when the cash is short and offers a purchase instead.
    if (!PlayerDataSet::isCashEnough(nameChangeCost())) return UIManager::showPurchaseInducement();
    CaptainLogic::changeName(nickname, {this, [this] {
                                          UIManager::playToast(Locale::get("CAPTAIN.NICKNAME_CHANGE_NAME_SUCCESS"));
                                          afterChange();
                                        }});
  }

  /// The name is the player's at once, and the tutorial's request sends it from there. No name is no question to ask:
  /// the server would refuse it.
  void onClickChangeTutorial() {
    if (!isTyped()) return UIManager::showYesPopup(Locale::get("TUTORIAL.CLOSE_NAME_POPUP"));
    const auto nickname = nicknameInput.value();
    PlayerDataSet::SetPlayerName(nickname);
    const auto send = [this] { TutorialLogic::TutorialCaptainCustom({this, &PopupUserInfoNameChange::afterChange}); };
    // The name becomes part of a text with markup, hence the escape; the name stored above stays
    // as typed.
    UIManager::showYesnoPopup(Locale::getValue("TUTORIAL.CONFIRM_NAME_POPUP", ui::Markup::escape(nickname)),
                              {this, send});
  }

  void afterChange() {
    MM::pub(MM::Key::change_name);
    // Hides directly, because onBack would show a message in the tutorial instead of closing.
    UIManager::hide(this);
  }

  ui::Input nicknameInput = child("nicknameInput");
  ui::Text costText = child("costText");
  ui::Text descText = child("descText");
  ui::Nested<UIObjEnum> _cashEnum = child("cashEnum");
  ui::Button closeBtn = child("closeBtn");
  ui::Button cancelBtn = child("cancelBtn");
  ui::Button changeBtn = child("changeBtn");
  ui::Button changeTutorialBtn = child("changeTutorialBtn");

  bool isTutorial = false;
};

const auto registered =
    UIMeta::popup<PopupUserInfoNameChange>(UI::Type::UserInfoNameChange, "profile/PopupUserInfoNameChange").add();

}  // namespace
