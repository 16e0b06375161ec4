/*
 * Adds, deletes, saves and restores the comment pages of a filled form. The menu command and both
 * readers build the page through the same function, which lays one input field over the printable
 * area and inserts the finished page into the form. Only the commands mark the form as modified;
 * restoring a page does not. A saved page consists of its number, a byte that tells whether there
 * is a value, and the value itself.
 */
#include "filler/document/form/comment_page.h"

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/records.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/form_values.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/undo.h"

namespace vireo {
namespace {

/// Null when the form has as many pages as a file can number.
FORMFIELD* restoreCommentPage(Form& form, int number) {
    if (form.GETTOTALPAGES() >= INT16_MAX) return nullptr;
    // A revised template may have fewer pages than the comment once followed.
    return &MAKECOMMENTPAGE(form, form.GETPAGE(std::min(number - 1, form.GETTOTALPAGES())), false);
}

}  // namespace

FORMFIELD& MAKECOMMENTPAGE(Form& form, const PAGE* after, bool makeCurrent) {
    const Scoped making(_MAKINGCOMMENTPAGE, true);
    const Scoped noMoves(_DISABLEUNDOMOVEDITEM, true);
    Owned<PAGE> page = makeOwned<PAGE>(form, after ? after->pageNumber + 1 : 1);
    page->commentPage = true;
    if (const PAGE* first = form.GETPAGE(1)) {
        // Only the geometry is taken from the first page; the new page keeps its own sections. The
        // section sizes must follow before the field below is measured from the printable area.
        static_cast<PageGeometry&>(*page) = *first;
        page->UPDATESECTIONSIZES();
    }

    SECTION& section = *page->sections.front();
    FORMFIELD& field =
        section.ADDGRAPHIC(makeOwned<FORMFIELD>(&section, FIELDTYPE::input, true, 0, 0, page->printableWidth(),
                                                page->printableHeight(), FIELDNAMEPLACEMENT::aboveLeft));
    // The page is made anew at each opening, and must look the same whatever colours the user has chosen.
    field.penColor = platform::color::black;
    field.fillColor = noColor;
    field.SETDISPLAYNAME(LOADRCSTRING(Msg::additionalComments));
    field.GETINPUTFIELD()->singleLine = false;
    field.UPDATEINTERNALSIZE();
    // The page changes owner here, but the field stays where it is, so the reference remains good
    // to return.
    form.INSERTNEWPAGE(after, std::move(page), makeCurrent);
    return field;
}

void MAKECOMMENTPAGE() {
    FormView* view = activeFormView();
    if (!view || !view->currentPage) return;
    FORMFIELD& field = MAKECOMMENTPAGE(view->form, view->currentPage, true);
    view->modify();
    // The page has to be inserted and current before its field can be edited.
    field.EDITVALUE();
}

void DELETECOMMENTPAGE() {
    FormView* view = activeFormView();
    if (!view || !view->currentPage || !view->currentPage->commentPage) return;
    view->form.DELETEPAGE(*view->currentPage);
    view->modify();
}

void writeCommentPage(const PAGE& page, File& file) {
    // The cast relies on the field being the first graphic of the first section, as
    // `MAKECOMMENTPAGE` builds it.
    const auto& field = static_cast<const FORMFIELD&>(*page.sections.front()->graphics.front());
    file.writeAttrib(tag::commentPage, [&] {
        file.write<int16_t>(page.pageNumber);
        file.write<uint8_t>(field.VALUEP());
        if (field.VALUEP()) Restriction::newwriteValues(field.restriction.get(), field.value.get(), file);
    });
}

// Number 6 in a form that now has 3 pages gives min(5, 3), so the page goes after page 3. Pages
// have to come in ascending order, since each one restored raises the count for the next. A failed
// read, or a form with no room left, marks the file as failed.
void NEWREADCOMMENTPAGE(Form& form, File& file) {
    const int number = file.read<int16_t>();
    const Ref<MultiParagraph> text = file.read<uint8_t>() ? readRecord<MultiParagraph>(file) : nullptr;
    FORMFIELD* field = file.failed() ? nullptr : restoreCommentPage(form, number);
    field ? field->loadValue(text) : file.fail();
}

void READCOMMENTPAGE(Form& form, File& file) {
    const int number = file.read<int16_t>();
    // A page without a value is not put back in this layout, while `NEWREADCOMMENTPAGE` restores
    // it empty.
    if (!file.read<uint8_t>()) return;
    const Ref<MultiParagraph> text = makeRef<MultiParagraph>();
    text->readValues(file);
    FORMFIELD* field = file.failed() ? nullptr : restoreCommentPage(form, number);
    field ? field->loadValue(text) : file.fail();
}

}  // namespace vireo
