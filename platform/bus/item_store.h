#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bus/connection.h"

namespace platform::ole {

/// An item is named by its id or, where that is 0, by its name.
struct Item {
    uint32_t id = 0;
    std::string_view name;
};

enum class ItemType : uint32_t {
    number = 768,
    numberRange = 769,
    dateTime = 1024,
    dateTimeRange = 1025,
    text = 1280,
    textList = 1281,
};

struct ItemTime {
    int16_t second = 0;
    int16_t minute = 0;
    int16_t hour = 0;
    int16_t day = 0;
    int16_t month = 0;
    int16_t yearsSince1900 = 0;
    bool interval = false;

    bool operator==(const ItemTime&) const = default;
};

/// Asks a container to begin an exchange of items. Nothing when it has no item stores, false when it is not ready.
std::optional<bool> beginExchange(const bus::Connection& connection, const std::string& container);
void endExchange(const bus::Connection& connection, const std::string& container);

/// The items of a groupware document, reached by calls back to its container. A get gives nothing for an item that
/// is missing. Once a call has gone unanswered no more are made, so a stuck container costs one time-out.
class ItemStore {
public:
    /// Texts are read up to this length.
    static constexpr size_t longestText = 511;

    ItemStore(const bus::Connection& connection, std::string container, uint16_t handle);

    /// Whether every call so far was answered.
    bool answering() const { return answered; }

    std::optional<ItemType> type(Item item);
    std::optional<std::string> text(Item item);
    /// The entries stand between commas or semicolons.
    std::optional<std::string> textList(Item item);
    std::optional<double> number(Item item);
    std::optional<ItemTime> time(Item item);

    void setText(Item item, std::string_view text);
    void setTextList(Item item, std::string_view entries);
    void setNumber(Item item, double number);
    void setTime(Item item, const ItemTime& time);

private:
    std::optional<bus::Values> call(std::string_view method, const bus::Values& arguments, std::string_view results);
    std::optional<bus::Value> get(std::string_view method, Item item, std::string_view resultType);
    std::optional<std::string> getText(std::string_view method, Item item);
    void set(std::string_view method, Item item, const bus::Value& value);

    const bus::Connection& connection;
    bus::Target target;
    uint32_t handle;
    bool answered = true;
};

}  // namespace platform::ole
