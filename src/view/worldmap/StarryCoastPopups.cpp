/*
 * Runs the Starry Coast popups, from choosing a map to being shown what a finished one opened. The
 * level popup creates a map and leads to the start notice; the completion popup ends the map and
 * leads to the finish notice, which goes on to the opened maps or straight back to the level
 * popup. Research and relic rewards stand beside that path. The popups hold little of their own:
 * they read StarryCoastDataSet when activated, act through StarryCoastLogic, and move on in its
 * callbacks. Messages sent through MM tell open popups to redraw. The table at the end binds each
 * class to its screen type and layout.
 */
#include <optional>

#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/relic/Relic.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/logic/StarryCoastLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/StarryCoast.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Difficulty = StarryCoastDataSet::Difficulty;
using RelicType = RelicDataSet::RelicType;
using ResearchType = StarryCoastDataSet::ResearchType;
using Target = ResultItem::Target;
using UI::Type;

Ref<PlayerStarryCoast> coast() { return StarryCoastDataSet::player(); }
// The player's record may be absent, and the balance then reads as 0, so callers can compare it
// with a price without a test of their own.
int coastCoin() { return coast() ? coast()->coast_coin : 0; }
// Map id 0 stands for "no map needed first", so it counts as cleared even without a player record.
// Another id needs both the record and its clear.
bool isCleared(int mapId) { return mapId == 0 || (coast() && coast()->IsClear(mapId)); }

// A research that has no player record counts as level 0, which lets the slots look up its level
// rows like those of a raised one.
int researchLevel(int researchId) {
  const auto record = StarryCoastDataSet::GetPlayerResearch(researchId);
  return record ? record->level : 0;
}

/// The next map, by relic type and difficulty. Only a created map closes it.
class PopupStarryCoastLevel final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The selectors are made here rather than as plain members because they need the callbacks and
    // the list of relic types; until then both optionals are empty.
    _relicMove.emplace(false, Callback<bool>{this, [this](bool) { ChangeRelicType(); }}, _relicLeftBtn, _relicRightBtn,
                       StarryCoastDataSet::MapRelicTypeList(), RelicType::Cancer);
    _difficultyMove.emplace(
        false, Callback<bool>{this, [this](bool) { ChangeDifficulty(); }}, _difficultyLeftBtn, _difficultyRightBtn,
        std::vector{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::VeryHard}, Difficulty::Easy);
    _createMapBtn.onClick(this, &PopupStarryCoastLevel::OnClickCreateMapBtn);
  }

  // Opens on the relic type and difficulty of the map the player has now. Without a map, or with
  // one that has no model, it falls back to Cancer and Easy.
  void onActivate(const Param&) override {
    const auto map = StarryCoastDataSet::PlayerMap();
    const auto current = map ? map->mapModel : nullptr;
    _relicMove->SetFirst(current ? current->relicType : RelicType::Cancer);
    _difficultyMove->SetFirst(current ? current->difficulty : Difficulty::Easy);
  }

 private:
  void ChangeRelicType() {
    _relicTypeText.set(RelicDataSet::GetRelicTypeStr(_relicMove->CurrentValue()));
    BuildRelics();
  }

  void ChangeDifficulty() {
    // An optional counts as empty until emplace has finished, so a callback that came during the
    // construction of the selector would have no value to read here.
    if (!_difficultyMove) return;
    _difficultyText.set(StarryCoastDataSet::GetCoastDifficultyStr(_difficultyMove->CurrentValue()));
    BuildRelics();
  }

  /// A pair that has no map shows no relics and cannot be created, rather than a map that is not there.
  void BuildRelics() {
    // The relic selector is made before the difficulty selector, and a map needs a value from
    // each. A call that comes in between has to be dropped.
    if (!_relicMove || !_difficultyMove) return;
    _mapModel = StarryCoastDataSet::GetMapModel(_relicMove->CurrentValue(), _difficultyMove->CurrentValue());
    const auto pool = _mapModel ? StarryCoastDataSet::GetRelicPoolModel(_mapModel->relic_pool_id)
                                : RefList<StarryCoastRelicPoolModel>{};
    // With a pool of three relics, slots 0 to 2 are shown and slot 3 is hidden. The test of
    // isShown must come before pool[i] is read, or a short pool would be read past its end.
    for (int i = 0; i < countOf(_relicImages); ++i) {
      const bool isShown = i < countOf(pool);
      _relicImages[i].setActive(isShown);
      _haveRelicObjs[i].setActive(isShown && RelicDataSet::IsHaveRelic(pool[i]->relic_id));
      if (isShown) _relicImages[i].set(RelicDataSet::GetRelicCompleteSprite(pool[i]->relic_id));
    }
    // A relic_count of 3 shows count0 to count2. The markers are set to the same look whether
    // shown or not, so none keeps another look from before.
    for (int i = 0; i < countOf(_relicCountTypeList); ++i) {
      _relicCountTypeList[i].setActive(_mapModel && i < _mapModel->relic_count);
      _relicCountTypeList[i].active(1);
    }
    // Being enabled takes both an existing map and a cleared predecessor. The click handler tests
    // the two again for itself and does not depend on the button's state.
    _createMapBtn.EnableSettingActive(_mapModel && isCleared(_mapModel->unlock_map_id));
  }

  void OnClickCreateMapBtn() {
    if (!_mapModel) return;
    // A locked map is answered with the relic type and difficulty of the map that must be cleared
    // first, in the order the text expects its arguments.
    if (!isCleared(_mapModel->unlock_map_id)) {
      const auto before = StarryCoastDataSet::GetMapModel(_mapModel->unlock_map_id);
      return UIManager::playToast(Locale::getValue(
          "COAST.DIFFICULTY_CHANGE_CANNOT", before ? RelicDataSet::GetRelicTypeStr(before->relicType) : "",
          before ? StarryCoastDataSet::GetCoastDifficultyStr(before->difficulty) : ""));
    }
    // The popup stays until the callback comes. It then hides itself and announces the new map
    // before the start notice is shown, so listeners hear of the map first.
    StarryCoastLogic::CreateMap(_mapModel->id, {this, [this] {
                                                  UIManager::hide(this);
                                                  MM::pub(MM::Key::StarryCoastCreateMap);
                                                  UIManager::show(Type::StarryCoastStart);
                                                }});
  }

  ui::Button _relicLeftBtn = child("relicLeftBtn");
  ui::Button _relicRightBtn = child("relicRightBtn");
  ui::Button _difficultyLeftBtn = child("difficultyLeftBtn");
  ui::Button _difficultyRightBtn = child("difficultyRightBtn");
  ui::Text _relicTypeText = child("relicTypeText");
  ui::Text _difficultyText = child("difficultyText");
  // BuildRelics walks this list and uses the same index in _haveRelicObjs, so the two must keep
  // the same length and slot order.
  std::vector<ui::Image> _relicImages =
      children({"relic0/relicImage", "relic1/relicImage", "relic2/relicImage", "relic3/relicImage"});
  std::vector<ui::Node> _haveRelicObjs =
      children({"relic0/haveRelicObj", "relic1/haveRelicObj", "relic2/haveRelicObj", "relic3/haveRelicObj"});
  std::vector<UITypeSetting> _relicCountTypeList = children({"count0", "count1", "count2", "count3", "count4"});
  UIButtonUtil _createMapBtn = child("createMapBtn");
  std::optional<LinkedListMove<RelicType>> _relicMove;
  std::optional<LinkedListMove<Difficulty>> _difficultyMove;
  // The model for the selected pair, replaced by each BuildRelics and null where the pair has no
  // map. The button creates this one, so it has to follow the selectors.
  Ref<StarryCoastMapModel> _mapModel;
};

/// One research line.
class SlotStarryCoastResearch final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int researchId) { return {{"researchId", researchId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _researchBtn.onClick(this, &SlotStarryCoastResearch::OnClickResearchBtn);
  }

  // Chooses one of three looks: 2 while another research holds this one back, 1 when there is no
  // further level, 0 when it can be raised. The lock is tested first and returns early, so a
  // locked line shows its condition even if it has levels left.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _researchModel = StarryCoastDataSet::GetResearchModel(param.get<int>("researchId"));
    const int level = researchLevel(_researchModel->id);
    // The price of a step is kept on the row of the level being left. At level 3, row 3 gives the
    // cost and row 4 merely shows that there is a level to reach.
    _currentLevelModel = StarryCoastDataSet::GetResearchLevelModel(_researchModel->id, level);
    _nextLevelModel = StarryCoastDataSet::GetResearchLevelModel(_researchModel->id, level + 1);
    _nameText.set(StarryCoastDataSet::GetResearchName(_researchModel->id) + " " + ZUtil::levelText(level));
    _descText.set(StarryCoastDataSet::GetResearchDesc(_researchModel->id));
    // An unlock_id of 0 means no condition. With an unlock_level of 5, the other research at level
    // 4 still locks this one, and at level 5 opens it.
    if (_researchModel->unlock_id != 0 && researchLevel(_researchModel->unlock_id) < _researchModel->unlock_level) {
      _type.active(2);
      return _lockText.set(Locale::getValue("COAST.RESEARCH_LOCK",
                                            StarryCoastDataSet::GetResearchName(_researchModel->unlock_id),
                                            ZUtil::commaNotation(_researchModel->unlock_level)));
    }
    if (!_nextLevelModel || !_currentLevelModel) return _type.active(1);
    _type.active(0);
    _costText.set(ResultItemUtil::getAmountStr(Target::CoastCoin, _currentLevelModel->level_up_cost, true));
    // Having exactly the price is enough: 100 coins against a cost of 100 is not marked as
    // lacking. The click uses the same comparison.
    _researchBtn.SetLackResourceColor(coastCoin() < _currentLevelModel->level_up_cost);
  }

 private:
  void OnClickResearchBtn() {
    // The balance is read again at the click, since it may have changed after the slot was drawn.
    if (!_currentLevelModel || coastCoin() < _currentLevelModel->level_up_cost)
      return UIManager::playToast(Locale::get("SERVER_lack_coast_coin"));
    // The callback captures nothing, so it does not matter which research the slot shows by the
    // time it runs. The redraw comes through the message, which the popup hears.
    StarryCoastLogic::ResearchLevelUp(_researchModel->id, [] {
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_enchant_level_up");
      MM::pub(MM::Key::StarryCoastResearch);
    });
  }

  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Text _lockText = child("lockText");
  ui::Text _costText = child("costText");
  UIButtonUtil _researchBtn = child("researchBtn");
  UITypeSetting _type = root();
  Ref<StarryCoastResearchModel> _researchModel;
  Ref<StarryCoastResearchLevelModel> _currentLevelModel;
  Ref<StarryCoastResearchLevelModel> _nextLevelModel;
};

// Keeps the coin counter and the list apart: a change of coins redraws the counter alone, while a
// raised research refreshes the list.
class PopupStarryCoastResearch final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The counter is told which resource it shows once, here, before onActivate gives it a first
    // value.
    _coastCoin->OnCreate(Target::CoastCoin);
  }

  void onActivate(const Param&) override {
    BuildCoin();
    _scroll->build(_source, items());
    // The whole list is refreshed, not just the raised line, because the new level may meet the
    // unlock condition of another research.
    listen(MM::Key::StarryCoastResearch, [this] { _scroll->refresh(items()); });
    listen(MM::Key::ChangeCoastCoin, &PopupStarryCoastResearch::BuildCoin);
  }

 private:
  static std::vector<Param> items() {
    return mapped(StarryCoastDataSet::GetResearchModelList(),
                  [](const auto& row) { return SlotStarryCoastResearch::MakeParam(row->id); });
  }
  void BuildCoin() { _coastCoin->BuildValue(coastCoin()); }

  ui::Nested<UIObjEnum> _coastCoin = child("coastCoin");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotStarryCoastResearch> _source{child("scroll")};
};

/// The relic pieces found, each springing in; a piece held already shows the coins it paid instead.
class PopupStarryCoastRelicReward final : public UIBase {
 public:
  using UIBase::UIBase;

  // Fills up to eight slots and notes which clip each one is to play; AfterActivate then starts
  // them. Pieces beyond the eighth have no slot and are not shown.
  void onActivate(const Param& param) override {
    const auto views = param.get<RefList<RelicTileGetView>>("relic_view_list");
    _closeCb = param.get<Callback<>>("closeCb", {});
    for (int i = 0; i < countOf(_slots); ++i) {
      const bool isShown = i < countOf(views);
      _slots[i].setActive(isShown);
      if (!isShown) continue;
      const auto& view = *views[i];
      _pieceImages[i].set(RelicDataSet::GetRelicPartSprite(view.relic_id, view.piece_id));
      const auto model = RelicDataSet::GetRelicModel(view.relic_id);
      // The coin amount is worked out only for a piece already held whose relic model is found,
      // since the amount comes from that model.
      _coinTexts[i].set(
          view.is_already_get && model ? ResultItemUtil::getAmountStr(Target::CoastCoin, model->dup_coast_coin) : "");
      _shownAnims[i] = view.is_already_get ? _changeAnims[i] : _newAnims[i];
    }
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Hidden slots are skipped, because onActivate leaves their entry in _shownAnims as it was.
    for (int i = 0; i < countOf(_slots); ++i) {
      if (_slots[i].isActive()) _shownAnims[i].restart();
    }
  }

  /// The follow-up runs once for every close, by button or by the back key.
  void onBack() override {
    UIBase::onBack();
    // The callback is moved out before it runs. A second close then finds an empty one, and a
    // follow-up that opens this popup again can store a new callback without losing it. It is
    // called untested, so an empty Callback has to be callable.
    const Callback<> then = std::exchange(_closeCb, {});
    then();
  }

 private:
  // Turns "slot{}/newAnim" into "slot0/newAnim" up to "slot7/newAnim". The pattern is known only
  // at run time, hence fmt::runtime in place of a checked literal.
  static std::vector<std::string> named(std::string_view pattern) {
    std::vector<std::string> paths;
    for (int i = 0; i < 8; ++i) paths.push_back(fmt::format(fmt::runtime(pattern), i));
    return paths;
  }
  template <class W>
  std::vector<W> bind(std::string_view pattern) const {
    std::vector<W> widgets;
    for (const auto& path : named(pattern)) widgets.emplace_back(child(path));
    return widgets;
  }

  std::vector<ui::Node> _slots = bind<ui::Node>("slot{}");
  std::vector<ui::Image> _pieceImages = bind<ui::Image>("slot{}/pieceImage");
  std::vector<ui::Text> _coinTexts = bind<ui::Text>("slot{}/coastCoinText");
  // Must stay declared above _shownAnims, which starts as a copy of it: members are initialised in
  // the order of their declaration.
  std::vector<ui::Clip> _newAnims = bind<ui::Clip>("slot{}/newAnim");
  std::vector<ui::Clip> _changeAnims = bind<ui::Clip>("slot{}/changeAnim");
  /// Each slot's clip: the new piece's or the held piece's.
  std::vector<ui::Clip> _shownAnims = _newAnims;
  Callback<> _closeCb;
};

/// The start and finish notices, which go once their clip has played.
class PopupStarryCoastNotice : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Close is virtual and is looked up when the clip ends, so a derived notice can add a next
    // step without registering a handler of its own.
    _anim.onFinish(this, [this] { Close(); });
  }

 protected:
  virtual void Close() { UIManager::hide(this); }

 private:
  ui::Clip _anim = child("anim");
};

// Hides as the base does, then looks at the list of unlocked maps: an empty one leads straight to
// the level popup, any other to the popup that shows them.
class PopupStarryCoastFinish final : public PopupStarryCoastNotice {
 public:
  using PopupStarryCoastNotice::PopupStarryCoastNotice;

 private:
  void Close() override {
    PopupStarryCoastNotice::Close();
    UIManager::show(StarryCoastDataSet::UnlockMapList().empty() ? Type::StarryCoastLevel : Type::StarryCoastOpening);
  }
};

/// The maps that the finished one opened.
class PopupStarryCoastOpening final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto maps = StarryCoastDataSet::UnlockMapList();
    for (int i = 0; i < countOf(_objList); ++i) {
      // An id without a model leaves its own slot hidden and the others do not move up: if the
      // second of three is unknown, map0 and map2 are shown.
      const auto model = i < countOf(maps) ? StarryCoastDataSet::GetMapModel(maps[i]) : nullptr;
      _objList[i].setActive(bool(model));
      if (!model) continue;
      ui::Image(_objList[i].child("iconImage")).set(RelicDataSet::GetRelicEmptySprite(model->relicType));
      ui::Text(_objList[i].child("relicTypeText")).set(RelicDataSet::GetRelicTypeStr(model->relicType));
      ui::Text(_objList[i].child("difficultyText")).set(StarryCoastDataSet::GetCoastDifficultyStr(model->difficulty));
    }
  }

  void onBack() override {
    UIBase::onBack();
    UIManager::show(Type::StarryCoastLevel);
    StarryCoastDataSet::SetUnlockMapList("");
  }

 private:
  std::vector<ui::Node> _objList = children({"map0", "map1", "map2", "map3"});
};

/// Every relic of the map is found: end it, or dig on for rewards.
class PopupStarryCoastComplete final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _finishBtn.onClick(this, [this] {
      // The move to the finish notice waits for the callback, so the popup stays in place while
      // the request is under way.
      StarryCoastLogic::Finish({this, [this] {
                                  UIManager::hide(this);
                                  UIManager::show(Type::StarryCoastFinish);
                                }});
    });
    // Going on is the same as closing: Finish is not called, and the map stays the player's
    // current one.
    _continueBtn.onClick(this, &PopupStarryCoastComplete::onBack);
  }

  void onActivate(const Param&) override {
    const auto map = StarryCoastDataSet::PlayerMap();
    // Without a map or its model the count is 0 and no mark is shown; a relic_count of 3 shows
    // mark0 to mark2.
    const int count = map && map->mapModel ? map->mapModel->relic_count : 0;
    for (int i = 0; i < countOf(_relicObjList); ++i) _relicObjList[i].setActive(i < count);
  }

 private:
  ui::Button _finishBtn = child("finishBtn");
  ui::Button _continueBtn = child("continueBtn");
  std::vector<ui::Node> _relicObjList = children({"mark0", "mark1", "mark2", "mark3", "mark4"});
};

// Sample data with one new piece and one already held, so that both clips and the coin text can be
// seen.
Param sampleRelics() {
  RefList<RelicTileGetView> views;
  for (const int relic : {11, 21}) {
    auto view = makeRef<RelicTileGetView>();
    view->relic_id = relic;
    view->piece_id = 2;
    view->is_already_get = relic == 21;
    views.push_back(view);
  }
  return PopupStarryCoastRelicRewardScreen::MakeParam(views);
}

// The array is there for the registrations that run as it is initialised. The start notice uses
// the base class as it is, with its own layout.
const bool registered[] = {
    UIMeta::popup<PopupStarryCoastLevel>(Type::StarryCoastLevel, "worldmap/PopupStarryCoastLevel")
        .back(UI::BackType::None)
        .add(),
    UIMeta::popup<PopupStarryCoastResearch>(Type::StarryCoastResearch, "worldmap/PopupStarryCoastResearch").add(),
    UIMeta::popup<PopupStarryCoastRelicReward>(Type::StarryCoastRelicReward, "worldmap/PopupStarryCoastRelicReward")
        .sample(sampleRelics)
        .add(),
    UIMeta::popup<PopupStarryCoastNotice>(Type::StarryCoastStart, "worldmap/PopupStarryCoastStart")
        .back(UI::BackType::None)
        .add(),
    UIMeta::popup<PopupStarryCoastFinish>(Type::StarryCoastFinish, "worldmap/PopupStarryCoastFinish")
        .back(UI::BackType::None)
        .add(),
    UIMeta::popup<PopupStarryCoastOpening>(Type::StarryCoastOpening, "worldmap/PopupStarryCoastOpening")
        .back(UI::BackType::None)
        .sample([] {
          // The popup takes its maps from the data set and not from its parameters, so the sample
          // has to put them there.
          StarryCoastDataSet::SetUnlockMapList("12 22");
          return Param();
        })
        .add(),
    UIMeta::popup<PopupStarryCoastComplete>(Type::StarryCoastComplete, "worldmap/PopupStarryCoastComplete").add(),
};

}  // namespace
