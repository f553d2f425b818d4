/*
 * Runs two popups: a help browser that switches between a searchable topic list and one topic's
 * explanation, and an inventory with an item tab and a soul tab. A tap on a topic or on a related
 * link travels as a HelpSelect message to PopupHelp, which listens from its activation on. There
 * _currentId holds the topic shown, with 0 standing for the list, and it also decides what the
 * close button does.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data/contents/HelpModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/services/WebBannerManager.h"
#include "view/reward/SlotResultReward.h"

namespace {

using UI::Type;

// Must not exceed the number of entries in _slotHelpList, because BuildLinkHelp indexes that list
// up to this count. Links of a topic beyond the third are not shown.
constexpr int LinkSlots = 3;

std::string titleOf(int id) { return ContentsDataSet::GetHelpLocale(id, true); }

/// A topic of the list.
class SlotHelpList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int id) { return {{"id", id}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Reads _id at the moment of the tap, so a slot that has been activated again sends its latest
    // topic.
    _thisBtn.onClick(this, [this] { MM::pub(MM::Key::HelpSelect, _id); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _id = param.get<int>("id");
    _text.set(titleOf(_id));
  }

 private:
  ui::Button _thisBtn = root();
  ui::Text _text = child("text");
  int _id = 0;
};

/// A related topic under the explanation.
class SlotHelp {
 public:
  explicit SlotHelp(ui::Button button) : _button(std::move(button)) {}

  void OnCreate() {
    // Captures the address of _id, so that a later Build changes what the tap sends. The object
    // must therefore stay where it is once this has run: growing or reordering _slotHelpList
    // afterwards would leave the handler with a stale pointer.
    _button.onClick([id = &_id] { MM::pub(MM::Key::HelpSelect, *id); });
  }

  void Build(int id) {
    _id = id;
    _button.setText(titleOf(id));
    _button.setActive(true);
  }

  void hide() const { _button.setActive(false); }

 private:
  ui::Button _button;
  int _id = 0;
};

class PopupHelp final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _searchBtn.onClick(this, [this] { BuildScroll(false, true); });
    _rightBtn.onClick(this, [this] { step(1); });
    _leftBtn.onClick(this, [this] { step(-1); });
    _closeBtn.onClick(this, &PopupHelp::OnClickCloseBtn);
    // Typing only stores the text; the list is filtered when the search button is tapped.
    _searchInput.onChange(this, [this](const std::string& text) { searchKey = text; });
    for (auto& slot : _slotHelpList) slot.OnCreate();
  }

  void onActivate(const Param&) override {
    _currentId = 0;
    Build();
    listen(MM::Key::HelpSelect, [this](const MM::Args& args) { OnClickHelp(args.get<int>(0)); });
  }

 private:
  void Build() { _currentId != 0 ? BuildExplain() : BuildList(); }

  // Shows all topics, whatever the search field still holds. Resetting _currentId makes the next
  // close leave the popup, and makes a picture that is still loading count as out of date.
  void BuildList() {
    _listView.setActive(true);
    _explainView.setActive(false);
    _currentId = 0;
    BuildScroll(false, false);
  }

  void BuildScroll(bool, bool isSearch) {
    std::vector<Param> items;
    for (const auto& model : ContentsDataSet::GetHelpModelList()) {
      // The match is case-sensitive and looks at titles only. An empty search key is found in
      // every title, so searching for nothing lists all topics.
      if (!isSearch || titleOf(model->id).find(searchKey) != std::string::npos)
        items.push_back(SlotHelpList::MakeParam(model->id));
    }
    _scroll->build(_helpPool, std::move(items));
  }

  void OnClickHelp(int id) {
    _currentId = id;
    BuildExplain();
  }

  void BuildExplain() {
    _listView.setActive(false);
    _explainView.setActive(true);
    _helpTitleText.set(titleOf(_currentId));
    _descText.set(ContentsDataSet::GetHelpLocale(_currentId, false));
    // Hides the previous topic's picture until the new one has arrived.
    _bannerImage.setActive(false);
    // A picture that arrives after the player has moved on is not this topic's.
    WebBannerManager::ImageLoad(ContentsDataSet::GetHelpImg(_currentId),
                                {this, [this, id = _currentId](engine::Sprite sprite) {
                                   if (id == _currentId) afterLoadImg(sprite);
                                 }});
    BuildLinkHelp();
  }

  void afterLoadImg(engine::Sprite sprite) {
    _bannerImage.set(sprite);
    _bannerImage.setActive(true);
  }

  void BuildLinkHelp() {
    const auto model = ContentsDataSet::GetHelpModel(_currentId);
    // An unknown topic counts as one without links, which hides all the buttons. With the links
    // {4, 9}, the first two buttons are filled and the third is hidden.
    const std::vector<int> links = model ? model->linkList : std::vector<int>{};
    for (int i = 0; i < LinkSlots; ++i) i < countOf(links) ? _slotHelpList[i].Build(links[i]) : _slotHelpList[i].hide();
  }

  /// The next or the previous topic of the table by id, round from the last to the first.
  void step(int direction) {
    std::vector<int> ids = mapped(ContentsDataSet::GetHelpModelList(), [](const auto& model) { return model->id; });
    // The wrap-around below takes the front or the back of the list, which an empty one does not
    // have.
    if (ids.empty()) return;
    std::ranges::sort(ids);
    // The first id above the current one, while `before` points at the first id not below it. With
    // the ids 1, 3 and 7, a step from 3 leads to 7 or to 1; right from 7 wraps to 1, and left from
    // 1 wraps to 7. The current id need not be in the table: from 5 the steps lead to 7 and 3.
    const auto after = std::ranges::upper_bound(ids, _currentId);
    const auto before = std::ranges::lower_bound(ids, _currentId);
    if (direction > 0) {
      _currentId = after == ids.end() ? ids.front() : *after;
    } else {
      _currentId = before == ids.begin() ? ids.back() : *std::prev(before);
    }
    BuildExplain();
  }

  void OnClickCloseBtn() {
    // The first close goes from an explanation back to the list; the next one leaves the popup.
    if (_currentId != 0) return BuildList();
    UIBase::onBack();
  }

  ui::Node _listView = child("listView");
  ui::Input _searchInput = child("searchInput");
  ui::Button _searchBtn = child("searchBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotHelpList> _helpPool{child("scroll")};
  ui::Node _explainView = child("explainView");
  ui::Text _helpTitleText = child("helpTitleText");
  ui::Image _bannerImage = child("bannerImage");
  ui::Text _descText = child("descText");
  std::vector<SlotHelp> _slotHelpList{SlotHelp(child("link0")), SlotHelp(child("link1")), SlotHelp(child("link2"))};
  ui::Button _rightBtn = child("rightBtn");
  ui::Button _leftBtn = child("leftBtn");
  ui::Button _closeBtn = child("closeBtn");
  std::string searchKey;
  int _currentId = 0;
};

/// What the player holds. Each opening starts on the items, with the amounts of that moment.
class PopupInventory final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _itemToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildScroll(_itemList);
    });
    _soulToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildScroll(_soulList);
    });
  }

  void onActivate(const Param&) override {
    // Both lists are fetched once per opening, and switching tabs only shows the stored copies
    // again.
    _itemList = ResultItemUtil::GetInventoryList();
    _soulList = ResultItemUtil::GetInventorySoulList();
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // With the item tab already on, the list is built directly, as the toggle has no change to
    // make. Otherwise, turning it on leaves the building to the handler bound in onCreate.
    if (_itemToggle.isOn()) return BuildScroll(_itemList);
    _itemToggle.set(true);
  }

 private:
  void BuildScroll(const std::vector<ResultItemUtil::InventoryView>& list) {
    _scroll->build(_scrollInterface, mapped(list, [](const auto& view) {
                     return SlotResultReward::makeParam(view.target, view.id, view.amount);
                   }));
  }

  ui::Toggle _itemToggle = child("itemToggle");
  ui::Toggle _soulToggle = child("soulToggle");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotResultRewardBtn> _scrollInterface{child("scroll")};
  std::vector<ResultItemUtil::InventoryView> _itemList;
  std::vector<ResultItemUtil::InventoryView> _soulList;
};

// Nothing reads these two constants; their initialisers do the registering.
const auto help = UIMeta::popup<PopupHelp>(Type::Help, "worldmap/PopupHelp").add();
const auto inventory = UIMeta::popup<PopupInventory>(Type::PopupInventory, "worldmap/PopupInventory").add();

}  // namespace
