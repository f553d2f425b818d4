/*
 * Shows the relics of one tier at a time, restores a relic whose pieces are all held, and lists
 * the effects of the restored ones. The page turns the chosen tier into rows, a row turns its
 * floor and tier into relic ids, and a tap on a relic opens the restore popup with that id. A
 * successful restore plays a clip; its end opens the result popup and publishes RelicRestore, on
 * which the restore popup draws itself again. The screens hand each other just the relic id and
 * read the relic's state from RelicDataSet at each build.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/relic/Relic.h"
#include "game/data_set/RelicDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/RelicLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"

namespace {

using RelicType = RelicDataSet::RelicType;
using UI::Type;

// Must equal the number of relic views in SlotRelicList: the page derives its row count from it
// and the slot derives its relic types.
constexpr int RelicsPerRow = 3;

// The restore popup, the result popup and the effect slot all read this same key, so a change of
// its name has to reach each of them.
Param relicParam(int relicId) { return {{"relic_id", relicId}}; }

// A relic the player has no record of counts as not restored.
bool isRestored(int relicId) {
  const auto relic = RelicDataSet::GetPlayerRelic(relicId);
  return relic && relic->is_restore;
}

/// One relic of the page.
class ObjRelic final : public ui::View {
 public:
  using View::View;

  void OnCreate() { _thisBtn.onClick(this, &ObjRelic::onClickThisBtn); }

  void Build(int id) {
    _relicId = id;
    // The range runs up to the piece count, so the slider takes the number of held pieces directly
    // and not a fraction.
    _slider.setRange(0, PlayerRelic::PieceCount);
    BuildRelic();
  }

 private:
  // Picks one of three looks: 0 for a relic that is not active, 2 for a restored one, 1 for one
  // still being collected. Each look sets the pieces, the glow and the slider itself, because the
  // same view can be built again for another relic and would otherwise keep parts of the former
  // one.
  void BuildRelic() {
    const auto model = RelicDataSet::GetRelicModel(_relicId);
    if (!model) return;
    _nameText.set(RelicDataSet::GetRelicNameStr(_relicId));
    if (!model->is_active) {
      _uiTypeSetting.active(0);
      showPieces(nullptr);
      _glowFxObj.setActive(false);
      return _slider.setActive(false);
    }
    const auto relic = RelicDataSet::GetPlayerRelic(_relicId);
    if (relic && relic->is_restore) {
      _uiTypeSetting.active(2);
      _completeRelicImg.set(RelicDataSet::GetRelicCompleteSprite(_relicId));
      showPieces(nullptr);
      _glowFxObj.setActive(false);
      return _slider.setActive(false);
    }
    _uiTypeSetting.active(1);
    _emptyRelicImg.set(RelicDataSet::GetRelicEmptySprite(_relicId));
    showPieces(relic);
    // Counts the held pieces by their numbers, which start at 1. With pieces 1, 2 and 4 held the
    // result is 3; with no player record it is 0, so the slider stands empty.
    const int held =
        relic ? countOf(filtered(std::vector{1, 2, 3, 4, 5}, [&](int i) { return relic->getPiece(i); })) : 0;
    const bool isFull = held == PlayerRelic::PieceCount;
    _slider.setActive(true);
    _slider.set(static_cast<float>(held));
    _slider.setText(fmt::format("{}/{}", held, PlayerRelic::PieceCount));
    _sliderUiTypeSetting.setProperty("fullLook", isFull ? 1 : 0);
    _glowFxObj.setActive(isFull);
  }

  // A null relic hides every piece, which is how the inactive and the restored look clear them.
  // Image 0 belongs to piece 1, hence the i + 1, and a sprite is set just for a piece that is
  // held.
  void showPieces(const Ref<PlayerRelic>& relic) const {
    for (int i = 0; i < countOf(_relicPartImgList); ++i) {
      const bool isHeld = relic && relic->getPiece(i + 1);
      _relicPartImgList[i].setActive(isHeld);
      if (isHeld) _relicPartImgList[i].set(RelicDataSet::GetRelicPartSprite(_relicId, i + 1));
    }
  }

  // An inactive relic still takes the tap and answers with a toast, so the restore popup opens
  // only for an active one.
  void onClickThisBtn() const {
    const auto model = RelicDataSet::GetRelicModel(_relicId);
    if (!model || !model->is_active) return UIManager::playToast(Locale::get("SERVER_not_update_relic"));
    UIManager::show(Type::RelicRestore, relicParam(_relicId));
  }

  UITypeSetting _uiTypeSetting = root();
  UIButtonUtil _thisBtn = root();
  ui::Image _emptyRelicImg = child("emptyRelicImg");
  std::vector<ui::Image> _relicPartImgList = children({"piece1", "piece2", "piece3", "piece4", "piece5"});
  ui::Image _completeRelicImg = child("completeRelicImg");
  ui::Slider _slider = child("slider");
  ui::Node _sliderUiTypeSetting = root();
  ui::Node _glowFxObj = child("glowFxObj");
  ui::Text _nameText = child("nameText");
  int _relicId = 0;
};

/// Three relic types of one tier.
class SlotRelicList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int floor, int tier) { return {{"floor", floor}, {"tier", tier}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    for (auto& relic : _objRelicList) relic->OnCreate();
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _floor = param.get<int>("floor");
    _tier = param.get<int>("tier");
    for (int j = 1; j <= countOf(_objRelicList); ++j) {
      // Types are numbered row after row from 1: floor 0 holds 1, 2 and 3, and floor 2 holds 7, 8
      // and 9.
      const auto type = static_cast<RelicType>(RelicsPerRow * _floor + j);
      // The last row may reach past the enum. With 9 enum values, numbered 0 to 8, floor 2 keeps
      // types 7 and 8, while 9 fails the test, gets id 0 and has its view hidden.
      const int id =
          static_cast<int>(type) < countOf(enumValues<RelicType>()) ? RelicDataSet::GetRelicId(type, _tier) : 0;
      _objRelicList[j - 1]->setActive(id != 0);
      if (id != 0) _objRelicList[j - 1]->Build(id);
    }
  }

 private:
  std::vector<ui::Nested<ObjRelic>> _objRelicList = children({"relic1", "relic2", "relic3"});
  int _floor = 0;
  int _tier = 1;
};

// The toggles, the opening and a relic change all end in BuildScroll, which reads _currentTier, so
// the tier has to be set before that call.
class PageRelic final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _infoBtn.onClick([] {
      UIManager::show(Type::CommonPopupTitle, PopupCommonTitleScreen::makeParam(Locale::get("RELIC.INFO_TITLE"),
                                                                                Locale::get("RELIC.INFO_DESC"), false));
    });
    _effectListBtn.onClick([] { UIManager::show(Type::RelicEffectList); });
    _worldmapBtn.onClick(this, &PageRelic::onClickWorldMapBtn);
    for (int i = 0; i < countOf(_tierToggleList); ++i) {
      _tierToggleList[i].onChange(this, [this, i](bool isOn) { onChangeTierToggle(i, isOn); });
    }
  }

  void onActivate(const Param&) override {
    listen(MM::Key::RelicChange, [this] { BuildScroll(true); });
  }

  // Each opening starts at tier 1. If the first toggle is off, switching it on reaches
  // onChangeTierToggle, which sets the tier and builds the list. If it is already on, no change is
  // to be expected from it, so both steps are done here.
  void AfterActivate() override {
    UIBase::AfterActivate();
    if (!_tierToggleList[0].isOn()) return _tierToggleList[0].set(true);
    _currentTier = 1;
    BuildScroll(false);
  }

 private:
  /// Opened from the starry coast, the page lies over the coast's page and board, which hides the stage: it leaves
  /// the coast then the coast's own way, which takes the board down, gives the stage back and shows the world map,
  /// so that the world map's back leads to the stage and not to a stage that no longer answers.
  void onClickWorldMapBtn() {
    auto* coast = SceneManager::find(SceneManager::Type::starry_coast) ? UIManager::get(Type::StarryCoast) : nullptr;
    if (!coast) return ContentsLogic::worldmapPage(UIManager::showWorldmapPage);
    UIManager::hide(this);
    coast->onBack();
  }

  // The toggle that goes off reports here as well and is ignored, so a switch of tier builds the
  // list once. Toggle index 0 stands for tier 1.
  void onChangeTierToggle(int tier, bool isChange) {
    if (!isChange) return;
    _currentTier = tier + 1;
    BuildScroll(false);
  }

  void BuildScroll(bool isRefresh) {
    std::vector<Param> rows;
    // A row is added as long as its first type exists. With 9 enum values the first types 1, 4 and
    // 7 pass and 10 ends the loop, which gives three rows.
    for (int k = 0; RelicsPerRow * k + 1 < countOf(enumValues<RelicType>()); ++k)
      rows.push_back(SlotRelicList::MakeParam(k, _currentTier));
    if (isRefresh) return _scroll->refresh(std::move(rows));
    _scroll->build(_scrollInterface, std::move(rows));
  }

  ui::Button _infoBtn = child("infoBtn");
  std::vector<ui::Toggle> _tierToggleList = childrenOf("tierToggleList");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotRelicList> _scrollInterface{child("scroll")};
  UIButtonUtil _effectListBtn = child("effectListBtn");
  ui::Button _worldmapBtn = child("worldmapBtn");
  int _currentTier = 1;
};

/// One piece around the large relic.
class ObjRelicParts final : public ui::View {
 public:
  using View::View;

  void onCreate() { _thisBtn.onClick(this, &ObjRelicParts::onClickThisBtn); }

  void Build(int relicId, int partsId) {
    _relicId = relicId;
    _partsId = partsId;
    setActive(true);
    const auto relic = RelicDataSet::GetPlayerRelic(relicId);
    // Without a record there is no piece to show, and a restored relic is shown whole by the large
    // view. Only the image and the effect are switched off; the view itself stays active.
    if (!relic || relic->is_restore) {
      _img.setActive(false);
      return _fx.setActive(false);
    }
    _img.set(RelicDataSet::GetRelicPartSprite(relicId, partsId));
    _img.setActive(relic->getPiece(partsId));
    // The effect depends on the whole set and not on this piece, so it lights up on all parts
    // together once the last piece is held.
    _fx.setActive(relic->isHaveAllPiece());
  }

 private:
  void onClickThisBtn() const {
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_relic_touch");
    UIManager::show(Type::CommonPopupTitle,
                    PopupCommonTitleScreen::makeParam(RelicDataSet::GetRelicPartNameStr(_relicId, _partsId),
                                                      Locale::get("RELIC.PART_DESC"), false));
  }

  ui::Button _thisBtn = root();
  ui::Image _img = child("img");
  ui::Node _fx = child("fx");
  int _relicId = 0;
  int _partsId = 0;
};

// Draws the relic in the restore popup, with its parts around it, and runs the restore clip. What
// follows a restore hangs on the clip's finish callback, bound in onCreate, and not on the call
// that starts it.
class ObjRelicLarge final : public ui::View {
 public:
  using View::View;

  void onCreate() {
    for (auto& part : _objRelicPartList) part->onCreate();
    _animation.onFinish(this, &ObjRelicLarge::AfterRestore);
  }

  void Build(int id) {
    // The clip is hidden before the early return below, so a relic that is missing or inactive
    // does not show it either.
    _animation.setActive(false);
    _relicId = id;
    const auto model = RelicDataSet::GetRelicModel(id);
    if (!model || !model->is_active) return;
    _emptyRelicImg.set(RelicDataSet::GetRelicEmptySprite(id));
    for (int i = 0; i < countOf(_objRelicPartList); ++i) _objRelicPartList[i]->Build(id, i + 1);
    const bool restored = isRestored(id);
    _uiTypeSetting.active(restored ? 1 : 0);
    if (restored) _completeRelicImg.set(RelicDataSet::GetRelicCompleteSprite(id));
  }

  void PlayAnim() {
    _animation.restart();
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_relic_restore");
  }

 private:
  /// The end of the restore clip.
  void AfterRestore() {
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_relic_complete");
    _animation.rewind();
    _animation.setActive(false);
    UIManager::show(Type::RelicRestoreResult, relicParam(_relicId));
    // The restore popup answers this by building itself again, which shows the restored look,
    // turns the restore button off and lets back work again.
    MM::pub(MM::Key::RelicRestore);
  }

  UITypeSetting _uiTypeSetting = root();
  ui::Image _emptyRelicImg = child("emptyRelicImg");
  ui::Image _completeRelicImg = child("completeRelicImg");
  std::vector<ui::Nested<ObjRelicParts>> _objRelicPartList = children({"part1", "part2", "part3", "part4", "part5"});
  ui::Clip _animation = child("animation");
  int _relicId = 0;
};

// Restores one relic. From the moment the restore has succeeded until its clip has ended,
// animationPlaying makes the popup ignore back, so it cannot be closed that way before the result
// is shown.
class PopupRelicRestore final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _objRelicLarge->onCreate();
    _restoreBtn.onClick(this, &PopupRelicRestore::onClickRestoreBtn);
  }

  void onActivate(const Param& param) override {
    _relicId = param.get<int>("relic_id");
    animationPlaying = false;
    _titleText.set(RelicDataSet::GetRelicNameStr(_relicId));
    _fieldText.set(RelicDataSet::GetRelicAreaStr(_relicId));
    _effectValueText.set(RelicDataSet::GetRelicEffectStr(_relicId));
    BuildRelic();
    BuildButton();
    listen(MM::Key::RelicRestore, [this] {
      BuildRelic();
      BuildButton();
    });
  }

  void onBack() override {
    if (!animationPlaying) UIBase::onBack();
  }

 private:
  void BuildRelic() {
    // This runs on opening and after the clip has ended, and in both cases back must be free
    // again.
    animationPlaying = false;
    _objRelicLarge->Build(_relicId);
    _effectUiTypeSetting.active(isRestored(_relicId) ? 1 : 0);
  }

  void BuildButton() {
    const auto relic = RelicDataSet::GetPlayerRelic(_relicId);
    // The press handler tests the same conditions again and tells the player by a toast which one
    // failed.
    _restoreBtn.EnableSettingActive(relic && relic->isHaveAllPiece() && !relic->is_restore);
  }

  void onClickRestoreBtn() {
    const auto relic = RelicDataSet::GetPlayerRelic(_relicId);
    if (!relic || !relic->isHaveAllPiece()) return UIManager::playToast(Locale::get("SERVER_not_enough_relic"));
    if (relic->is_restore) return UIManager::playToast(Locale::get("SERVER_already_restore"));
    // The clip starts from the callback and not here, so nothing is played before the restore has
    // gone through.
    RelicLogic::restore(_relicId, {this, &PopupRelicRestore::AfterClickRestoreBtn});
  }

  void AfterClickRestoreBtn() {
    // Set before the clip starts; the RelicRestore message at the clip's end leads to BuildRelic,
    // which clears it.
    animationPlaying = true;
    _objRelicLarge->PlayAnim();
  }

  ui::Text _titleText = child("titleText");
  ui::Text _fieldText = child("fieldText");
  ui::Nested<ObjRelicLarge> _objRelicLarge = child("objRelicLarge");
  ui::Text _effectValueText = child("effectValueText");
  UITypeSetting _effectUiTypeSetting = child("effect");
  UIButtonUtil _restoreBtn = child("restoreBtn");
  int _relicId = 0;
  bool animationPlaying = false;
};

class PopupRelicRestoreResult final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const int relicId = param.get<int>("relic_id");
    _relicImg.set(RelicDataSet::GetRelicCompleteSprite(relicId));
    _nameText.set(RelicDataSet::GetRelicNameStr(relicId));
  }

 private:
  ui::Image _relicImg = child("relicImg");
  ui::Text _nameText = child("nameText");
};

// One row of the effect list. It shows the complete picture without a check of its own, since
// PopupRelicEffectList makes rows for restored relics only.
class SlotRelicEffectList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const int relicId = param.get<int>("relic_id");
    _relicImg.set(RelicDataSet::GetRelicCompleteSprite(relicId));
    _nameText.set(RelicDataSet::GetRelicNameStr(relicId));
    _effectText.set(RelicDataSet::GetRelicEffectStr(relicId));
  }

 private:
  ui::Image _relicImg = child("relicImg");
  ui::Text _nameText = child("nameText");
  ui::Text _effectText = child("effectText");
};

/// The effects of the restored relics, by type and, within a type, the highest tier first.
class PopupRelicEffectList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    auto models = RelicDataSet::GetRelicModelList();
    // The negated tier turns the ascending sort round within a type: tiers 1, 3 and 2 of one type
    // get the keys -1, -3 and -2 and come out as 3, 2, 1.
    sortBy(models, [](const auto& model) { return std::tuple(static_cast<int>(model->relicType), -model->tier); });
    std::vector<Param> rows;
    for (const auto& model : models) {
      if (isRestored(model->id)) rows.push_back(relicParam(model->id));
    }
    // With no restored relic the popup takes look 0 and the list is not built.
    _uiTypeSetting.active(rows.empty() ? 0 : 1);
    if (!rows.empty()) _scroll->build(_slotPool, std::move(rows));
  }

 private:
  UITypeSetting _uiTypeSetting = root();
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotRelicEffectList> _slotPool{child("scroll")};
};

// These constants exist for their initializers, which register each screen under the type that
// UIManager::show is given. The restore and result popups add a sample parameter because their
// onActivate reads a relic_id.
const auto page = UIMeta::page<PageRelic>(Type::RelicList, "worldmap/PageRelic").add();
const auto restore = UIMeta::popup<PopupRelicRestore>(Type::RelicRestore, "worldmap/PopupRelicRestore")
                         .sample([] { return relicParam(11); })
                         .add();
const auto result = UIMeta::popup<PopupRelicRestoreResult>(Type::RelicRestoreResult, "worldmap/PopupRelicRestoreResult")
                        .sample([] { return relicParam(21); })
                        .add();
const auto effects = UIMeta::popup<PopupRelicEffectList>(Type::RelicEffectList, "worldmap/PopupRelicEffectList").add();

}  // namespace
