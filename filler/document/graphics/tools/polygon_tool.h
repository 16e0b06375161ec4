#pragma once

// The tools that collect points: the polygon tool one for each click, the curve tool one for each move of a drag.

#include <vector>

#include "fcore/text/drawing/simple_window.h"
#include "filler/document/host/tool.h"
#include "platform/gui/events.h"

namespace vireo {

/// The curve tool draws with the red pen, for marking up a form.
extern bool _USEMARKUPPEN;

/// Arms the polygon tool; arming it again locks it.
void CREATE_POLYGON();
/// A click near the first corner ends the polygon, and so does a double click.
void DRAWPOLYGONMOUSEDOWN(const MouseInput& mouse);
void DRAWPOLYGONMOUSEDOUBLE(const MouseInput& mouse);
void DRAWPOLYGONMOUSEMOVE(const MouseInput& mouse);

/// Arms the curve tool; arming it again locks it.
void CREATECURVE(bool markerPen);
void DRAWCURVEMOUSEDOWN(const MouseInput& mouse);
void DRAWCURVEMOUSEMOVE(const MouseInput& mouse);
void DRAWCURVEMOUSEUP(const MouseInput& mouse);

// For both tools.

/// Escape gives the drawing up.
void DRAWPOLYGONKEYDOWN(platform::Key key);
/// Discards what is being drawn and releases the tool, unless another tool is just taking its place.
void ABORTDRAWPOLYGON(bool toolChanging = false);
/// Draw what there is so far. A paint calls these last.
void DRAWTEMPPOLYGON(SimpleWindow& window);
void DRAWTEMPCURVE(SimpleWindow& window);

// These make a graphic from points of the section, as one undo step. A polygon needs three points, a curve two.
void CREATEPOLYGONINTERNAL(SECTION& section, std::vector<Point> points);
void CREATECURVEINTERNAL(SECTION& section, std::vector<Point> points);

}  // namespace vireo
