/*
 * Presses Tab on an item and finds out where the focus goes. EDITNEXTITEM does not open the field
 * itself but leaves a message for the main window, whose place Frame takes; once the messages are
 * handled, Frame holds the field id and tabFrom turns it into a name. An empty name means that no
 * field was opened, which is also the case when a button or an annotation is reached.
 */
#include "fcore/object/core/scoped.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/host/application.h"
#include "filler/document/host/status_line.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Key;

/// Stands in for the frame, which is asked to open a field.
class Frame : public platform::Window {
public:
    Frame() : Window(nullptr, {.kind = platform::WindowKind::tool}) {}
    void onMessage(int message, int64_t argument) override {
        if (message == WM_DELAYEDEDIT) fieldId = argument;
    }

    // Zero stands for no field, so it must be reset before each key press.
    uint16_t fieldId = 0;
};

class TabOrder : public GraphicsTest {
protected:
    FORMFIELD& field(std::string_view name) const { return *form->GETFIELD(name); }

    /// The name of the field that is opened; empty when none is.
    std::string tabFrom(GRAPHIC& start, bool backwards = false) {
        frame.fieldId = 0;
        start.EDITNEXTITEM(Key::tab, backwards);
        // The id arrives with a message, so it can be read only after the waiting messages have
        // run.
        ui.settle();
        const FORMFIELD* opened = form->GETFIELD(frame.fieldId);
        return opened ? *opened->getScriptName() : "";
    }
    // Lists the fields reached, without the starting one, and ends early when a step opens
    // nothing.
    std::string tour(std::string name, int steps, bool backwards = false) {
        std::string visited;
        for (int step = 0; step < steps && !name.empty(); ++step) {
            name = tabFrom(*field(name).GETINPUTFIELD(), backwards);
            visited += (step ? " " : "") + name;
        }
        return visited;
    }

    Frame frame;
    // Declared after the frame, so the global is put back before the frame is destroyed.
    Scoped<platform::Window*> asMainWindow{_HMAINWND, &frame};
};

Field placed(Coord x, Coord y) {
    return text().at({x, y, 900, 400});
}

TEST_F(TabOrder, FollowsRowsThenPagesAndGoesRound) {
    // The fields are added out of order, so the expected tour can come only from their positions.
    // Disabled and hidden fields are passed over, and so is the page with nothing but a label.
    open(Template("Order")
             .field("D", placed(0, 1000))
             .field("C", placed(3000, 1))
             .field("B", placed(2000, 0))
             .field("Off", placed(1000, 0).disabled())
             .field("Gone", placed(1000, 500).hidden())
             .field("A", placed(0, 0))
             .page()
             .label("Nothing to fill in", {0, 0, 2000, 300})
             .page()
             .field("E", placed(0, 0)));
    EXPECT_EQ(tour("A", 5), "B C D E A");
    EXPECT_EQ(tour("A", 5, true), "E D C B A");
    EXPECT_EQ(field("A").FINDNEXTITEMFORREORDER(Key::down), &field("D"));
    // Unlike Tab, the arrow does not go round: nothing lies to the left of A.
    EXPECT_EQ(field("A").FINDNEXTITEMFORREORDER(Key::left), nullptr);
}

TEST_F(TabOrder, OnlyItemLeadsToItselfAndNoItemNowhere) {
    open(Template("Order").field("A"));
    EXPECT_TRUE(field("A").EDITNEXTITEM(Key::tab, false));
    // Nothing has handled the messages yet, so the request is still waiting.
    EXPECT_TRUE(EDITFIELDMESSAGEEXISTP());
    EXPECT_EQ(tour("A", 1), "A");
    field("A").enabled = false;
    EXPECT_FALSE(field("A").EDITNEXTITEM(Key::tab, false));
}

TEST_F(TabOrder, LinksOverrideThePositionAndPassDisabledFields) {
    open(Template("Order")
             .field("A", text().tabTo("Off"))
             .field("B")
             .field("Off", text().disabled().tabTo("D"))
             .field("C")
             .field("D"));
    EXPECT_EQ(tour("A", 1), "D");
    // Backwards the links are followed in reverse, from D through the disabled field to A.
    EXPECT_EQ(tour("D", 1, true), "A");
    field("Off").nextFieldId = 0;
    // Without a link of its own, the disabled field hands on to its successor by position, which
    // is C and not B.
    EXPECT_EQ(tour("A", 1), "C");
}

TEST_F(TabOrder, LinksThatRunInACircleAreIgnored) {
    open(Template("Order")
             .field("A", text().tabTo("X"))
             .field("B")
             .field("X", text().disabled().tabTo("Y"))
             .field("Y", text().disabled().tabTo("X")));
    // Both linked fields are disabled and point at each other, so following them would never end;
    // the position decides instead.
    EXPECT_EQ(tour("A", 1), "B");
}

TEST_F(TabOrder, StopsAtButtonsThatCanBePressedAndAtAnnotations) {
    open(Template("Order").field("A").page().button("Send", "Send now").field("B"));
    // The button takes the focus on the second page, so no field is opened.
    EXPECT_EQ(tabFrom(field("A")), "");
    EXPECT_EQ(page().pageNumber, 2);
    EXPECT_EQ(_STATUSSTRING, "Button Send now has the Focus");
    EXPECT_EQ(tabFrom(*first<ACTIONBUTTON>()), "B");

    first<ACTIONBUTTON>()->buttonStyle = ButtonStyle::invisible;
    EXPECT_EQ(tabFrom(field("A")), "B");

    RECT& mark = annotate<RECT>(0, 5000, 100, 100);
    EXPECT_EQ(tabFrom(field("B")), "");
    // An annotation is selected when Tab reaches it.
    EXPECT_TRUE(mark.selectedP());
}

}  // namespace
}  // namespace vireo
