/*
 * Connects to a data source by asking its driver in rounds. Each pass sends attributes; the driver
 * either connects or requests more, and the answers come from the known properties or from the
 * dialog. Values marked for saving gather over the passes and are the result.
 */
#include "fquery/browse/browse_connect.h"

#include <algorithm>

#include "fquery/browse/browse_dialog.h"
#include "fquery/browse/browse_info.h"
#include "fquery/library/messages.h"

namespace vireo {
namespace {

/// A driver that keeps asking for what it was given would otherwise never be done.
constexpr int mostPasses = 16;

void FILLINBROWSEINFO(BrowseItems& items, const ConnectionProperties& known) {
    for (BROWSEINFO& item : items) item.chosenValue = GETPROP(item.name, known);
}

bool NEEDVALUESP(const BrowseItems& items) {
    // An optional item without a value counts too, so it also brings up the dialog.
    return std::any_of(items.begin(), items.end(), [](const BROWSEINFO& item) { return !item.chosenValue; });
}

void SAVECONNECTINFORMATION(const BrowseItems& items, ConnectionProperties& saved) {
    for (const BROWSEINFO& item : items) {
        if (item.save && item.chosenValue) SETPROP(item.name, *item.chosenValue, saved);
    }
}

ConnectionProperties attributesOf(const BrowseItems& items) {
    ConnectionProperties attributes;
    for (const BROWSEINFO& item : items) {
        // A required item without a value is sent empty, while an optional one is left out.
        if (item.chosenValue || item.required) attributes.push_back({item.name, item.chosenValue.value_or("")});
    }
    return attributes;
}

void WRITEODBCSTRING(std::string& target, std::string_view text) {
    if (text.find_first_of(";{}") == std::string_view::npos) {
        target += text;
        return;
    }
    target += '{';
    // A closing brace inside is doubled, so that it does not end the quoting: `a;b}` becomes
    // `{a;b}}}`.
    for (const char c : text) target.append(c == '}' ? 2 : 1, c);
    target += '}';
}

}  // namespace

std::optional<ConnectionProperties> browseConnect(std::string_view dataSource, const ConnectionProperties& known,
                                                  const BrowseDriver& driver) {
    ConnectionProperties saved;
    ConnectionProperties attributes = {{"DSN", std::string(dataSource)}};
    for (int pass = 0; pass < mostPasses; ++pass) {
        const BrowseReply reply = driver(attributes);
        // Nothing to save gives an empty list, which still means connected; failure and cancelling
        // give no list at all.
        if (reply.connected) return saved;

        std::optional<BrowseItems> items = reply.request ? PARSEBROWSEINFO(*reply.request) : std::nullopt;
        if (!items) return std::nullopt;
        FILLINBROWSEINFO(*items, known);
        if (NEEDVALUESP(*items) && !BROWSEDBDLGPROC(dataSource, *items)) return std::nullopt;
        SAVECONNECTINFORMATION(*items, saved);
        // Replaces the attributes instead of adding to them: a pass sends just the answers to the
        // latest request, and the data source name goes out in the first.
        attributes = attributesOf(*items);
    }
    DBDLLERRORMESSAGE(DatabaseText::browseDoesNotEnd);
    return std::nullopt;
}

std::string CREATEBROWSESTRING(const ConnectionProperties& attributes) {
    std::string text;
    for (const ConnectionProperty& attribute : attributes) {
        if (!text.empty()) text += ';';
        WRITEODBCSTRING(text, attribute.name);
        text += '=';
        WRITEODBCSTRING(text, attribute.value);
    }
    return text;
}

}  // namespace vireo
