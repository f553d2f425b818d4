/*
 * Fills the footnote lines under a description from a list of buff ids, one line for each id in
 * list order.
 */
#include "view/hero/SlotHeroFootnote.h"

#include "game/data_set/SkillDataSet.h"

void SlotHeroFootnote::OnActivate(int buffId) {
  _nameText.set(SkillDataSet::GetBuffName(buffId));
  _descText.set(SkillDataSet::GetBuffDesc(buffId));
  _iconImage.set(SkillDataSet::GetBuffSprite(buffId));
  setActive(true);
}

void FootnoteList::Build(const std::vector<int>& buffIds) {
  for (int i = 0; i < countOf(_lines); ++i) {
    // With 3 ids and 2 lines, the third id is left out.
    i < countOf(buffIds) ? _lines[i]->OnActivate(buffIds[i]) : _lines[i]->OnDeactivate();
  }
  setActive(!buffIds.empty());
}
