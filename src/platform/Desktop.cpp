/*
 * Answers the game's platform requests on a desktop by putting a question to the player and
 * treating the reply as the outcome. Most adapters go through `ask`, whose dialogue calls back
 * with true or false, and the adapter turns that into a receipt, a proof, an event or a reason.
 * Where no dialogue is needed, the answer is put off to the next frame, so that a caller never
 * gets its callback inside its own call. Sign-in goes one step further, through
 * `askStandInProvider`, which reuses a kept proof or requests one.
 */
#include "platform/Desktop.h"

#include <memory>

#include "base/Decimal.h"
#include "base/Json.h"
#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/ui/Choice.h"
#include "control/ui/UIManager.h"
#include "engine/core/Routine.h"
#include "engine/system/Application.h"
#include "platform/AccountFile.h"
#include "platform/Web3Manager.h"
#include "util/Counter.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/OpenUrlManager.h"
#include "util/TimeControl.h"

namespace platform {
namespace {

/// Asks with the texts STAND_IN.<topic>_TITLE, _MESSAGE and _CONFIRM.
void ask(std::string_view topic, const std::string& detail, Callback<bool> done, int countdown = 0) {
  const auto key = [&](std::string_view part) { return fmt::format("STAND_IN.{}_{}", topic, part); };
  Choice{.title = Locale::get(key("TITLE")),
         .message = Locale::getValue(key("MESSAGE"), detail),
         .confirmText = Locale::get(key("CONFIRM")),
         .declineText = Locale::get("COMMON.CANCEL"),
         .countdown = countdown,
         .done = std::move(done)}
      .ask(UI::Type::StandIn);
}

// The player's reply decides the reward: confirming earns it and cancelling does not. The
// placement has no influence.
struct DesktopAds final : Ads {
  // Handed to the question as its countdown; the other questions here leave that at 0.
  static constexpr int Length = 5;

  void showRewarded(const std::string&, Callback<bool> done) override { ask("AD", "", std::move(done), Length); }
};

/// Sells everything at its list price in dollars, and asks before each purchase, saying that nothing is paid.
struct DesktopStore final : Store {
  /// Asks the first time, so that a refused connection can be played too.
  void connect(Callback<bool, std::string> done) override {
    // Once open, the connection is confirmed without a question, but still a frame later, as the
    // contract of `Platform.h` demands.
    if (*_isConnected) return engine::callNextFrame([done] { done(true, ""); });
    // The callback holds the flag itself and not `this`. A refusal leaves the flag false, so the
    // next `connect` asks again.
    ask("STORE_CONNECT", "", [isOpen = _isConnected, done](bool isConnected) {
      *isOpen = isConnected;
      done(isConnected, isConnected ? "" : "ServiceUnavailable");
    });
  }
  std::string displayPrice(const std::string& code, double listPrice) const override {
    // A list price of 4.5 is shown as US$4.50; a product without a code has no price text.
    return code.empty() ? "" : "US$" + text::fixed(listPrice, 2);
  }
  void purchase(const Product& product, Callback<bool, std::string> done) override {
    // The counter tells apart two orders made at the same server time, and the time tells apart
    // orders of different runs, since the counter starts at 1 again in each.
    const auto order = fmt::format("stand-in-{}-{}", TimeControl::getCurrentServerTime(), Counter::next("order"));
    // Made before the question and copied into its callback, so nothing refers to `product` by the
    // time the player answers.
    const auto receipt = Json::object({{"store", "stand-in"}, {"code", product.code}, {"order_id", order}}).dump();
    // A store's own window covers the game, and with it the request overlay that waits for the store's answer.
    LoadingManager::endLoading(LoadingManager::LoadingType::Server);
    // The second argument has two meanings: the receipt after a purchase, the reason after a
    // refusal.
    ask("STORE", product.priceText, [=](bool isBought) { done(isBought, isBought ? receipt : "UserCancelled"); });
  }
  // No pending purchases are kept here, so confirming one leaves nothing to update.
  void confirm(const std::string& code) override { Log::d("Purchase confirmed", code); }
  std::string lastNotification() const override { return {}; }

 private:
  // Shared with a question still open, which may outlive the store.
  std::shared_ptr<bool> _isConnected = std::make_shared<bool>(false);
};

// Sign-in takes two steps: the player agrees first, and then the proof is fetched. Backing out
// ends it before the provider is asked.
struct DesktopSignIn final : SignIn {
  void signIn(Provider provider, Callback<std::optional<ProviderProof>> done) override {
    // The name is in upper case for the text key alone, as in ACCOUNT.PROVIDER_GOOGLE; the
    // provider is asked with the name as the enum spells it.
    ask("SIGN_IN", Locale::get("ACCOUNT.PROVIDER_" + text::upper(enumName(provider))),
        [done, provider](bool isSignedIn) {
          if (!isSignedIn) return done(std::nullopt);
          askStandInProvider(enumName(provider), done);
        });
  }
};

// Reports that the device has no player account, which callers must handle as an ordinary answer.
struct DesktopGamesService final : GamesService {
  void signIn(Callback<std::optional<ProviderProof>> done) override {
    engine::callNextFrame([done] { done(std::nullopt); });
  }
};

// Logs the event's name and drops its parameters.
struct DesktopAnalytics final : Analytics {
  void logEvent(const std::string& name, const Form&) override { Log::d("Analytics event", name); }
};

// Notices are logged and not shown later, and the empty token tells the caller that this device
// takes no pushed messages.
struct DesktopNotifications final : Notifications {
  void schedule(const Notice& notice) override { Log::d("Notification", notice.title, notice.delaySeconds); }
  void cancelAll() override { Log::d("Notifications cancelled"); }
  std::string pushToken() const override { return {}; }
};

struct DesktopReview final : Review {
  void request() override { UIManager::playToast(Locale::get("STAND_IN.REVIEW")); }
};

/// The browser takes its place, so nothing is ever intercepted and there is nothing to close.
struct DesktopWebView final : WebView {
  void open(const Page& page) override {
    // The page is copied, since the caller's may be gone when the player answers.
    ask("WEB", "", [page](bool isWanted) {
      if (isWanted) OpenUrlManager::OpenURLInBrowser(page.url);
      // Runs whether or not the page was wanted, so that a caller waiting for the close goes on.
      // With a browser it comes right after the opening, not when the player has finished reading.
      page.onClosed();
    });
  }
  void close() override {}
};

// Takes the country from the system language: "en_US" gives "US", while "en" has no second part
// and gives the empty text.
struct DesktopCountry final : CountryLookup {
  void find(Callback<std::string> done) override {
    const auto parts = text::split(engine::Application::systemLanguage(), "_");
    engine::callNextFrame([done, country = parts.size() > 1 ? parts.back() : ""] { done(country); });
  }
};

/// An empty wallet.
struct DesktopWallet final : Wallet {
  void connect() override {
    ask("WALLET", "", [](bool isConnected) {
      // The two outcomes take different routes: a refusal is raised as an event, while a
      // connection goes through `OnWalletConnected`, which also stores the address.
      if (!isConnected) return Web3Manager::onEvent()(Web3Manager::Event::WalletError, "UserCancelled");
      Web3Manager::OnWalletConnected("stand-in-wallet");
    });
  }
  void disconnect() override { engine::callNextFrame(Web3Manager::OnWalletDisconnected); }
  // The order matters to listeners: the first report raises `BalanceReceived`, the second
  // publishes `WebWalletBalance`, and by then both balances are stored.
  void requestBalance() override {
    engine::callNextFrame([] {
      Web3Manager::OnBalanceReceived("0");
      Web3Manager::OnBalanceUsdtReceived("0");
    });
  }
  void pay(const std::string& paymentId) override {
    using enum Web3Manager::Event;
    // Borrows the store's question, with the payment id in the place of the price. The id is
    // copied into the callback and comes back with either event.
    ask("STORE", paymentId,
        [=](bool isPaid) { Web3Manager::onEvent()(isPaid ? PaymentSent : PaymentCancelled, paymentId); });
  }
};

}  // namespace

// Looks for a kept proof first, so that one network type keeps naming the same player, and makes a
// request if there is none.
void askStandInProvider(std::string networkType, Callback<std::optional<ProviderProof>> done) {
  if (auto kept = AccountFile::providerProof(networkType)) {
    return engine::callNextFrame([done, proof = std::move(*kept)] { done(proof); });
  }
  const auto keep = [done, networkType](const Response& res) {
    // A field that the response lacks reads as empty text, so the check below catches both missing
    // and empty fields.
    const ProviderProof proof{res.json["network_uid"].text(""), res.json["network_token"].text("")};
    if (proof.uid.empty() || proof.token.empty()) return done(std::nullopt);
    // Stored before the caller hears of it. Failed or incomplete answers are not stored, so a
    // later call makes a new request.
    AccountFile::keepProviderProof(networkType, proof);
    done(proof);
  };
  const auto fail = [done](const Response& res) {
    Log::i("The stand-in provider did not answer", res.statusCode);
    done(std::nullopt);
  };
  Comm::request(Comm::Type::service, "provider/sign_in", keep, fail, {{"network_type", networkType}});
}

// Fills each field of `Services`. One left out would be a null pointer, and callers such as
// `PluginManager::LogEvent` use theirs without a check.
Services desktopServices() {
  return {.ads = std::make_unique<DesktopAds>(),
          .store = std::make_unique<DesktopStore>(),
          .signIn = std::make_unique<DesktopSignIn>(),
          .games = std::make_unique<DesktopGamesService>(),
          .analytics = std::make_unique<DesktopAnalytics>(),
          .notifications = std::make_unique<DesktopNotifications>(),
          .review = std::make_unique<DesktopReview>(),
          .webView = std::make_unique<DesktopWebView>(),
          .country = std::make_unique<DesktopCountry>(),
          .wallet = std::make_unique<DesktopWallet>()};
}

}  // namespace platform
