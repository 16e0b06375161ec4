#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/image.h"

namespace vireo {

enum class PropertyStatus { notAvailable = 1, done = 2, doneWithLimit = 4, refused = 5 };

/// One property of an object on its way to or from the info box. The id tells whether it is a number or a text.
struct Property {
    uint16_t id = 0;
    PropertyStatus status = PropertyStatus::notAvailable;
    int32_t number = 0;
    std::string text{};
    /// What a colour really is; its number is only a position in the palette, which may lack it.
    platform::Color color = platform::color::black;
};

/// What the user may choose for a property.
struct PropertyOptions {
    struct Option {
        std::string text;
        int32_t value = 0;
        platform::Image picture{};
    };

    uint16_t id = 0;
    std::vector<Option> options{};
    /// The index of the option in force, or -1.
    int current = -1;
};

}  // namespace vireo
