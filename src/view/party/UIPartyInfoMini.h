#pragma once

#include "game/data/party/Party.h"
#include "view/party/PartySummary.h"

/// A saved party at a glance, with the way into its editor. Layout: party/UIPartyInfoMini.
class UIPartyInfoMini final : public ui::View {
 public:
  using View::View;

  /// `partyEditCb` runs after the editor has opened.
  void OnCreate(Party::PartyType partyType, Callback<> partyEditCb = {});
  /// Whenever the owner opens, or the party may have changed. Marked knights who have fought the guild boss since the
  /// daily reset sit out, and the summary says so.
  void OnActivate();

 private:
  void OnClickPartyEditBtn();

  ui::Nested<PartySummary> _summary = child("summary");
  ui::Button _partyEditBtn = child("partyEditBtn");
  Party::PartyType _partyType = Party::PartyType::None;
  Callback<> _partyEditCb;
};
