#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"
#include "fcore/text/drawing/simple_window.h"
#include "platform/gui/events.h"

namespace platform {
class Dialog;
}

namespace vireo {

class Editor;
class MDIContainer;
class SelectableObject;
class UNDOITEM;

/// The type ids of the views that a form window can show.
enum class ViewType : uint16_t { formLayout = 131, script = 133, menuEdit = 193, preview = 246, routing = 248 };

/// A key going down or up, or a typed character.
struct KeyMessage {
    enum class Kind { down, up, character };

    Kind kind = Kind::down;
    platform::KeyEvent key;
    char character = 0;

    /// Calls the window's handler for this kind.
    void sendTo(platform::Window& window) const;
};

struct ZoomValues {
    float fit = 1;
    float minimum = 1;
    float maximum = 1;
};

/// The behaviour of one view of a form. Its MDIContainer hands it the events of the form's window.
class DisplayState : public Object {
public:
    /// A coordinate that the user leaves to the program.
    static constexpr Coord autoCoord = -1;
    /// The view's scroll boxes run from 0 to this.
    static constexpr int scrollRange = 1000;

    /// Adds itself to the container, if there is one.
    explicit DisplayState(MDIContainer* container = nullptr);
    /// Leaves the container.
    ~DisplayState() override;

    virtual ViewType viewType() const { return static_cast<ViewType>(typeId()); }

    /// The surface on which the object is drawn.
    virtual SimpleWindow& getDisplayFor(const Object* /*object*/) { return surface; }
    /// The view becomes the shown, active one.
    virtual void setActive() = 0;
    virtual void display() = 0;
    /// Lays out the view's windows for the new inside size of the form window.
    virtual void sizeWindows(int width, int height) = 0;
    virtual void addUndoVirtual(Owned<UNDOITEM> item) = 0;
    virtual void clearSelectedObjects() = 0;
    virtual const std::vector<SelectableObject*>& getSelectedObjects() const = 0;
    virtual void resetSelectedObjects(const std::vector<SelectableObject*>& objects) = 0;
    /// The document's extent. With `forScrolling`, right and bottom are its width and height.
    virtual Region getRegion(bool forScrolling) = 0;
    /// Selects the object and tells the user so.
    virtual void selectObjectSetStatus(SelectableObject& /*object*/, bool /*add*/) {}
    virtual void selectObject(bool add, SelectableObject& object) = 0;
    virtual void deselectObject(SelectableObject& object) = 0;
    /// False refuses.
    virtual bool close(bool /*force*/) { return true; }
    virtual void save() = 0;
    /// Marks the view modified, and with it the form's layout view.
    virtual void modifyVirtual();
    virtual void setStateScrollPos(platform::Orientation bar, platform::Window& window, int position);
    virtual void setInActive(bool /*sameForm*/) {}
    /// Adds the objects hit at a point to `found`.
    virtual void findGraphicForSelect(unsigned /*searchFlags*/, std::vector<SelectableObject*>& /*found*/, Coord /*x*/,
                                      Coord /*y*/) {}
    virtual void handleHeaderDrawItem(const platform::DrawItemEvent&) {}
    /// The form window exists, and is not yet shown.
    virtual void handleWMCreate(platform::Window& /*formWindow*/) {}
    virtual bool registerWindowClasses() { return true; }
    virtual void createAdditionalWindows() {}
    virtual void handleScrollMessage(const platform::ScrollEvent&) {}
    virtual void handleWMCommand(const platform::CommandEvent&) {}
    /// Delete is the Clear command while no edit is open. All else goes to the view's own window.
    virtual void handleKeyMessage(const KeyMessage& message);
    /// The form window is about to go. The state and its container may be destroyed here.
    virtual void handleWMDestroy() {}
    virtual void handleWMDrawItem(const platform::DrawItemEvent&) {}
    /// The user asks to close the form window. Other views leave that to the layout view.
    virtual void handleWMClose();
    virtual void handleWMMove() {}
    /// The form window was minimized, maximized or restored.
    virtual void handleWMSYSCommand() {}
    /// Tab in one of the view's controls.
    virtual void handleTabKey(bool /*backwards*/) {}
    /// Nothing for a view that does not zoom.
    virtual std::optional<ZoomValues> getZoomValues() { return std::nullopt; }

    /// Makes the view's windows unless it has them.
    void createWindows();
    void modify() { modifyVirtual(); }
    void activate(bool maximize);
    void show(bool shown);
    void hide();
    void clearLastSelected() { lastSelected.clear(); }
    /// Ends the open edit by offering its text. A refused edit stays open, or with `force` is cancelled.
    /// True when no edit is open afterwards.
    bool finishedit(bool force);

    /// Scrolls the surface to a new origin. The scroll boxes run over one and a quarter document extents.
    void setNewScrollPosition(platform::Window& window, Coord x, Coord y);

    // Coordinates as the user reads and types them: in the user's unit, or "Auto".
    std::string setCoordIntoString(Coord coord) const;
    Coord getCoordFromString(std::string_view text) const;
    void setCoordIntoDialog(platform::Dialog& dialog, int id, Coord coord) const;
    /// `ok` tells whether the text was a number; if not, what begins it is used.
    Coord getCoordFromDialog(const platform::Dialog& dialog, int id, bool& ok) const;

    SimpleWindow surface;
    MDIContainer* container = nullptr;
    bool modified = false;
    Editor* activeEditor = nullptr;
    /// What was selected before the last change of the selection.
    std::vector<SelectableObject*> lastSelected;
    /// The next control made for this view gets the id that `controlIdAt` gives for this.
    int nextControlNumber = 0;

private:
    DisplayState* layoutView() const;
    Coord parseCoord(std::string_view text, bool& ok) const;
};

}  // namespace vireo
