#include "filler/connect/ole/groupware_exchange.h"

#include <algorithm>
#include <cmath>

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/file.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/field_watch.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"
#include "filler/document/host/undo.h"
#include "platform/bus/item_store.h"

namespace vireo {
namespace {

using platform::ole::Item;
using platform::ole::ItemStore;
using platform::ole::ItemTime;
using platform::ole::ItemType;

namespace fixedItem {
constexpr Item documentClass{1718, "DocumentClass"};
constexpr Item subject{1711, "Subject"};
constexpr Item categories{1712, "Categories"};
// These go by name.
constexpr Item numberOfEdits{0, "NumberOfEdits"};
constexpr Item sizeInK{0, "SizeInK"};
constexpr Item lastRevisionDate{0, "LastRevisionDate"};
constexpr Item sizeInPages{0, "SizeInPages"};
}  // namespace fixedItem

constexpr int firstYear = 1900;
constexpr size_t kilobyte = 1024;
constexpr HelpId notLoadedHelp = 100;

/// What the filler uses of a block of document information.
struct DocInfoBlock {
    bool requiredCheckOff = false;
    uint16_t readStore = 0;
    uint16_t writeStore = 0;
};

/// Nothing for a block that is too short or of another version.
std::optional<DocInfoBlock> parseBlock(std::string_view bytes) {
    constexpr size_t flagsOffset = 44;
    constexpr size_t storesOffset = 306;
    constexpr uint16_t requiredCheckOffBit = 1 << 1;

    File file{std::string(bytes)};
    const auto version = file.read<uint16_t>();
    file.seek(flagsOffset);
    const auto flags = file.read<uint16_t>();
    file.seek(storesOffset);
    const DocInfoBlock block{(flags & requiredCheckOffBit) != 0, file.read<uint16_t>(), file.read<uint16_t>()};
    return version == 0 && !file.failed() ? std::optional(block) : std::nullopt;
}

std::string withCommas(std::string_view lines) {
    std::string text = strcpyNoLineFeeds(lines);
    std::replace(text.begin(), text.end(), '\n', ',');
    return text;
}

std::string asLines(std::string text, std::string_view separators) {
    const auto separates = [=](char c) { return separators.find(c) != std::string_view::npos; };
    std::replace_if(text.begin(), text.end(), separates, '\n');
    return text;
}

ItemTime itemTimeOf(const DateTimeParts& parts) {
    const auto part = [](int number) { return static_cast<int16_t>(number); };
    return {part(parts.second), part(parts.minute), part(parts.hour),
            part(parts.day),    part(parts.month),  part(parts.year - firstYear)};
}

/// Only hours, minutes and seconds fit into an item.
ItemTime itemTimeOf(const TimeIntervalValue& interval) {
    ItemTime time = itemTimeOf({firstYear, 1, 1, interval.parts.hour, interval.parts.minute, interval.parts.second});
    time.interval = true;
    return time;
}

std::string itemTextOf(const FORMFIELD& field) {
    const Value* value = field.value.get();
    return as<LogicalValue>(value) ? field.PRINTVALUE(value)->plainText() : withCommas(Value::printText(value));
}

/// Null when the field's restriction asks for neither kind of time, or the item is no possible one.
Ref<Value> valueOf(const ItemTime& time, const FORMFIELD& field) {
    DateTimeParts parts{time.yearsSince1900 + firstYear, time.month, time.day, time.hour, time.minute, time.second};
    if (std::min({parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second}) < 0) return nullptr;
    if (as<DateTimeRestrict>(field.restriction.get())) {
        const bool possible =
            parts.month <= 12 && parts.day <= 31 && parts.hour < 24 && parts.minute < 60 && parts.second < 60;
        return possible ? makeRef<DateTimeValue>(parts) : nullptr;
    }
    if (!as<TimeIntervalRestrict>(field.restriction.get())) return nullptr;
    if (parts.year == firstYear) parts.year = 0;
    if (parts.month == 1) parts.month = 0;
    if (parts.day == 1) parts.day = 0;
    return makeRef<TimeIntervalValue>(parts);
}

void setIfDifferent(FORMFIELD& field, const Ref<Value>& value, const MultiParagraph* typed = nullptr) {
    if (value && !Value::Eql(field.value.get(), value.get())) field.SETVALUE(value, typed);
}

// An item cannot hold all that a field can. One that is just what the field would write brings no news, and must
// not cost the field its last digits, its days, its line ends or the end of its text.

void readNumber(FORMFIELD& field, std::optional<double> number) {
    const auto* held = as<Number>(field.value.get());
    if (!number || !std::isfinite(*number) || (held && static_cast<double>(held->value()) == *number)) return;
    setIfDifferent(field, makeRef<Number>(*number));
}

void readTime(FORMFIELD& field, const std::optional<ItemTime>& time) {
    const auto* held = as<TimeIntervalValue>(field.value.get());
    if (time && !(held && itemTimeOf(*held) == *time)) setIfDifferent(field, valueOf(*time, field));
}

void readText(FORMFIELD& field, const std::optional<std::string>& text, std::string_view separators) {
    if (!text || *text == itemTextOf(field).substr(0, ItemStore::longestText)) return;
    if (text->empty()) return field.CLEARVALUE();
    const auto rich =
        makeRef<MultiParagraph>(asLines(strcpyNoLineFeeds(*text), separators), nullptr, Justification::notSet);
    const FieldWatch alive(field);
    const Ref<Value> value = field.VERIFYINPUT(*rich);
    if (alive) setIfDifferent(field, value, rich.get());
}

void READQUORINFIELDPRED(ItemStore& store, FORMFIELD& field, Item item) {
    // What a signature field shows comes from signing alone.
    const std::optional<ItemType> type = field.SIGNATUREFIELDP() ? std::nullopt : store.type(item);
    if (!type) return;
    switch (*type) {
    case ItemType::number:
    case ItemType::numberRange: return readNumber(field, store.number(item));
    case ItemType::dateTime:
    case ItemType::dateTimeRange: return readTime(field, store.time(item));
    case ItemType::text: return readText(field, store.text(item), "");
    case ItemType::textList: return readText(field, store.textList(item), ";,");
    }
}

void WRITEQUORINFIELDPRED(ItemStore& store, FORMFIELD& field, Item item) {
    const Value* value = field.value.get();
    if (const auto* number = as<Number>(value)) {
        store.setNumber(item, static_cast<double>(number->value()));
    } else if (const auto* date = as<DateTimeValue>(value)) {
        store.setTime(item, itemTimeOf(date->parts));
    } else if (const auto* interval = as<TimeIntervalValue>(value)) {
        store.setTime(item, itemTimeOf(*interval));
    } else {
        store.setText(item, itemTextOf(field));
    }
}

/// A step may run scripts, and so add or remove fields.
void exchangeFields(const Form& form, ItemStore& store, void (*step)(ItemStore&, FORMFIELD&, Item)) {
    std::vector<FieldWatch> fields;
    form.forEachField([&](FORMFIELD& field) {
        if (field.groupwareExchange && field.fieldType != FIELDTYPE::label) fields.emplace_back(field);
    });
    for (const FieldWatch& field : fields) {
        const std::optional<std::string> name = field ? field.get()->getScriptName() : std::nullopt;
        if (name) step(store, *field.get(), {0, *name});
    }
}

}  // namespace

FIELDEXCHDOCINFO::FIELDEXCHDOCINFO(Form& form, std::shared_ptr<const platform::bus::Connection> connection,
                                   std::string container)
    : form(form), connection(std::move(connection)), container(std::move(container)) {}

FIELDEXCHDOCINFO::~FIELDEXCHDOCINFO() {
    if (writeStore) platform::ole::endExchange(*connection, container);
}

bool FIELDEXCHDOCINFO::QUORINFRIENDLYINIT() const {
    const std::optional<bool> ready = platform::ole::beginExchange(*connection, container);
    if (!ready) {
        vireoMessageBox(_HMAINWND, "quorsafe.dll was not successfully loaded.", "Main Window", messageBox::ok,
                        notLoadedHelp, _HELPFILENAME);
    }
    return ready.value_or(false);
}

bool FIELDEXCHDOCINFO::UPDATEDOCINFOFROMQUORIN(std::string_view bytes) {
    const std::optional<DocInfoBlock> block = parseBlock(bytes);
    if (!block || !QUORINFRIENDLYINIT()) return false;
    writeStore = block->writeStore;
    form.requiredCheckOff = block->requiredCheckOff;

    ItemStore store(*connection, container, block->readStore);
    if (const auto subject = store.textList(fixedItem::subject))
        form.description = strcpyAddLineFeeds(asLines(*subject, ","));
    if (const auto categories = store.text(fixedItem::categories))
        form.keywords = strcpyAddLineFeeds(asLines(*categories, ","));
    {
        const Scoped initializing(_INITIALIZEFORMDATA, true);
        const Scoped noUndo(_DISABLEUNDOP, true);
        exchangeFields(form, store, READQUORINFIELDPRED);
    }
    form.SETUPOLEMENU(true);
    return store.answering();
}

void FIELDEXCHDOCINFO::UPDATEQUORINFROMDOCINFO(size_t fileSize) {
    if (!writeStore) return;
    ItemStore store(*connection, container, *writeStore);
    store.setText(fixedItem::documentClass, LOADRCSTRING(Msg::className));
    if (!form.description.empty()) store.setText(fixedItem::subject, withCommas(form.description));
    if (!form.keywords.empty()) store.setText(fixedItem::categories, withCommas(form.keywords));
    const size_t wholeKilobytes = fileSize / kilobyte;
    store.setNumber(fixedItem::numberOfEdits, form.revision);
    store.setNumber(fixedItem::sizeInK, static_cast<double>(wholeKilobytes));
    store.setTime(fixedItem::lastRevisionDate, itemTimeOf(GETPACKEDDATEVALUE(form.modifiedDate)->parts));
    store.setNumber(fixedItem::sizeInPages, form.GETTOTALPAGES());
    exchangeFields(form, store, WRITEQUORINFIELDPRED);
    if (!store.answering()) SETSTATUSSTRING("The items of the containing document could not be written");
}

}  // namespace vireo
