#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fcore/object/core/ref_object.h"
#include "filler/document/form/script_item.h"
#include "filler/document/form/type_ids.h"
#include "platform/gui/image.h"

namespace platform {
class Control;
class Window;
struct DrawItemEvent;
}  // namespace platform

namespace vireo {

class VFBitmap;

/// The command that the next button with a script gets when it is laid out.
extern int _IDTOOLBARITEMCOMMAND;

/// An entry of a form's own tool bar.
class RIBBONITEM : public SCRIPTITEM {
public:
    VIREO_OBJECT(type::ribbonItem);

    static constexpr platform::Size smallestSize{25, 23};

    RIBBONITEM();
    /// The copy has no window.
    RIBBONITEM(const RIBBONITEM& other);
    ~RIBBONITEM() override;
    Owned<Object> copyObject() const override { return makeOwned<RIBBONITEM>(*this); }

    /// Makes the item's window, if it has one, at a place of a bar's window. Gives the place for the next item.
    virtual int initWindow(platform::Window* /*bar*/, int x) { return x; }
    virtual void DISPLAY(const platform::DrawItemEvent& /*item*/, bool /*selected*/) {}
    virtual void SETSTATE(bool /*pressed*/) {}
    virtual void SETSTATUSLINE() const {}
    virtual platform::Size getWindowSize() { return smallestSize; }
    void invalidateButton();

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    /// For a bitmap button without a file, the name of one of the program's pictures.
    std::optional<std::string> caption;
    int mode = 0;
    std::unique_ptr<platform::Control> button;
};

/// A button with a picture.
class RIBBONITEMBITMAP : public RIBBONITEM {
public:
    VIREO_OBJECT(type::ribbonItemBitmap);

    RIBBONITEMBITMAP() = default;
    RIBBONITEMBITMAP(int command, std::string pictureName, int itemMode);
    /// The copy is not pressed.
    RIBBONITEMBITMAP(const RIBBONITEMBITMAP& other);
    Owned<Object> copyObject() const override { return makeOwned<RIBBONITEMBITMAP>(*this); }

    /// Loads the picture at the first call; null when there is none.
    const platform::Image& GETBITMAP();

    int initWindow(platform::Window* bar, int x) override;
    void DISPLAY(const platform::DrawItemEvent& item, bool selected) override;
    void SETSTATE(bool pressed) override;
    void SETSTATUSLINE() const override;
    platform::Size getWindowSize() override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    /// Stored only for a button that runs a script.
    std::optional<std::string> bitmapFileName;

private:
    platform::Image bitmap;
    bool down = false;
};

/// The picture in a BMP file. Each file is read once, whatever the case of its name.
Ref<VFBitmap> GETBITMAP(const std::string& fileName);
/// Forgets those pictures.
void DESTROYBITMAPDATA();

void registerToolBarConstructors();

}  // namespace vireo
