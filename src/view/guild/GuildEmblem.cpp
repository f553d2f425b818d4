/*
 * Draws guild emblems and runs the editor that changes them. The pool keeps one object on show and
 * parks the others by frame, so a change of frame always puts the old object away before it takes
 * or makes the next. In the editor, the two toggles choose which list is built, and a click on a
 * part travels as a message from the slot to the editor, which updates the chosen ids, the preview
 * and the selection mark.
 */
#include "view/guild/GuildEmblem.h"

#include "base/Containers.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/ZUtil.h"

void ObjGuildEmblem::BuildFrame(int frameId) const { _frameImage.set(GuildDataSet::GetFrameSprite(frameId)); }

void ObjGuildEmblem::BuildThumbnail(int thumbId) const {
  _thumbnail.setActive(thumbId != 0);
  if (thumbId != 0) _thumbnail.set(GuildDataSet::GetThumbSprite(thumbId));
}

void ObjGuildEmblemPool::Build(int frameId, int thumbId) {
  // Only the place is hidden; the current object stays current and is put away by the next call
  // with a frame.
  if (frameId == 0) return _parent.setActive(false);
  _parent.setActive(true);
  // Comes before the lookup, so that asking for the same frame with another picture can take back
  // the object just put away.
  OnDeactiveAllObj();
  if (auto shown = _hidden[frameId].take()) {
    _current = shown;
    _currentFrameId = frameId;
    return BuildObj(thumbId);
  }
  Load(frameId, thumbId);
}

void ObjGuildEmblemPool::OnDeactiveAllObj() {
  if (!_current) return;
  _current->setActive(false);
  // Must run while `_currentFrameId` still names the old frame, or the object would be parked
  // under the wrong one. The exchange also empties `_current`, so a second call does nothing.
  _hidden[_currentFrameId].put(std::exchange(_current, {}));
}

void ObjGuildEmblemPool::BuildObj(int thumbId) {
  auto* shown = CurrentObj();
  // The handle may be empty, in which case there is nothing to draw on.
  if (!shown) return;
  shown->root().setScale(1);
  shown->setActive(true);
  shown->BuildThumbnail(thumbId);
}

// Layouts are made at once, so the emblem shown is always the pair just asked for.
void ObjGuildEmblemPool::Load(int frameId, int thumbId) {
  // A frame known to be missing is neither looked up nor logged again, which matters for rows that
  // are redrawn often. The place then stays empty, as the old object is already put away.
  if (_failedFrames.contains(frameId)) return;
  // Checked before spawning, so that a bad id leaves no object behind.
  if (!GuildDataSet::GetFrameSprite(frameId)) {
    _failedFrames.insert(frameId);
    Log::e(fmt::format("[GuildFramePool] no frame {}", frameId));
    return;
  }
  auto& emblem = _parent.spawn<ObjGuildEmblem>("guild/ObjGuildEmblem");
  emblem.BuildFrame(frameId);
  _current = &emblem;
  _currentFrameId = frameId;
  BuildObj(thumbId);
}

void SlotGuildEmblemList::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SlotGuildEmblemList::OnClickThisBtn);
}

void SlotGuildEmblemList::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _modelId = param.get<int>("model_id");
  param.get<State>("state") == State::Thumb ? BuildThumb() : BuildFrame();
}

void SlotGuildEmblemList::BuildFrame() {
  _frameImage.set(GuildDataSet::GetFrameSprite(_modelId));
  const auto model = GuildDataSet::GetFrameModel(_modelId);
  // A part without a model is passed on with type 0 and level 0.
  BuildLock(model ? static_cast<int>(model->unlockType) : 0, model ? model->unlock_level : 0);
  _frameObj.setActive(true);
  _thumbObj.setActive(false);
}

void SlotGuildEmblemList::BuildThumb() {
  _thumbImage.set(GuildDataSet::GetThumbSprite(_modelId));
  const auto model = GuildDataSet::GetThumbModel(_modelId);
  BuildLock(model ? static_cast<int>(model->unlockType) : 0, model ? model->unlock_level : 0);
  _thumbObj.setActive(true);
  _frameObj.setActive(false);
}

void SlotGuildEmblemList::BuildLock(int unlockType, int unlockValue) {
  // Slots are reused, so the lock and the visibility left by the last part are reset first.
  _isLock = false;
  _content.setActive(true);
  if (static_cast<Guild::EmblemUnlockType>(unlockType) == Guild::EmblemUnlockType::Level) {
    const auto guild = GuildDataSet::getGuild();
    const auto membership = GuildDataSet::getPlayerGuild();
    // Without a guild there is no level to open it: the part keeps its place in the list, unseen.
    if (!guild || !membership || membership->guild_id == 0) {
      _content.setActive(false);
      _lockObj.setActive(false);
      return;
    }
    // The level itself is enough: a part for level 5 is locked at guild level 4 and open at 5.
    _isLock = guild->level < unlockValue;
    _lockText.set(ZUtil::levelText(unlockValue));
  }
  _lockObj.setActive(_isLock);
}

void SlotGuildEmblemList::OnClickThisBtn() {
  // A part hidden for want of a guild still has its button, so the click is ignored here.
  if (!_content.isActive()) return;
  if (_isLock) UIManager::playToast(Locale::get("GUILD.NEED_FAME_LEVEL"));
  // The server decides on confirming: a locked part is still chosen.
  MM::pub(MM::Key::GuildClickEmblemSlot, _modelId, idx);
}

SlotGuildEmblem::SlotGuildEmblem(ui::Node root) : ListeningView(std::move(root)) {}

void SlotGuildEmblem::OnCreate() {
  _frameToggle.onChange(this, &SlotGuildEmblem::OnChangeFrameToggle);
  _thumbnailToggle.onChange(this, &SlotGuildEmblem::OnChangeThumbnailToggle);
}

void SlotGuildEmblem::OnActivate(int frameId, int thumbId) {
  setActive(true);
  _currentFrameId = frameId;
  _currentThumbId = thumbId;
  BuildEmblem();
  // Once while shown: a second showing replaces the first subscription rather than adding one.
  stopListening();
  listen(MM::Key::GuildClickEmblemSlot, &SlotGuildEmblem::OnClickEmblemListSlot);
  // If the frame toggle is already on, setting it again would bring no change to react to, so the
  // list is built directly. Otherwise setting it builds the list through `OnChangeFrameToggle`.
  if (_frameToggle.isOn()) {
    _state = SlotGuildEmblemList::State::Frame;
    BuildScroll();
  } else {
    _frameToggle.set(true);
  }
}

void SlotGuildEmblem::OnDeactivate() {
  // Parks the preview object, so the next activation can reuse it.
  _objGuildEmblemPool.OnDeactiveAllObj();
  stopListening();
}

void SlotGuildEmblem::OnChangeFrameToggle(bool isOn) {
  // Switching lists turns one toggle off and the other on; only the one turned on builds, so the
  // list is made once.
  if (!isOn) return;
  _state = SlotGuildEmblemList::State::Frame;
  BuildScroll();
}

void SlotGuildEmblem::OnChangeThumbnailToggle(bool isOn) {
  if (!isOn) return;
  _state = SlotGuildEmblemList::State::Thumb;
  BuildScroll();
}

void SlotGuildEmblem::BuildEmblem() { _objGuildEmblemPool.Build(_currentFrameId, _currentThumbId); }

void SlotGuildEmblem::BuildScroll() {
  const bool isFrame = _state == SlotGuildEmblemList::State::Frame;
  const auto guild = GuildDataSet::getGuild();
  const auto membership = GuildDataSet::getPlayerGuild();
  const bool hasGuild = guild && membership && membership->guild_id > 0;
  std::vector<Param> items;
  int selected = 0;
  const auto add = [&](const auto& models, auto owns, int current) {
    for (const auto& model : models) {
      // Reward parts are listed only if the guild owns them. `hasGuild` is tested first, because
      // `owns` reads the guild, which may be null.
      if (model->unlockType == Guild::EmblemUnlockType::Reward && !(hasGuild && owns(model->id))) continue;
      // Taken before the push, so it is the index among listed parts: if the second of three
      // models is left out, the third gets index 1. If the current id is not listed, the first
      // slot is selected.
      if (model->id == current) selected = countOf(items);
      items.push_back(SlotGuildEmblemList::MakeParam(_state, model->id));
    }
  };
  if (isFrame) {
    add(GuildDataSet::GetFrameModelList(), [&](int id) { return guild->isHaveFrame(id); }, _currentFrameId);
  } else {
    add(GuildDataSet::GetThumbModelList(), [&](int id) { return guild->isHaveThumb(id); }, _currentThumbId);
  }
  _scroll->build(*this, std::move(items), {.selectedIndex = selected});
}

void SlotGuildEmblem::OnClickEmblemListSlot(const MM::Args& args) {
  const int modelId = args.get<int>(0);
  (_state == SlotGuildEmblemList::State::Thumb ? _currentThumbId : _currentFrameId) = modelId;
  // Redraws the preview with the new part and the other id unchanged, so a frame and a picture can
  // be tried together.
  BuildEmblem();
  // The second argument is the slot's place in the list, not the model id.
  _scroll->SetSelectedSlot(args.get<int>(1));
}
