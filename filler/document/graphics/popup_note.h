#pragma once

#include <string>
#include <vector>

#include "filler/document/graphics/rect.h"

namespace vireo {

class MSWindowControl;

/// A note stuck onto a filled form: a small button that opens a dialog with its heading and text. It never prints.
class POPUPNOTE : public RECT {
public:
    VIREO_OBJECT(type::popupNote);

    POPUPNOTE();
    /// An empty note of the size that its button needs in the active window.
    POPUPNOTE(Superior* owner, Coord left, Coord top, std::string title);
    POPUPNOTE(const POPUPNOTE& other);
    ~POPUPNOTE() override;
    Owned<Object> copyObject() const override { return makeOwned<POPUPNOTE>(*this); }

    std::string getTypeName() const override { return "Popup Note"; }

    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    /// Shows the note in its dialog, where the user may change it.
    bool EDITPROPERTIES(const std::vector<GRAPHIC*>& others) override;

    /// What the button of every note shows.
    static const platform::Image& picture();

    bool ownsControl(int id) const override;
    void HANDLECONTROLMESSAGE(const platform::CommandEvent& event) override;
    void HANDLEOWNERDRAW(const platform::DrawItemEvent& item) override;
    void REMOVEMSWINDOWOBJECTS() override;
    void BEFOREREMOVE() override { REMOVEMSWINDOWOBJECTS(); }
    /// Has the button made anew.
    void INVALIDATEBUTTON();
    void SETVISIBLEP(bool visible) override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    std::string noteText;
    std::string noteTitle;

private:
    void readOld(File& file, uint32_t flags) override;

    /// Null until the note is first shown.
    Owned<MSWindowControl> button;
};

}  // namespace vireo
