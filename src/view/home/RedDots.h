#pragma once

/// The rules of red dots that show both on a button and on the menu that leads to it.
namespace RedDots {

bool guild();
bool collection();
bool referral();
// Never lit without their screens, where the player could not put them out.
bool missions();
bool pass();

}  // namespace RedDots
