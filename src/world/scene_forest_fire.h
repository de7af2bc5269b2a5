#pragma once
// The forest fire in the blended scene: ten flame billboards spread
// downwind of the first fire point over the terrain, each burning one
// turned to the camera and animated through the fire picture's twelve
// frames, and smoke rising from a burning one ten times a second.
class xcam_class;
using rendering_pass = int;

void scene_forest_fire(xcam_class* cam, rendering_pass pass);
// The fire points placed from point 0 along the wind, for a wind from
// wind_from_deg (the flames lean away from it) and the fixed spread.
void scene_forest_fire_place(float wind_from_deg);
