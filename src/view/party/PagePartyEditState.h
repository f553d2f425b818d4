#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "game/data/party/Party.h"

struct Hero;
struct HeroModel;

/// What differs between the parties in the editor. This class is the usual case; the parties with guardians, the
/// floating islands and the guild boss each depart from it a little.
class PagePartyEditState {
 public:
  using MemberType = Party::MemberType;

  /// Loads the saved party into the working copy.
  static std::unique_ptr<PagePartyEditState> begin(Party::PartyType partyType);

  explicit PagePartyEditState(Party::PartyType partyType);
  virtual ~PagePartyEditState() = default;

  const Party& savedParty() const { return *_party; }
  std::string title() const { return textOf("TITLE"); }
  std::string description() const { return textOf("DESC"); }
  bool showsEnhance() const;

  MemberType memberType() const { return _memberType; }
  /// Turns to the battle members or the guardians.
  void InitHeroList(MemberType memberType);
  /// The heroes whose role fits the slot's row.
  RefList<HeroModel> heroModelsFor(int slotId) const;

  virtual bool CanSet(int /*heroId*/) const { return true; }
  void AutoSet() const;
  /// Whether the working copy has an open slot left empty that auto-set would fill with a hero not yet placed.
  bool CanPlaceMore() const;

  /// Sends the working copy.
  virtual void Save(Callback<> cb) const;
  virtual void AfterPartyChange() const;

 protected:
  /// The heroes that auto-set may take, the best first.
  virtual RefList<Hero> autoSetOrder() const;

 private:
  std::string textOf(std::string_view kind) const;

  Ref<Party> _party;
  MemberType _memberType = MemberType::Battle;
  RefList<Hero> _currentHeroList;
};
