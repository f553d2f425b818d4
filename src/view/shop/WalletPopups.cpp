// The web build's wallet and messenger popups. In this build the wallet bridge answers nothing and nothing opens
// them, but they work against whatever the bridge and the server report.

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/system/Application.h"
#include "game/data/player/Player.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "platform/Web3Manager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/Setting.h"

namespace {

using Web3Manager::Event;

/// A panel to try the wallet bridge with: its answers go into the status lines.
class PopupKaiaWallet final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Handlers are set once, at creation. None of the seven calls the bridge: three are empty and
    // four write a log line.
    for (const auto& button : {_connectButton, _disconnectButton, _mintButton}) button.onClick([] {});
    _btnBalance.onClick([] { Log::d("wallet balance asked"); });
    _btnSend.onClick([] { Log::d("wallet send asked"); });
    _btnBuy1.onClick([] { Log::d("wallet buy 1 asked"); });
    _btnBuy2.onClick([] { Log::d("wallet buy 2 asked"); });
  }

  void onActivate(const Param&) override {
    // The saved address alone decides the first status line; later lines come from the messages
    // and bridge events below.
    _textStatus.set(Locale::get(Setting::WalletAddress.empty() ? "WALLET.NOT_CONNECTED" : "WALLET.CONNECTED"));
    // Until the bridge has answered there is no balance to show, and a dash stands in for it.
    const auto balance = Web3Manager::balanceKaia();
    _textBalance.setLiteral("Balance: " + (balance.empty() ? std::string("-") : balance) + " kaia");
    listen(MM::Key::WebWalletDisConnect, [this] { _textStatus.set("Disconnected"); });
    // The id is kept because onDeactivate needs it to remove this listener. Left in place, it
    // would go on calling a popup that is no longer shown.
    _bridge = Web3Manager::onEvent().add(this, [this](Event event, const std::string& text) { OnBridge(event, text); });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    Web3Manager::onEvent().remove(_bridge);
  }

  // Balance amounts go to the balance line, everything else to the status line, so an error does
  // not wipe the last known balance.
  void OnBridge(Event event, const std::string& text) {
    switch (event) {
      case Event::WalletError:
        return _textStatus.setLiteral("Wallet error: " + text);
      case Event::MintSuccess:
        _textStatus.set("Mint successful!");
        // A mint may change the balance, so it is asked for again; a reported amount arrives as
        // BalanceReceived.
        return Web3Manager::GetBalanceWeb();
      case Event::MintError:
        return _textStatus.set("Mint failed");
      case Event::BalanceError:
        return _textStatus.set("Balance check failed");
      case Event::PaymentError:
        return _textStatus.setLiteral("OnPaymentError error" + text);
      case Event::PaymentSent:
        return _textStatus.setLiteral("The payment was sent, and its transaction is " + text);
      case Event::BalanceReceived:
        return _textBalance.setLiteral("Balance: " + text + " kaia");
      // Events with no case here, such as PaymentCancelled, leave both lines as they are.
      default:
        return;
    }
  }

 private:
  ui::Button _connectButton = child("connectButton");
  ui::Button _disconnectButton = child("disconnectButton");
  ui::Button _mintButton = child("mintButton");
  ui::Button _btnBalance = child("btnBalance");
  ui::Button _btnSend = child("btnSend");
  ui::Button _btnBuy1 = child("btnBuy1");
  ui::Button _btnBuy2 = child("btnBuy2");
  ui::Text _textStatus = child("textStatus");
  ui::Text _textBalance = child("textBalance");
  engine::Signal<Event, std::string>::Id _bridge = 0;
};

/// Waits for a wallet payment, asking the server for its state every five seconds.
class PopupKaiaWalletWait final : public UIBase, public PopupKaiaWalletWaitScreen {
 public:
  using UIBase::UIBase;

  static constexpr int Failed = -1;
  // The dividing line of the status codes: up to here the payment is still being waited for, above
  // it the polling ends and closing leads on to the purchase.
  static constexpr int Registered = 4;
  static constexpr int PollSeconds = 5;

  // Static, since the id is handed over without an instance of the popup. It has to be set before
  // the first request goes out.
  static void SetPaymentIdOf(std::string id) { paymentId() = std::move(id); }

  void onCreate() override {
    UIBase::onCreate();
    _btnClose.onClick(this, &PopupKaiaWalletWait::OnClickClose);
    // The end of each countdown sends one request, and the countdown starts again only from that
    // request's answer. A slow server therefore does not pile up requests.
    _remainTimer.setCompleteCallback({this, &PopupKaiaWalletWait::Request});
  }

  // Clears what an earlier payment left behind, as the popup may be shown again. The first request
  // goes out after PollSeconds, not at once.
  void onActivate(const Param&) override {
    _status = 0;
    _canClose = false;
    DrawStatus();
    _remainTimer.setCount(PollSeconds);
    _bridge = Web3Manager::onEvent().add(this, [this](Event event, const std::string& text) {
      if (event == Event::PaymentCancelled) OnPurchaseCanceled(text);
    });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Both sources of further calls are shut off here: the countdown that sends requests and the
    // bridge listener.
    _remainTimer.setCount(0);
    Web3Manager::onEvent().remove(_bridge);
  }

  // The wallet's error text serves as a locale key. Setting the status to Failed is what lets the
  // close button work afterwards, and the zero count ends the polling.
  void OnPurchaseCanceled(const std::string& error) {
    UIManager::showSystemPopup(Locale::get(error));
    _status = Failed;
    _remainTimer.setCount(0);
    DrawStatus();
  }

 private:
  static std::string& paymentId();

  void Request() {
    InAppLogic::CheckWebGLPayStatus(paymentId(), {this, &PopupKaiaWalletWait::OnRequstCheck},
                                    {this, &PopupKaiaWalletWait::OnRequestFailed});
  }

  /// Registered but not paid (4) still polls; a failure (-1) stops for good.
  void OnRequstCheck(int status) {
    _status = status;
    DrawStatus();
    // Worked out anew on every answer, so leave given by a failed request is withdrawn when the
    // next answer says, for example, 2.
    _canClose = status == Registered;
    if (status != Failed && status <= Registered) _remainTimer.setCount(PollSeconds);
  }

  /// A request that failed is tried again, and meanwhile the player may leave.
  void OnRequestFailed() {
    _canClose = true;
    _remainTimer.setCount(PollSeconds);
  }

  // A status above 4 closes the popup and goes on with the purchase. A failure, or a moment when
  // leaving is allowed, only closes it. In other states the tap does nothing.
  void OnClickClose() {
    if (_status > Registered) {
      hide();
      // The id is static, so it is still there after the popup has been hidden.
      return InAppLogic::GetAfterPurchase(paymentId());
    }
    if (_status == Failed || _canClose) hide();
  }

  void hide() { UIManager::hide(this); }

  void DrawStatus() {
    const char* line = nullptr;
    switch (_status) {
      case 0:
        line = "결제시도중";
        break;
      case 1:
        line = "결제시작";
        break;
      case 2:
        line = "결제 등록";
        break;
      case 3:
        line = "결제 등록 완료";
        break;
      case 5:
        line = "상품 지급";
        break;
      case 8:
        line = "결제 완료";
        break;
      case Failed:
        line = "결제 실패";
        break;
      default:
        // A status without a line of its own, such as 4, 6 or 7, keeps the text already shown.
        return;
    }
    _textStatus.set(Locale::get(line));
  }

  ui::Button _btnClose = child("btnClose");
  ui::Text _textStatus = child("textStatus");
  RemainTimer _remainTimer;
  int _status = 0;
  bool _canClose = false;
  engine::Signal<Event, std::string>::Id _bridge = 0;
};

// One id for the whole program, created on first use. A new payment overwrites the one before.
std::string& PopupKaiaWalletWait::paymentId() {
  static std::string id;
  return id;
}

/// The wallet's address, to copy, with the bridge's buttons.
class PopupWalletInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _textTitle.set(Locale::get("지갑 정보"));
    _textSubAddress.set(Locale::get("Address"));
    _textBtnPortal.set(Locale::get("거래 내역"));
    _textBtnConnect.set(Locale::get("연결"));
    _textBtnDisConnect.set(Locale::get("해제"));
    _textTapClose.set(Locale::get("Tap to close"));
    _btnOk.setActive(false);
    for (const auto& button : {_btnConnect, _btnDisConnect, _btnPortal}) button.onClick([] {});
    _btnCopy.onClick(this, [this] {
      // Copies the text on display, which onActivate took from the settings.
      engine::Application::copyToClipboard(_textAddress.get());
      UIManager::playToast(Locale::get("COMMON.COMPLETE"));
    });
  }

  void onActivate(const Param&) override {
    listen(MM::Key::WebWalletDisConnect, [] { Web3Manager::OnWalletDisconnected(); });
    // The address and both balances are read once per activation, and nothing in this class
    // redraws them while it is open.
    _textAddress.setLiteral(Setting::WalletAddress);
    _textKaia.setLiteral(Web3Manager::balanceKaia());
    _textUsdt.setLiteral(Web3Manager::balanceUsdt());
  }

 private:
  ui::Node _btnOk = child("btnOk");
  ui::Button _btnConnect = child("btnConnect");
  ui::Button _btnDisConnect = child("btnDisConnect");
  ui::Button _btnPortal = child("btnPortal");
  ui::Button _btnCopy = child("btnCopy");
  // The same three children are bound twice, as buttons for the taps above and as texts for their
  // captions.
  ui::Text _textBtnConnect = child("btnConnect");
  ui::Text _textBtnDisConnect = child("btnDisConnect");
  ui::Text _textBtnPortal = child("btnPortal");
  ui::Text _textTitle = child("textTitle");
  ui::Text _textSubAddress = child("textSubAddress");
  ui::Text _textAddress = child("textAddress");
  ui::Text _textKaia = child("textKaia");
  ui::Text _textUsdt = child("textUsdt");
  ui::Text _textTapClose = child("textTapClose");
};

/// How many friends the player has brought from the messenger; inviting needs the messenger's client.
class PopupFriendInvite final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The tap only explains the need for the client; no invitation is sent from here.
    _btnInviteFriend.onClick([] { UIManager::showSystemPopup(Locale::get("only_open_dapp_line_client")); });
    _textTitle.set(Locale::get("Friend Invite"));
    _textBtnInviteFriend.set(Locale::get("친구 초대"));
  }

  void onActivate(const Param&) override {
    // The count replaces {0}: with 3 friends the pattern itself becomes "초대한 친구 : 3명".
    _textFriendCount.set(Locale::getValue("초대한 친구 : {0}명", PlayerDataSet::player()->friend_count));
  }

 private:
  ui::Button _btnInviteFriend = child("btnInviteFriend");
  ui::Text _textBtnInviteFriend = child("btnInviteFriend");
  ui::Text _textTitle = child("textTitle");
  ui::Text _textFriendCount = child("textFriendCount");
};

/// The same count, in the messenger's own style.
class PopupDappFriend final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _btnInviteFriend.onClick([] { Log::d("friend invitation asked"); });
  }

  void onActivate(const Param&) override {
    // Here the bare number is shown, without a pattern around it.
    _textFriendMember.set(std::to_string(PlayerDataSet::player()->friend_count));
  }

 private:
  ui::Button _btnInviteFriend = child("btnInviteFriend");
  ui::Text _textFriendMember = child("textFriendMember");
};

// These constants exist for their initialisers, which tie each popup type to its class and layout.
// The classes are local to this file, so this is how they become known outside it.
const auto wallet = UIMeta::popup<PopupKaiaWallet>(UI::Type::KaiaWalletPopup, "shop/PopupKaiaWallet").add();
const auto wait = UIMeta::popup<PopupKaiaWalletWait>(UI::Type::KaiaWalletWaitPopup, "shop/PopupKaiaWalletWait").add();
const auto info = UIMeta::popup<PopupWalletInfo>(UI::Type::PopupWalletInfo, "shop/PopupWalletInfo").add();
const auto invite = UIMeta::popup<PopupFriendInvite>(UI::Type::PopupFriendInvite, "shop/PopupFriendInvite").add();
const auto dappFriend = UIMeta::popup<PopupDappFriend>(UI::Type::KaiaInviteFriendPopup, "shop/PopupDappFriend").add();

}  // namespace

// The way in for other code, which cannot name the popup class itself.
void PopupKaiaWalletWaitScreen::SetPaymentId(std::string id) { PopupKaiaWalletWait::SetPaymentIdOf(std::move(id)); }
