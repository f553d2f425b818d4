#pragma once

#include <vector>

#include "base/Containers.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data_set/ContentsDataSet.h"

/// While it lives, the client forgets that one content is open, as for a player who has not reached it yet.
class LockedContent {
 public:
  explicit LockedContent(ContentsModel::ContentsType type) : _id(ContentsDataSet::GetContentsModel(type)->id) {
    std::erase(list(), _id);
  }
  ~LockedContent() {
    if (!contains(list(), _id)) list().push_back(_id);
  }
  LockedContent(const LockedContent&) = delete;
  LockedContent& operator=(const LockedContent&) = delete;

 private:
  static std::vector<int>& list() { return ContentsDataSet::playerContents()->contentsList; }

  int _id;
};
