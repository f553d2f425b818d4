#pragma once

#include <array>

#include "base/Ref.h"
#include "game/data/CommonEnum.h"

struct HeroModel;

/// The heroes that boxes may offer, in the order of the hero table.
namespace PickRandomItemDataSet {

// The attributes and base grades that have pools.
constexpr std::array Elements{Morvek::Attribute::Fire, Morvek::Attribute::Water, Morvek::Attribute::Earth,
                              Morvek::Attribute::Wind};
constexpr std::array Grades{1, 2, 3};

/// Rebuilds the pools from the hero tables.
void Init();

/// The heroes that boxes may offer. Nothing in the game calls it.
const RefList<HeroModel>& GetAllHeroModelList();
/// The heroes whose equipment may be offered.
const RefList<HeroModel>& GetAllEquipModelList();
/// Throws `Error` for a base grade other than 1 to 3.
RefList<HeroModel> GetGradeHeroModelList(int grade);
/// Throws `Error` for an attribute that is not one of the four elements; a grade other than 1 to 3 has no heroes.
RefList<HeroModel> GetAttributeHeroModelList(Morvek::Attribute attribute, int grade);

}  // namespace PickRandomItemDataSet
