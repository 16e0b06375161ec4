/*
 * Writes entries into the "intl" settings and has the international values read again, both when
 * the object is made and, after removing the entries, when it goes.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "fcore/object/settings/international.h"
#include "platform/system/settings.h"

namespace test {

/// Puts international settings in force while it lives.
class RegionalSettings {
public:
    using Entries = std::vector<std::pair<std::string_view, std::string_view>>;

    static Entries german() {
        return {{"sDecimal", ","},  {"sThousand", "."},         {"sCurrency", "EUR"},
                {"iCurrency", "3"}, {"sShortDate", "dd.MM.yy"}, {"sLongDate", "dddd, d. MMMM yyyy"},
                {"iNegCurr", "8"}};
    }

    // The entries merely refer to their texts, and the destructor reads the keys again, so the
    // texts must outlive the object.
    explicit RegionalSettings(Entries given) : entries(std::move(given)) {
        for (const auto& [key, value] : entries) section.set(key, value);
        vireo::getInternationalValues();
    }

    ~RegionalSettings() {
        for (const auto& entry : entries) section.remove(entry.first);
        vireo::getInternationalValues();
    }

private:
    platform::Settings section = platform::Settings::system("intl");
    Entries entries;
};

}  // namespace test
