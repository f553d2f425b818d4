#pragma once

#include <memory>

#include "base/Ref.h"
#include "engine/ui/Widgets.h"
#include "util/Param.h"

class CustomSlotInterface;
class UIBase;
struct ShopInAppModel;

/// The older in-app shop page has no screen type and nothing opens it. This makes one under `parent`, created and
/// activated with `param`, for whoever wants to show it.
namespace OlderShopPage {

UIBase& create(const ui::Node& parent, const Param& param);
/// Its first-purchase popup, likewise without a screen type. Nothing in the game calls it: tests show it here.
UIBase& createFirstPurchase(const ui::Node& parent);
/// The token shop's slot of an in-app entry, which no list creates, under `parent`, showing the entry.
/// Nothing in the game calls it: tests show it here.
CustomSlotInterface& createTokenDiaSlot(const ui::Node& parent, int shopInAppModelId);

/// The shop's slots of a group of packages, kept for reuse under a box whose `slot:` is a SlotNewPackageGroup.
class PackageGroupSlots {
 public:
  explicit PackageGroupSlots(ui::Node box);
  ~PackageGroupSlots();

  /// Shows one more group, last.
  void show(Ref<RefList<ShopInAppModel>> entries);
  /// Gives back every group shown.
  void clear();
  int count() const;

 private:
  struct Pool;
  std::unique_ptr<Pool> _pool;
};

}  // namespace OlderShopPage
