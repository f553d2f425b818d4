#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "engine/assets/Sprite.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/contents/CutsceneModel.h"
#include "game/data/contents/HelpModel.h"
#include "game/data/contents/TutorialModel.h"
#include "util/DateTime.h"

/// Which features are open to the player, and the tables of the tutorials, the story and the help.
namespace ContentsDataSet {

using ContentsType = ContentsModel::ContentsType;

constexpr int PROLOGUE_ID = 0;
constexpr int NEXT_PROLOGUE_ID = 1;
constexpr int TUTORIAL_END_STAGE = 30;
/// Cutscenes from this id on belong to events, not to the story.
constexpr int STAGE_CUTSCENE_LIMIT_ID = 10000;
constexpr int STAGE_CUTSCENE_LIMIT_SEASON = 100;
constexpr int SPECIAL_CUTSCENE_SEASON = 0;
constexpr int CUTSCENE_NONE = -1;

void initModel(const Json& json);

// Unlocks.
/// With `isUpdateNewOpenContents`, what this record opens joins `newOpenContentsList` until it is announced.
void SetPlayerContents(const Json& json, bool isUpdateNewOpenContents);
Ref<PlayerContents> playerContents();
/// Nothing in the game calls it.
const std::vector<ContentsType>& newOpenContentsList();
/// For the popup, once it has announced them.
void clearNewOpenContents();
std::vector<ContentsType> GetNewSpecialContentsOpenList();
Ref<ContentsModel> GetContentsModel(ContentsType contentsType);
Ref<ContentsModel> GetContentsModel(int contentsId);
/// A type without a row is locked.
bool IsContentsUnlock(ContentsType contentsType);
int GetContentsUnlockLevel(ContentsType contentsType);
bool IsSpecialOpenContent(ContentsType contentsType);
/// The first four vessels are contents too, numbered as their ids.
inline bool isVelkor(ContentsType type) { return type >= ContentsType::Velkor1 && type <= ContentsType::Velkor4; }
Ref<ContentsModel> GetVelkorContentsModel(int velkorId);
/// False for a vessel without a row, and past the fourth. Nothing in the game calls it.
bool GetVelkorIsActive(int velkorId);

// The world map. Visits are remembered per device.
void SetServerToday(std::string_view value);
/// Nothing in the game calls it.
DayOfWeek today();
void UpdateWorldmapContentsAccess(ContentsType contentsType);
bool IsWorldmapContentsAccess(ContentsType contentsType);
bool IsExistContentsNotAccess();

// Texts and icons (ContentsTexts.cpp).
std::string GetContentsName(ContentsType contentsType);
std::string GetContentsDesc(ContentsType contentsType);
engine::Sprite GetContentsIcon(ContentsType contentsType);
std::string GetVelkorAcquireDesc(int velkorId);
std::string GetLockMessage(ContentsType contentsType);
std::string GetLockToastMessage(ContentsType contentsType);
void PlayToastContentsUnlock(ContentsType contentsType);

// Tutorials (this and the rest: StoryTables.cpp).
/// A step of `initModel`.
void initStoryModel(const Json& tables);
/// Nothing in the game calls it.
Ref<TutorialModel> GetTutorialModel(int id);
RefList<TutorialModel> GetTutorialModelList();
Ref<TutorialModel> GetTutorialModelWithStage(int stage);
/// Nothing in the game calls it.
bool IsTutorialStage(int stage);
bool IsTutorialAlreadyView(int tutorialId);
RefList<TutorialDialogueModel> GetTutorialDialogueList(int tutorialId);
std::string GetTutorialDialogueLocale(int tutorialId, int idx);
Ref<TutorialStageModel> GetTutorialStageModel();
Ref<TutorialStageModel> GetTutorialStageModel(int idx);
/// Nothing in the game calls it.
Ref<StageData> GetTutorialStageData(int idx);
// The tutorial stage reached, from 1. The device keeps it only when asked, and nothing reads it back.
/// Nothing in the game calls it.
void UpdateTutorialStage(int idx, bool isSave);
/// Nothing in the game calls it.
int CurTutorialIdx();
/// The tutorial that is due; 0 for none.
int playTutorialId();
void setPlayTutorialId(int tutorialId);

// Cutscenes.
Ref<CutsceneModel> GetCutsceneModel(int id);
RefList<CutsceneModel> GetCutsceneModelList();
bool IsHaveSeenCutscene(int cutsceneId);
/// Nothing in the game calls it.
inline bool IsEventCutsceneUnlock(int cutsceneId) { return IsHaveSeenCutscene(cutsceneId); }
bool CanReplayCutscene(int cutsceneId);
std::string GetCutsceneTitle(int id);
std::string GetCutsceneDesc(int id);
void setCutscenePlayData(int cutsceneId, bool isReplay);
void SetCutsceneFinish();
int playCutsceneId();
bool isReplay();
bool isCutscenePlaying();
RefList<DialogueModel> GetCutsceneDialogueModelList(int chapterId);
/// Nothing in the game calls it.
Ref<DialogueModel> GetCutsceneDialogueModel(int chapterId, int id);
RefList<DialogueSelectModel> GetCutsceneSelectModelList(int chapterId, int dialogueId);
Ref<DialogueDirectionModel> getDirectionModel(int id);
// Each replaces one table of the script with a local tab-separated file, to try a draft. An empty name does nothing.
/// Nothing in the game calls it.
void loadDialogueModel(const std::string& filename);
/// Nothing in the game calls it.
void loadDialogueSelectModel(const std::string& filename);
/// Nothing in the game calls it.
void loadDialogueDirectionModel(const std::string& filename);

// Help.
Ref<HelpModel> GetHelpModel(int id);
RefList<HelpModel> GetHelpModelList();
std::string GetHelpLocale(int id, bool isTitle);
std::string GetHelpImg(int id);
/// Links by language.
OrderedMap<std::string, std::string> GetExternalSourceDic(int id);

}  // namespace ContentsDataSet
