#pragma once

namespace vireo {

/// Goes back to the view before the last `ZOOM`; doing it again returns.
void PREVIOUSZOOM();

/// Makes the selection handles four pixels wide at the scale of the current display state.
void SETUPHIGHLIGHTBOXTHICKNESS();

}  // namespace vireo
