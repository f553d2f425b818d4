#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/BBNumber.h"
#include "base/Random.h"
#include "bench/Bench.h"

namespace bench {
namespace {

/// Operands are random and close in size, so that branches cannot be foreseen and no addend is dropped. The baseline
/// is the same operation on the same values as plain doubles, through the same loop: the compiler sees neither
/// operands nor results, so it can fold neither away.
template <class Number, class Operation>
void operation(benchmark::State& state) {
  constexpr size_t Count = 4096;
  Random random(1);
  std::vector<Number> numbers;
  for (size_t i = 0; i <= Count; ++i) {
    const double significand = 1 + 9 * random.unit();
    const BBNumber number(significand, random.range(100, 108));
    if constexpr (std::is_same_v<Number, BBNumber>) {
      numbers.push_back(number);
    } else {
      numbers.push_back(number.toDouble());
    }
  }

  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Operation{}(numbers[next], numbers[next + 1]));
    next = (next + 1) % Count;
  }
}

/// Each operation on two doubles, and then on two big numbers.
#define BENCHMARK_BESIDE_DOUBLES(Operation, name)                      \
  BENCHMARK(operation<double, Operation>)->Name("double_" name "_ns"); \
  BENCHMARK(operation<BBNumber, Operation>)->Name("bbnumber_" name "_ns")

BENCHMARK_BESIDE_DOUBLES(std::plus<>, "add");
BENCHMARK_BESIDE_DOUBLES(std::minus<>, "subtract");
BENCHMARK_BESIDE_DOUBLES(std::multiplies<>, "multiply");
BENCHMARK_BESIDE_DOUBLES(std::divides<>, "divide");
BENCHMARK_BESIDE_DOUBLES(std::less<>, "compare");

/// Prints each big number's time beside that of the doubles before it.
class Reporter final : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      if (name.starts_with("double_")) {
        _baseline = {name, run.GetAdjustedCPUTime()};
      } else {
        report(name, run.GetAdjustedCPUTime(), _baseline.first, _baseline.second);
      }
    }
  }
  std::pair<std::string, double> _baseline;
};

}  // namespace

void bigNumbers() {
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace bench
