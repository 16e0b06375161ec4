// Runs the workloads of scripts/ in VireoScript and in Lua 5.4, and gives the ratios of their processor times.
// Each pair prints the same number, which shows that both did the same work.
//
// On a busy machine a run's processor time may move by half from one second to the next. Each round therefore runs
// every workload once in both languages, one right after the other and in turns which of them goes first, so that both
// meet the same load, and the rounds spread each workload over the whole run. A workload's ratio is the median of its
// rounds' ratios, and the times shown are those of that round.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr const char* workloads[] = {"long_loop",     "recursive_calls", "array_sieve",
                                     "short_strings", "list_by_key",     "large_list"};
/// Odd, so that the median is one round's.
constexpr int rounds = 7;

double secondsUsedByChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Contestant {
    std::string command;
    long answer = 0;
    double seconds = 0;

    bool run() {
        const double before = secondsUsedByChildren();
        FILE* output = popen(command.c_str(), "r");
        if (!output) return false;
        const bool answered = std::fscanf(output, "%ld", &answer) == 1;
        const bool ended = pclose(output) == 0;
        seconds = secondsUsedByChildren() - before;
        return answered && ended;
    }
};

struct Round {
    double ours, lua;
    double ratio() const { return ours / lua; }
};

struct Workload {
    const char* name;
    Contestant ours, lua;
    std::vector<Round> rounds;

    explicit Workload(const char* name) : name(name) {
        const std::string file = std::string(" '" WORKLOADS "/") + name;
        ours.command = "'" VSS_RUN "'" + file + ".vss'";
        lua.command = "lua5.4" + file + ".lua'";
    }

    bool runBoth(bool oursFirst) {
        Contestant& first = oursFirst ? ours : lua;
        Contestant& second = oursFirst ? lua : ours;
        if (!first.run() || !second.run() || ours.answer != lua.answer) return false;
        rounds.push_back({ours.seconds, lua.seconds});
        return true;
    }

    Round median() {
        std::ranges::sort(rounds, {}, &Round::ratio);
        return rounds.at(rounds.size() / 2);
    }
};

}  // namespace

int main() {
    std::vector<Workload> all(std::begin(workloads), std::end(workloads));
    for (int round = 0; round < rounds; ++round) {
        for (Workload& workload : all) {
            if (workload.runBoth(round % 2 == 0)) continue;
            std::fprintf(stderr, "%s failed: VireoScript gave %ld, Lua %ld\n", workload.name, workload.ours.answer,
                         workload.lua.answer);
            return EXIT_FAILURE;
        }
    }
    double product = 1;
    std::printf("%-16s %12s %8s %6s\n", "workload", "VireoScript", "Lua", "ratio");
    for (Workload& workload : all) {
        const Round median = workload.median();
        product *= median.ratio();
        std::printf("%-16s %10.3f s %6.3f s %6.2f\n", workload.name, median.ours, median.lua, median.ratio());
    }
    std::printf("%-38s %6.2f\n", "geometric mean", std::pow(product, 1.0 / std::size(workloads)));
}
