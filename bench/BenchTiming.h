#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

// Small timing helpers for the benchmark programs: the best of several runs
// of a piece of work, in seconds, and the peak resident set.
namespace BenchTiming {

template <class Work>
double bestSeconds(int runs, Work&& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

// Maximum resident set size of the process so far, in KiB.
inline long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace BenchTiming
