/*
 * Plays a tutorial as a series of dialogue steps in one overlay, which is spawned once and
 * switched on and off. Play loads the steps and Build lays out the current one; a click moves the
 * index on and builds again, until the last step publishes TutorialEnd. A step may point at a node
 * of a screen below, found by name, and the frame around that node is refitted on each late
 * update.
 */
#include "control/resource/ResourceManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIPointer.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/scene/UIMain.h"
#include "game/screens/Tutorial.h"

namespace {

/// The kit's `TutorialTarget` for a step, on the lowest screen in sight that has one; empty when none does.
ui::Node GetIndicator(const TutorialDialogueModel& step) {
  // Step 2 of tutorial 3 looks for a node named tutorial_3_2, so renaming a node in a layout
  // breaks the link without a build error.
  const auto name = fmt::format("tutorial_{}_{}", step.tutorial_id, step.idx);
  for (const auto type : UIManager::activeTypes()) {
    // A match that is not shown is passed over, and the search goes on in the next screen.
    if (const auto target = UIManager::get(type)->root().find(name); target && target.isShown()) return target;
  }
  return {};
}

/// A short talk over a screen. It takes every touch, so a step ends only by its next button or its pointer.
class UITutorial final : public ui::View, public UITutorialScreen {
 public:
  using View::View;

  void onAttached() override {
    instance = this;
    _nextBtn.onClick(this, &UITutorial::OnClickNextBtn);
    _indicatorBtn.onClick(this, &UITutorial::OnClickIndicatorBtn);
  }

  void onDestroyed() override {
    // Clears the pointer only if it is still this object's, so a newer overlay stays reachable.
    if (instance == this) instance = nullptr;
  }

  void Play(int tutorialId) override {
    const auto steps = ContentsDataSet::GetTutorialDialogueList(tutorialId);
    // An id without steps leaves no trace: it is not marked as seen and nothing is published.
    if (steps.empty()) return;
    auto& seen = ContentsDataSet::playerContents()->tutorialList;
    // Marked as seen at the start, not at the end, and only once however often it is replayed.
    // This comes before TutorialUpdate, so its listeners find the mark already there.
    if (!contains(seen, tutorialId)) seen.push_back(tutorialId);
    _currentDialogueList = steps;
    _currentIndex = 0;
    setActive(true);
    MM::pub(MM::Key::TutorialUpdate);
    Build();
  }

  bool isPlaying() const override { return root().isActive(); }

  // The target may move or change size while the step waits, as in a scrolling list.
  void onLateUpdate() override { UpdateIndicator(); }

 private:
  const TutorialDialogueModel& step() const { return *_currentDialogueList.at(_currentIndex); }

  void Build() {
    _indicatorPos = step().is_indicator ? GetIndicator(step()) : ui::Node();
    // The pointer button replaces the next button only if the target was really found. A tab step
    // whose target is missing gets the next button, so the talk can always go on.
    const bool waitsForTarget = step().is_tab && _indicatorPos;
    _indicatorBtn.setActive(waitsForTarget);
    _nextBtn.setActive(!waitsForTarget);
    _indicator.setActive(bool(_indicatorPos));
    _dim.setActive(!_indicatorPos);
    UpdateIndicator();
    // Comes after UpdateIndicator, so the pointer aims at a frame already in its place.
    if (_indicatorPos) _pointer->pointAt(_indicator, _dialogueObj);
    BuildDialogue();
  }

  void BuildDialogue() {
    _dialogueObj.setProperty("corner", std::string(enumName(step().speakerPosType)));
    _heroThumb.set(ResourceManager::getHeroDialogueThumbnail(step().speaker_id, step().face_id));
    _heroNameText.set(HeroDataSet::GetName(step().speaker_id));
    _contentText.set(ContentsDataSet::GetTutorialDialogueLocale(step().tutorial_id, step().idx));
  }

  void UpdateIndicator() {
    if (!_indicatorPos) return;
    const auto bounds = _indicatorPos.bounds();
    _indicator.setSize({bounds.width, bounds.height});
    _indicator.centerOn(bounds.center());
  }

  void OnClickNextBtn() {
    // With three steps, a click at index 2 ends the talk, and the index never reaches the size.
    if (_currentIndex + 1 == _currentDialogueList.size()) return OnDeactivate();
    ++_currentIndex;
    Build();
  }

  void OnClickIndicatorBtn() {
    // The overlay takes the touch, so the press is passed on to the target by hand. This comes
    // before the next step, whose Build replaces _indicatorPos.
    if (_indicatorPos) _indicatorPos.item().call("press");
    OnClickNextBtn();
  }

  void OnDeactivate() {
    const int tutorialId = step().tutorial_id;
    // Hidden before the key goes out, so a listener finds isPlaying false and may start another
    // tutorial at once.
    setActive(false);
    MM::pub(MM::Key::TutorialEnd, tutorialId);
  }

  ui::Node _dim = child("dim");
  ui::Node _indicator = child("indicator");
  ui::Nested<UIPointer> _pointer = child("pointerSide");
  ui::Button _indicatorBtn = child("indicatorBtn");
  ui::Button _nextBtn = child("nextBtn");
  ui::Node _dialogueObj = child("dialogue");
  ui::Image _heroThumb = child("heroThumb");
  ui::Text _heroNameText = child("heroNameText");
  ui::Text _contentText = child("contentText");

  RefList<TutorialDialogueModel> _currentDialogueList;
  size_t _currentIndex = 0;
  // Empty when the current step has no target in sight; Build, UpdateIndicator and the pointer's
  // click all test for that.
  ui::Node _indicatorPos;
};

// Spawned on the Toast layer; onAttached then publishes the overlay through instance.
const UIMain::Attachment overlay([] {
  return UIManager::layerNode(UI::Layer::Toast).spawn<UITutorial>("tutorial/UITutorial").root();
});

}  // namespace
