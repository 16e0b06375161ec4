// Runs the workloads of scripts/ in VireoScript and in Lua 5.4, and gives the ratios of their processor times.
// Each pair prints the same number, which shows that both did the same work.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

#include <sys/resource.h>

namespace {

constexpr const char* workloads[] = {"long_loop",     "recursive_calls", "array_sieve",
                                     "short_strings", "list_by_key",     "large_list"};
constexpr int rounds = 5;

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
    double bestSeconds = std::numeric_limits<double>::max();

    bool run() {
        const double before = secondsUsedByChildren();
        FILE* output = popen(command.c_str(), "r");
        if (!output) return false;
        const bool answered = std::fscanf(output, "%ld", &answer) == 1;
        const bool ended = pclose(output) == 0;
        bestSeconds = std::min(bestSeconds, secondsUsedByChildren() - before);
        return answered && ended;
    }
};

}  // namespace

int main() {
    double product = 1;
    std::printf("%-16s %12s %8s %6s\n", "workload", "VireoScript", "Lua", "ratio");
    for (const char* workload : workloads) {
        const std::string file = std::string(" '" WORKLOADS "/") + workload;
        Contestant ours{"'" VSS_RUN "'" + file + ".vss'"};
        Contestant lua{"lua5.4" + file + ".lua'"};
        for (int round = 0; round < rounds; ++round) {
            if (ours.run() && lua.run() && ours.answer == lua.answer) continue;
            std::fprintf(stderr, "%s failed: VireoScript gave %ld, Lua %ld\n", workload, ours.answer, lua.answer);
            return EXIT_FAILURE;
        }
        const double ratio = ours.bestSeconds / lua.bestSeconds;
        product *= ratio;
        std::printf("%-16s %10.3f s %6.3f s %6.2f\n", workload, ours.bestSeconds, lua.bestSeconds, ratio);
    }
    std::printf("%-38s %6.2f\n", "geometric mean", std::pow(product, 1.0 / std::size(workloads)));
}
