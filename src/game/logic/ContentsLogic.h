#pragma once

#include "base/Callback.h"

/// The world map's refresh, and what follows a victory: a cutscene, or the news of what it opened.
namespace ContentsLogic {

/// `failCb` runs after the error has been shown.
void worldmapPage(Callback<> cb, Callback<> failCb = {});
void ViewPromoteCutscene(Callback<> cb = {});
void ShowPromoteCutscene();

void AfterPromoteStageClear(int promoteBattleId);
/// For a story boss, `stage` is the boss's id.
void AfterStageClear(int stage, bool isStoryBoss);
/// Announces the special contents that the last reply opened; false when there are none.
bool announceNewContents();

/// Starts the tutorial unless the player has seen it.
void CheckTutorialId(int tutorialId);
/// Makes the first unseen tutorial up to that stage the one that is due. Nothing in the game calls it.
void CheckTutorial(int stage);
/// `announceNewContents`, then the next of the start-of-play popups. Nothing in the game calls it.
void ShowNewSpecialContents();

}  // namespace ContentsLogic
