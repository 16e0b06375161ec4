#pragma once

// The undo steps of changes to texts.

#include <cstdint>

#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/host/undo.h"

namespace vireo {

class TEXT;

namespace type {
constexpr TypeId undoEditText = 139;
constexpr TypeId undoModifyTextProps = 162;
constexpr TypeId undoRotateText = 163;
}  // namespace type

class UNDOEDITTEXT : public UNDOITEM {
public:
    VIREO_OBJECT(type::undoEditText);

    UNDOEDITTEXT(TEXT& edited, Ref<MultiParagraph> before) : textObject(edited), oldText(std::move(before)) {}
    bool doUndo() override;

private:
    TEXT& textObject;
    Ref<MultiParagraph> oldText;
};

/// What one of several texts had before they were changed together.
template <class Saved>
struct UNDOGRAPHICITEM {
    TEXT* graphic;
    Saved savedValue;
};

/// A change of font or justification.
class UNDOMODIFYTEXTPROPS : public UNDOITEMLIST<UNDOGRAPHICITEM<Ref<MultiParagraph>>> {
public:
    VIREO_OBJECT(type::undoModifyTextProps);
    bool doUndo() override;
};

class UNDOROTATETEXT : public UNDOITEMLIST<UNDOGRAPHICITEM<uint16_t>> {
public:
    VIREO_OBJECT(type::undoRotateText);
    bool doUndo() override;
};

/// The changes of font and justification between this call and `FINISHSETFONTPARAMETERUNDO` make one undo step.
void SETUPSETFONTPARAMETERUNDO();
/// Keeps a copy of a text that is about to change. Does nothing outside those two calls.
void RECORDSETFONTPARAMETERUNDO(TEXT& graphic);
void FINISHSETFONTPARAMETERUNDO();

}  // namespace vireo
