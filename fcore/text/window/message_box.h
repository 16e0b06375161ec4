#pragma once

// Messages and small questions. `parent` may be null. An empty help file means the library's own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "fcore/object/settings/help.h"
#include "platform/system/path.h"

namespace platform {
class Window;
}

namespace vireo {

/// The flags of a message box: one set of buttons, one icon and one default button. Scripts use these numbers.
namespace messageBox {
constexpr uint16_t ok = 0;
constexpr uint16_t okCancel = 1;
constexpr uint16_t abortRetryIgnore = 2;
constexpr uint16_t yesNoCancel = 3;
constexpr uint16_t yesNo = 4;
constexpr uint16_t retryCancel = 5;

constexpr uint16_t iconStop = 0x10;
constexpr uint16_t iconQuestion = 0x20;
constexpr uint16_t iconExclamation = 0x30;
constexpr uint16_t iconInformation = 0x40;

constexpr uint16_t defaultButton2 = 0x100;
constexpr uint16_t defaultButton3 = 0x200;
}  // namespace messageBox

enum class MessageButton { failed = -1, ok = 1, cancel, abort, retry, ignore, yes, no };

enum class Answer { yes, no, cancel };

/// Esc and closing the box answer `cancel` where the box has Cancel, and `ok` where OK is its only button; a box with
/// other buttons and no Cancel stays open.
MessageButton vireoMessageBox(platform::Window* parent, std::string_view text, std::string_view title, uint16_t flags,
                              HelpId helpIndex = generalHelp, const platform::Path& helpFile = {});

/// Beeps and shows a message box.
void runErrorMessageDlg(platform::Window* parent, std::string_view title, std::string_view text, uint16_t flags,
                        HelpId helpIndex = generalHelp, const platform::Path& helpFile = {});

/// An error with the exclamation icon. An empty caption is "Vireo Forms".
void DllErrorMessageString(platform::Window* parent, std::string_view text, std::string_view caption = {});

struct QueryResult {
    bool ok = false;
    /// A String, or in a numeric query a Number. Null when cancelled or left empty.
    Owned<Object> answer;
};

/// Asks for a line of text. A numeric query asks again until the answer is a number.
QueryResult queryUser(platform::Window* parent, bool numeric, std::string_view title, std::string_view question,
                      std::string_view defaultAnswer, HelpId helpIndex = generalHelp,
                      const platform::Path& helpFile = {});

/// Nothing when cancelled, 0 for an empty answer. The fraction is cut off; a number too large becomes the largest.
std::optional<int16_t> queryUserInt(platform::Window* parent, std::string_view title, std::string_view question,
                                    std::string_view defaultAnswer, HelpId helpIndex = generalHelp,
                                    const platform::Path& helpFile = {});

/// Shows a text. True when the user pressed OK.
bool messageToUser(platform::Window* parent, std::string_view title, std::string_view text,
                   HelpId helpIndex = generalHelp, const platform::Path& helpFile = {});

/// Closing the dialog answers `cancel`, even without that button. Enter answers `onEnter`, which is `no` for a question
/// whose Yes loses work that Undo cannot bring back, and `cancel` (with that button) where both Yes and No act.
Answer askQuestion(platform::Window* parent, bool useCancel, std::string_view title, std::string_view question,
                   HelpId helpIndex = generalHelp, const platform::Path& helpFile = {}, Answer onEnter = Answer::yes);
/// The same with the program's name as its title, for a question that the caller has loaded and formatted.
Answer askQuestion(platform::Window* parent, bool useCancel, HelpId helpIndex, const platform::Path& helpFile,
                   std::string_view question);

void SetBeepOnError(bool on);
bool GetBeepOnError();
/// Beeps unless the user has turned that off. A beep that refuses what the user typed gives the reason, which shows
/// in the status line either way.
void beep(std::string_view why = {});

}  // namespace vireo
