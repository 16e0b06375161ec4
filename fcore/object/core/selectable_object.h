#pragma once

#include <cstdint>

#include "fcore/object/core/region.h"
#include "fcore/object/scripts/scriptable_object.h"

namespace vireo {

struct Property;
struct PropertyOptions;

/// An object that the user can select, and whose properties the info box shows.
class SelectableObject : public ScriptableObject {
public:
    virtual void selectObject() {}
    virtual void deselectObject() {}
    virtual bool cutableP() const { return true; }
    virtual bool graphicP() const { return false; }

    /// Where the object lies in its section: its exact box, or else all that it may paint.
    virtual Region getRegion(bool exact) const;
    /// The same, measured from its superior's corner.
    virtual Region getRelativeRegion(bool exact) const;

    /// 0 for an object without an info box.
    virtual uint16_t getInfoBoxID() const { return 0; }
    // These answer whether the object has that property. A set that does not take the value says so in its status.
    virtual bool handleGetProperty(Property& property) const;
    virtual bool handleSetProperty(Property& property);
    virtual bool handleGetPropertyOptions(PropertyOptions& options) const;
};

}  // namespace vireo
