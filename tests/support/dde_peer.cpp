// A DDE server for the tests, under the service name "Peer 1". It keeps what is poked and tells those who asked for
// advice; an item whose name begins with "Warm" is announced without its data. It refuses the topic "Closed".
// The item "Command" holds the last command and "Advised" the number of advise loops. Asking for "Stuck" stops it.

#include <algorithm>
#include <map>

#include <unistd.h>

#include "platform/bus/dde.h"

namespace {

namespace dde = platform::dde;

constexpr std::string_view service = "Peer 1";

class Peer {
public:
    Peer() { instance.registerService(service); }

private:
    using Loop = std::pair<dde::Conversation, std::string>;

    bool poke(const std::string& item, const std::string& data) {
        items[item] = data;
        for (const auto& [client, advised] : loops) {
            if (advised == item)
                instance.postAdvise(client, item, item.starts_with("Warm") ? std::nullopt : std::optional(data));
        }
        return true;
    }

    std::optional<std::string> request(const std::string& item) const {
        if (item == "Stuck") pause();
        if (item == "Advised") return std::to_string(loops.size());
        return items.contains(item) ? std::optional(items.at(item)) : std::nullopt;
    }

    bool advise(const Loop& loop, bool start) {
        std::erase(loops, loop);
        if (start) loops.push_back(loop);
        return true;
    }

    std::map<std::string, std::string> items{{"Process", std::to_string(getpid())}};
    std::vector<Loop> loops;
    dde::Instance instance{{
        .connect = [](auto&, auto& topic) { return topic != "Closed"; },
        .execute = [this](auto& command) { return poke("Command", command); },
        .poke = [this](auto& item, auto& data) { return poke(item, data); },
        .request = [this](auto& item) { return request(item); },
        .advise =
            [this](auto& client, auto& item, bool start) {
                return advise({client, item}, start);
            },
    }};
};

}  // namespace

int main() {
    constexpr int stepMilliseconds = 200;
    Peer peer;
    // One that the bus has started has nobody to end it, so it goes when the bus does.
    const platform::bus::Connection observer;
    while (observer.ownerOf(dde::busNameOf(service))) platform::bus::deliverCalls(stepMilliseconds);
}
