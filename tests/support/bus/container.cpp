/*
 * Plays a program that embeds a form: a worker thread serves the filler's calls over its own
 * connection, while the test's thread makes calls to the filler. The two threads meet in `shared`,
 * which is read and written under `mutex`, and in the atomic pointer `connection`, which the
 * constructor waits for. Outgoing calls with an answer go through ask(). obtain() comes before the
 * calls about a document or an object, since it stores the numbers that they send along.
 */
#include "tests/support/bus/container.h"

#include <future>
#include <stdexcept>

#include "platform/bus/ole.h"

namespace test {

namespace ole = platform::ole;
using namespace platform::bus;

namespace {

constexpr int stepMilliseconds = 5;
constexpr int callMilliseconds = 60000;

Target filler(std::string_view interface) {
    return {ole::busNameOf("VireoForms"), ole::objectPath, interface};
}

/// Keeps the calling thread's events going: the test's thread runs the filler, and the container's own must take the
/// calls that the filler makes before it answers.
std::optional<Values> ask(const Connection& connection, std::string_view interface, std::string_view method,
                          const Values& arguments, std::string_view results) {
    // The call blocks, so it gets a thread of its own. Capturing by reference is sound because
    // this function does not return before the call has ended.
    auto answer = std::async(std::launch::async, [&] {
        return connection.call(filler(interface), method, arguments, results, callMilliseconds);
    });
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) deliverCalls(stepMilliseconds);
    // Does not block any more, as the future is ready. An exception thrown by the call comes out
    // here, on the asking thread.
    return answer.get();
}

}  // namespace

// Returns only when the worker has published its connection, so a test can call the filler
// straight away.
Container::Container(bool withItemStores) {
    thread = std::thread([this, withItemStores] {
        Connection own;
        std::vector interfaces{clientMethods()};
        if (withItemStores) interfaces.push_back(itemStoreMethods());
        own.serve(ole::objectPath, std::move(interfaces));
        // Set after serve(), so whoever sees the pointer also finds the interfaces in place. It
        // leads to a local of this thread, which ends with the loop; calls to the filler therefore
        // belong before kill().
        connection = &own;
        while (!killed) deliverCalls(stepMilliseconds);
    });
    while (!connection) std::this_thread::yield();
}

// May run twice, as the destructor calls it too: after the first join the thread is no longer
// joinable. A handler must not call it, because the worker would then join itself.
void Container::kill() {
    killed = true;
    if (thread.joinable()) thread.join();
}

// Hands out a copy, so the caller can look through it without the lock while the worker goes on.
Container::State Container::state() const {
    const std::lock_guard lock(mutex);
    return shared;
}

// The edit runs with the mutex held. It must not call state(), change() or hear(), which lock the
// same non-recursive mutex.
void Container::change(const std::function<void(State&)>& edit) {
    const std::lock_guard lock(mutex);
    edit(shared);
}

// The event is noted even when the container is not obliging, so a test can see that a notice came
// and was left alone.
bool Container::hear(const std::string& event) {
    const std::lock_guard lock(mutex);
    shared.heard.push_back(event);
    return shared.obliging;
}

Interface Container::clientMethods() {
    const auto notify = [this](const Call& call) {
        // Every notice other than `saved` is noted as "closed".
        if (!hear(call[1].number() == ole::notice::saved ? "saved" : "closed")) return Values();
        // No lock is held here: while ask() waits it delivers further calls on this thread, and
        // their handlers lock the mutex themselves. Without an answer, the data fetched earlier
        // stays.
        const auto answer = ask(*connection, ole::objectInterface, "GetData", {call[0], "Native"}, "uay");
        if (answer) change([&](State& state) { state.native = answer->back().bytes(); });
        return Values();
    };
    const auto documentRevoked = [this](const Call& call) {
        if (hear("revoked")) connection.load()->send(filler(ole::documentInterface), "Release", {call[0]});
        return Values();
    };
    const auto serverRevoked = [this](const Call&) {
        if (hear("revoked")) connection.load()->send(filler(ole::serverInterface), "Release");
        return Values();
    };
    return {ole::clientInterface,
            {{"Notify", "u object, u notice", "", notify},
             {"DocumentRevoked", "u document", "", documentRevoked},
             {"ServerRevoked", "", "", serverRevoked}}};
}

Interface Container::itemStoreMethods() {
    // Arguments are the store, the id and the name; the id plays no part. An item is found only
    // through `readStore`, so asking store 8 for a name that is in `toRead` finds nothing. The map
    // is a copy, which keeps the iterator valid while the worker and the test change the state.
    const auto find = [this](const Call& call) -> std::optional<Item> {
        const auto items = state().toRead;
        const auto found = items.find(call[2].text());
        return call[0].number() == readStore && found != items.end() ? std::optional(found->second) : std::nullopt;
    };
    const auto getType = [find](const Call& call) -> Values {
        const std::optional<Item> item = find(call);
        return {item.has_value(), item ? item->type : 0};
    };
    // Makes the handler for one Get method. `none` fills the second place of the answer when
    // nothing is found, in the kind that the method's signature promises: GetNumber answers false
    // and 0.0. The item's type is not compared with the method, so a test must store a value of
    // the fitting kind.
    const auto get = [find](const Value& none) {
        return [find, none](const Call& call) -> Values {
            const std::optional<Item> item = find(call);
            return {item.has_value(), item ? item->value : none};
        };
    };
    // Makes the handler for one Set method, with the type number it records. SetText for "Total"
    // in store 8 leaves an Item with type 1280 under "Total"; a later write to that name replaces
    // it. Writes to another store are dropped, yet answered in the same way.
    const auto set = [this](uint32_t type) {
        return [this, type](const Call& call) {
            if (call[0].number() == writeStore)
                change([&](State& state) { state.written.insert_or_assign(call[2].text(), Item{type, call[3]}); });
            return Values();
        };
    };
    const auto end = [this](const Call&) {
        hear("end");
        return Values();
    };
    constexpr std::string_view item = "u store, u id, s name";
    return {ole::itemStoreInterface,
            {{"Begin", "", "b ready", [](const Call&) { return Values{true}; }},
             {"End", "", "", end},
             {"GetType", item, "b found, u type", getType},
             {"GetText", item, "b found, s text", get("")},
             {"GetTextList", item, "b found, s entries", get("")},
             {"GetNumber", item, "b found, d number", get(0.0)},
             {"GetTime", item, "b found, an parts", get(std::vector<int16_t>())},
             {"SetNumber", "u store, u id, s name, d number", "", set(768)},
             {"SetTime", "u store, u id, s name, an parts", "", set(1024)},
             {"SetText", "u store, u id, s name, s text", "", set(1280)}}};
}

Values Container::call(std::string_view interface, std::string_view method, const Values& arguments,
                       std::string_view results) {
    const std::optional<Values> answer = ask(*connection, interface, method, arguments, results);
    if (!answer) throw std::runtime_error("The filler does not answer " + std::string(method));
    return *answer;
}

// The first answer holds a status and the document's number. With ok and 3, `document` becomes 3
// and GetObject is asked about document 3. When refused, both numbers keep their earlier values.
bool Container::obtain(std::string_view method, const Value& name) {
    const Values made = call(ole::serverInterface, method, {name}, "uu");
    if (made[0].number() != ole::status::ok) return false;
    document = made[1].number();
    object = call(ole::documentInterface, "GetObject", {document, "", true}, "uu")[1].number();
    return true;
}

// The number goes in front: arguments {a, b} are sent as {document, a, b}. The default result "u"
// is a single status.
bool Container::tellDocument(std::string_view method, Values arguments) {
    arguments.emplace(arguments.begin(), document);
    return call(ole::documentInterface, method, arguments)[0].number() == ole::status::ok;
}

bool Container::tellObject(std::string_view method, Values arguments) {
    arguments.emplace(arguments.begin(), object);
    return call(ole::objectInterface, method, arguments)[0].number() == ole::status::ok;
}

// An empty string means success without data; a refusal gives no value at all.
std::optional<std::string> Container::getData(std::string_view format) {
    const Values answer = call(ole::objectInterface, "GetData", {object, format}, "uay");
    return answer[0].number() == ole::status::ok ? std::optional(answer[1].bytes()) : std::nullopt;
}

bool Container::setData(std::string_view format, std::string data) {
    // Wrapped as Bytes because D-Bus text must be valid UTF-8 without zero bytes, which form data
    // need not be.
    return tellObject("SetData", {format, Bytes{std::move(data)}});
}

}  // namespace test
