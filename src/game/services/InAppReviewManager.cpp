/*
 * Compares the stored review time with the game's day; the request itself goes out without that
 * check.
 */
#include "game/services/InAppReviewManager.h"

#include "game/data_set/ContentsDataSet.h"
#include "platform/Platform.h"
#include "util/TimeControl.h"

bool InAppReviewManager::CanShowReview() {
  return !TimeControl::isTodayByGame(ContentsDataSet::playerContents()->review_time);
}

void InAppReviewManager::ShowReview() { platform::services().review->request(); }
