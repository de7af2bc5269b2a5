#pragma once
// The per-frame draw of the user aircraft's panel: the yaw string, the
// wipers and the panel picture behind it, then every instrument record,
// each made current and handed to the family that draws and operates it.
#include "panel/inst_class.h"

// Draws the panel of aircraft slot 0 into the current target with the
// current 2-D projection: draw 0 the screen panel, 1 the lit panel
// texture, 2 the day panel texture; panel3d picks the record set of the
// 3-D cockpit. Panel pixel (scroll x, scroll y) of zoom lands on the
// drawing origin plus the horizontal panel shift. Leaves the drawing
// origin, the pointer seen by instruments and the blend function as it
// found them.
void APP_update_panel(panel_draw_type draw, int panel3d);

// The map range (nautical miles) of a map-zoom button type at a zoom step;
// -1 for a type that is not a map-zoom button.
// The screen pass of the panel covers the window with the lit background
// picture (unless a plug-in draws a background of its own instead).
bool panel_draws_background_picture();

float panel_map_range(int zoom_type, int step);
