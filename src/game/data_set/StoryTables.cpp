/*
 * Keeps the tables of tutorials, cutscenes, help texts and external links in one file-local state,
 * next to a few fields for what is playing now. initStoryModel fills the tables from JSON; the
 * getters then find rows by id, by group or by a scan for the first match. The playback fields are
 * written by setters and read back by the queries beside them. What the player has already seen is
 * not kept here but asked of playerContents().
 */
#include "game/data/Table.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/Display.h"
#include "util/CSVReader.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace ContentsDataSet {
namespace {

struct State {
  Table<TutorialModel, &TutorialModel::id> tutorials;
  Groups<TutorialDialogueModel, &TutorialDialogueModel::tutorial_id> tutorialLines;
  Table<TutorialStageModel, &TutorialStageModel::id> tutorialStages;
  Table<CutsceneModel, &CutsceneModel::id> cutscenes;
  // A script is read as it was written: a repeated line id keeps both lines, and a lookup finds the first.
  Groups<DialogueModel, &DialogueModel::chapter> lines;
  Groups<DialogueSelectModel, &DialogueSelectModel::chapter> choices;
  Table<DialogueDirectionModel, &DialogueDirectionModel::id> directions;
  Table<HelpModel, &HelpModel::id> help;
  Groups<ExternalSourceModel, &ExternalSourceModel::id> externalSources;

  // CUTSCENE_NONE stands for no cutscene at all; isCutscenePlaying tests this field and nothing
  // else.
  int playCutsceneId = CUTSCENE_NONE;
  bool isReplay = false;
  int playTutorialId = 0;
  int tutorialStageIdx = 1;
} state;

// An empty filename leaves the table as it is. The table's type is deduced, so one helper serves
// both the grouped lines and choices and the directions, which are keyed by id.
void loadDraft(auto& table, const std::string& filename) {
  constexpr int FirstDataLine = 3;
  if (!filename.empty()) table.load(CSVReader::readTSV(filename, FirstDataLine));
}

}  // namespace

// The reset covers the playback fields and the tutorial stage too, not just the tables. Call this
// before UpdateTutorialStage, setPlayTutorialId or setCutscenePlayData, because it wipes what they
// stored.
void initStoryModel(const Json& tables) {
  state = {};
  state.tutorials.load(tables.at("tutorial"));
  state.tutorialLines.load(tables.at("tutorial_dialogue"));
  state.tutorialStages.load(tables.at("tutorial_stage"));
  state.cutscenes.load(tables.at("cutscene"));
  state.lines.load(tables.at("cutscene_dialogue"));
  state.choices.load(tables.at("cutscene_dialogue_select"));
  state.directions.load(tables.at("cutscene_dialogue_direction"));
  state.help.load(tables.at("help"));
  state.externalSources.load(tables.at("external_source"));
}

Ref<TutorialModel> GetTutorialModel(int id) { return state.tutorials.find(id); }

RefList<TutorialModel> GetTutorialModelList() { return state.tutorials.list(); }

// Empty when no tutorial names the stage, which IsTutorialStage relies on.
Ref<TutorialModel> GetTutorialModelWithStage(int stage) {
  return firstWhere(GetTutorialModelList(), [&](const auto& tutorial) { return tutorial->stage == stage; });
}

// Stage 0 is ruled out before the lookup, so a tutorial row whose stage is 0 does not turn stage 0
// into a tutorial stage.
bool IsTutorialStage(int stage) { return stage != 0 && GetTutorialModelWithStage(stage); }

bool IsTutorialAlreadyView(int tutorialId) { return contains(playerContents()->tutorialList, tutorialId); }

RefList<TutorialDialogueModel> GetTutorialDialogueList(int tutorialId) { return state.tutorialLines.list(tutorialId); }

std::string GetTutorialDialogueLocale(int tutorialId, int idx) {
  return textFor("TUTORIAL.DIALOGUE_{}_{}", tutorialId, idx);
}

Ref<TutorialStageModel> GetTutorialStageModel() { return state.tutorialStages.find(1); }

// Rows cover ranges of stages, so this scans for the one that contains idx instead of looking idx
// up as a key. If none does, the gap is reported and the row with id 1 stands in.
Ref<TutorialStageModel> GetTutorialStageModel(int idx) {
  if (auto range = firstWhere(state.tutorialStages.list(), [&](const auto& row) { return row->covers(idx); }))
    return range;
  StageRange::reportUncovered(idx);
  return GetTutorialStageModel();
}

// The row is dereferenced at once, so a row with id 1 must exist for any idx that no range covers.
Ref<StageData> GetTutorialStageData(int idx) { return makeRef<StageData>(*GetTutorialStageModel(idx), idx); }

// The stage in memory changes either way; isSave decides only whether it is also written through
// CSave.
void UpdateTutorialStage(int idx, bool isSave) {
  state.tutorialStageIdx = idx;
  if (isSave) CSave::SetInt("player_tutorial_stage", idx);
}

int CurTutorialIdx() { return state.tutorialStageIdx; }

int playTutorialId() { return state.playTutorialId; }

void setPlayTutorialId(int tutorialId) { state.playTutorialId = tutorialId; }

Ref<CutsceneModel> GetCutsceneModel(int id) { return state.cutscenes.find(id); }

RefList<CutsceneModel> GetCutsceneModelList() { return state.cutscenes.list(); }

bool IsHaveSeenCutscene(int cutsceneId) { return playerContents()->IsShowCutscene(cutsceneId); }

// Two kinds of progress are consulted. From STAGE_CUTSCENE_LIMIT_ID upwards, the cutscene itself
// must have been seen. Below it, the player's cutscene_id is a high-water mark: at 12, cutscenes
// 12 and lower can be replayed, and 13 cannot.
bool CanReplayCutscene(int cutsceneId) {
  return cutsceneId >= STAGE_CUTSCENE_LIMIT_ID ? IsHaveSeenCutscene(cutsceneId)
                                               : playerContents()->cutscene_id >= cutsceneId;
}

std::string GetCutsceneTitle(int id) { return textFor("CUTSCENE.TITLE_EP_{}", id); }

// The id must have a row, since its stage is read without a check. Stage 0 gives an empty text
// instead of an unlock line.
std::string GetCutsceneDesc(int id) {
  const int stage = GetCutsceneModel(id)->stage;
  return stage == 0 ? "" : Locale::getValue("CUTSCENE.UNLOCK_STORY_1", ZUtil::commaNotation(stage));
}

void setCutscenePlayData(int cutsceneId, bool isReplay) {
  state.playCutsceneId = cutsceneId;
  state.isReplay = isReplay;
}

// Clears the id alone. isReplay keeps its value until the next setCutscenePlayData, so it can
// still be read after the cutscene has ended.
void SetCutsceneFinish() { state.playCutsceneId = CUTSCENE_NONE; }

int playCutsceneId() { return state.playCutsceneId; }

bool isReplay() { return state.isReplay; }

bool isCutscenePlaying() { return state.playCutsceneId != CUTSCENE_NONE; }

RefList<DialogueModel> GetCutsceneDialogueModelList(int chapterId) { return state.lines.list(chapterId); }

Ref<DialogueModel> GetCutsceneDialogueModel(int chapterId, int id) {
  return firstWhere(state.lines.list(chapterId), [&](const auto& line) { return line->id == id; });
}

// Choices are grouped by chapter only, so those of one dialogue are filtered out of the chapter's
// group.
RefList<DialogueSelectModel> GetCutsceneSelectModelList(int chapterId, int dialogueId) {
  return filtered(state.choices.list(chapterId), [&](const auto& choice) { return choice->dialogue_id == dialogueId; });
}

Ref<DialogueDirectionModel> getDirectionModel(int id) { return state.directions.find(id); }

void loadDialogueModel(const std::string& filename) { loadDraft(state.lines, filename); }

void loadDialogueSelectModel(const std::string& filename) { loadDraft(state.choices, filename); }

void loadDialogueDirectionModel(const std::string& filename) { loadDraft(state.directions, filename); }

Ref<HelpModel> GetHelpModel(int id) { return state.help.find(id); }

RefList<HelpModel> GetHelpModelList() { return state.help.list(); }

std::string GetHelpLocale(int id, bool isTitle) { return textFor("HELP.{}_{}", isTitle ? "TITLE" : "DESC", id); }

std::string GetHelpImg(int id) { return GetHelpModel(id)->getBannerUrl(); }

// If a language occurs twice under the id, the later row's link replaces the earlier one.
OrderedMap<std::string, std::string> GetExternalSourceDic(int id) {
  OrderedMap<std::string, std::string> links;
  for (const auto& row : state.externalSources.list(id)) links[row->language] = row->link;
  return links;
}

}  // namespace ContentsDataSet
