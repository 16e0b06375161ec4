/*
 * Reads and writes the items of a container's document through blocking calls over the bus. Every
 * get and set passes through one private call, which records whether the container answered and
 * makes no further calls after a failure. A get's answer is a flag and a value, and the value
 * counts only when the flag is true. The exchange functions stand apart from that record and work
 * on the container as a whole.
 */
#include "platform/bus/item_store.h"

#include "platform/bus/ole.h"

namespace platform::ole {
namespace {

constexpr int callMilliseconds = 2000;
constexpr size_t timeParts = 7;

bus::Target storesOf(std::string container) {
    return {std::move(container), objectPath, itemStoreInterface};
}

}  // namespace

std::optional<bool> beginExchange(const bus::Connection& connection, const std::string& container) {
    const auto answer = connection.call(storesOf(container), "Begin", {}, "b", callMilliseconds);
    // Keeps apart no answer, which gives nothing, and an answer of false.
    return answer ? std::optional(answer->front().flag()) : std::nullopt;
}

void endExchange(const bus::Connection& connection, const std::string& container) {
    connection.send(storesOf(container), "End");
}

// The connection is held by reference and must outlive the store. The handle is widened to 32
// bits, the only integer that a bus value can hold.
ItemStore::ItemStore(const bus::Connection& connection, std::string container, uint16_t handle)
    : connection(connection), target(storesOf(std::move(container))), handle(handle) {}

std::optional<bus::Values> ItemStore::call(std::string_view method, const bus::Values& arguments,
                                           std::string_view results) {
    // Nothing sets the flag back to true, so one failure lasts for the life of the store.
    if (!answered) return std::nullopt;
    std::optional<bus::Values> answer = connection.call(target, method, arguments, results, callMilliseconds);
    answered = answer.has_value();
    return answer;
}

std::optional<bus::Value> ItemStore::get(std::string_view method, Item item, std::string_view resultType) {
    // The flag comes before the value in the signature: "s" asks for "bs".
    const auto answer = call(method, {handle, item.id, item.name}, "b" + std::string(resultType));
    return answer && answer->front().flag() ? std::optional(answer->back()) : std::nullopt;
}

std::optional<std::string> ItemStore::getText(std::string_view method, Item item) {
    const auto value = get(method, item, "s");
    // The cut comes after the conversion to the code page, so the limit counts bytes of that, not
    // of UTF-8.
    return value ? std::optional(value->text().substr(0, longestText)) : std::nullopt;
}

void ItemStore::set(std::string_view method, Item item, const bus::Value& value) {
    // Though nothing comes back, this waits for the reply, so that a failed set also shows in
    // answering().
    call(method, {handle, item.id, item.name, value}, "");
}

std::optional<ItemType> ItemStore::type(Item item) {
    const auto value = get("GetType", item, "u");
    // The number is not compared with the enumerators, so a caller can meet a type that has no
    // name here.
    return value ? std::optional(static_cast<ItemType>(value->number())) : std::nullopt;
}

std::optional<std::string> ItemStore::text(Item item) {
    return getText("GetText", item);
}

std::optional<std::string> ItemStore::textList(Item item) {
    return getText("GetTextList", item);
}

std::optional<double> ItemStore::number(Item item) {
    const auto value = get("GetNumber", item, "d");
    return value ? std::optional(value->real()) : std::nullopt;
}

std::optional<ItemTime> ItemStore::time(Item item) {
    const auto value = get("GetTime", item, "an");
    // The signature "an" leaves the length open, so it is checked before the parts are read by
    // index.
    if (!value || value->parts().size() != timeParts) return std::nullopt;
    const std::vector<int16_t>& part = value->parts();
    // The order is that of setTime, from second to year, with the interval last as zero or not
    // zero.
    return ItemTime{part[0], part[1], part[2], part[3], part[4], part[5], part[6] != 0};
}

void ItemStore::setText(Item item, std::string_view text) {
    set("SetText", item, text);
}

void ItemStore::setTextList(Item item, std::string_view entries) {
    set("SetTextList", item, entries);
}

void ItemStore::setNumber(Item item, double number) {
    set("SetNumber", item, number);
}

void ItemStore::setTime(Item item, const ItemTime& time) {
    set("SetTime", item,
        std::vector<int16_t>{time.second, time.minute, time.hour, time.day, time.month, time.yearsSince1900,
                             time.interval});
}

}  // namespace platform::ole
