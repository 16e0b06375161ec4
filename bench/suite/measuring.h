#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace bench {

/// The times of several rounds, in milliseconds.
class Times {
public:
    void add(double milliseconds) { rounds.push_back(milliseconds); }

    /// Adds the processor time that the action takes.
    template <class Action>
    void take(Action action) {
        const std::clock_t before = std::clock();
        action();
        add(1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC);
    }

    double median() {
        std::ranges::sort(rounds);
        return rounds.at(rounds.size() / 2);
    }

private:
    std::vector<double> rounds;
};

/// Prints a row of the table.
inline void reportRatio(const std::string& measure, Times& measured, Times& against, double limit) {
    const double ours = measured.median(), theirs = against.median();
    const int places = theirs < 10 ? 2 : 0;
    std::printf("| %s | %.*f ms against %.*f ms | %.2f times | %g times |\n", measure.c_str(), places, ours, places,
                theirs, ours / theirs, limit);
}

}  // namespace bench
