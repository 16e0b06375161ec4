#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "filler/document/graphics/rect.h"

namespace vireo {

class MSWindowControl;
class TEXT;
class VFBitmap;

enum class ButtonStyle : uint8_t {
    standard = 0,
    pictures = 1,   ///< standard as long as it has no `upPicture`
    invisible = 2,  ///< outlined for the designer only
    nothing = 3,
};

/// A push button whose click runs its script. On the screen it is a real control; elsewhere it is drawn.
class ACTIONBUTTON : public RECT {
public:
    VIREO_OBJECT(type::actionButton);

    ACTIONBUTTON();
    ACTIONBUTTON(const ACTIONBUTTON& other);
    ~ACTIONBUTTON() override;
    Owned<Object> copyObject() const override { return makeOwned<ACTIONBUTTON>(*this); }

    std::string getTypeName() const override { return "Action Button"; }
    const std::optional<std::string>& GETNAME() const { return name; }
    /// The name, or else one made from the object id, with '_' for all but letters and digits.
    std::optional<std::string> getScriptName() const override;
    std::optional<std::string> getFullScriptName(int8_t kind) const override;

    /// The first line of the label.
    std::optional<std::string> GETDISPLAYNAME() const;
    void SETDISPLAYNAME(std::string_view text);
    void SETENABLEDP(bool enable);
    void SETVISIBLEP(bool visible) override;
    void SETFONTPARAMETER(SimpleWindow& window, const std::function<void(Font&)>& change);
    void DECACHEFONTS(SimpleWindow& window);

    /// Whether the button's style shows anything to those who fill in the form.
    bool shownP() const { return buttonStyle == ButtonStyle::standard || buttonStyle == ButtonStyle::pictures; }
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) override;
    /// Also takes the pictures out of the form that nothing else shows.
    void BEFOREREMOVE() override;

    bool ownsControl(int id) const override;
    void HANDLECONTROLMESSAGE(const platform::CommandEvent& event) override;
    void HANDLEOWNERDRAW(const platform::DrawItemEvent& item) override;
    void REMOVEMSWINDOWOBJECTS() override;
    /// Has the control made anew, with the present text, font and style.
    void INVALIDATEBUTTON();
    /// Brings the button into view and gives it the keyboard.
    void SETFOCUS();
    /// Runs the script of the CLICK event, which may close the form.
    void RAISEEVENT();

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;

    std::optional<std::string> name;
    /// May be null.
    Owned<TEXT> label;
    ButtonStyle buttonStyle = ButtonStyle::standard;
    Ref<VFBitmap> upPicture;
    Ref<VFBitmap> downPicture;
    bool enabled = true;
    /// Kept for the designer.
    bool savedFlag = false;

private:
    void readOld(File& file, uint32_t flags) override;
    void setLabel(Owned<TEXT> text);
    void placeControl(FormView& view, const SimpleWindow& window, Coord dx, Coord dy);
    void drawFace(SimpleWindow& window, Coord dx, Coord dy) const;

    /// Null until the button is first shown.
    Owned<MSWindowControl> button;
};

}  // namespace vireo
