/*
 * Builds the about dialog from layout pieces, an icon beside three lines of text with an OK button
 * below, and runs it through RUNDIALOGBOX.
 */
#include "filler/shell/frame/about_box.h"

#include "filler/shell/app/artwork.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/dialog.h"

namespace vireo {

void ABOUTBOXDLGPROC() {
    using namespace platform::layout;
    constexpr platform::Size iconSize{80, 80};

    // VIREO_VERSION must be a string literal, as it is joined to the text before it at compile
    // time.
    const platform::Layout words = column({label("Vireo Forms").heading(), label("Filler, release " VIREO_VERSION),
                                           label("Fill in, check, sign, print and send electronic forms.")});
    platform::Dialog dialog("ABOUTBOX", "About VireoForms",
                            column({row({picture(mainIcon(iconSize)), words}), buttons({okButton()})}));
    RUNDIALOGBOX(dialog, topic::contents);
}

}  // namespace vireo
