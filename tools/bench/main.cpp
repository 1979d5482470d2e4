#include "bench/Benchmarks.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // First, while the process has held nothing else.
    quillmora::addMemoryBenchmark();
    quillmora::addFrameBenchmarks();
    quillmora::addScreenBenchmarks();
    quillmora::addLaunchBenchmark();
    benchmark::RunSpecifiedBenchmarks();
}
