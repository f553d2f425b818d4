#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/BBNumber.h"
#include "base/Random.h"

namespace {

/// Operands are random and close in size, so that branches cannot be foreseen and no addend is dropped.
template <class Operation>
void bbNumber(benchmark::State& state) {
  constexpr size_t Count = 4096;
  Random random(1);
  std::vector<BBNumber> numbers;
  for (size_t i = 0; i <= Count; ++i) numbers.emplace_back(1 + 9 * random.unit(), random.range(100, 108));

  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Operation{}(numbers[next], numbers[next + 1]));
    next = (next + 1) % Count;
  }
}

BENCHMARK(bbNumber<std::plus<>>);
BENCHMARK(bbNumber<std::minus<>>);
BENCHMARK(bbNumber<std::multiplies<>>);
BENCHMARK(bbNumber<std::divides<>>);
BENCHMARK(bbNumber<std::less<>>);

}  // namespace
