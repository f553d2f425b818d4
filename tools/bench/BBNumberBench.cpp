#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/BBNumber.h"
#include "base/Random.h"
#include "bench/Bench.h"

namespace bench {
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

BENCHMARK(bbNumber<std::plus<>>)->Name("bbnumber_add_ns");
BENCHMARK(bbNumber<std::minus<>>)->Name("bbnumber_subtract_ns");
BENCHMARK(bbNumber<std::multiplies<>>)->Name("bbnumber_multiply_ns");
BENCHMARK(bbNumber<std::divides<>>)->Name("bbnumber_divide_ns");
BENCHMARK(bbNumber<std::less<>>)->Name("bbnumber_compare_ns");

class Reporter final : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) report(run.benchmark_name(), run.GetAdjustedCPUTime());
  }
};

}  // namespace

void bigNumbers() {
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace bench
