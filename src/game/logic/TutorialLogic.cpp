/*
 * Reports tutorial progress and the captain made in the tutorial, and stores what the server
 * answers. Each request keeps its callback in a slot of its own until the reply handler runs it.
 */
#include "game/logic/TutorialLogic.h"

#include "game/data/captain/CaptainView.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"

namespace TutorialLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> tutoCb;
  Callback<> s_returnCb;
} slots;

void AfterViewTutorial(const Response& res) {
  ContentsDataSet::SetPlayerContents(res.json[PlayerContents::KEY], false);
  // The slot is emptied before the callback runs. A callback that calls ViewTutorial again can
  // then fill the slot, and its new callback is not wiped when this one is done.
  std::exchange(slots.tutoCb, {})();
}

void AfterTutorialCaptainCustom(const Response& res) {
  PlayerDataSet::setPlayer(res.json);
  PlayerDataSet::setPlayerCaptain(res.json[PlayerCaptain::KEY]);
  finishEndFirst(slots.s_returnCb);
}

}  // namespace

void ViewTutorial(int tutorialId, Callback<> cb) {
  slots.tutoCb = std::move(cb);
  // What the callback holds is let go of on a failure too.
  send("contents/view_tutorial", {{"tutorial_id", tutorialId}}, AfterViewTutorial,
       {.background = true, .afterFailure = [] { slots.tutoCb = {}; }});
}

void TutorialCaptainCustom(Callback<> cb) {
  slots.s_returnCb = std::move(cb);
  // The form is built from the local records, so edits to name and look must be there before the
  // call.
  const auto look = PlayerDataSet::GetPlayerCaptain()->captainView;
  const Form captain{{"name", PlayerDataSet::player()->name}, {"gender", look->gender}, {"hair", look->hair_idx},
                     {"hair_color", look->hair_color},        {"eye", look->eye_idx},   {"eye_color", look->eye_color}};
  send("contents/tutorial_captain_custom", captain, AfterTutorialCaptainCustom);
}

}  // namespace TutorialLogic
