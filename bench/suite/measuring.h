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
    std::printf("| %s | %.3g ms against %.3g ms | %.2f times | %g times |\n", measure.c_str(), ours, theirs,
                ours / theirs, limit);
}

}  // namespace bench
