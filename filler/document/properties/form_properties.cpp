// The properties of the form itself.

#include "filler/document/form/form.h"
#include "filler/document/properties/property_ids.h"
#include "filler/document/properties/property_values.h"
#include "platform/gui/application.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

bool FormOptions::*optionOf(uint16_t id) {
    switch (id) {
    case property::spareOption: return &FormOptions::spare;
    case property::startMaximised: return &FormOptions::startMaximised;
    case property::writeQueriesOnSave: return &FormOptions::writeQueriesOnSave;
    case property::saveToFile: return &FormOptions::saveToFile;
    case property::minimiseBox: return &FormOptions::minimiseBox;
    case property::maximiseBox: return &FormOptions::maximiseBox;
    case property::sizingFrame: return &FormOptions::sizingFrame;
    default: return nullptr;
    }
}

std::string asLines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "\n") + name;
    return text;
}

/// Without the empty ones.
std::vector<std::string> linesOf(std::string_view text) {
    constexpr std::string_view lineEnds = "\r\n";
    std::vector<std::string> lines;
    for (size_t start = text.find_first_not_of(lineEnds); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(lineEnds, start);
        lines.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(lineEnds, end);
    }
    return lines;
}

}  // namespace

uint16_t Form::GETINFOBOXID() {
    return panel::form;
}

bool Form::HANDLEGETPROPERTY(Property& property) const {
    switch (property.id) {
    case property::helpFile: return giveText(property, helpFile);
    case property::chooseHelpFile: return giveNumber(property, 0);
    case property::formName: return giveText(property, name);
    case property::templateRevision: return giveNumber(property, templateRevision);
    case property::scriptLibraries: return giveText(property, asLines(scriptLibraries));
    default: return optionOf(property.id) && giveNumber(property, options.*optionOf(property.id));
    }
}

bool Form::HANDLESETPROPERTY(Property& property) {
    switch (property.id) {
    case property::helpFile:
        if (property.text.empty() || !platform::findExisting(platform::Path::fromStored(property.text))) {
            return refuse(property);
        }
        helpFile = property.text;
        return true;
    case property::formName: name = property.text; return true;
    case property::templateRevision:
        takeChoice(property, uint8_t{UINT8_MAX}, [this](uint8_t number) { templateRevision = number; });
        if (property.status == PropertyStatus::refused) platform::systemBeep("The revision is a number up to 255");
        return true;
    case property::scriptLibraries:
        // The old ones stay until the form closes, since its compiled scripts may call into them.
        scriptLibraries = linesOf(property.text);
        REGISTERSCRIPTLIBRARIES(true);
        return true;
    default:
        if (optionOf(property.id)) options.*optionOf(property.id) = property.number != 0;
        return optionOf(property.id) != nullptr;
    }
}

}  // namespace vireo
