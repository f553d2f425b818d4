/*
 * Builds the same thirty items into a recycling list and a snapping horizontal one, with a single
 * slot type for both, and reports taps to `selectSlot` and page changes to a text.
 */
#include "view/dev/TestExtension.h"

namespace {

constexpr int ItemCount = 30;

class TestExtensionSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    ui::Button(root()).onClick(this, [this] { OnCellClicked(idx); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // Taken anew on each activation, as a recycled slot may be handed another item. The click
    // handler reads the member when it runs.
    OnCellClicked = param.get<Callback<int>>("on_click");
    root().setProperty("text", fmt::format("This is {}", idx));
  }

  void BuildIsSelect(bool isSelected) override { root().setProperty("primary", isSelected); }

 private:
  Callback<int> OnCellClicked;
};

}  // namespace

TestExtension::TestExtension(ui::Node root) : View(std::move(root)) {
  const std::vector items(ItemCount, Param{{"on_click", Callback<int>(this, &TestExtension::selectSlot)}});
  _scroll.build<TestExtensionSlot>(items, {.selectedIndex = 0});
  _horizontalScrollSnap.OnCreate<TestExtensionSlot>();
  _horizontalScrollSnap.onPageChange.add(this, &TestExtension::buildHorizontalScrollSnapText);
  _horizontalScrollSnap.OnActivate(items);
  buildHorizontalScrollSnapText(0);
}

void TestExtension::selectSlot(int index) {
  // Cells of both lists call this, so a tap in the snapping list also moves the selection here.
  _scroll.SetSelectedSlot(index);
  _scroll.scrollToItem(index);
}

void TestExtension::buildHorizontalScrollSnapText(int idx) {
  _horizontalScrollSnapText.set(fmt::format("Current ID is {}", idx));
}
