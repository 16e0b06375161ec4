/*
 * Tries the input as a BMP block and then as PNG, JPEG and GIF, and draws whatever loads. The same
 * bitmap object is loaded again each time, so replacing an earlier picture is exercised too.
 */
#include <cstdint>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/picture_reader.h"

namespace {

using namespace vireo;

void draw(const VFBitmap& picture) {
    platform::ImageCanvas canvas({64, 64});
    SimpleWindow surface;
    surface.setupDCMode(SimpleWindow(nullptr, CoordinateSystem::standard), canvas);
    picture.display(surface, 10, 10, 500, 400, 20, 30, 600, 600);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt reads this when the application is created, so it must be set before; offscreen needs no
    // display.
    return setenv("QT_QPA_PLATFORM", "offscreen", true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Ref<VFBitmap> picture = makeRef<VFBitmap>();
    if (picture->readBMPFromBlock({data, size})) draw(*picture);
    for (const char* format : {"png", "jpeg", "gif"}) {
        const platform::Image imported = platform::importPicture({reinterpret_cast<const char*>(data), size}, format);
        if (imported && picture->readBMPFromHBITMAP(imported)) draw(*picture);
    }
    return 0;
}
