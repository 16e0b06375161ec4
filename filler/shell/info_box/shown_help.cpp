// The help topic for whatever the info box shows.

#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/info_box/shown_properties.h"

namespace vireo {
namespace {

constexpr HelpId formTopic = 300200;

/// For a field that is a text area, a list box or a combo box.
using FieldTopics = std::array<HelpId, 3>;
// The value of controlType is the index, so the three tables must keep the same order: value 1, a
// list box, gives 300330 here and 300340 for the title.
constexpr FieldTopics ofField{300390, 300330, 300290};
constexpr FieldTopics ofFieldTitle{300400, 300340, 300300};
constexpr FieldTopics ofFieldPart{300410, 300350, 300310};

std::optional<HelpId> topicByControl(const FORMFIELD& field, const FieldTopics& topics) {
    const auto* area = field.graphics.empty() ? nullptr : as<INPUTFIELD>(field.graphics.front().get());
    // The first graphic alone decides. There is no topic for an empty field, for a first graphic
    // of another type or for a control type past the table. A negative value is caught as well,
    // because the cast makes it very large.
    if (!area || static_cast<size_t>(area->controlType) >= topics.size()) return std::nullopt;
    return topics[static_cast<size_t>(area->controlType)];
}

std::optional<HelpId> topicOfField(const FORMFIELD& field) {
    switch (field.fieldType) {
    case FIELDTYPE::checkBoxes: return 300360;
    case FIELDTYPE::radioButtons: return 300220;
    default: return topicByControl(field, ofField);
    }
}

std::optional<HelpId> topicOfObject(const SelectableObject& object) {
    switch (object.typeId()) {
    case type::route: return 200230;
    case type::routeStop: return 200220;
    case type::role: return 200240;
    case type::section: return 300210;
    case type::ellipse: return 300250;
    case type::line: return 300260;
    case type::rect: return 300270;
    case type::text: return 300280;
    case type::actionButton: return 300320;
    default: return as<FORMFIELD>(&object) ? topicOfField(*as<FORMFIELD>(&object)) : std::nullopt;
    }
}

}  // namespace

std::optional<HelpId> shownHelpTopic() {
    const SelectableObject* object = GETCURRENTSELECTEDGRAPHIC();
    if (!object) return formTopic;
    const Object* holder = as<GRAPHIC>(object) ? as<GRAPHIC>(object)->superior : nullptr;
    const bool isText = typep(object, type::text);
    // The holder is tested before the object's own type. Otherwise the text of a check box would
    // get 300280, the topic of a free text.
    if (typep(holder, type::checkBox)) return isText ? 300230 : 300240;
    if (typep(holder, type::radioButton)) return isText ? 300370 : 300380;
    // For a part of a field the search ends here, even without a result; it does not go on to the
    // topic of the object's own type.
    if (const auto* field = as<FORMFIELD>(holder)) return topicByControl(*field, isText ? ofFieldTitle : ofFieldPart);
    return topicOfObject(*object);
}

}  // namespace vireo
