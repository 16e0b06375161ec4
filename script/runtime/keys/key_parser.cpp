#include "script/runtime/keys/key_parser.h"

#include <charconv>
#include <set>
#include <string>

#include "script/compiler/scanner/characters.h"

namespace vss {
namespace {

constexpr size_t maxStrokes = 65535;
constexpr int maxNesting = 100;

struct KeyName {
    std::string_view name;
    uint8_t key;
};

constexpr KeyName keyNames[] = {
    {"BACKSPACE", 8}, {"BS", 8},    {"BKSP", 8},   {"BREAK", 3},   {"CAPSLOCK", 20},    {"CLEAR", 12},
    {"DELETE", 46},   {"DEL", 46},  {"DOWN", 40},  {"END", 35},    {"ENTER", 13},       {"ESCAPE", 27},
    {"ESC", 27},      {"HELP", 47}, {"HOME", 36},  {"INSERT", 45}, {"LEFT", 37},        {"NUMLOCK", 144},
    {"PGDN", 34},     {"PGUP", 33}, {"PRTSC", 44}, {"RIGHT", 39},  {"SCROLLLOCK", 145}, {"TAB", 9},
    {"UP", 38},       {"F1", 112},  {"F2", 113},   {"F3", 114},    {"F4", 115},         {"F5", 116},
    {"F6", 117},      {"F7", 118},  {"F8", 119},   {"F9", 120},    {"F10", 121},        {"F11", 122},
    {"F12", 123},     {"F13", 124}, {"F14", 125},  {"F15", 126},   {"F16", 127},
};

/// Runs of keys with consecutive codes on the US keyboard, and what they type.
struct KeyRun {
    uint8_t firstKey;
    std::string_view plain;
    std::string_view shifted;
};

constexpr KeyRun keyboard[] = {
    {'A', "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {'0', "0123456789", ")!@#$%^&*("},
    {186, ";=,-./`", ":+<_>?~"},
    {219, "[\\]'", "{|}\""},
    {' ', " ", ""},
    {'\b', "\b\t", ""},
    {key::enter, "\r", ""},
    {key::enter, "\n", ""},
    {27, "\x1b", ""},
};

struct Key {
    KeyStroke stroke;
    bool shifted = false;
};

Key keyOfCharacter(char c) {
    for (const KeyRun& run : keyboard) {
        for (const bool shifted : {false, true}) {
            const size_t index = (shifted ? run.shifted : run.plain).find(c);
            if (index != std::string_view::npos) return {{static_cast<uint8_t>(run.firstKey + index), c}, shifted};
        }
    }
    return {{key::character, c}};
}

/// What the key of a character types while Shift is held.
char shiftedCharacter(char c) {
    for (const KeyRun& run : keyboard) {
        if (const size_t index = run.plain.find(c); index < run.shifted.size()) return run.shifted[index];
    }
    return c;
}

std::optional<Key> KeysLookup(std::string_view name) {
    for (const KeyName& entry : keyNames) {
        if (sameLetters(entry.name, name)) return Key{{entry.key}};
    }
    return name.size() == 1 ? std::optional(keyOfCharacter(name.front())) : std::nullopt;
}

class KeyParser {
public:
    explicit KeyParser(std::string_view text) : text(text) {}

    std::optional<std::vector<KeyStroke>> parse() {
        while (!text.empty()) {
            if (!KeysParseItem(0)) return {};
        }
        return std::move(strokes);
    }

private:
    bool take(char c) {
        if (!text.starts_with(c)) return false;
        text.remove_prefix(1);
        return true;
    }

    bool KeysParseItem(int nesting) {
        if (text.empty() || nesting > maxNesting) return false;
        const auto nextItem = [&] { return KeysParseItem(nesting + 1); };
        const char c = text.front();
        text.remove_prefix(1);
        switch (c) {
        case '+': return holding(key::shift, nextItem);
        case '^': return holding(key::control, nextItem);
        case '%': return holding(key::alt, nextItem);
        case '(':
            while (!take(')')) {
                if (!nextItem()) return false;
            }
            return true;
        case '{': return parseBracedKey();
        case '~': return add({{key::enter}}, 1);
        default: return add(keyOfCharacter(c), 1);
        }
    }

    bool parseBracedKey() {
        const std::string_view name = text.substr(0, text.find_first_of(" }", 1));
        text.remove_prefix(name.size());
        size_t count = 1;
        if (take(' ')) {
            count = 0;
            text.remove_prefix(std::from_chars(text.begin(), text.end(), count).ptr - text.begin());
        }
        const std::optional<Key> found = KeysLookup(name);
        return found && count > 0 && take('}') && add(*found, count);
    }

    bool add(Key typed, size_t count) {
        if (held.contains(key::shift)) typed.stroke.character = shiftedCharacter(typed.stroke.character);
        if (count > maxStrokes || strokes.size() + count > maxStrokes) return false;
        const auto repeat = [&] {
            strokes.insert(strokes.end(), count, typed.stroke);
            return true;
        };
        return typed.shifted ? holding(key::shift, repeat) : repeat();
    }

    /// Toggling a modifier that is already held would release it.
    template <class Body>
    bool holding(uint8_t modifier, const Body& body) {
        if (!held.insert(modifier).second) return body();
        strokes.push_back({modifier});
        const bool parsed = body();
        strokes.push_back({modifier});
        held.erase(modifier);
        return parsed;
    }

    std::string_view text;
    std::vector<KeyStroke> strokes;
    std::set<uint8_t> held;
};

}  // namespace

std::optional<std::vector<KeyStroke>> parseKeys(std::string_view text) {
    return KeyParser(text).parse();
}

}  // namespace vss
