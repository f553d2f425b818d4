/*
 * Receives the wallet's reports, keeps the address and the two balances, and tells the rest of the
 * game. Some reports go out through the `onEvent` signal and others through `MM`. A value is
 * stored before it is announced, so a listener can already read the new one.
 */
#include "platform/Web3Manager.h"

#include "platform/Platform.h"
#include "util/MM.h"
#include "util/Setting.h"

namespace Web3Manager {
namespace {

struct State {
  engine::Signal<Event, std::string> onEvent;
  std::string balanceKaia;
  std::string balanceUsdt;
} state;

}  // namespace

engine::Signal<Event, std::string>& onEvent() { return state.onEvent; }

const std::string& balanceKaia() { return state.balanceKaia; }

const std::string& balanceUsdt() { return state.balanceUsdt; }

void GetBalanceWeb() { platform::services().wallet->requestBalance(); }

// The address goes into `Setting`, not into `state`, and is cleared there on disconnecting.
void OnWalletConnected(std::string address) {
  Setting::WalletAddress = std::move(address);
  MM::pub(MM::Key::WebWalletConnect);
}

void OnWalletDisconnected() {
  Setting::WalletAddress.clear();
  MM::pub(MM::Key::WebWalletDisConnect);
}

void OnBalanceReceived(std::string balance) {
  state.balanceKaia = std::move(balance);
  state.onEvent(Event::BalanceReceived, state.balanceKaia);
}

// Unlike the other balance, this one is announced through `MM` and without its text, so listeners
// read it from `balanceUsdt`.
void OnBalanceUsdtReceived(std::string balance) {
  state.balanceUsdt = std::move(balance);
  MM::pub(MM::Key::WebWalletBalance);
}

}  // namespace Web3Manager
