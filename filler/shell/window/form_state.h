#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "filler/document/host/messages.h"
#include "filler/shell/window/kept_entry.h"
#include "filler/shell/window/state.h"

namespace platform {
struct Menu;
}

namespace vireo {

class DisplayWindow;
class INPUTFIELD;

/// The view of a form window that shows the form's pages for filling in.
class FormState : public STATE {
public:
    /// Marks a stretch in which the view runs code that may reach scripts or dialogs. A request to close the window
    /// meanwhile is put off until the last such stretch has ended, so the view and its form outlive it.
    class Busy {
    public:
        explicit Busy(FormState& state) : state(state) { ++state.busyCount; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        FormState& state;
    };

    /// Shows the first page once a container has given it a window.
    explicit FormState(Form& form);
    ~FormState() override;

    ViewType viewType() const override { return ViewType::formLayout; }
    bool busyP() const { return busyCount > 0; }

    // The window.

    void handleWMCreate(platform::Window& formWindow) override;
    void createAdditionalWindows() override;
    void sizeWindows(int width, int height) override;
    /// Lays the window out again for the size that it has.
    void refit() override;
    void display() override;
    /// Lets the entry that was kept on the page go on.
    void setActive() override;
    void setInActive(bool sameForm) override;
    void modifyVirtual() override;
    void handleWMClose() override { close(false); }
    /// Ends the edit, asks about unsaved changes unless forced, and destroys the window, this view and the form.
    /// False when the window stays, for good or until the view is no longer busy.
    bool close(bool force) override;

    // Commands and menus.

    void handleWMCommand(const platform::CommandEvent& event) override;
    void handleKeyMessage(const KeyMessage& message) override;
    void handleScrollMessage(const platform::ScrollEvent& event) override;
    /// Brings the items of a pop-up that is about to open up to date.
    void HANDLEWMINITMENUPOPUP(platform::Menu& popup);
    void setStateOfMenuItem(platform::MenuItem& item) override;
    /// Gives the menu bar the pop-up that suits the edit or the selection, or none.
    void SETTHEXXXMENU();
    void HANDLEUPDATEGOTOPAGEMENU() override;
    /// The bar that the frame shows while this view is active: the form's own, or a standard one of this window's.
    platform::Menu& menuBar() const { return *menu; }
    /// Puts an empty pop-up first on that bar.
    platform::Menu& prependPopup(std::string title);

    // The selection.

    void SELECTOBJECT(bool add, SelectableObject& object, bool highlight) override;
    void selectObjectSetStatus(SelectableObject& object, bool add) override;
    void deselectObject(SelectableObject& object) override;
    void clearSelectedObjects() override;
    void resetSelectedObjects(const std::vector<SelectableObject*>& objects) override;
    void SETSELECTEDFONT() override;
    /// Inverts the handles of what is selected on the current page. A paint calls this last.
    void HIGHLIGHTSELECT();
    /// Names the first selected graphic and its place in the status line, or empties that.
    void showSelectionStatus();
    /// The selected annotations, which are all that may be cut or copied, from the bottom one up.
    std::vector<GRAPHIC*> GETOBJECTSTOCUT() const;

    // Editing.

    Editor* STARTEDITOR(EditorSetup setup) override;
    void justifyEdit(Justification chosen) override;
    /// Opens the first input item of the current page.
    void EDITFIRSTFIELD();
    /// Opens the field with this id, if the form has one.
    void editField(uint16_t fieldId);
    /// Shows the help that the form's designer gave the first selected object.
    void showUserDocumentation();
    /// While no edit is open, the text area that typing opens one in: that of the selected field or table cell, such as
    /// the one whose entry Esc gave up. Null when there is none, or another tool than selection is on.
    INPUTFIELD* nextEntryArea() const;
    /// Frames that area on the current page as an edit is framed, so that the user sees where typing goes.
    void drawNextEntryFrame();
    /// Where that frame of a field or table cell would stand, for it to come or go as the selection changes.
    void invalidateEntryFrame(const GRAPHIC& graphic);

    // Entries that go on after something has taken them in.

    /// The entry of a text field that is open in this window, if any.
    std::optional<KeptEntry> openEntry() const;
    /// Ends the edit for a change of page or window. An entry that is taken in is kept for when they come back; one
    /// whose text is refused is given up.
    void takeInEntry();
    /// In place of one that was kept before on its page.
    void keepEntry(KeptEntry entry);
    /// Lets the entry that was kept on the current page go on where it stood, once this window is the active one. It
    /// is dropped instead when the user has gone on elsewhere meanwhile.
    void resumeKeptEntry();
    /// Gives an editable combo box the keyboard back, with the caret where the entry stood.
    void resumeTypedEntry(INPUTFIELD& combo, const KeptEntry& entry);
    /// Whether an entry of the current page waits to go on.
    bool keptEntryOnPage() const;
    /// After the user's input to a chosen tool: the tool that the input has left for the pointer, having made nothing,
    /// gives the field back the entry that choosing the tool took in. A tool that has begun a text drops that entry.
    void afterToolInput();

    // Pages, scrolling and zooming.

    void SETCURRENT(PAGE* page) override;
    void setStateScrollPos(platform::Orientation bar, platform::Window& window, int position) override;
    void SETZOOM(float scale) override;
    std::optional<ZoomValues> getZoomValues() override;
    /// Centres a page that is smaller than the window.
    void placePage();
    /// As in "2 of 5"; empty without a page.
    std::string pageText() const;

    /// A press on the only selected object leaves it to the release to select the next one under it, or nothing.
    std::optional<GRAPHIC*> pendingSelect;

private:
    /// Gives the window the keyboard, the menus and the bars.
    void becomeActive();
    void forget(const GRAPHIC& graphic) override;
    void HANDLESCROLLPAGETURN(platform::ScrollCode code) override;
    bool SHOWSCROLLBARSP(int width, int height);
    bool mayClose(bool force);
    void fitToWindow();
    void repaintHandles(const SelectableObject& object);

    void INSTALLMENUITEMS();
    void DEINSTALLMENUITEMS();
    std::optional<Msg> objectMenuTitle() const;

    void runCommand(const platform::CommandEvent& event);
    // Each of these answers whether the command was one of its group.
    bool runRangeCommand(int id);
    bool runEditCommand(int id);
    bool runToolCommand(int id);
    bool runViewCommand(int id);
    bool runConnectorCommand(int id);
    void HANDLEMSBUTTON(const platform::CommandEvent& event);
    void deletePage();

    std::vector<KeptEntry> keptEntries;
    /// Where the edit that `resumeKeptEntry` starts begins.
    std::optional<TextPlace> resumedPlace;
    /// What that edit starts with, where it is not what the field shows.
    Ref<MultiParagraph> resumedText;
    /// The last entry that went on: as it stood when it went on, and as it had been kept. Until the user changes it,
    /// the next command keeps it as it had been, so that Clear Form and Undo bring back the caret with the text.
    std::optional<std::pair<KeptEntry, KeptEntry>> lastResumed;
    std::unique_ptr<DisplayWindow> displayWindow;
    std::shared_ptr<platform::Menu> menu;
    /// Where the pop-up of the selected object belongs, if the bar has a place for it, and the one that is there.
    std::optional<size_t> objectMenuPosition;
    std::optional<Msg> objectMenuShown;
    /// The scale that Fit Form to Window gave last. While it holds, the page is fitted anew on activation.
    std::optional<float> fittedScale;
    int busyCount = 0;
    bool closeRequested = false;
};

/// `_STATE` if it is a form window's, else null.
FormState* activeFormState();

}  // namespace vireo
