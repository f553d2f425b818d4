#pragma once

/// The rules of red dots that show both on a button and on the menu that leads to it.
namespace RedDots {

bool guild();
bool collection();
bool referral();

}  // namespace RedDots
