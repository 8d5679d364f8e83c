// The full systems the program ships or builds from stored parts, for every count of marked
// numbers and "5 if 6" to "2 if 6". Counters: the bets of the design (0: the program ships none,
// the optimizer starts from the reduction) and the published size it is measured against where
// one is known; the time is what building it costs when the player asks to optimize.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "core/disenos.h"

using namespace praxi;

namespace {

// Published sizes of full systems, by (numbers, g).
const std::map<std::pair<int, int>, int>& Publicados() {
    static const std::map<std::pair<int, int>, int> p{{{12, 5}, 38}, {{14, 4}, 14}, {{18, 4}, 42}, {{14, 3}, 4},
                                                      {{16, 3}, 5},  {{18, 3}, 7},  {{20, 3}, 10}, {{22, 3}, 15},
                                                      {{24, 3}, 20}, {{25, 3}, 22}, {{26, 3}, 25}, {{27, 3}, 27},
                                                      {{28, 3}, 31}, {{29, 3}, 35}, {{30, 3}, 39}, {{31, 3}, 45}};
    return p;
}

void Sistema(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const int g = static_cast<int>(st.range(1));
    size_t apuestas = 0;
    for (auto _ : st)
        apuestas = MejorDiseno(n, 6, g).size();
    st.counters["apuestas"] = static_cast<double>(apuestas);
    const auto p = Publicados().find({n, g});
    if (p != Publicados().end())
        st.counters["publicado"] = p->second;
}

} // namespace

BENCHMARK(Sistema)->ArgsProduct({benchmark::CreateDenseRange(7, 31, 1), {5, 4, 3, 2}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
