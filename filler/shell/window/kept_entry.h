#pragma once

#include <optional>
#include <string>

#include "fcore/text/editor/editor_setup.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/field_watch.h"
#include "filler/document/form/form.h"

namespace vireo {

class FormState;
class UNDOITEM;

/// Where the entry of a text field stood when something took it in, so that it can go on from there.
struct KeptEntry {
    FieldWatch field;
    /// What the entry held, to tell whether the field still shows it.
    std::string text;
    /// The same with its fonts, for a field that shows what it took in by its own format.
    Ref<MultiParagraph> typed;
    TextPlace place;
    /// It was kept while its page or its window was out of sight, whose selection may have been left meanwhile.
    bool waited = false;
    /// The undo step that taking it in filed, if any. Only compared, never followed: the step may be gone.
    const UNDOITEM* takenInStep = nullptr;
};

/// Made before a command, it notes where the active form window's entry stands. When the command has taken that entry
/// in, the entry goes on where it stood once the command is over, or else once its page and its window are shown again.
class EntryKeeper {
public:
    /// For the active form window.
    EntryKeeper();
    /// For a window that a command may close or save, which need not be the active one. Null keeps nothing.
    explicit EntryKeeper(FormState* state);
    ~EntryKeeper();
    EntryKeeper(const EntryKeeper&) = delete;
    EntryKeeper& operator=(const EntryKeeper&) = delete;

private:
    Form* form = nullptr;
    /// The form's last undo step before the command.
    const UNDOITEM* lastStep = nullptr;
    std::optional<FormWatch> formAlive;
    std::optional<KeptEntry> entry;
};

}  // namespace vireo
