#pragma once

#include "view/hero/HeroPicker.h"

/// The soul link page's hero picker, for an origin slot or a member slot.
class ObjHeroListSoulLink final : public HeroPicker {
 public:
  using HeroPicker::HeroPicker;

  void Open(bool isOrigin, int slotId);
  void AddHero(int heroId) override;
  void RemoveHero() override;

 private:
  void BuildPagingOrder();
  void Build();
  void AfterChange();

  bool _isOrigin = false;
  int _slotId = 0;
};

/// The hero of an origin slot, or 0.
int soulLinkOriginAt(int slotId);
