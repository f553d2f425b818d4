#include "engine/ui/Markup.h"

#include <cmath>

#include "fuzz/Fuzzing.h"

void fuzz::attempt(std::string_view input) {
  using namespace ui::Markup;
  const bool isRead = engine::guarded("the markup", [&] {
    for (const Run& run : parse(input, 24)) require(std::isfinite(run.size + run.marginLeft + run.marginRight));
    // What a player wrote must come out as plain text in one style, whatever it holds.
    for (const Run& run : parse(escape(input), 24)) require(run.sprite.empty() && !run.color && run.size == 1);
  });
  require(isRead);
}
