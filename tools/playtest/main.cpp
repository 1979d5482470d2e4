/*
 * Runs one of four commands, chosen by the first word, and turns its verdict into the exit code.
 * `levels` and `crowded` play separate bouts in one `Arena` and count the results in a `Tally`;
 * `campaign` takes one player through the levels in order; `monkey` sets random players loose one
 * after another. Results go to standard output, while faults, headings and speed go to standard
 * error. A fault is printed with its command and seed, so that it can be played again.
 */
#include "platform/core/Scheduler.h"
#include "playtest/Options.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/battle/RandomPlayer.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/levels/CrowdedBout.h"
#include "playtest/levels/Tally.h"
#include "playtest/levels/Teams.h"
#include "playtest/monkey/Monkey.h"

#include <cstdio>
#include <ctime>

namespace quillmora {
namespace {

using Words = std::span<char* const>;

constexpr std::string_view usage =
    R"(usage: quillmora-playtest levels [--from 1001] [--to 1100] [--runs 20] [--seed 1]
                                 [--player careful|random] [--moves N] [--details | --each]
       quillmora-playtest crowded [--runs 100] [--seed 1]
       quillmora-playtest campaign [--seed 1] [--to 1100] [--screenshot FILE]
       quillmora-playtest monkey [--seed 1] [--minutes 60] [--screenshot FILE]
)";

void reportSpeed() {
    // Processor time of the whole process, not time on the wall. 7200 seconds played in 3.6 would
    // print as 2.0 hours and 2000 times real time.
    const double spent = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    fmt::print(stderr, "{:.1f} hours of play in {:.1f} s of one core: {:.0f} times real time\n",
               scheduler().now() / 3600, spent, scheduler().now() / spent);
}

/// By its id or by the number on its button.
int levelIdOf(int number) {
    // A small number counts from the first level: if that has the id 1001, then 5 becomes 1005.
    return tollgateData().at(number < Config::FIRST_POINT ? Config::FIRST_POINT - 1 + number : number).id;
}

std::optional<BattleResult> playLevel(Arena& arena, const TollgateRow& level, int seed,
                                      const std::string& player) {
    // Run and level both enter the bout's seed: seed 3 on level 1005 gives 31005. No two pairs
    // share one while ids stay below 10,000.
    const Bout bout{.battle = {level.id, std::make_shared<TollgateRow>(level)},
                    .team = teamFor(level.id),
                    .supplies = 1,
                    .seed = static_cast<std::uint64_t>(seed) * 10'000 + level.id};
    CarefulPlayer careful(arena);
    RandomPlayer random(arena, bout.seed);
    auto result = player == "careful" ? arena.play(bout, careful) : arena.play(bout, random);
    // The printed command passes the moves actually used, so it repeats the battle even where
    // `--moves` had changed them.
    if (!result)
        fmt::print(stderr, "levels --from {0} --to {0} --runs 1 --seed {1} --player {2} --moves {3}: {4}\n",
                   level.id, seed, player, level.moves, arena.fault());
    return result;
}

/// Level, seed, ending, lines drawn, score and stars, between commas.
void printRun(int levelId, int seed, const std::optional<BattleResult>& run) {
    // Indexed by the value of `BattleResult::End`, so the order here must follow that enum.
    constexpr std::array endings{"won", "moves", "noline"};
    const BattleResult result = run.value_or(BattleResult{});
    fmt::print("{},{},{},{},{},{}\n", levelId, seed, run ? endings.at(static_cast<int>(result.end)) : "stuck",
               result.movesUsed, result.score, result.stars);
}

// Takes the level by value, so that `--moves` changes this copy and not the table. Runs use
// successive seeds: `--seed 5 --runs 3` plays 5, 6 and 7. Returns false if a run got stuck; lost
// battles do not count against it.
bool measureLevel(Arena& arena, TollgateRow level, const Options& options) {
    if (options.number("--moves") > 0)
        level.moves = options.number("--moves");
    Tally tally;
    for (int run = 0; run < options.number("--runs"); ++run) {
        const int seed = options.number("--seed") + run;
        const auto result = playLevel(arena, level, seed, options.text("--player"));
        tally.add(result);
        if (options.isOn("--each"))
            printRun(level.id, seed, result);
    }
    if (!options.isOn("--each"))
        fmt::print("{}\t{}{}\n", level.id, tally.columns(),
                   options.isOn("--details") ? "\t" + tally.details() : "");
    // Shows a finished level at once, even when the output goes to a file or pipe.
    std::fflush(stdout);
    return tally.isClean();
}

bool levels(Words words) {
    const Options options(words, {{"--from", "1001"},
                                  {"--to", "1100"},
                                  {"--runs", "20"},
                                  {"--seed", "1"},
                                  {"--player", "careful"},
                                  {"--moves", "0"},
                                  {"--details", "no"},
                                  {"--each", "no"}});
    const std::string& player = options.text("--player");
    if (player != "careful" && player != "random")
        throw Error("there is no player '{}'", player);

    Arena arena;
    if (options.isOn("--details"))
        fmt::print(stderr, "{}\n", Tally::detailNames);
    bool isClean = true;
    // The call stands before `&& isClean`, so that a stuck level does not keep the later ones from
    // being played.
    for (int id = levelIdOf(options.number("--from")); id <= levelIdOf(options.number("--to")); ++id)
        isClean = measureLevel(arena, tollgateData().at(id), options) && isClean;
    reportSpeed();
    return isClean;
}

bool crowded(Words words) {
    const Options options(words, {{"--runs", "100"}, {"--seed", "1"}});
    Arena arena;
    Tally tally;
    for (int run = 0; run < options.number("--runs"); ++run) {
        const int seed = options.number("--seed") + run;
        // One seed makes both the bout and the player, so it alone repeats a run.
        RandomPlayer player(arena, seed);
        const auto result = arena.play(crowdedBout(seed), player);
        if (!result)
            fmt::print(stderr, "crowded --runs 1 --seed {}: {}\n", seed, arena.fault());
        tally.add(result);
    }
    fmt::print("crowded\t{}\n", tally.columns());
    reportSpeed();
    return tally.isClean();
}

void reportFault(const std::string& fault, Harness& game, const Options& options) {
    fmt::print(stderr, "{}\n", fault);
    if (!options.text("--screenshot").empty())
        game.screenshot(options.text("--screenshot"));
}

// Starts at the first level and stops at the first fault, where `levels` would play on.
bool campaign(Words words) {
    const Options options(words, {{"--seed", "1"}, {"--to", "1100"}, {"--screenshot", ""}});
    // Declared outside the `try`, so that the game still exists when the fault takes its
    // screenshot.
    Campaign player(options.number("--seed"));
    const int last = levelIdOf(options.number("--to"));
    fmt::print(stderr, "{}\n", Campaign::columnNames);
    try {
        for (int id = Config::FIRST_POINT; id <= last; ++id) {
            fmt::print("{}\n", player.passLevel(id));
            std::fflush(stdout);
        }
    } catch (const Error& error) {
        reportFault(fmt::format("campaign --seed {}: {}", options.number("--seed"), error.what()), player,
                    options);
        return false;
    }
    reportSpeed();
    return true;
}

// Hands out the time in portions of at most 15 minutes, each to a new monkey with the next seed:
// 40 minutes from seed 1 become 15, 15 and 10 with seeds 1, 2 and 3. A fault ends only its own
// monkey's round, and `visits` adds up over them all.
bool monkey(Words words) {
    const Options options(words, {{"--seed", "1"}, {"--minutes", "60"}, {"--screenshot", ""}});
    bool isClean = true;
    std::map<std::string, int> visits;
    int seed = options.number("--seed");
    for (int left = options.number("--minutes"); left > 0; left -= Monkey::lifeMinutes, ++seed) {
        const int minutes = std::min(left, Monkey::lifeMinutes);
        Monkey player(seed, visits);
        try {
            player.play(minutes);
        } catch (const Error& error) {
            reportFault(fmt::format("monkey --seed {} --minutes {}: {}", seed, minutes, error.what()), player,
                        options);
            isClean = false;
        }
    }
    for (const auto& [screen, count] : visits)
        fmt::print("{}\t{}\n", screen, count);
    return isClean;
}

// Returns 0 when the command found nothing wrong, 1 for a fault or an `Error` on the way, and 2
// when the command is missing or unknown.
int run(Words words) {
    const std::map<std::string, bool (*)(Words)> commands{
        {"levels", levels}, {"crowded", crowded}, {"campaign", campaign}, {"monkey", monkey}};
    if (words.empty() || !commands.contains(words[0])) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    try {
        return commands.at(words[0])(words.subspan(1)) ? 0 : 1;
    } catch (const Error& error) {
        fmt::print(stderr, "quillmora-playtest: {}\n", error.what());
        return 1;
    }
}

} // namespace
} // namespace quillmora

int main(int count, char** words) {
    return quillmora::run({words + 1, words + count});
}
