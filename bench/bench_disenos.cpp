// The full systems the program ships or builds from stored parts, for every count of marked
// numbers and "3 if 6" / "2 if 6". Counters: the bets of the design and, for "3 if 6", the
// published size it is measured against; the time is what building it costs when the player
// asks to optimize.
#include <benchmark/benchmark.h>

#include <map>

#include "core/disenos.h"

using namespace praxi;

namespace {

// Published sizes of "3 if 6" full systems.
const std::map<int, int>& Publicados() {
    static const std::map<int, int> p{{14, 4},  {16, 5},  {18, 7},  {20, 10}, {22, 15}, {24, 20}, {25, 22},
                                      {26, 25}, {27, 27}, {28, 31}, {29, 35}, {30, 39}, {31, 45}};
    return p;
}

void Sistema(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const int g = static_cast<int>(st.range(1));
    size_t apuestas = 0;
    for (auto _ : st)
        apuestas = MejorDiseno(n, 6, g).size();
    st.counters["apuestas"] = static_cast<double>(apuestas);
    const auto p = Publicados().find(n);
    if (g == 3 && p != Publicados().end())
        st.counters["publicado"] = p->second;
}

} // namespace

BENCHMARK(Sistema)->ArgsProduct({benchmark::CreateDenseRange(7, 31, 1), {3, 2}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
