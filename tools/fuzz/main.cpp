#include "fuzz/FuzzTargets.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace quillmora {
namespace {

/// A run of one target. Its inputs gather in a folder beside the program, and last from run to run.
struct Run {
    explicit Run(std::vector<char*> given)
        : arguments(std::move(given)), target(arguments[1]),
          corpus(fmt::format("{}-work/{}", arguments[0], target)),
          findings(fmt::format("-artifact_prefix={}-", corpus)), targets(corpus + "-files/") {
        for (int number = 0; const std::string& seed : targets.seedsOf(target))
            writeFile(fmt::format("{}/seed-{}", corpus, ++number), seed);
        arguments[1] = findings.data();
        const bool isReplay = arguments.back()[0] != '-';
        if (!isReplay)
            arguments.push_back(corpus.data());
    }

    /// For libFuzzer.
    std::vector<char*> arguments;
    std::string target;
    std::string corpus;
    std::string findings;
    FuzzTargets targets;
};

/// libFuzzer owns main and calls plain functions. This lasts until the process ends.
Run* run = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 2 || std::ranges::count(FuzzTargets::names, std::string_view((*argv)[1])) == 0) {
        fmt::print(stderr, "usage: quillmora-fuzz {} [libFuzzer's -flags] [input to replay]\n",
                   fmt::join(FuzzTargets::names, "|"));
        std::exit(2);
    }
    run = std::make_unique<Run>(std::vector(*argv, *argv + *argc)).release();
    *argc = static_cast<int>(run->arguments.size());
    *argv = run->arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    run->targets.feed(run->target, {reinterpret_cast<const char*>(bytes), size});
    return 0;
}

} // namespace quillmora
