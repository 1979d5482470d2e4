#include "fuzz/FuzzTargets.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <unistd.h>

namespace quillmora {
namespace {

/// libFuzzer starts each of its jobs with the arguments that it was handed back, and ignores those
/// with two dashes. This one carries the target into the jobs.
constexpr std::string_view targetFlag = "--target=";

/// A run of one target. Its inputs gather in a folder beside the program, and last from run to run.
/// The files that the inputs stand for are each process's own, since jobs run side by side.
struct Run {
    Run(std::vector<char*> given, std::string_view named)
        : arguments(std::move(given)), target(named), corpus(fmt::format("{}-work/{}", arguments[0], target)),
          scratch(fmt::format("{}-files-{}/", corpus, getpid())), targets(scratch) {
        // A job's arguments are whole already.
        if (arguments[1] != target)
            return;
        for (int number = 0; const std::string& seed : targets.seedsOf(target))
            writeFile(fmt::format("{}/seed-{}", corpus, ++number), seed);
        const bool isReplay = arguments.size() > 2 && arguments.back()[0] != '-';
        targetArgument = std::string(targetFlag) + target;
        findings = fmt::format("-artifact_prefix={}-", corpus);
        arguments[1] = targetArgument.data();
        arguments.insert(arguments.begin() + 2, findings.data());
        if (!isReplay)
            arguments.push_back(corpus.data());
    }

    /// For libFuzzer.
    std::vector<char*> arguments;
    std::string target;
    std::string corpus;
    std::string scratch;
    std::string targetArgument;
    std::string findings;
    FuzzTargets targets;
};

/// libFuzzer owns main and calls plain functions. This lasts until the process ends.
Run* run = nullptr;

/// The first argument when a person starts the fuzzer, the flag when libFuzzer starts a job.
std::string_view targetOf(std::span<char*> arguments) {
    if (arguments.size() >= 2 && std::ranges::count(FuzzTargets::names, std::string_view(arguments[1])) != 0)
        return arguments[1];
    for (const std::string_view argument : arguments)
        if (argument.starts_with(targetFlag))
            return argument.substr(targetFlag.size());
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view target = targetOf({*argv, static_cast<std::size_t>(*argc)});
    if (std::ranges::count(FuzzTargets::names, target) == 0) {
        fmt::print(stderr, "usage: quillmora-fuzz {} [libFuzzer's -flags] [input to replay]\n",
                   fmt::join(FuzzTargets::names, "|"));
        std::exit(2);
    }
    run = std::make_unique<Run>(std::vector(*argv, *argv + *argc), target).release();
    std::atexit([] { removeDirectory(run->scratch); });
    *argc = static_cast<int>(run->arguments.size());
    *argv = run->arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    run->targets.feed(run->target, {reinterpret_cast<const char*>(bytes), size});
    return 0;
}

} // namespace quillmora
