#pragma once

#include "filler/document/host/undo.h"

namespace vireo {

class GRAPHIC;

namespace type {
constexpr TypeId undoMakeGraphic = 138;
}

/// Undoing it deletes a graphic that the user made.
class UNDOMAKEGRAPHIC : public UNDOITEM {
public:
    VIREO_OBJECT(type::undoMakeGraphic);

    explicit UNDOMAKEGRAPHIC(GRAPHIC& made) : graphic(made) {}

    bool doUndo() override;

private:
    GRAPHIC& graphic;
};

/// Marks the form modified, and files the undo step for a graphic that a tool has added.
void recordMadeGraphic(GRAPHIC& graphic);

}  // namespace vireo
