#pragma once

#include "engine/ui/View.h"
#include "game/reward/ResultItem.h"

/// The icon and the amount of a currency. A tap tells more about it. Layout: widgets/UIObjEnum.
class UIObjEnum final : public ui::View {
 public:
  explicit UIObjEnum(ui::Node root);

  /// May be called again, for another currency. `isActiveDirection` lets gains flash.
  void OnCreate(ResultItem::Target type, bool isActiveDirection = false) { OnCreate(type, 0, isActiveDirection); }
  /// `id` tells which of the target's things it is, such as an event's token. Given alone, it is taken as the id
  /// and not as the flag above.
  void OnCreate(ResultItem::Target type, int id, bool isActiveDirection = false);
  void BuildValue(BBNumber value);
  /// Flashes a gain.
  void ActiveDirection(BBNumber gain);

 private:
  void BuildIcon();
  void OnClickThisBtn();

  ui::Button _thisBtn = root();
  ui::Image _enumIcon = child("iconImage");
  ui::Text _enumValueText = child("valueText");
  ui::Text _gainText = child("gainText");
  ui::Clip _direction = child("direction");
  ResultItem::Target _enumType = ResultItem::Target::None;
  int _enumId = 0;
  bool _isActiveDirection = false;
};
