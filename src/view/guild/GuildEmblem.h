#pragma once

#include <map>
#include <set>

#include "base/Tracked.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "engine/ui/Widgets.h"
#include "util/IdleCopies.h"

/// One frame of a guild emblem, with the guild's picture in its window. Layout: guild/ObjGuildEmblem.
class ObjGuildEmblem final : public ui::View {
 public:
  using ui::View::View;

  void BuildFrame(int frameId) const;
  /// Picture 0 leaves the window empty.
  void BuildThumbnail(int thumbId) const;

 private:
  ui::Image _frameImage = child("frameImage");
  ui::Image _thumbnail = child("thumbnail");
};

/// Draws guild emblems in one place of a layout. Each frame gets one object, made when it is first shown and kept for
/// reuse, hidden between uses; so a recycled row that shows another guild draws exactly what it was last asked for. The
/// hidden ones follow `IdleCopies`, so a row that showed many guilds does not keep a frame of each for ever.
class ObjGuildEmblemPool {
 public:
  explicit ObjGuildEmblemPool(ui::Node parent) : _parent(std::move(parent)) {}

  /// Frame 0 hides the emblem's place.
  void Build(int frameId, int thumbId);
  void OnDeactiveAllObj();
  /// Only the current object is ever shown, so this is the same as hiding them all. Nothing in the game calls it.
  void DeactivateCurrentSlot() { OnDeactiveAllObj(); }
  /// The frame object shown now, or null.
  ObjGuildEmblem* CurrentObj() const { return _current.get(); }

 private:
  void BuildObj(int thumbId);
  void Load(int frameId, int thumbId);

  ui::Node _parent;
  std::map<int, IdleCopies<Handle<ObjGuildEmblem>>> _hidden;  // by frame id
  std::set<int> _failedFrames;                                // not tried again
  Handle<ObjGuildEmblem> _current;
  int _currentFrameId = 0;
};

/// A part of the emblem editor's list: a frame or a picture, with its lock. Layout: guild/SlotGuildEmblemList.
class SlotGuildEmblemList final : public CustomSlotInterface {
 public:
  NAMED_MEMBER_ENUM(State, Frame, Thumb);

  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(State state, int modelId) { return {{"state", state}, {"model_id", modelId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void BuildIsSelect(bool isSelect) override { _selectObj.setActive(isSelect); }

 private:
  void BuildFrame();
  void BuildThumb();
  void BuildLock(int unlockType, int unlockValue);
  void OnClickThisBtn();

  ui::Button _thisBtn = root();
  ui::Node _frameObj = child("frameObj");
  ui::Image _frameImage = child("frameImage");
  ui::Node _thumbObj = child("thumbObj");
  ui::Image _thumbImage = child("thumbImage");
  ui::Node _lockObj = child("lockObj");
  ui::Text _lockText = child("lockText");
  ui::Node _selectObj = child("selectObj");
  ui::Node _content = child("content");
  int _modelId = 0;
  bool _isLock = false;
};

/// The emblem editor: a preview and the lists of frames and pictures. Layout: guild/SlotGuildEmblem. Its owner calls
/// `OnCreate` once, `OnActivate` when it shows and `OnDeactivate` when it leaves, which ends its subscription.
class SlotGuildEmblem final : public ListeningView, public IScrollSlotSource {
 public:
  explicit SlotGuildEmblem(ui::Node root);

  void OnCreate();
  void OnActivate(int frameId, int thumbId);
  void OnDeactivate();

  int currentFrameId() const { return _currentFrameId; }
  int currentThumbId() const { return _currentThumbId; }

  CustomSlotInterface& GetSlot(const Param&) override { return _slotPool.getObj(); }
  void ReturnSlot(CustomSlotInterface& slot) override { _slotPool.returnObj(static_cast<SlotGuildEmblemList&>(slot)); }

 private:
  void OnChangeFrameToggle(bool isOn);
  void OnChangeThumbnailToggle(bool isOn);
  void BuildEmblem();
  void BuildScroll();
  void OnClickEmblemListSlot(const MM::Args& args);

  ui::Node _frameParent = child("frameParent");
  ui::Toggle _frameToggle = child("frameToggle");
  ui::Toggle _thumbnailToggle = child("thumbnailToggle");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ObjGuildEmblemPool _objGuildEmblemPool{_frameParent};
  SlotPool<SlotGuildEmblemList> _slotPool{child("scroll")};
  SlotGuildEmblemList::State _state = SlotGuildEmblemList::State::Frame;
  int _currentFrameId = 0;
  int _currentThumbId = 0;
};
