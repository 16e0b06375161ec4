#pragma once

namespace platform {
class Window;
}

namespace vireo {

/// Shows the logo over the frame. It goes by itself after a moment, or at a key or a click.
void DISPLAYLOGOICON(platform::Window& frame);

/// Takes the logo away, if it is still there.
void KILLLOGO();

}  // namespace vireo
