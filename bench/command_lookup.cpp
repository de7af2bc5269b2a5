// Looking commands up by name the way object files and plug-ins do: half
// of the names are old names, half are names no command has.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "cmnd/command_aliases.h"

namespace {

constexpr int lookups = 100000;

std::vector<std::string> names_to_look_up()
{
  std::vector<std::string> names;
  names.reserve(lookups);
  for (int i = 0; i < lookups; ++i) {
    const std::string old_name = command_aliases[(i / 2) % command_alias_count].old_name;
    names.push_back(i % 2 == 0 ? old_name : old_name + "_x" + std::to_string(i));
  }
  return names;
}

void BM_command_lookup(benchmark::State& state)
{
  const std::vector<std::string> names = names_to_look_up();
  for (auto _ : state) {
    int32_t sum = 0;
    for (const std::string& n : names) sum += cmnd.get_cmnd_by_name(n);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * lookups);
  // Seconds per lookup, printed with its SI prefix.
  state.counters["per_lookup"] = benchmark::Counter(
      lookups, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_command_lookup)->Unit(benchmark::kMillisecond);

}  // namespace
