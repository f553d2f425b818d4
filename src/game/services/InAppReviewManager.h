#pragma once

namespace InAppReviewManager {

/// Unless the player has reviewed during this game day.
bool CanShowReview();
void ShowReview();

}  // namespace InAppReviewManager
