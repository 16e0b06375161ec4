#pragma once

#include "fcore/object/core/object.h"
#include "fcore/text/font/font.h"

namespace vireo {

/// One run of a line of text: the font that applies from a character on.
class FontPosition : public Object {
public:
    VIREO_OBJECT(type::fontPosition);

    FontPosition() = default;
    FontPosition(int index, Owned<Font> font);
    /// A run at `index` with a copy of the model's font.
    FontPosition(const FontPosition& model, int index);

    Owned<Object> copyObject() const override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;
    /// The untagged layout.
    void write(File& file) const;

    /// A file may hold any index, also one outside the line.
    int index = 0;
    /// Null only where a file holds no font.
    Owned<Font> font;
};

}  // namespace vireo
