// The relics of the starry coast: five pieces each, found by digging, and a restore once all five are held.

#include "sandbox/features/Relics.h"

namespace sandbox {
namespace {

constexpr auto Relics = "player_relic";
constexpr int PieceCount = 5;

Json* ownRelic(Call& call, int relicId) {
  for (Json& relic : call.state(Relics).editElements()) {
    if (relic["relic_id"].asInt() == relicId) return &relic;
  }
  return nullptr;
}

Json freshRelic(int relicId) {
  Json relic = Json::object({{"relic_id", relicId}, {"is_restore", false}});
  for (int piece = 1; piece <= PieceCount; ++piece) relic.set(fmt::format("piece_{}", piece), false);
  return relic;
}

void restore(Call& call) {
  const int relicId = call.row("relic", "relic_model", "id", call.integer("relic_id"))["id"].asInt();
  Json* relic = ownRelic(call, relicId);
  require(relic, "not_enough_relic");
  for (int piece = 1; piece <= PieceCount; ++piece)
    require((*relic)[fmt::format("piece_{}", piece)].asBool(), "not_enough_relic");
  require(!(*relic)["is_restore"].asBool(), "already_restore");
  relic->set("is_restore", true);
  call.count("RestoreRelicCount");
  call.reply(Relics, *relic);
}

/// A veteran has found every piece of one relic, part of another, and restored a third, which his relic pass counts.
void veteran(Call& call) {
  Json whole = freshRelic(11), restored = freshRelic(21), partial = freshRelic(31);
  for (int piece = 1; piece <= PieceCount; ++piece) {
    whole.set(fmt::format("piece_{}", piece), true);
    restored.set(fmt::format("piece_{}", piece), true);
  }
  restored.set("is_restore", true);
  partial.set("piece_1", true).set("piece_3", true);
  call.state(Relics) = Json::array({whole, restored, partial});
  call.count("RestoreRelicCount");
}

const Feature relics({
    .open = [](Call& call) { call.state(Relics) = Json::array(); },
    .veteran = veteran,
    .main = [](Call& call) { call.send(Relics); },
    .routes = {{"relic/restore", restore}},
});

}  // namespace

/// Adds a found piece to the player's relic; answers whether he had it already.
bool addRelicPiece(Call& call, int relicId, int piece) {
  Json* relic = ownRelic(call, relicId);
  if (!relic) relic = &call.state(Relics).push(freshRelic(relicId)).editElements().back();
  const std::string key = fmt::format("piece_{}", piece);
  const bool had = (*relic)[key].asBool();
  relic->set(key, true);
  return had;
}

}  // namespace sandbox
