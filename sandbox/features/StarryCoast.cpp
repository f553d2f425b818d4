// The starry coast: one open map of sand over buried relic pieces, rewards and rocks, dug cell by cell.

#include "base/Text.h"
#include "sandbox/features/Relics.h"

namespace sandbox {
namespace {

constexpr auto Coast = "player_starry_coast";
constexpr auto Map = "player_starry_coast_map";
constexpr auto Research = "player_starry_coast_research";
// The board as the server keeps it, with its four lists in one object. The four tile keys below
// are names for replies, not places in the state.
constexpr auto Board = "starry_coast_board";
constexpr auto TileKey = "player_starry_coast_tile";
constexpr auto ObstacleKey = "player_starry_coast_obstacle_tile";
constexpr auto RelicKey = "player_starry_coast_relic_tile";
constexpr auto RewardKey = "player_starry_coast_reward_tile";
constexpr int FirstMap = 11;
constexpr int PieceCount = 5;

Json rules(Call& call) { return call.table("starry_coast")["const"]; }

/// The cells of a board shape, as the client lays them out: rows of a diamond with its corners cut.
std::vector<std::pair<int, int>> boardCells(const Json& shape) {
  const int w = shape["width"].asInt(), h = shape["height"].asInt(), s = shape["size"].asInt();
  const int k = s - h + 1;
  std::vector<std::pair<int, int>> cells;
  for (int x = 0; x < s; ++x) {
    for (int y = 0; y < s; ++y) {
      const int r = x + y;
      // x + y numbers the diagonals, and those outside w - 2 to 2 * s - w are dropped. For width
      // 5, height 3 and size 5, diagonals 3 to 5 stay; k is 3, so the two tests below also drop
      // (0, 4) and (4, 0), which leaves 11 cells.
      if (r < w - 2 || r > 2 * s - w) continue;
      // This test and the next mirror each other with x and y swapped, which keeps the shape
      // symmetric.
      if (x < h - 1 && y - x > k) continue;
      if (y < h - 1 && x - y > k) continue;
      cells.emplace_back(x, y);
    }
  }
  return cells;
}

// Gives 0 both for a type that the table lacks and for a line the player has not begun.
int researchLevel(Call& call, std::string_view type) {
  const Json* row = findRow(call.table("starry_coast")["research"], "research_type", type);
  if (!row) return 0;
  // The player's records know a line by its id and callers by its type, so the table's row links
  // the two.
  for (const Json& research : call.state(Research)) {
    if (research["research_id"] == (*row)["id"]) return research["level"].asInt();
  }
  return 0;
}

/// The effect of a research line at the player's level.
int researchValue(Call& call, std::string_view type) {
  const Json* row = findRow(call.table("starry_coast")["research"], "research_type", type);
  if (!row) return 0;
  // Narrowed to one line first, because the same level numbers occur in different lines.
  const Json levels = Json::array(rowsWhere(call.table("starry_coast")["research_level"], "research_id", (*row)["id"]));
  // Level 0 is looked up like the others, so a table row for level 0 takes effect before any
  // research is done.
  const Json* level = findRow(levels, "level", researchLevel(call, type));
  return level ? (*level)["stat_value"].asInt() : 0;
}

// The entries of the four board lists all start from this shape, which is why findAt can search
// any of them.
Json cell(int x, int y) { return Json::object({{"pos_x", x}, {"pos_y", y}}); }

bool isAt(const Json& thing, int x, int y) { return thing["pos_x"].asInt() == x && thing["pos_y"].asInt() == y; }

// Points into the list itself, so a change made through it lands in the board. Null when nothing
// lies at the place.
Json* findAt(Json& list, int x, int y) {
  for (Json& thing : list.editElements()) {
    if (isAt(thing, x, y)) return &thing;
  }
  return nullptr;
}

// Map 0 stands for no condition: a map whose unlock_map_id is 0 is open from the start.
bool isCleared(Call& call, int mapId) { return mapId == 0 || listHas(call.state(Coast), "clear_map_list", mapId); }

/// A fresh board for the map: sand over every cell, and what the map's row buries under it, at seeded places.
void createMap(Call& call, int mapId) {
  const Json& row = call.row("starry_coast", "map", "id", mapId);
  const Json& table = call.table("starry_coast");
  // The strength is fixed when the map is made, so a MaxHp level gained while digging counts from
  // the next map on.
  const int hp = rules(call)["default_hp"].asInt() + researchValue(call, "MaxHp");
  call.state(Map) = Json::object({{"map_id", mapId}, {"current_hp", hp}, {"max_hp", hp}, {"is_finish", false}});

  auto cells = boardCells(*findRow(table["board"], "map_type", row["map_type"]));
  // One shuffle gives the places for all that follows: place() walks the shuffled list, so things
  // do not share a cell while unused cells remain.
  call.random().shuffle(cells);
  const int sand = call.row("starry_coast", "tile", "id", row["tile_id"])["hp"].asInt();
  Json board = Json::object(
      {{"tiles", Json::array()}, {"obstacles", Json::array()}, {"relics", Json::array()}, {"rewards", Json::array()}});
  // The tiles are stored in shuffled order, which does no harm because cells are found by position
  // and not by index.
  for (const auto& [x, y] : cells) board.edit("tiles").push(cell(x, y).set("hp", sand));
  size_t next = 0;
  // The remainder keeps the index in range: on a board of 11 cells, the twelfth thing goes to the
  // first cell again.
  const auto place = [&]() -> std::pair<int, int> { return cells.at(next++ % cells.size()); };
  // The kind is both the obstacle's id and part of the column's name: kind 2 reads
  // obstacle_2_count.
  for (int kind = 1; kind <= 2; ++kind) {
    const int maxHp = call.row("starry_coast", "obstacle", "id", kind)["max_hp"].asInt();
    for (int i = 0; i < row[fmt::format("obstacle_{}_count", kind)].asInt(); ++i) {
      const auto [x, y] = place();
      board.edit("obstacles").push(cell(x, y).set("obstacle_id", kind).set("current_hp", maxHp));
    }
  }
  // The map's row names its relic pool, while the rewards further down come from pool 1 whatever
  // the map is.
  const auto pool = rowsWhere(table["relic_pool"], "id", row["relic_pool_id"]);
  for (int i = 0; i < row["relic_count"].asInt(); ++i) {
    const auto [x, y] = place();
    // A get_hp of 0 means that the sand must be gone entirely before strike brings the piece to
    // light.
    board.edit("relics").push(cell(x, y)
                                  .set("relic_id", drawRow(pool, "weight", call.random())["relic_id"])
                                  .set("piece_id", call.random().range(1, PieceCount + 1))
                                  .set("get_hp", 0)
                                  .set("is_get", false));
  }
  const auto rewards = rowsWhere(table["reward_pool"], "id", 1);
  for (int i = 0; i < row["reward_count"].asInt(); ++i) {
    const auto [x, y] = place();
    const Json& reward = drawRow(rewards, "weight", call.random());
    board.edit("rewards").push(cell(x, y)
                                   .set("reward_type", reward["reward_type"])
                                   .set("reward_value", reward["reward_value"])
                                   .set("get_hp", 0)
                                   .set("is_get", false));
  }
  // Stored whole at the end, in place of the former map's board.
  call.state(Board) = board;
}

// Sends the full lists, where strike sends only the entries that its blow touched.
void sendBoard(Call& call) {
  const Json& board = call.state(Board);
  call.reply(TileKey, board["tiles"]);
  call.reply(ObstacleKey, board["obstacles"]);
  call.reply(RelicKey, board["relics"]);
  call.reply(RewardKey, board["rewards"]);
}

/// A relic piece comes to the player's collection; one he holds already pays coins instead.
Json uncoverRelic(Call& call, Json& relic) {
  // This mark is what keeps a piece from paying twice: strike and sweep both test it before they
  // call here, and this function does not test it itself.
  relic.set("is_get", true);
  const int relicId = relic["relic_id"].asInt();
  const bool had = addRelicPiece(call, relicId, relic["piece_id"].asInt());
  if (had) call.grant("CoastCoin", call.row("relic", "relic_model", "id", relicId)["dup_coast_coin"].asInt());
  call.count("RelicPieceCount");
  Json view = cell(relic["pos_x"].asInt(), relic["pos_y"].asInt());
  return view.set("relic_id", relicId).set("piece_id", relic["piece_id"]).set("is_already_get", had);
}

// Leaves it to the caller to check is_get, as uncoverRelic does. The returned view is a new object
// for the reply, apart from the board's entry.
Json uncoverReward(Call& call, Json& reward) {
  reward.set("is_get", true);
  call.grant(reward["reward_type"].text(), reward["reward_value"].asInt());
  Json view = cell(reward["pos_x"].asInt(), reward["pos_y"].asInt());
  return view.set("reward_type", reward["reward_type"]).set("reward_value", reward["reward_value"]);
}

/// Digs the cells at once: a rock takes the blow before the sand under it. Sends what changed and what came to light.
void strike(Call& call, const std::vector<std::pair<int, int>>& targets, int damage) {
  Json& board = call.state(Board);
  // Two sorts of lists are gathered: board entries as they stand after the blow, and views of what
  // was just found.
  Json tiles = Json::array(), obstacles = Json::array(), relics = Json::array(), rewards = Json::array();
  Json relicViews = Json::array(), rewardViews = Json::array();
  for (const auto& [x, y] : targets) {
    Json* tile = findAt(board.edit("tiles"), x, y);
    // Cells off the board and cells already dug out are passed over, so a gun fired at the edge
    // just hits fewer cells.
    if (!tile || (*tile)["hp"].asInt() <= 0) continue;
    if (Json* rock = findAt(board.edit("obstacles"), x, y); rock && (*rock)["current_hp"].asInt() > 0) {
      // What is left of a blow does not go through to the sand: a rock with 1 left, hit for 3,
      // falls to 0 and the tile keeps its hp.
      rock->set("current_hp", std::max(0, (*rock)["current_hp"].asInt() - damage));
      obstacles.push(*rock);
    } else {
      tile->set("hp", std::max(0, (*tile)["hp"].asInt() - damage));
    }
    // The tile is sent even when the rock took the blow and its hp did not change, so tiles also
    // counts the cells that were hit.
    tiles.push(*tile);
    // Under a standing rock the sand is still above 0, so the two tests below cannot uncover
    // anything there.
    const int left = (*tile)["hp"].asInt();
    if (Json* relic = findAt(board.edit("relics"), x, y);
        relic && !(*relic)["is_get"].asBool() && left <= (*relic)["get_hp"].asInt()) {
      relicViews.push(uncoverRelic(call, *relic));
      relics.push(*relic);
    }
    if (Json* reward = findAt(board.edit("rewards"), x, y);
        reward && !(*reward)["is_get"].asBool() && left <= (*reward)["get_hp"].asInt()) {
      rewardViews.push(uncoverReward(call, *reward));
      rewards.push(*reward);
    }
  }
  // Refused when not one target could be hit; in that case the loop has changed nothing on the
  // board.
  require(tiles.size() > 0, "invalid_tile");
  call.reply(TileKey, tiles);
  call.reply(ObstacleKey, obstacles);
  call.reply(RelicKey, relics);
  call.reply(RewardKey, rewards);
  call.reply("relic_tile_get_view", relicViews);
  call.reply("reward_tile_get_view", rewardViews);
  call.send("player_relic");
  call.send(Map);
}

/// The map being dug, which the page makes on its first opening.
Json& openMap(Call& call) {
  Json& map = call.state(Map);
  require(map["map_id"].asInt(0) != 0, "coast_map_not_open");
  return map;
}

std::pair<int, int> target(Call& call) {
  // openMap comes first, so a player without a map is told that, and not that the map is finished.
  // Whether the cell lies on the board is left to strike.
  require(!openMap(call)["is_finish"].asBool(), "coast_map_finished");
  return {call.integer("pos_x"), call.integer("pos_y")};
}

void showPage(Call& call) {
  // Makes a map only when there is none. A finished map is shown as it is, until newMap replaces
  // it.
  if (call.state(Map)["map_id"].asInt(0) == 0) createMap(call, FirstMap);
  call.send(Coast);
  call.send(Map);
  sendBoard(call);
  call.send(Research);
}

void newMap(Call& call) {
  const int mapId = call.row("starry_coast", "map", "id", call.integer("map_id"))["id"].asInt();
  // The current map must be ended first, because createMap overwrites both the map and its board.
  require(openMap(call)["is_finish"].asBool(), "coast_map_not_finished");
  require(isCleared(call, call.row("starry_coast", "map", "id", mapId)["unlock_map_id"].asInt()), "coast_map_locked");
  createMap(call, mapId);
  call.count("StarryCoastStart");
  call.send(Map);
  sendBoard(call);
}

/// A shovel and one point of the map's strength for each dig.
void selectTile(Call& call) {
  const auto [x, y] = target(call);
  Json& map = openMap(call);
  // Asked before the payment, so a map without strength takes no shovel.
  require(map["current_hp"].asInt() >= 1, "coast_lack_hp");
  call.pay("CoastShovel", 1);
  call.count("CoastShovelUseCount");
  increase(map, "current_hp", -1);
  // The bare shovel digs 1; a research value of 2 makes it 3.
  strike(call, {{x, y}}, 1 + researchValue(call, "AddTileDamage"));
  // A dig opens no map, so the list is empty here; finish sends the real one.
  call.reply("unlock_map", "");
}

/// The gun hits the cell and its four neighbours, harder, and costs the map nothing.
void coastGun(Call& call) {
  const auto [x, y] = target(call);
  call.pay("CoastGun", 1);
  // Strength is not asked for, so the gun still works on a map whose current_hp is 0. The
  // neighbours need no check, since strike skips places that do not exist.
  strike(call, {{x, y}, {x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}, 2 + researchValue(call, "AddCoastGunDamage"));
}

/// The map ends; a map ended for the first time counts as cleared and opens the maps that wait for it.
void finish(Call& call) {
  Json& map = openMap(call);
  const int mapId = map["map_id"].asInt();
  // Nothing has to be dug out first: any open map may be ended, and that alone counts as clearing
  // it.
  map.set("is_finish", true);
  std::vector<int> opened;
  // Tested before the map joins the list, as afterwards it would count as cleared. On a repeat the
  // list of opened maps stays empty.
  if (!isCleared(call, mapId)) {
    listAdd(call.state(Coast), "clear_map_list", mapId);
    for (const Json& row : call.table("starry_coast")["map"]) {
      if (row["unlock_map_id"].asInt() == mapId) opened.push_back(row["id"].asInt());
    }
  }
  call.send(Coast);
  call.send(Map);
  call.reply("unlock_map", fmt::to_string(fmt::join(opened, " ")));
}

/// A map cleared before gives up all that is still buried, for shovels, and ends.
void sweep(Call& call) {
  Json& map = openMap(call);
  const Json& row = call.row("starry_coast", "map", "id", map["map_id"]);
  require(isCleared(call, row["id"].asInt()), "coast_sweep_before_clear");
  // The position is the rank, so the order matters: "NONE" is 0 and "Hard" is 3. A name that is
  // not in the list gives 5, one past the last.
  constexpr std::array difficulties{"NONE", "Easy", "Normal", "Hard", "VeryHard"};
  const int difficulty =
      static_cast<int>(std::ranges::find(difficulties, row["difficulty"].text()) - difficulties.begin());
  require(difficulty <= researchValue(call, "SweepDifficulty"), "coast_sweep_cannot_difficulty");
  // The price is a research value too, so it follows the player's level in that line.
  call.pay("CoastShovel", researchValue(call, "SweepCost"));
  Json relicViews = Json::array(), rewardViews = Json::array();
  Json& board = call.state(Board);
  // Works on the buried things alone: sand and rocks stay as they are, and the reply carries the
  // finds but no tiles.
  for (Json& relic : board.edit("relics").editElements()) {
    if (!relic["is_get"].asBool()) relicViews.push(uncoverRelic(call, relic));
  }
  for (Json& reward : board.edit("rewards").editElements()) {
    if (!reward["is_get"].asBool()) rewardViews.push(uncoverReward(call, reward));
  }
  // The map need not join clear_map_list, because only a map already there gets this far.
  map.set("is_finish", true).set("current_hp", 0);
  call.reply("relic_tile_get_view", relicViews);
  call.reply("reward_tile_get_view", rewardViews);
  call.send("player_relic");
  call.send(Map);
}

void researchLevelUp(Call& call) {
  const Json& row = call.row("starry_coast", "research", "id", call.integer("research_id"));
  const int id = row["id"].asInt();
  // An unlock_id of 0 means that the line depends on no other.
  if (const int before = row["unlock_id"].asInt(); before != 0) {
    const Json& required = call.row("starry_coast", "research", "id", before);
    require(researchLevel(call, required["research_type"].text()) >= row["unlock_level"].asInt(),
            "coast_research_lock");
  }
  const Json levels = Json::array(rowsWhere(call.table("starry_coast")["research_level"], "research_id", id));
  const int level = researchLevel(call, row["research_type"].text());
  // A missing row for the next level marks the end of the line. The price stands in the row of the
  // present level: going from 2 to 3 costs the level_up_cost of row 2.
  require(findRow(levels, "level", level + 1), "coast_research_max_level");
  call.pay("CoastCoin", (*findRow(levels, "level", level))["level_up_cost"].asInt());
  Json* record = nullptr;
  for (Json& research : call.state(Research).editElements()) {
    if (research["research_id"].asInt() == id) record = &research;
  }
  // A first level has no record yet. back() gives the entry inside the stored list, so the level
  // set below reaches the state.
  if (!record) record = &call.state(Research).push(Json::object({{"research_id", id}})).editElements().back();
  record->set("level", level + 1);
  call.reply(Research, *record);
}

void buyShovel(Call& call) {
  Json& coast = call.state(Coast);
  // A limit of 3 lets counts 0, 1 and 2 through; the new day sets the count back to 0.
  require(coast["buy_coast_shovel_count"].asInt(0) < rules(call)["buy_coast_shovel_count"].asInt(),
          "coast_lack_shovel_buy_count");
  call.pay("Cash", rules(call)["buy_coast_shovel_cost"].asInt());
  increase(coast, "buy_coast_shovel_count", 1);
  call.grant("CoastShovel", rules(call)["buy_coast_shovel_amount"].asInt());
}

/// A veteran has cleared the first maps of the crab and researched the sweep.
void veteran(Call& call) {
  call.state(Coast).set("clear_map_list", "11 12 21").set("coast_coin", 5000);
  call.state(Research) =
      Json::array({Json::object({{"research_id", 7}, {"level", 1}}), Json::object({{"research_id", 8}, {"level", 2}})});
}

const Feature coast({
    .order = 1,
    .open = [](Call& call) { call.state(Research) = Json::array(); },
    .veteran = veteran,
    .newDay = [](Call& call) { call.state(Coast).set("buy_coast_shovel_count", 0); },
    .routes = {{"starry_coast/page", showPage},
               {"starry_coast/create_map", newMap},
               {"starry_coast/select_tile", selectTile},
               {"starry_coast/coast_gun", coastGun},
               {"starry_coast/finish", finish},
               {"starry_coast/sweep", sweep},
               {"starry_coast/research_level_up", researchLevelUp},
               {"starry_coast/buy_coast_shovel", buyShovel}},
});

}  // namespace
}  // namespace sandbox
