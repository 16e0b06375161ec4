#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fcore/object/file/records.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/tool.h"
#include "filler/document/host/undo.h"
#include "platform/gui/window.h"
#include "samples/template_builder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/ui.h"

namespace vireo {

/// Prints a region in the messages of failed tests.
void PrintTo(const Region& region, std::ostream* out);

/// The least of a form window: it paints the current page, selects, and keeps the last undo step.
class PlainView : public FormView {
public:
    explicit PlainView(Form& shown);
    ~PlainView() override;

    ViewType viewType() const override { return ViewType::formLayout; }
    void addUndoVirtual(Owned<UNDOITEM> item) override { undoStep = std::move(item); }
    void clearSelectedObjects() override;
    void selectObject(bool add, SelectableObject& object) override;
    void selectObjectSetStatus(SelectableObject& object, bool add) override { selectObject(add, object); }
    void modifyVirtual() override { modified = true; }

    void undo();
    platform::Window& window() const { return *surface.window; }

    Owned<UNDOITEM> undoStep;

private:
    class PageWindow;
    std::unique_ptr<PageWindow> pageWindow;
};

/// A filled form in the active view.
class GraphicsTest : public testing::Test {
protected:
    GraphicsTest();
    ~GraphicsTest() override;

    /// Replaces the empty form that a test starts with.
    void open(const samples::Template& design);
    void saveAndReopen();

    PAGE& page() const { return *view->currentPage; }
    SECTION& body() const { return *page().sections.front(); }
    SECTION& annotations() const { return page().GETSECTIONFORNEWGRAPHIC(); }
    /// Null when the page has none.
    template <class T>
    T* first() const {
        return static_cast<T*>(page().FINDGRAPHIC([](const GRAPHIC& graphic) {
            return graphic.typeId() == T::classTypeId ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::goOn;
        }));
    }
    template <class T, class... Arguments>
    T& annotate(Arguments... arguments) {
        return annotations().ADDGRAPHIC(makeOwned<T>(&annotations(), arguments...));
    }
    /// The mouse over the annotations, with a button down.
    MouseInput at(Coord x, Coord y) const { return {.section = &annotations(), .x = x, .y = y, .buttonHeld = true}; }

    test::Ui ui;
    test::ScratchFolder folder;
    Owned<Form> form;
    std::unique_ptr<PlainView> view;

private:
    void show(Owned<Form> opened);
};

/// The record of an object.
std::string recordOf(const Object& object);

/// Reads bytes as a record of a file of version 0.`minor`. Null when they are damaged or some are left over.
template <class T>
Owned<T> fromRecord(std::string bytes, uint8_t minor = 11) {
    setMemoryDLLSavedVersion(0, minor);
    File file(std::move(bytes));
    Owned<T> object = savedVersion().oldLayout() ? readOldRecord<T>(file) : readRecord<T>(file);
    return file.failed() || file.bytesLeft() > 0 ? nullptr : std::move(object);
}

/// Draws on 200 by 200 white pixels, each of which is 15 twips.
platform::Image drawn(const std::function<void(SimpleWindow&)>& draw);
platform::Image drawn(GRAPHIC& graphic);

/// The bytes of a BMP file of one colour.
std::string bmpFile(platform::Size size, Color color);

}  // namespace vireo
