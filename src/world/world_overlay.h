#pragma once
// Everything that lies flat on the window over the world, drawn once per
// frame after the world and the panel: the HUD, smoke in the cockpit, the
// glance-view indicator, the mouse-flight marks, the warning and status
// texts, the chat entry, the checklist and ATC boxes, the first-run lesson,
// the G and hypoxia dimming, the cockpit data output, the floating
// settings windows and the projectors' blended edges. No rendering pass
// (shadows, reflections) ever draws it.

// Draws the overlay. A second call in the same frame is a fatal error.
void OGL_scenery_per_frame_2d();
