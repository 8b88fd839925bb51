/*
 * Stores floors, targets and series data as benchmark counters, the prefix giving the kind and the
 * suffix the figure. TimeFloor must run after the figure's own loop, because it takes its turn
 * count from that loop, and it passes its mean on to SetFloor.
 */
#include "figures.h"

#include <algorithm>
#include <chrono>

namespace bench {

void SetFloor(benchmark::State& state, double floor, const std::string& figure) {
    state.counters["floor:" + figure] = floor;
}

void SetRatioTarget(benchmark::State& state, double ratio, const std::string& figure) {
    state.counters["target_ratio:" + figure] = ratio;
}

void SetLimit(benchmark::State& state, double limit, const std::string& figure) {
    state.counters["target_below:" + figure] = limit;
}

void SetSeries(benchmark::State& state, double characters, bool reference) {
    state.counters["series_chars"] = characters;
    if (reference) state.counters["series_reference"] = 1;
}

// Sorts its own copy, so the caller's order stays. For 4, 1, 3, 2 the middle index is 2, giving (2
// + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Thousands(long long n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 gets one at i = 1 and i =
        // 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

void TimeFloor(benchmark::State& state, const std::function<void()>& turn) {
    // Zero iterations would also divide by zero below.
    if (state.error_occurred() || state.iterations() == 0) return;
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount left = state.iterations(); left > 0; --left) turn();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    SetFloor(state, elapsed.count() / static_cast<double>(state.iterations()));
}

}  // namespace bench
