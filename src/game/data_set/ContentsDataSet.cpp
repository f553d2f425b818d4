/*
 * Answers which contents are open by joining the contents table with the player's record of opened
 * ids. Loading the tables clears the record and the openings that wait for their announcement, so
 * a player record has to follow before unlocks are asked about. Each new record is compared with
 * the one before it to find what has just opened. Visits on the world map are kept apart from this
 * state, in the device's save.
 */
#include "game/data_set/ContentsDataSet.h"

#include "game/data/Table.h"
#include "util/CSave.h"
#include "util/TimeControl.h"

namespace ContentsDataSet {
namespace {

constexpr ContentsType WORLDMAP_CONTENTS_LIST[] = {ContentsType::Wasteland,    ContentsType::CaptainPromoteBattle,
                                                   ContentsType::Arena,        ContentsType::SoulDungeon,
                                                   ContentsType::Tower,        ContentsType::FlyIsland,
                                                   ContentsType::Raid,         ContentsType::StarryCoast,
                                                   ContentsType::MagiciteMine, ContentsType::CaptainAwakenBattle};

struct State {
  Table<ContentsModel, &ContentsModel::contentsType> byType;
  Table<ContentsModel, &ContentsModel::id> byId;
  Ref<PlayerContents> playerContents;
  std::vector<ContentsType> newlyOpened;
  DayOfWeek today = DayOfWeek::Sunday;
} state;

// The key holds the enumerator's name and not its number, so reordering the enum keeps the stored
// visits while renaming an entry loses them.
std::string accessKey(ContentsType contentsType) { return "CONTENTS_ACCESS_" + enumName(contentsType); }

}  // namespace

void initModel(const Json& json) {
  const Json& tables = json.at("contents_model_set");
  state = {};
  state.byType.load(tables.at("model"));
  // By id the first model in the table answers.
  for (const auto& model : state.byType.list()) {
    if (!state.byId.find(model->id)) state.byId.put(model);
  }
  initStoryModel(tables);
}

void SetPlayerContents(const Json& json, bool isUpdateNewOpenContents) {
  if (!json) return;
  // The old record is needed for the comparison below, so it is taken out as the new one goes in.
  // The first record after initModel has no predecessor and therefore announces nothing, however
  // much it opens.
  const auto before = std::exchange(state.playerContents, Bean::makeBean<PlayerContents>(json));
  if (!before || !isUpdateNewOpenContents) return;
  // What opened waits for its announcement, also through later replies that open nothing, such as a stage won under
  // the rewards popup of the step that opened it.
  for (const int id : state.playerContents->contentsList) {
    const auto model = GetContentsModel(id);
    // With {1, 2} before and {1, 2, 5} now, only the type of 5 is added; sending {1, 2, 5} again
    // adds nothing. The last test keeps a type from being listed twice while it still waits. Ids
    // without a row are passed over.
    if (model && !contains(before->contentsList, id) && !contains(state.newlyOpened, model->contentsType))
      state.newlyOpened.push_back(model->contentsType);
  }
}

Ref<PlayerContents> playerContents() { return state.playerContents; }

const std::vector<ContentsType>& newOpenContentsList() { return state.newlyOpened; }

void clearNewOpenContents() { state.newlyOpened.clear(); }

std::vector<ContentsType> GetNewSpecialContentsOpenList() { return filtered(state.newlyOpened, IsSpecialOpenContent); }

Ref<ContentsModel> GetContentsModel(ContentsType contentsType) { return state.byType.find(contentsType); }

Ref<ContentsModel> GetContentsModel(int contentsId) { return state.byId.find(contentsId); }

bool IsContentsUnlock(ContentsType contentsType) {
  const auto model = GetContentsModel(contentsType);
  // An id in the player's record is not enough: a row switched off in the tables keeps the content
  // locked. For an active row the player's record must already be set.
  return model && model->is_active && contains(state.playerContents->contentsList, model->id);
}

int GetContentsUnlockLevel(ContentsType contentsType) {
  const auto model = GetContentsModel(contentsType);
  // The number is given whatever the row's unlock type, so it may be a stage rather than a captain
  // level.
  return model && contentsType != ContentsType::NONE ? model->unlock_value : 0;
}

bool IsSpecialOpenContent(ContentsType contentsType) {
  const auto model = GetContentsModel(contentsType);
  return model && model->is_special;
}

bool GetVelkorIsActive(int velkorId) {
  const auto model = GetVelkorContentsModel(velkorId);
  return model && model->is_active;
}

Ref<ContentsModel> GetVelkorContentsModel(int velkorId) {
  const auto type = static_cast<ContentsType>(velkorId);
  // The range test keeps an id past the vessels from finding the row of an unrelated content that
  // has the same number.
  return isVelkor(type) ? GetContentsModel(type) : nullptr;
}

void SetServerToday(std::string_view value) { state.today = TimeControl::serverToClientDayOfWeek(value); }

DayOfWeek today() { return state.today; }

void UpdateWorldmapContentsAccess(ContentsType contentsType) {
  if (contains(WORLDMAP_CONTENTS_LIST, contentsType)) CSave::SetBool(accessKey(contentsType), true);
}

bool IsWorldmapContentsAccess(ContentsType contentsType) { return CSave::GetBool(accessKey(contentsType)); }

bool IsExistContentsNotAccess() {
  return std::ranges::any_of(WORLDMAP_CONTENTS_LIST, [](ContentsType type) {
    // The awakening battle takes the promotion battle's place on the map.
    if (type == ContentsType::CaptainPromoteBattle && IsContentsUnlock(ContentsType::CaptainAwakenBattle)) return false;
    // One open content that was not visited on this device is enough for true; locked ones do not
    // count.
    return IsContentsUnlock(type) && !IsWorldmapContentsAccess(type);
  });
}

}  // namespace ContentsDataSet
