/*
 * Reads cutscenes, their lines, answers and screen directions from JSON. A line stores only ids;
 * its directions, speaker name and job are looked up on each call, so those tables need not be
 * loaded before the lines are.
 */
#include "game/data/contents/CutsceneModel.h"

#include "base/Text.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void CutsceneModel::setdata(const Json& json) { BEAN_FILL(json, id, season, stage, location); }

void DialogueDirectionModel::setdata(const Json& json) {
  BEAN_FILL(json, id, time);
  directionType = ZUtil::stringToEnum(json.at("direction_type").text(), DirectionType::NONE);
}

void DialogueModel::setdata(const Json& json) {
  BEAN_FILL(json, chapter, id, speaker_id, is_finish, next_id, face, enter_direction, exit_direction, content);
  speaker_pos_type = ZUtil::stringToEnum(json.at("speaker_pos_type").text(), SpeakerPosType::Center);
  contentType = ZUtil::stringToEnum(json.at("content_type").text(), ContentType::Dialogue);
}

Ref<DialogueDirectionModel> DialogueModel::getEnterDirectionModel() const {
  return ContentsDataSet::getDirectionModel(enter_direction);
}

Ref<DialogueDirectionModel> DialogueModel::getExitDirectionModel() const {
  return ContentsDataSet::getDirectionModel(exit_direction);
}

std::string DialogueModel::getSpeakerName() const {
  const auto player = PlayerDataSet::getPlayer();
  // Speaker 7 uses the key `CUTSCENE_SPEAKER_7`. The player's name is passed along as an argument,
  // with a fixed text in its place while there is no player.
  return Locale::getValue(fmt::format("CUTSCENE_SPEAKER_{}", speaker_id), player ? player->name : "Player_De");
}

std::string DialogueModel::getJobStr() const {
  const auto job = Locale::get(fmt::format("CUTSCENE_JOB_{}", speaker_id), " ");
  // The mark counts anywhere in the text, so a real job title must not contain it.
  return text::contains(job, "_De") ? "" : job;  // the writers' mark of a placeholder
}

void DialogueSelectModel::setdata(const Json& json) {
  BEAN_FILL(json, chapter, dialogue_id, id, next_dialogue_id, content);
}
