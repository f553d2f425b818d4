#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "view/party/SlotFormationPos.h"

/// The number, role, element and name of a captain preset. Layout: party/CaptainPresetTag.
class CaptainPresetTag final : public ui::View {
 public:
  using View::View;

  void Build(int presetId);

 private:
  ui::Text _presetIdText = child("presetIdText");
  ui::Image _roleImage = child("roleImage");
  ui::Image _attributeImage = child("attributeImage");
  ui::Text _nameText = child("presetNameText");
};

/// A formation with its captain preset and familiar. Layout: party/PartySummary.
class PartySummary final : public ui::View {
 public:
  using View::View;

  void Build(const std::vector<int>& heroIds, int captainPresetId, int familiarId,
             const std::vector<int>& bannedIds = {});

  /// None unless the player owns the familiar.
  static engine::Sprite familiarIcon(int familiarId);

 private:
  std::vector<ui::Nested<SlotFormationPos>> _slotList = childrenOf("positions");
  ui::Nested<CaptainPresetTag> _captainPreset = child("captainPreset");
  ui::Image _familiarImage = child("familiarImage");
};
