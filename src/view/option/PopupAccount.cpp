/*
 * Shows whether the player's account is linked to a sign-in provider, offers a button to link each
 * provider, and copies the support id. Clicks are wired once at creation, while the texts are
 * filled on each activation.
 */
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/system/Application.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AccountLogic.h"
#include "util/Locale.h"
#include "util/Setting.h"

namespace {

class PopupAccount final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [provider, button] : _providerBtns) {
      // `provider` is captured by value, since the click comes long after the loop has ended.
      button.onClick(this, [this, provider] { AccountLogic::Link(provider, {this, &PopupAccount::BuildState}); });
    }
    _copyBtn.onClick([] {
      engine::Application::copyToClipboard(PlayerDataSet::getCsId());
      UIManager::playToast(Locale::get("ACCOUNT.COPIED"));
    });
  }

  void onActivate(const Param&) override {
    _supportIdText.setLiteral(Locale::getValue("ACCOUNT.SUPPORT_ID", PlayerDataSet::getCsId()));
    BuildState();
  }

  // Reads the stored account instead of taking a result, so `Link` has to update it before calling
  // back. An empty `networkUid` means a guest; otherwise a type of "abc" looks up
  // ACCOUNT.PROVIDER_ABC.
  void BuildState() {
    const auto& account = Setting::account;
    _stateText.set(
        account.networkUid.empty()
            ? Locale::get("ACCOUNT.GUEST")
            : Locale::getValue("ACCOUNT.LINKED", Locale::get("ACCOUNT.PROVIDER_" + text::upper(account.networkType))));
  }

  ui::Text _stateText = child("stateText");
  ui::Text _supportIdText = child("supportIdText");
  ui::Button _copyBtn = child("copyBtn");
  OrderedMap<platform::SignIn::Provider, ui::Button> _providerBtns = childrenOf("providers");
};

const auto registered =
    UIMeta::popup<PopupAccount>(UI::Type::OptionPlatformLoadingAccount, "option/PopupAccount").add();

}  // namespace
