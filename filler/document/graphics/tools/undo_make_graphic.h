#pragma once

#include "filler/document/host/undo.h"

namespace vireo {

class GRAPHIC;

/// Undoing it deletes a graphic that the user made.
class UNDOMAKEGRAPHIC : public UNDOITEM {
public:
    VIREO_OBJECT(138);

    explicit UNDOMAKEGRAPHIC(GRAPHIC& made) : graphic(made) {}

    bool doUndo() override;

private:
    GRAPHIC& graphic;
};

}  // namespace vireo
