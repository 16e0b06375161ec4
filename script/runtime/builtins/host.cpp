#include "script/runtime/builtins/arguments.h"
#include "script/runtime/builtins/handlers.h"
#include "script/runtime/keys/key_queue.h"
#include "script/services/platform_service.h"

namespace vss::builtin {
namespace {

constexpr int32_t lastEnvironmentEntry = 255;
constexpr int32_t lastWindowStyle = 9;
constexpr int16_t noPosition = -1;

VSSSTRING hostText(Context& context, Cell& cell) {
    return isOmitted(cell) ? nullptr : context.session.hostString(converted(context, cell, ValType::string).string);
}

int16_t integerOr(Context& context, Cell& cell, int16_t otherwise) {
    return isOmitted(cell) ? otherwise : integerOf(context, cell);
}

}  // namespace

Cell beep(Context& context, Arguments) {
    context.session.SesCallClient(VSS_REQUEST_BEEP);
    return {};
}

Cell messageBox(Context& context, Arguments arguments) {
    VSSMESSAGEBOX box{hostText(context, arguments[0]), hostText(context, arguments[2]),
                      integerOr(context, arguments[1], 0), 0};
    context.session.SesCallClient(VSS_REQUEST_MESSAGE_BOX, nullptr, &box);
    context.endTimeSlice();
    return Cell::ofInteger(box.result);
}

Cell inputBox(Context& context, Arguments arguments) {
    VSSINPUTBOX box{hostText(context, arguments[0]),
                    hostText(context, arguments[1]),
                    hostText(context, arguments[2]),
                    integerOr(context, arguments[3], noPosition),
                    integerOr(context, arguments[4], noPosition),
                    nullptr};
    context.session.SesCallClient(VSS_REQUEST_INPUT_BOX, nullptr, &box);
    context.endTimeSlice();
    return context.session.adoptString(box.result);
}

Cell command(Context& context, Arguments) {
    VSSSTRING line = nullptr;
    const bool refused = context.session.SesCallClient(VSS_REQUEST_COMMAND_LINE, nullptr, &line) != 0;
    return context.session.adoptString(refused ? nullptr : line);
}

Cell run(Context& context, Arguments arguments) {
    VSSRUN texts{hostText(context, arguments[0]), hostText(context, arguments[1])};
    require(context.session.SesCallClient(VSS_REQUEST_RUN, nullptr, &texts) == 0);
    return {};
}

Cell sendKeys(Context& context, Arguments arguments) {
    KeysSend(context, converted(context, arguments[0], ValType::string).string,
             integerOr(context, arguments[1], 0) != 0);
    return {};
}

Cell activateApp(Context& context, Arguments arguments) {
    const std::string_view title = textOf(context, arguments[0]);
    require(!title.empty() && _VASPFAPPACTIVATE(nullptr, title.data()));
    return {};
}

Cell shell(Context& context, Arguments arguments) {
    const int32_t style = isOmitted(arguments[1]) ? 0 : longBetween(context, arguments[1], 1, lastWindowStyle);
    const int16_t task = _VASPFSHELL(nullptr, textOf(context, arguments[0]).data(), static_cast<int16_t>(style));
    require(task != shellResult::fileNotFound, Error::fileNotFound);
    require(task != shellResult::pathNotFound, Error::pathNotFound);
    require(task != shellResult::outOfMemory, Error::outOfMemory);
    require(task >= shellResult::firstTask);
    return Cell::ofInteger(task);
}

Cell environment(Context& context, Arguments arguments) {
    Cell& key = arguments[0];
    const char* entry = nullptr;
    if (isNumber(key.type())) {
        _VASPFENVIRON(nullptr, static_cast<int16_t>(longBetween(context, key, 1, lastEnvironmentEntry) - 1), nullptr,
                      &entry);
    } else {
        require(!key.text().empty());
        _VASPFENVIRON(nullptr, 0, key.text().data(), &entry);
    }
    return context.session.newString(entry ? entry : "");
}

Cell imeStatus(Context&, Arguments) {
    return Cell::ofInteger(_VASPFIMESTATUS(nullptr));
}

}  // namespace vss::builtin
