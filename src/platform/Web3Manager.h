#pragma once

#include <string>

#include "base/Enum.h"
#include "engine/core/Signal.h"

/// The game's side of the wallet bridge: `platform::Wallet` reports here.
namespace Web3Manager {

/// What only the wallet popups care about.
NAMED_ENUM(Event, BalanceReceived, WalletError, MintSuccess, MintError, BalanceError, PaymentSent, PaymentError,
           PaymentCancelled);

/// With the bridge's text: a balance, a transaction or a reason.
engine::Signal<Event, std::string>& onEvent();

const std::string& balanceKaia();
const std::string& balanceUsdt();
void GetBalanceWeb();

void OnWalletConnected(std::string address);
void OnWalletDisconnected();
void OnBalanceReceived(std::string balance);
void OnBalanceUsdtReceived(std::string balance);

}  // namespace Web3Manager
