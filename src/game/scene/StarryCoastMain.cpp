/*
 * Runs the coast digging scene: it builds a diamond-shaped board of cells from the player's map,
 * turns presses into dig requests and shows what the answer uncovers. The data set holds the
 * truth, and each TileObject keeps only the records of its last load and the last values drawn. A
 * tap passes from OnPointerDown to SelectTile and the server logic, then back through AfterTile
 * and TileResult, with tileTouchLock closed from the request until the result has been shown.
 * Entering switches the battle stage off, and leaving loads the world map's data before switching
 * it on again.
 */
#include "game/scene/StarryCoastMain.h"

#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "engine/world/Picking.h"
#include "engine/world/Renderers.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/StarryCoastLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/StarryCoast.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"

using LoadingManager::LoadingType;

namespace {

constexpr auto Music = "bgm_coast";
// The root takes this layer and the coast camera draws no other, which keeps the board and the
// battle apart.
constexpr auto Layer = "StarryCoast";
/// The screen step of one cell, in units: half a tile's width and half its height.
constexpr engine::Vec2 CellOffset{0.28f, 0.14f};
// The camera size for screens up to 16:9; onStart enlarges it for taller ones.
constexpr float BaseCameraSize = 3.5f;
constexpr float WideAspect = 1.7777778f;

engine::Sprite coastSprite(std::string_view name) { return engine::Sprite::find("coast", name); }

void toast(const char* key) { UIManager::playToast(Locale::get(key)); }

PageStarryCoastScreen* page() { return UIManager::get<PageStarryCoastScreen>(UI::Type::StarryCoast); }

/// The map's health ran out: the server ends it, and the finish popup follows.
void finishMap() {
  StarryCoastLogic::Finish([] { UIManager::show(UI::Type::StarryCoastFinish); });
}

}  // namespace

// Cuts the corners off a square grid. With width 4, height 3 and size 7, k is 5 and rows 2 to 10
// remain: three cells go at the top, three at the bottom, and (0,6) and (6,0) at the sides, which
// leaves 41 of 49.
bool CoastType::hasCell(int x, int y) const {
  // The sum is the cell's row on the screen, as GenerateTiles lowers a cell by x + y.
  const int r = x + y;
  const int k = size - height + 1;
  if (r < width - 2 || r > 2 * size - width) return false;
  if (x < height - 1 && y - x > k) return false;
  return !(y < height - 1 && x - y > k);
}

/// One cell of the board: its sand, a rock over it, and what it gives up when the sand is gone.
class TileObject final : public engine::Component {
 public:
  using Point = std::pair<int, int>;

  /// The sprites of every sand kind and every rock, by id.
  static inline std::map<int, std::vector<engine::Sprite>> m_tileSprDict;
  static inline std::map<int, std::vector<engine::Sprite>> m_obstacleSprDict;

  // Both tables are shared by all cells and must be filled before the first is drawn, because
  // spriteFor gives an empty sprite for an unknown id.
  static void InitTileSprite(const std::vector<TileType>& tileTypes, const std::vector<ObstacleType>& obstacleTypes) {
    m_tileSprDict = {};
    m_obstacleSprDict = {};
    for (const auto& type : tileTypes) m_tileSprDict[type.id] = type.tileSpr;
    for (const auto& type : obstacleTypes) m_obstacleSprDict[type.id] = type.obstacleSpr;
  }

  // InitTile writes to these renderers and the collider straight after the component is added, so
  // they have to be created here and not in a later step.
  void onAttached() override {
    auto& self = object();
    m_tileSpr = &self.add<engine::SpriteRenderer>();
    m_tileSpr->sortingLayer = engine::SortingLayer::field_ground;
    auto& rock = self.createChild("obstacle");
    rock.position = {0, 0.1f, 0};
    m_obstacleSpr = &rock.add<engine::SpriteRenderer>();
    m_obstacleSpr->sortingLayer = engine::SortingLayer::field_unit;
    // The relic and the item start hidden; show() turns them on when something is found.
    auto& relic = self.createChild("relic", false);
    m_relicSpr = &relic.add<engine::SpriteRenderer>();
    m_relicSpr->sortingLayer = engine::SortingLayer::effect;
    auto& item = self.createChild("item", false);
    m_itemSpr = &item.add<engine::SpriteRenderer>();
    m_itemSpr->sortingLayer = engine::SortingLayer::effect;
    auto& amount = item.createChild("amount");
    amount.position = {0, -0.22f, 0};
    m_itemAmountTxt = &amount.add<engine::TextRenderer>();
    m_itemAmountTxt->sortingLayer = engine::SortingLayer::text;
    m_itemAmountTxt->style.size = 1.4f;
    m_collider = &self.add<engine::Collider>();
    // The box spans a whole cell, 0.56 by 0.28 units around its centre.
    m_collider->box = {-CellOffset.x, -CellOffset.y, 2 * CellOffset.x, 2 * CellOffset.y};
  }

  void InitTile(int x, int y, int depth) {
    m_tileSpr->sortingOrder = m_obstacleSpr->sortingOrder = depth;
    m_relicSpr->sortingOrder = m_itemSpr->sortingOrder = m_itemAmountTxt->sortingOrder = depth;
    // Closed until the records are read, so a cell without sand never takes a tap.
    SetTileEnable(false);
    _point = {x, y};
    object().name = fmt::format("{}_{}", x, y);
    if (!load()) {
      m_tileSpr->sprite = {};
      return;
    }
    // The starting values are noted before the first drawing, so that only a later drop counts as
    // a hit.
    lastTileHp = _tile->hp;
    lastObstacleHp = _obstacleTile ? _obstacleTile->current_hp : 0;
    SetTileEnable(_tile->hp > 0);
    UpdateTileView(false);
  }

  /// Redraws an active cell from the data set after a tap; a cell already dug out stays as it is.
  void UpdateData() {
    // Loading comes first because the drawing below reads the fresh records.
    if (!load() || !m_isActive) return;
    UpdateTileView(true);
    SetTileEnable(_tile->hp > 0);
  }

  void GetRelic(const RelicTileGetView& view) {
    show(*m_relicSpr, RelicDataSet::GetRelicPartSprite(view.relic_id, view.piece_id));
  }

  void GetReward(const RewardTileGetView& view) {
    m_itemAmountTxt->text = fmt::format("+{}", view.reward_value);
    // The icon is that of the kind, as the id passed is 0.
    show(*m_itemSpr, ResultItemUtil::getResultItemSprite(view.rewardType, 0));
  }

  bool isActive() const { return m_isActive; }
  Point point() const { return _point; }

 private:
  /// The data set's records at this cell; false without sand.
  bool load() {
    const auto [x, y] = _point;
    _tile = StarryCoastDataSet::GetPlayerTile(x, y);
    if (!_tile) return false;
    _relicTile = StarryCoastDataSet::GetPlayerRelicTile(x, y);
    _obstacleTile = StarryCoastDataSet::GetPlayerObstacleTile(x, y);
    _rewardTile = StarryCoastDataSet::GetPlayerRewardTile(x, y);
    const auto map = StarryCoastDataSet::PlayerMap();
    const auto model = map ? StarryCoastDataSet::GetMapModel(map->map_id) : nullptr;
    // Without a map or a model the sand falls back to kind 1.
    tileTypeId = model ? model->tile_id : 1;
    return true;
  }

  // The flag and the collider change together: the collider lets a press find the cell, and
  // OnPointerDown checks the flag again.
  void SetTileEnable(bool flag) {
    m_isActive = flag;
    m_collider->setEnabled(flag);
  }

  static engine::Sprite spriteFor(const std::map<int, std::vector<engine::Sprite>>& table, int id, int hp) {
    const auto found = table.find(id);
    if (found == table.end() || found->second.empty()) return {};
    // Looks are ordered by the hp left, starting at 1: hp 2 takes the second look. Hp above the
    // number of looks takes the last one.
    return found->second.at(std::clamp(hp - 1, 0, countOf(found->second) - 1));
  }

  void UpdateTileView(bool withSound) {
    const auto sound = [withSound](const char* name) {
      if (withSound) SoundManager::playRealSound(SoundManager::SoundType::Effect, name);
    };
    if (_obstacleTile) {
      const int left = _obstacleTile->current_hp;
      m_obstacleSpr->object().setActive(left >= 1);
      if (left >= 1) m_obstacleSpr->sprite = spriteFor(m_obstacleSprDict, _obstacleTile->obstacle_id, left);
      // A rock makes a sound only when its hp fell since the last drawing: from 2 to 1 is a hit,
      // from 1 to 0 a break.
      if (left < lastObstacleHp) sound(left < 1 ? "effect_coast_rock_break" : "effect_coast_rock_hit");
      lastObstacleHp = left;
    } else {
      m_obstacleSpr->object().setActive(false);
    }
    const int left = _tile->hp;
    m_tileSpr->object().setActive(true);
    // The sand's renderer sits on the cell's own object, the parent of the relic and the item.
    // Dug-out sand therefore loses its sprite while the object stays active, or the finds would
    // not be seen.
    m_tileSpr->sprite = left >= 1 ? spriteFor(m_tileSprDict, tileTypeId, left) : engine::Sprite();
    if (left < lastTileHp) sound("effect_coast_dig");
    lastTileHp = left;
  }

  /// A find rises out of the sand and fades.
  void show(engine::SpriteRenderer& renderer, engine::Sprite sprite) {
    renderer.sprite = sprite;
    auto& found = renderer.object();
    found.setActive(true);
    // The last rise left the object higher up, so it is put back before it is shown again.
    found.position = {0, 0, 0};
    found.scale = {0.6f, 0.6f};
    // The rise takes 0.6 seconds, which fits within the second that TileResult waits before the
    // relic popup.
    _rise = engine::Tween::move(found, {0, 0.45f, 0}, 0.6).onFinish({this, [&found] { found.setActive(false); }});
  }

  engine::SpriteRenderer* m_tileSpr = nullptr;
  engine::SpriteRenderer* m_obstacleSpr = nullptr;
  engine::SpriteRenderer* m_relicSpr = nullptr;
  engine::SpriteRenderer* m_itemSpr = nullptr;
  engine::TextRenderer* m_itemAmountTxt = nullptr;
  engine::Collider* m_collider = nullptr;
  engine::Tween _rise;
  bool m_isActive = false;
  int tileTypeId = 1;
  // The key for the data set's records, and the same pair as in _tileDict.
  Point _point;
  // The hp at the last drawing; UpdateTileView compares against it to choose the sounds.
  int lastTileHp = 0;
  int lastObstacleHp = 0;
  // The records of the last load(). UpdateTileView relies on _tile, so it may run only after
  // load() has returned true.
  Ref<PlayerStarryCoastTile> _tile;
  Ref<PlayerStarryCoastRelicTile> _relicTile;
  Ref<PlayerStarryCoastObstacleTile> _obstacleTile;
  Ref<PlayerStarryCoastRewardTile> _rewardTile;
};

void StarryCoastMain::onAttached() {
  instance = Handle<StarryCoastMain>(this);
  auto& root = object();
  root.layer = engine::Layers::id(Layer);
  _camera = &root.createChild("coast_camera");
  auto& camera = _camera->add<engine::Camera>();
  camera.layers = {engine::Layers::id(Layer)};
  camera.order = 5;
  _board = &root.createChild("board");
  auto& board = _board->add<engine::SpriteRenderer>();
  board.sortingLayer = engine::SortingLayer::background;
  _tileLayer = &root.createChild("tile_layer");

  // The looks of the content: one board shape, sand of four kinds that wear through one look a hit, and two rocks.
  mapTypes = {{.boardSprite = coastSprite("board"), .width = 4, .height = 3, .size = 7}};
  for (int kind = 1; kind <= 4; ++kind) {
    TileType type{.id = kind};
    // Kind 3 gets sand_1, sand_2 and sand_3, so it starts at sand_3 and ends with sand_1 before it
    // is gone.
    for (int hp = 1; hp <= kind; ++hp) type.tileSpr.push_back(coastSprite(fmt::format("sand_{}", hp)));
    tileTypes.push_back(type);
  }
  // Listed by hp left, from 1 upwards: a boulder looks whole at 3 and 2 and cracked at 1.
  obstacleTypes = {{1, {coastSprite("rock_cracked"), coastSprite("rock")}},
                   {2, {coastSprite("boulder_cracked"), coastSprite("boulder"), coastSprite("boulder")}}};
  engine::Application::onPointerDown().add(this, &StarryCoastMain::OnPointerDown);
}

void StarryCoastMain::onStart() {
  // Has to come before EnterCoast, whose cells take their sprites from these tables.
  TileObject::InitTileSprite(tileTypes, obstacleTypes);
  if (CombatMain::isInit()) EnterCoast();
  const float aspect = engine::Application::DesignSize.y / engine::Application::DesignSize.x;
  // Beyond 16:9 the size grows with the aspect, so the same width of the board stays in view: an
  // aspect of 2 gives 2 / 1.7777778 * 3.5, about 3.94.
  _camera->get<engine::Camera>()->size = aspect > WideAspect ? aspect / WideAspect * BaseCameraSize : BaseCameraSize;
}

/// The way back: the world map's data, then the stage behind the common overlay that the page's back raised. Both
/// the answer and a failure end here, so that the overlay never stays.
void StarryCoastMain::onDestroyed() {
  instance = {};
  // The counterpart of the check in onStart: without a battle there is no stage to bring back.
  if (!CombatMain::isInit()) return;
  const auto afterWorldmap = [] {
    SoundManager::PlayContentBgm(false, "");
    CombatMain::instance->SetStageEnable(true);
    UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Show);
    LoadingManager::endLoading(LoadingType::Common);
  };
  // Passed twice, once for the answer and once for the failure.
  ContentsLogic::worldmapPage(afterWorldmap, afterWorldmap);
}

void StarryCoastMain::EnterCoast() {
  // Each visit begins with the shovel.
  isCoastGunState = false;
  SoundManager::PlayContentBgm(true, Music);
  UIManager::show(UI::Type::StarryCoast);
  // onDestroyed switches the stage on again once the world map's data has arrived.
  CombatMain::instance->SetStageEnable(false);
  StartGenerateTiles();
  // A map that was finished earlier needs only its popup; finishMap would ask the server to end it
  // a second time.
  if (const auto map = StarryCoastDataSet::PlayerMap(); map && map->is_finish)
    UIManager::show(UI::Type::StarryCoastFinish);
}

void StarryCoastMain::StartGenerateTiles() { startRoutine(GenerateTiles(Handle<StarryCoastMain>(this))); }

engine::Routine StarryCoastMain::GenerateTiles(Handle<StarryCoastMain> self) {
  // Cells are about to be destroyed and rebuilt, so taps are refused meanwhile.
  self->tileTouchLock = true;
  const auto map = StarryCoastDataSet::PlayerMap();
  const auto model = map ? StarryCoastDataSet::GetMapModel(map->map_id) : nullptr;
  // Map types count from 1 and the list from 0. The clamp sends an unknown type to the nearest
  // shape, which is index 0 while there is just one.
  self->mapTypeIndex = std::clamp((model ? model->map_type : 1) - 1, 0, countOf(self->mapTypes) - 1);
  self->ClearTileMap();
  const CoastType& shape = self->mapTypes.at(self->mapTypeIndex);
  self->_board->get<engine::SpriteRenderer>()->sprite = shape.boardSprite;
  const int s = shape.size;
  // Centres the grid vertically: with size 7 the layer moves up 0.84, so row 0 lies at 0.84 and
  // row 12 at -0.84.
  self->_tileLayer->position = {0, CellOffset.y * static_cast<float>(s - 1), 0};
  for (int x = 0; x < s; ++x) {
    for (int y = 0; y < s; ++y) {
      if (!shape.hasCell(x, y)) continue;
      const int r = x + y;
      auto& cell = self->_tileLayer->createChild({});
      // Turns the grid into a diamond: cell (3,1) lies at 0.56 across and -0.56 down, before the
      // layer's shift.
      cell.position = {CellOffset.x * static_cast<float>(x - y), -CellOffset.y * static_cast<float>(r), 0};
      // Lower rows lie in front.
      auto& tile = cell.add<TileObject>();
      tile.InitTile(x, y, r);
      self->_tileDict[{x, y}] = &tile;
    }
  }
  // Presses in the frame that built the cells are still refused.
  co_await engine::nextFrame();
  self->tileTouchLock = false;
}

void StarryCoastMain::ClearTileMap() {
  // The map holds plain pointers to the cells, so it is emptied as soon as their objects are
  // destroyed.
  for (auto& [point, tile] : _tileDict) tile->object().destroy();
  _tileDict.clear();
}

// Gives null for a cut corner or a point off the board, and callers check for it.
TileObject* StarryCoastMain::tileAt(int x, int y) const { return valueOr(_tileDict, std::pair{x, y}); }

engine::Vec2 StarryCoastMain::screenPointOf(int x, int y) const {
  const TileObject* tile = tileAt(x, y);
  // A cell that is not on the board gives the point (0, 0).
  return tile ? _camera->get<engine::Camera>()->worldToScreen(tile->object().worldPosition()) : engine::Vec2{};
}

/// A press on the board that no layout took is a tap on the cell under it.
void StarryCoastMain::OnPointerDown(engine::Vec2 point) {
  // Buttons and popups over the board come first, so a press on them does not dig as well.
  if (ui::Display::takesPointer(point)) return;
  const engine::Vec3 world = _camera->get<engine::Camera>()->screenToWorld(point);
  auto* hit = engine::pick(world.xy(), *_tileLayer);
  if (!hit) return;
  auto* tile = hit->object().get<TileObject>();
  if (tile && tile->isActive()) SelectTile(tile->point().first, tile->point().second);
}

void StarryCoastMain::SelectTile(int x, int y) {
  if (tileTouchLock) return;
  const auto coast = StarryCoastDataSet::player();
  const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
  const StarryCoastLogic::DigCallback after{this, &StarryCoastMain::AfterTile};
  // The gun needs only a gun in stock. The map's health is checked for the shovel alone, further
  // down.
  if (isCoastGunState) {
    if (!coast || coast->coast_gun <= 0) return toast("SERVER_lack_coast_gun");
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_coast_gun");
    tileTouchLock = true;
    return StarryCoastLogic::CoastGun(point, after, {this, &StarryCoastMain::AfterTileFailed});
  }
  const auto map = StarryCoastDataSet::PlayerMap();
  // Health is checked before shovels, so with both used up the player is told about the health.
  if (!map || map->current_hp < 1) return toast("SERVER_coast_lack_hp");
  if (!coast || coast->coast_shovel <= 0) return toast("SERVER_lack_coast_shovel");
  // Closed before the request goes out, so a second tap cannot send another while the answer is
  // pending.
  tileTouchLock = true;
  StarryCoastLogic::SelectTile(point, after, {this, &StarryCoastMain::AfterTileFailed});
}

void StarryCoastMain::AfterTile(std::vector<engine::Vec2> points, RefList<RelicTileGetView> relics,
                                RefList<RewardTileGetView> rewards) {
  // The veil is handed on to TileResult and lives as long as that routine holds it, so input stays
  // covered through the wait as well.
  auto veil = LoadingManager::holdTransparent();
  // The cells are redrawn before the finds, so that a find rises from sand that already shows the
  // hit.
  for (const auto& point : points) {
    if (auto* tile = tileAt(static_cast<int>(point.x), static_cast<int>(point.y))) tile->UpdateData();
  }
  for (const auto& view : relics) {
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_coast_relic");
    if (auto* tile = tileAt(view->pos_x, view->pos_y)) tile->GetRelic(*view);
  }
  for (const auto& view : rewards) {
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_coast_item");
    if (auto* tile = tileAt(view->pos_x, view->pos_y)) tile->GetReward(*view);
  }
  // The page may be closed by the time the answer arrives.
  if (auto* coastPage = page()) coastPage->AfterTileSelect();
  startRoutine(TileResult(Handle<StarryCoastMain>(this), std::move(relics), std::move(veil)));
}

engine::Routine StarryCoastMain::TileResult(Handle<StarryCoastMain> self, RefList<RelicTileGetView> relics,
                                            std::shared_ptr<const void> veil) {
  // With relics the popup comes first, and the check for used-up health moves to
  // AfterRelicRewardPopup. Otherwise the finish popup would come up over the relics.
  if (!relics.empty()) {
    co_await engine::seconds(1);
    UIManager::show(
        UI::Type::StarryCoastRelicReward,
        PopupStarryCoastRelicRewardScreen::MakeParam(relics, {self.get(), &StarryCoastMain::AfterRelicRewardPopup}));
  } else if (const auto map = StarryCoastDataSet::PlayerMap(); map && map->current_hp == 0) {
    finishMap();
  }
  // Opens the board again on both paths, after the popup or the finish has been asked for.
  self->tileTouchLock = false;
}

void StarryCoastMain::AfterRelicRewardPopup() {
  const auto map = StarryCoastDataSet::PlayerMap();
  if (!map) return;
  // Used-up health wins over a full set of relics, so a last dig that brings both leads to the
  // finish and not to the completion popup.
  if (map->current_hp == 0) return finishMap();
  if (map->mapModel && StarryCoastDataSet::GetRelicCount() == map->mapModel->relic_count)
    UIManager::show(UI::Type::StarryCoastComplete);
}

namespace {

// Loading the scene adds the one component, and its onAttached and onStart do the rest.
const SceneManager::Registration scene(SceneManager::Type::starry_coast,
                                       [](engine::Object& root) { root.add<StarryCoastMain>(); });

}  // namespace
