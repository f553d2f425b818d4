/*
 * Lets the player choose a title from those held. Opening lists the titles and selects the one
 * worn; a click on a slot goes through its callback to select, which records the choice and shows
 * its name and the achievement tied to it. Nothing is changed for the player until confirm sends
 * _curSelect through CaptainLogic, after which the change is announced and the popup closes.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"

namespace {

class SlotUserInfoTagList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  /// Takes the slot's position and the title's id.
  using SelectCallback = Callback<int, int>;

  static Param MakeParam(Ref<TagModel> tagModel, SelectCallback cb) { return {{"tag_model", tagModel}, {"cb", cb}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Reads the members at the click, so a slot reused for another title reports that title and
    // its present position.
    _selectBtn.onClick(this, [this] { _selectCallback(idx, _curModel->id); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _curModel = param.get<Ref<TagModel>>("tag_model");
    _selectCallback = param.get<SelectCallback>("cb");
    _tagText.set(PlayerDataSet::GetTagName(_curModel->id));
    // Marks the title worn, which stays marked while another is selected.
    _checkedObj.setActive(_curModel->id == PlayerDataSet::player()->tag);
  }

  void BuildIsSelect(bool isSelect) override { root().setProperty("selected", isSelect); }

 private:
  ui::Text _tagText = child("tagText");
  ui::Node _checkedObj = child("checkedObj");
  ui::Button _selectBtn = root();

  Ref<TagModel> _curModel;
  SelectCallback _selectCallback;
};

class PopupUserInfoTag final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Sends the choice as it stands at the click, not as it was when the handler was set.
    _confirmBtn.onClick(this, [this] { CaptainLogic::changeTag(_curSelect, {this, &PopupUserInfoTag::afterChange}); });
  }

  void onActivate(const Param&) override {
    const int worn = PlayerDataSet::player()->tag;
    std::vector<Param> items;
    int wornIndex = 0;
    for (const auto& tag : PlayerDataSet::getTagList()) {
      const auto model = PlayerDataSet::getTagModel(tag->tag_id);
      if (!model) continue;
      // Counts the items added so far, not the titles passed. With titles 5, 6 and 7, no model for
      // 6 and 7 worn, wornIndex is 1, the place of 7 in the list.
      if (model->id == worn) wornIndex = countOf(items);
      items.push_back(SlotUserInfoTagList::MakeParam(model, {this, &PopupUserInfoTag::select}));
    }
    _scroll->build<SlotUserInfoTagList>(std::move(items), {.offset = wornIndex});
    // Follows the build, as it selects a position in the new list.
    select(wornIndex, worn);
  }

 private:
  void select(int index, int tagId) {
    _curSelect = tagId;
    _scroll->SetSelectedSlot(index);
    _curTagText.set(PlayerDataSet::GetTagName(tagId));
    // Id 0 is no title and is not looked up. A title without an achievement leaves the text empty.
    const auto achievement = tagId != 0 ? MissionDataSet::GetAchievementModelByTag(tagId) : nullptr;
    _achieventNameText.set(achievement ? MissionDataSet::GetAchievementName(achievement) : "");
  }

  void afterChange() {
    // PopupUserInfo listens for this and shows the new title.
    MM::pub(MM::Key::change_tag);
    onBack();
  }

  ui::Text _curTagText = child("curTagText");
  ui::Text _achieventNameText = child("achievementNameText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _confirmBtn = child("confirmBtn");

  int _curSelect = 0;
};

const auto registered = UIMeta::popup<PopupUserInfoTag>(UI::Type::UserInfoTag, "profile/PopupUserInfoTag").add();

}  // namespace
