#pragma once

#include "base/Containers.h"
#include "game/data/Bean.h"

struct GachaConstModel : Bean {
  int mileage_use_price = 0;
  int one_gacha_price = 0;    // cash
  int multi_gacha_price = 0;  // cash, for ten pulls
  std::string default_banner_image;

  void setdata(const Json& json) override;
};

/// One banner. The server rolls; the rates here are only shown. They are fractions of 1.
struct GachaModel : Bean {
  int id = 0;
  int mileage_max = 0;
  float pick_prob = 0;
  int order = 0;
  std::string banner_img;
  int base_pool_id = 0;
  int pick_pool_id = 0;
  int is_event = 0;
  int is_collabo = 0;
  std::string prob_data;
  bool is_view = false;
  OrderedMap<std::string, float> probData;

  // Empty until the first `getHeroProbData`.
  std::vector<int> basePoolList;
  std::vector<int> pickPoolList;

  void setdata(const Json& json) override;

  /// Each hero's chance in one pull.
  const OrderedMap<int, float>& getHeroProbData();
  void initHeroProbData();
  float baseProbOne(int grade) const;
  float eventProbOne(int grade) const;
  float grade1Prob() const { return gradeProb(1); }
  float grade2Prob() const { return gradeProb(2); }
  float grade3Prob() const { return gradeProb(3); }

  std::string getRatePopupTitleStr() const;
  std::string getRatePopupInfoStr() const;
  std::string getBannerUrl() const;
  std::string getEventBannerUrl() const;

 private:
  float gradeProb(int grade) const;

  std::optional<OrderedMap<int, float>> _heroProbData;
};

/// The player's mileage on one banner.
struct GachaAdjust : Bean {
  int player_id = 0;
  int gacha_id = 0;
  int mileage = 0;

  void setdata(const Json& json) override;
};
