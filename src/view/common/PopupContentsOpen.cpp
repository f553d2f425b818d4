/*
 * Shows newly opened contents one after another in a single popup. `onActivate` takes the list and
 * shows its first entry, and each `onBack` moves to the next until the last one really closes the
 * popup. After that, a player whose return count is 1 is led to the first page of the main screen.
 */
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/player/Player.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/scene/UIMain.h"
#include "game/screens/Rewards.h"

namespace {

using ContentsType = ContentsModel::ContentsType;

/// Announces what has just opened, one content for each close.
class PopupContentsOpen final : public UIBase, public PopupContentsOpenScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    _contentsTypeList = param.get<std::vector<ContentsType>>("contentsTypeList");
    // The list needs at least one entry, since `at` throws on an empty one.
    show(0);
    ContentsDataSet::clearNewOpenContents();
    // What is announced open is drawn open at once, such as a tab of the bar, whatever reply opened it.
    MM::pub(MM::Key::TutorialUpdate);
  }

  void onBack() override {
    // With three entries, the first two closes show entries 1 and 2, and the third goes on to
    // close the popup.
    if (_current + 1 < countOf(_contentsTypeList)) return show(_current + 1);
    UIBase::onBack();
    if (PlayerDataSet::player()->return_count != 1) return;
    UIManager::isTutorialReturnChk = false;
    UIMain::firstPage();
  }

 private:
  void show(int index) {
    _current = index;
    const ContentsType contents = _contentsTypeList.at(index);
    _nameText.set(ContentsDataSet::GetContentsName(contents));
    _descText.set(ContentsDataSet::GetContentsDesc(contents));
    for (const auto& [shown, illustration] : _contentsObjectDic) illustration.setActive(shown == contents);
    // A content with its own illustration gets an empty sprite here, so that its icon isn't drawn
    // as well.
    _contentsImage.set(_contentsObjectDic.contains(contents) ? engine::Sprite()
                                                             : ContentsDataSet::GetContentsIcon(contents));
    // The popup stays open between entries, so the animation has to be started again for each.
    _entrance.restart();
  }

  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Image _contentsImage = child("contentsImage");
  OrderedMap<ContentsType, ui::Node> _contentsObjectDic = childrenOf("illustrations");
  ui::Clip _entrance = child("entrance");
  std::vector<ContentsType> _contentsTypeList;
  int _current = 0;
};

Param sample() { return PopupContentsOpen::MakeParam({ContentsType::Gacha}); }

const auto registered =
    UIMeta::popup<PopupContentsOpen>(UI::Type::ContentsOpen, "common/PopupContentsOpen").sample(sample).add();

}  // namespace
