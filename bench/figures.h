#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// What scripts/bench-table reads from a benchmark's counters, so that each benchmark says itself
// what its figure is measured against. A figure is the benchmark's time ("time", in its table
// in milliseconds) or one of its counters. Beside a figure F:
//   floor:F          its floor, measured in the same run (milliseconds for the time)
//   target_ratio:F   the most the figure may be, as a multiple of its floor
//   target_below:F   the figure must stay below this, in its own unit
//   ratio:F          the figure's ratio to its floor where the benchmark paired them round by
//                    round (the median of the rounds' ratios); otherwise figure / floor
// A series of runs of one benchmark over texts of growing length reports series_chars, the
// characters its time is divided by, and one run of the series series_reference; the others are
// shown per character against that run, with target_ratio:per_char where one applies.
namespace bench {

void SetFloor(benchmark::State& state, double floor, const std::string& figure = "time");
void SetRatioTarget(benchmark::State& state, double ratio, const std::string& figure = "time");
void SetLimit(benchmark::State& state, double limit, const std::string& figure = "time");
void SetSeries(benchmark::State& state, double characters, bool reference);

// The middle of the values, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);

// "1,000,000": the figures' labels write their sizes as people read them.
std::string Thousands(long long n);

// The turns of a floor: runs `turn` as many times as the figure's own loop ran, in the same run
// so that both meet the same load of the machine, and sets floor:time to the mean time of a
// turn. No turns when the figure stopped with an error.
void TimeFloor(benchmark::State& state, const std::function<void()>& turn);

}  // namespace bench
