/*
 * Gives the graphics tests a live form: a template is written to the scratch folder, opened as a
 * filled form and shown in a PlainView, which makes itself the active view through _STATE.
 * PageWindow passes painting and control events on to the current page and its graphics. A view
 * refers to its form, so the view has to go first whenever the form is replaced. The functions at
 * the end need no view and turn objects, drawings and colours into bytes or pixels.
 */
#include "tests/filler/document/graphics/fixture.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include "filler/document/form/activation.h"
#include "filler/document/form/constructors.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/document/graphics/tools/polygon_tool.h"

namespace vireo {

void PrintTo(const Region& region, std::ostream* out) {
    *out << '(' << region.left << ", " << region.top << ", " << region.right << ", " << region.bottom << ')';
}

class PlainView::PageWindow : public platform::Window {
public:
    explicit PageWindow(PlainView& owner) : Window(nullptr, {.kind = platform::WindowKind::tool}), view(owner) {}

    void onPaint(platform::Canvas& /*canvas*/, platform::Rect /*area*/) override {
        const SimpleWindow::HeldDC held(view.surface);
        const Point offset = view.GETFORMOFFSET();
        // The page is drawn first, so that the temporary shapes lie on top of it.
        view.currentPage->DISPLAY(view.surface, offset.x, offset.y);
        DRAWTEMPRECTANGLE(view.surface);
        DRAWTEMPPOLYGON(view.surface);
        DRAWTEMPCURVE(view.surface);
    }
    void onCommand(const platform::CommandEvent& event) override {
        // A command from a control that belongs to no graphic of the page is ignored.
        if (GRAPHIC* owner = FINDGRAPHICFORCONTROL(*view.currentPage, event.id)) owner->HANDLECONTROLMESSAGE(event);
    }
    void onDrawItem(const platform::DrawItemEvent& item) override { HANDLEOWNERDRAW(view, item); }

private:
    PlainView& view;
};

PlainView::PlainView(Form& shown) : FormView(shown), pageWindow(std::make_unique<PageWindow>(*this)) {
    // The surface and the page are set before show(), because onPaint uses both.
    surface = SimpleWindow(pageWindow.get(), form.measurement);
    currentPage = form.GETPAGE(1);
    form.formState = this;
    _STATE = this;
    pageWindow->setInsideSize({700, 400});
    pageWindow->show();
}

PlainView::~PlainView() {
    // The window still exists here, since pageWindow is destroyed only after this body.
    for (const Owned<PAGE>& page : form.pages) page->REMOVEMSWINDOWOBJECTS();
}

void PlainView::clearSelectedObjects() {
    // The list is emptied before the calls, so a deselectObject that changes the selection does
    // not disturb the loop.
    for (SelectableObject* object : std::exchange(selection, {})) object->deselectObject();
}

void PlainView::selectObject(bool add, SelectableObject& object) {
    if (!add) clearSelectedObjects();
    selection.push_back(&object);
    object.selectObject();
}

void PlainView::undo() {
    ASSERT_TRUE(undoStep);
    // The step is taken out before it runs, so one recorded during doUndo neither destroys it nor
    // gets lost.
    std::exchange(undoStep, nullptr)->doUndo();
}

GraphicsTest::GraphicsTest() {
    REGISTERCONSTRUCTORS();
    open(samples::Template("Empty"));
}

GraphicsTest::~GraphicsTest() {
    // The view is still alive here, since members are destroyed after this body.
    selectPointerTool();
}

void GraphicsTest::open(const samples::Template& design) {
    view.reset();
    show(makeFilledForm(design.write(platform::Path(folder.path(design.name() + ".VTM")))));
}

void GraphicsTest::saveAndReopen() {
    const platform::Path file(folder.path("Saved.VFM"));
    ASSERT_TRUE(form->writeCopy(file));
    view.reset();
    show(readFilledForm(file));
}

void GraphicsTest::show(Owned<Form> opened) {
    // This throws because show() also runs in the constructor, where a failed ASSERT would only
    // leave show() and let the test go on without a form.
    if (!opened) throw std::runtime_error("The form did not open: " + ui.takeMessage());
    form = std::move(opened);
    view = std::make_unique<PlainView>(*form);
    ui.settle();
}

std::string recordOf(const Object& object) {
    File file;
    newwriteObject(file, &object);
    return file.contents();
}

platform::Image drawn(const std::function<void(SimpleWindow&)>& draw) {
    platform::ImageCanvas canvas({200, 200});
    SimpleWindow surface;
    surface.setupDCMode(SimpleWindow(nullptr, CoordinateSystem::twips), canvas);
    draw(surface);
    return canvas.image();
}

platform::Image drawn(GRAPHIC& graphic) {
    return drawn([&](SimpleWindow& surface) { graphic.DISPLAY(surface, 0, 0); });
}

std::string bmpFile(platform::Size size, Color color) {
    // The signature and three fields of four bytes: 2 + 3 * 4 = 14. The last field is the offset
    // of the pixels, which follow the info block.
    constexpr size_t headerSize = 14;
    const platform::Dib dib =
        platform::Image::fromPixels(size, std::vector<Color>(size.width * size.height, color)).toDib();
    File file;
    file.writeBytes("BM");
    file.write<uint32_t>(headerSize + dib.info.size() + dib.bits.size());
    file.write<uint32_t>(0);
    file.write<uint32_t>(headerSize + dib.info.size());
    return file.contents() + std::string(dib.info.begin(), dib.info.end()) +
           std::string(dib.bits.begin(), dib.bits.end());
}

}  // namespace vireo
