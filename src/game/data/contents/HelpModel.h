/*
 * Declares rows that setdata fills from JSON: a help page, a link in one language and a banner;
 * until then the fields hold their defaults.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/Bean.h"

struct HelpModel : Bean {
  int id = 0;
  // May stay empty; getBannerUrl then derives the file name from id.
  std::string banner_img;
  std::vector<int> linkList;  // related pages

  void setdata(const Json& json) override;
  std::string getBannerUrl() const;
};

/// A web link for one language.
struct ExternalSourceModel : Bean {
  int id = 0;
  std::string language;
  std::string link;

  void setdata(const Json& json) override;
};

struct BannerBean : Bean {
  std::string key;
  std::string link;
  std::string content;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int order = 0;
  int is_big = 0;

  void setdata(const Json& json) override;
};
