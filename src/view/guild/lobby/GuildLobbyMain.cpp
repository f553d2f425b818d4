/*
 * Builds the guild lobby's hall, fills it with captains and turns taps into orders for the
 * player's own. When the root is attached it makes the camera, the hall with its slots, the parent
 * of the captains and the badge sprites, all of which the later steps rely on. The start then
 * either sets down one nameless captain or runs a routine that brings in the player's captain at
 * once and the members one per frame. A tap is turned from a display point into a world point,
 * matched to a tagged collider and acted on by its tag. Slots link the two halves: the hall lists
 * them in filling order, and the entry routine pairs them with members by index.
 */
#include "view/guild/lobby/GuildLobbyMain.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Random.h"
#include "control/ui/SceneManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "engine/world/Picking.h"
#include "engine/world/Renderers.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/LoadingManager.h"

namespace {

constexpr auto Atlas = "guildlobby";
/// The hall, in world units: wider than the view, which follows the player's captain across it.
constexpr engine::Rect HallBox{-6, -6.4f, 12, 12.8f};
/// The guild's page covers the top of the display: the camera looks a little above the hall's middle, so that the
/// floor shows below the page's head and the lobby panel.
constexpr float CameraHeight = 0.9f;
constexpr engine::Rect FloorBox{-5.8f, -5.1f, 11.6f, 4.4f};
/// Behind everything else that a tap can hit, which stands at about y / 100.
constexpr float FloorDepth = 5;

engine::Sprite lobbySprite(std::string_view name) { return engine::Sprite::find(Atlas, name); }

// The sprite's name serves as the child's name too, so both windows, for instance, are called
// "window".
engine::Object& decoration(engine::Object& parent, std::string_view sprite, engine::Vec2 at,
                           engine::SortingLayer layer = engine::SortingLayer::field_ground) {
  auto& object = parent.createChild(std::string(sprite));
  // Depth follows height: what stands lower in the hall gets a smaller z and so counts as nearer.
  // The hearth at y -0.55 gets -0.0055, a table at y -3.2 gets -0.032.
  object.position = {at.x, at.y, at.y * 0.01f};
  auto& renderer = object.add<engine::SpriteRenderer>();
  renderer.sprite = lobbySprite(sprite);
  renderer.sortingLayer = layer;
  return object;
}

// Uses one string as both the key and the animation, looped on layer 0.
SimpleAnimData pose(std::string_view animation) {
  return {std::string(animation), std::string(animation), 0, SimpleAnimData::PlayType::Loop};
}

}  // namespace

// ---- slots ----

GuildLobbyUnitSlot& GuildLobbyUnitSlot::create(engine::Object& parent, std::string name, engine::Vec2 setPos,
                                               engine::Vec2 outPos, int dir, SimpleAnimData pose) {
  auto& object = parent.createChild(std::move(name));
  object.position = {setPos.x, setPos.y, 0};
  auto& slot = object.add<GuildLobbyUnitSlot>();
  slot.m_setPos = &object.createChild("set_pos");
  slot.m_outPos = &object.createChild("out_pos");
  // The child's position is relative to the slot, which already stands at setPos, so that part is
  // taken off. For seat_1 this gives (-1.35 + 1.2, -2.2 + 1.7) = (-0.15, -0.5).
  slot.m_outPos->position = {outPos.x - setPos.x, outPos.y - setPos.y, 0};
  slot.m_unitDir = dir;
  slot.animData = std::move(pose);
  // Must come after the slot and both children are placed, because it stores their world
  // positions.
  slot.ReadPositions();
  return slot;
}

// Keeps x and y as they are at this moment. A slot that is moved across the hall later needs
// another call, or captains are sent to the old place; a change of z alone does not matter.
void GuildLobbyUnitSlot::ReadPositions() {
  const engine::Vec3 set = m_setPos->worldPosition();
  const engine::Vec3 out = m_outPos->worldPosition();
  m_setPosition = {set.x, set.y};
  m_outPosition = {out.x, out.y};
}

// ---- the hall ----

/// Two tables with a stool on each side and a bench by the hearth seat six; eight spots about the walls, the hearth
/// and the rug take those who stand.
void GuildLobbyBG::onAttached() {
  auto& hall = object();
  decoration(hall, "wall", {0, 2.9f}, engine::SortingLayer::background);
  decoration(hall, "floor", {0, -3.5f}, engine::SortingLayer::background);
  for (const float x : {-4.2f, 4.2f}) decoration(hall, "window", {x, 1.4f}, engine::SortingLayer::background);
  for (const float x : {-2.2f, 2.2f}) decoration(hall, "banner", {x, 1.9f}, engine::SortingLayer::background);
  decoration(hall, "hearth", {0, -0.55f});
  decoration(hall, "notice_board", {-2.4f, 0.35f}, engine::SortingLayer::background);
  decoration(hall, "rug", {0, -3.7f}, engine::SortingLayer::background);
  decoration(hall, "barrels", {5.2f, -0.75f});
  decoration(hall, "plant", {-5.3f, -0.8f});

  auto& ground = hall.createChild("ground");
  // The object stands at the floor's centre and the collider's box is given relative to it, from
  // (-5.8, -2.2), so the two add up to FloorBox again.
  ground.position = {FloorBox.x + FloorBox.width / 2, FloorBox.y + FloorBox.height / 2, FloorDepth};
  ground.add<engine::Collider>().box = {-FloorBox.width / 2, -FloorBox.height / 2, FloorBox.width, FloorBox.height};
  ground.add<GuildLobbyHit>(GuildLobbyTag::Ground);
  m_groundCollider = &ground;

  auto& seats = hall.createChild("furniture");
  const auto seat = [&](std::string name, engine::Vec2 at, engine::Vec2 out, int dir, std::string_view sprite) {
    auto& slot = GuildLobbyUnitSlot::create(seats, std::move(name), at, out, dir, pose("sit_drink"));
    auto& object = slot.object();
    // Replaces the z of 0 that create gave. The extra 0.005 puts the seat a little behind a
    // decoration of the same height: seat_1 gets -0.017 + 0.005 = -0.012.
    object.position.z = at.y * 0.01f + 0.005f;
    auto& stool = object.createChild("stool");
    auto& renderer = stool.add<engine::SpriteRenderer>();
    renderer.sprite = lobbySprite(sprite);
    renderer.sortingLayer = engine::SortingLayer::field_ground;
    // Reaches 0.4 to each side, 0.25 below the seat's point and 0.85 above it.
    object.add<engine::Collider>().box = {-0.4f, -0.25f, 0.8f, 1.1f};
    object.add<GuildLobbyHit>(GuildLobbyTag::Object);
    // The position in this list decides who sits where: the member with index i in
    // Placement::seated takes entry i.
    m_furnitureSlotList.push_back(&slot);
  };
  // The seats fill in this order: the bench by the hearth, then the stools nearer the middle, then the outer ones.
  seat("seat_1", {-1.2f, -1.7f}, {-1.35f, -2.2f}, 1, "bench");
  seat("seat_2", {1.2f, -1.7f}, {1.35f, -2.2f}, -1, "bench");
  for (const float side : {-1.0f, 1.0f}) {
    auto& table = decoration(hall, "table", {3.0f * side, -3.2f}, engine::SortingLayer::field_unit);
    // Moves the table slightly forward from the -0.032 that decoration set. At -0.033 it lies in
    // front of the stools at y -3.25, whose slots stand at -0.0275.
    table.position.z = -3.3f * 0.01f;
  }
  // Each table at x -3 or 3 has a stool on either side, and the directions turn both sitters
  // towards it: seat_3 at -2.05 faces left, seat_5 at -3.95 faces right.
  seat("seat_3", {-2.05f, -3.25f}, {-1.55f, -3.65f}, -1, "stool");
  seat("seat_4", {2.05f, -3.25f}, {1.55f, -3.65f}, 1, "stool");
  seat("seat_5", {-3.95f, -3.25f}, {-4.45f, -3.65f}, 1, "stool");
  seat("seat_6", {3.95f, -3.25f}, {4.45f, -3.65f}, -1, "stool");

  auto& spots = hall.createChild("spots");
  const std::vector<std::pair<engine::Vec2, int>> places{
      {{-2.7f, -1.05f}, 1}, {{2.7f, -1.05f}, -1}, {{-4.8f, -1.4f}, 1}, {{4.8f, -1.4f}, -1},
      {{-1.5f, -4.6f}, 1},  {{1.5f, -4.6f}, -1},  {{-5.1f, -4.5f}, 1}, {{5.1f, -4.5f}, -1}};
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    const auto [at, dir] = places[i];
    // The way out lies 0.3 ahead in the facing direction and 0.3 lower: spot_1 at (-2.7, -1.05)
    // facing right steps out to (-2.4, -1.35). The empty animation data means that a spot names no
    // pose of its own.
    m_unitSlotList.push_back(&GuildLobbyUnitSlot::create(
        spots, fmt::format("spot_{}", i + 1), at, {at.x + 0.3f * static_cast<float>(dir), at.y - 0.3f}, dir, {}));
  }
  // Kept out of both lists, so that no member is given the place where the player's captain
  // appears.
  m_startSlot = &GuildLobbyUnitSlot::create(hall, "start", {0, -3.0f}, {0, -3.0f}, 1, {});
}

engine::Vec2 GuildLobbyBG::GetRandomGroundPos() const {
  const engine::Rect box = groundBox();
  auto& random = Random::shared();
  const engine::Vec2 center = box.center();
  // With the floor as laid out above, x falls within 4.64 of 0 and y within 1.76 of -2.9, which
  // keeps the point off the floor's edges.
  return {center.x + random.range(-0.4f, 0.4f) * box.width, center.y + random.range(-0.4f, 0.4f) * box.height};
}

GuildLobbyUnitSlot* GuildLobbyBG::GetAvailableFurnitureSlot() const {
  for (auto* slot : m_furnitureSlotList) {
    if (!slot->usingUnit) return slot;
  }
  return nullptr;
}

// Works from the collider's present world position, not from FloorBox, so the result stays right
// if the hall is placed away from the origin.
engine::Rect GuildLobbyBG::groundBox() const {
  const engine::Vec3 at = m_groundCollider->worldPosition();
  const engine::Rect box = m_groundCollider->get<engine::Collider>()->box;
  return {at.x + box.x, at.y + box.y, box.width, box.height};
}

// ---- the root ----

void GuildLobbyMain::onAttached() {
  instance = Handle<GuildLobbyMain>(this);
  auto& root = object();
  root.layer = engine::Layers::id(Layer);

  _camera = &root.createChild("lobby_camera");
  auto& camera = _camera->add<engine::Camera>();
  camera.layers = {engine::Layers::id(Layer)};
  camera.order = 5;

  m_lobbyBg = &root.createChild("hall").add<GuildLobbyBG>();
  _units = &root.createChild("units");
  // A badge for each state of the table, by id from 1; a gap in the ids shows no badge.
  int lastState = 0;
  // Takes the highest id, not the number of models, so that state n stays at entry n - 1. Ids 1, 2
  // and 4 give four entries, with state 4 at entry 3; an empty table gives none.
  for (const auto& model : GuildDataSet::GetLobbyStateModelList()) lastState = std::max(lastState, model->id);
  for (int state = 1; state <= lastState; ++state) _stateSprites.push_back(GuildDataSet::GetLobbyStateEmoji(state));
  m_groundCallback = [this](GuildLobbyCaptainUnit& unit) {
    const engine::Vec3 point = _camera->get<engine::Camera>()->screenToWorld(engine::Application::pointerPosition());
    unit.SetDestPos(point.x, point.y, 0);
  };
  // Presses can arrive from here on, before there is a captain to lead; OnPointerDown drops them
  // until m_playerUnit is set.
  engine::Application::onPointerDown().add(this, &GuildLobbyMain::OnPointerDown);
}

void GuildLobbyMain::onStart() {
  if (!CombatMain::isInit()) {
    // On its own, as a look at the hall: one captain, with no name and no badge.
    auto& captain = MakeCaptain({});
    // This captain is not stored in m_playerUnit, so the camera does not follow him and taps do
    // nothing.
    captain.InitCaptain(Ref<PlayerGuild>(), true);
    const engine::Vec2 start = m_lobbyBg->m_startSlot->GetSetPos();
    captain.SetPosition(start.x, start.y, 0);
    _isEntered = true;
    return;
  }
  startRoutine(EnterGuildLobby(Handle<GuildLobbyMain>(this)));
}

/// The camera follows the player's captain across the hall, and stops where the hall's walls come into view.
void GuildLobbyMain::onLateUpdate() {
  if (!m_playerUnit) return;
  const float half = _camera->get<engine::Camera>()->extents().x;
  const float x = m_playerUnit->object().position.x;
  // With half the view 4 units wide, for example, the camera stays between x -2 and 2, however
  // near a wall the captain goes. std::clamp needs its lower bound not to exceed the upper, so
  // half the view may be at most 6.
  _camera->position = {std::clamp(x, HallBox.x + half, HallBox.x + HallBox.width - half), CameraHeight, 0};
}

void GuildLobbyMain::onDestroyed() {
  instance = {};
  // Covers a scene that goes away before the entry routine has ended the overlay itself; after a
  // finished entry this is a second call. The condition matches onStart, which starts the routine
  // only in that case.
  if (CombatMain::isInit()) LeaveGuildLobby();
}

void GuildLobbyMain::LeaveGuildLobby() { LoadingManager::endLoading(LoadingManager::LoadingType::Common); }

// Gives the figure and its assets only. The caller still has to call InitCaptain and put the
// captain in a position or a slot.
GuildLobbyCaptainUnit& GuildLobbyMain::MakeCaptain(const Ref<CaptainView>& view) {
  auto& unit = GuildLobbyCaptainUnit::create(*_units, _stateSprites);
  SDManager::loadTargetCaptainAsset(unit.skeleton(), view, true);
  return unit;
}

// Sorts its own copy of the list. With 2 seats, 1 spot and the members A (state 0), B (state 3), C
// (0) and D (0) by latest login, A and C sit, B stands and D gets no place.
GuildLobbyMain::Placement GuildLobbyMain::Place(RefList<PlayerGuild> members, int seatCount, int spotCount) {
  sortByDescending(members, [](const Ref<PlayerGuild>& member) { return member->login_at; });
  Placement placement;
  RefList<PlayerGuild> rest;
  for (const auto& member : members) {
    // Members without a state who find the seats full join the rest in login order, with no
    // precedence over those who have a state.
    if (member->lobby_state_id == 0 && static_cast<int>(placement.seated.size()) < seatCount)
      placement.seated.push_back(member);
    else
      rest.push_back(member);
  }
  for (const auto& member : rest) {
    if (static_cast<int>(placement.standing.size()) >= spotCount) break;
    placement.standing.push_back(member);
  }
  return placement;
}

// Runs without a pause until the first member, so the player's captain is ready in the routine's
// first step. Each member then waits for a new frame, which spreads the loading of figures over
// time.
engine::Routine GuildLobbyMain::EnterGuildLobby(Handle<GuildLobbyMain> self) {
  auto& player = self->MakeCaptain(PlayerDataSet::GetPlayerCaptain()->captainView);
  const GuildLobbyUnitSlot& start = *self->m_lobbyBg->m_startSlot;
  player.SetPosition(start.GetSetPos().x, start.GetSetPos().y, 0);
  player.SetDir(start.m_unitDir);
  player.InitCaptain(PlayerDataSet::GetPlayerCaptain()->captainView, PlayerDataSet::player()->name, 0, true);
  self->m_playerUnit = &player;
  // Puts the camera on the captain at once instead of leaving it to the next late update.
  self->onLateUpdate();

  const auto members = GuildDataSet::getGuildMemberList();
  // An empty guild list still has to set the flag and end the overlay, since the code at the end
  // of the routine is not reached.
  if (members.empty()) {
    self->_isEntered = true;
    LeaveGuildLobby();
    co_return;
  }
  GuildLobbyBG& hall = *self->m_lobbyBg;
  const Placement placement =
      Place(members, static_cast<int>(hall.m_furnitureSlotList.size()), static_cast<int>(hall.m_unitSlotList.size()));
  // Captures nothing and is handed the lobby at each call, so it holds no reference across the
  // waits.
  const auto makeMember = [](GuildLobbyMain& main, const Ref<PlayerGuild>& member) -> GuildLobbyCaptainUnit& {
    auto& unit = main.MakeCaptain(member->captainView);
    unit.InitCaptain(member->captainView, member->player_name, member->lobby_state_id, false);
    main.m_captainUnitList.push_back(&unit);
    return unit;
  };
  for (int i = 0; i < static_cast<int>(placement.seated.size()); ++i) {
    co_await engine::nextFrame();
    auto& unit = makeMember(*self, placement.seated[i]);
    // The index is in range because Place seats no more members than the number of seats it was
    // given.
    unit.SetSlotIn(hall.m_furnitureSlotList[i]);
  }
  for (int i = 0; i < static_cast<int>(placement.standing.size()); ++i) {
    co_await engine::nextFrame();
    auto& unit = makeMember(*self, placement.standing[i]);
    GuildLobbyUnitSlot* spot = hall.m_unitSlotList[i];
    unit.SetSlotIn(spot);
    // Only those who stand get a home; a seated member's homeSlot is not set here.
    unit.homeSlot = spot;
  }
  self->_isEntered = true;
  LeaveGuildLobby();
}

// Compares with the text on the name label and returns the first match in order of arrival. A
// member whose captain has not been made yet gives null, and the player's captain is not in this
// list.
GuildLobbyCaptainUnit* GuildLobbyMain::captainOf(const std::string& playerName) const {
  for (auto* unit : m_captainUnitList) {
    if (unit->m_playerNameTxt->text == playerName) return unit;
  }
  return nullptr;
}

bool GuildLobbyMain::IsPointerOverUIObject(engine::Vec2 point) const {
  // Before combat is initialised the display is not asked at all, and no point counts as covered.
  return CombatMain::isInit() && ui::Display::takesPointer(point);
}

void GuildLobbyMain::OnPointerDown(engine::Vec2 point) {
  // HandleTouch uses m_playerUnit without a test of its own, so whoever calls it directly must
  // make sure that the captain exists.
  if (m_playerUnit) HandleTouch(point);
}

void GuildLobbyMain::HandleTouch(engine::Vec2 point) {
  if (IsPointerOverUIObject(point)) return;
  const engine::Vec3 world = _camera->get<engine::Camera>()->screenToWorld(point);
  auto* hit = engine::pick(world.xy(), object());
  if (!hit) return;
  const auto* tag = hit->object().get<GuildLobbyHit>();
  if (!tag) return;
  GuildLobbyCaptainUnit& player = *m_playerUnit;
  switch (tag->tag) {
    case GuildLobbyTag::Ground:
      return player.SetDestPos(world.x, world.y, 0);
    case GuildLobbyTag::Object:
      // While the captain holds a slot, a tap on any seat, even another one, just makes him get
      // up; it takes a further tap to send him to a seat.
      if (player.curUnitSlot) return player.SetSlotOut();
      if (auto* slot = hit->object().get<GuildLobbyUnitSlot>()) player.SetDestPos(*slot);
      return;
    case GuildLobbyTag::Unit:
      // The reaction is played by the captain who was tapped, and the player's captain gets no
      // order from it.
      if (auto* unit = hit->object().get<GuildLobbyCaptainUnit>()) unit->PlayRandomEmotion();
      return;
  }
}

engine::Vec2 GuildLobbyMain::screenPointOf(engine::Vec2 world) const {
  // The result holds for the camera's present position and is out of date once the camera has
  // followed the captain.
  return _camera->get<engine::Camera>()->worldToScreen({world.x, world.y, 0});
}

namespace {

// Nothing refers to this object by name: constructing it at program start is what ties the scene
// type to its root component.
const SceneManager::Registration scene(SceneManager::Type::guild_lobby,
                                       [](engine::Object& root) { root.add<GuildLobbyMain>(); });

}  // namespace
