#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bus/connection.h"

namespace test {

/// A program that embeds a form. It serves the filler's calls on a thread of its own, as another process would.
/// Left alone it behaves well: it fetches the Native data on a notice, and releases what is revoked.
class Container {
public:
    static constexpr uint32_t readStore = 7;
    static constexpr uint32_t writeStore = 8;

    struct Item {
        uint32_t type;
        platform::bus::Value value;
    };

    /// What the container has and has heard.
    struct State {
        /// The Native data that it fetched last.
        std::string native;
        /// "saved", "closed", "revoked" and "end", as they came.
        std::vector<std::string> heard;
        /// The stores' items by name.
        std::map<std::string, Item> toRead, written;
        /// False makes it sit on notices and revocations.
        bool obliging = true;
    };

    explicit Container(bool withItemStores = true);
    ~Container() { kill(); }

    /// Leaves the bus without a word.
    void kill();

    State state() const;
    void change(const std::function<void(State&)>& edit);

    // These call the filler, and let one in this process run until it has answered. They throw when it does not.

    platform::bus::Values call(std::string_view interface, std::string_view method,
                               const platform::bus::Values& arguments, std::string_view results = "u");
    /// Calls Open, Create, CreateFromTemplate or Edit and gets an object of the document. False when refused.
    bool obtain(std::string_view method, const platform::bus::Value& name);
    /// Calls a method of the document, or of the object, with its number before the arguments. True for success.
    bool tellDocument(std::string_view method, platform::bus::Values arguments = {});
    bool tellObject(std::string_view method, platform::bus::Values arguments = {});
    std::optional<std::string> getData(std::string_view format);
    bool setData(std::string_view format, std::string data);

    uint32_t document = 0;
    uint32_t object = 0;

private:
    platform::bus::Interface clientMethods();
    platform::bus::Interface itemStoreMethods();
    /// Notes an event, and answers whether the container is to act on it.
    bool hear(const std::string& event);

    mutable std::mutex mutex;
    State shared;
    std::atomic<platform::bus::Connection*> connection = nullptr;
    std::atomic<bool> killed = false;
    std::thread thread;
};

}  // namespace test
