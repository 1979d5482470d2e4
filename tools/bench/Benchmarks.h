#pragma once

#include <benchmark/benchmark.h>

namespace quillmora {

/// For a benchmark that plays a stretch of the game once, and reports it in counters.
template <class Run>
void addRun(const std::string& name, Run run) {
    const auto once = [run](benchmark::State& state) {
        while (state.KeepRunning())
            run(state);
    };
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kSecond);
}

/// A figure of a process's memory, such as "VmRSS:", from its status file.
double mebibytesOf(std::string_view figure, const std::string& statusFile = "/proc/self/status");

void addMemoryBenchmark();
void addFrameBenchmarks();
void addScreenBenchmarks();
void addLaunchBenchmark();

} // namespace quillmora
