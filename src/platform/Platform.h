#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"

class Form;

/// What the game asks of the device and of outside services. A port supplies its own `Services`; the desktop's are
/// stand-ins that contact nobody. Every callback comes exactly once, and never inside the call.
namespace platform {

struct Adapter {
  virtual ~Adapter() = default;
};

struct Ads : Adapter {
  /// `done` learns whether the reward was earned.
  virtual void showRewarded(const std::string& placement, Callback<bool> done) = 0;
};

struct Store : Adapter {
  struct Product {
    std::string code;
    std::string priceText;
  };

  /// Opens the connection that some stores need before they quote prices or sell. `done` gets true, or false and the
  /// name of the reason. An open connection stays open: a later call answers true without asking the store again.
  virtual void connect(Callback<bool, std::string> done) = 0;
  /// The price that the store shows for its product, in the player's currency; empty for a product it does not sell.
  virtual std::string displayPrice(const std::string& code, double listPrice) const = 0;
  /// `done` gets true and the receipt, or false and the name of the reason. The purchase stays pending until confirmed.
  virtual void purchase(const Product& product, Callback<bool, std::string> done) = 0;
  virtual void confirm(const std::string& code) = 0;
  /// The store's last purchase notification, for the stores whose receipts need one.
  virtual std::string lastNotification() const = 0;
};

/// What a provider says of a player: its id of them, and its signed token that proves the id to the game server. Both
/// are credentials.
struct ProviderProof {
  std::string uid;
  std::string token;
};

struct SignIn : Adapter {
  NAMED_MEMBER_ENUM(Provider, google, apple, line);

  /// `done` gets the provider's proof of the player, or nothing when the player backed out.
  virtual void signIn(Provider provider, Callback<std::optional<ProviderProof>> done) = 0;
};

/// The device's own player account, which needs no dialogue.
struct GamesService : Adapter {
  /// `done` gets the proof of the player, or nothing when the device has no such account.
  virtual void signIn(Callback<std::optional<ProviderProof>> done) = 0;
};

struct Analytics : Adapter {
  virtual void logEvent(const std::string& name, const Form& params) = 0;
};

struct Notifications : Adapter {
  struct Notice {
    std::string title;
    std::string text;
    int64_t delaySeconds = 0;
  };

  virtual void schedule(const Notice& notice) = 0;
  virtual void cancelAll() = 0;
  /// Where the server can push messages to; empty when the device takes none.
  virtual std::string pushToken() const = 0;
};

struct Review : Adapter {
  virtual void request() = 0;
};

struct WebView : Adapter {
  struct Page {
    std::string url;
    /// Without a title there is no navigation bar.
    std::string title;
    /// Addresses that begin with one of these are reported instead of loaded.
    std::vector<std::string> interceptedSchemes;
    Callback<std::string> onIntercepted;
    Callback<> onClosed;
  };

  /// Opens with no cookies and no cache.
  virtual void open(const Page& page) = 0;
  virtual void close() = 0;
};

struct CountryLookup : Adapter {
  /// `done` gets a two-letter code, or the empty text.
  virtual void find(Callback<std::string> done) = 0;
};

/// The bridge to a browser's wallet. It answers through `Web3Manager`.
struct Wallet : Adapter {
  virtual void connect() = 0;
  virtual void disconnect() = 0;
  virtual void requestBalance() = 0;
  virtual void pay(const std::string& paymentId) = 0;
};

struct Services {
  std::unique_ptr<Ads> ads;
  std::unique_ptr<Store> store;
  std::unique_ptr<SignIn> signIn;
  std::unique_ptr<GamesService> games;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Review> review;
  std::unique_ptr<WebView> webView;
  std::unique_ptr<CountryLookup> country;
  std::unique_ptr<Wallet> wallet;
};

/// The desktop's at first. Any one may be replaced.
Services& services();

}  // namespace platform
