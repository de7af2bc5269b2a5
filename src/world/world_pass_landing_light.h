#pragma once
// The landing light of a world pass: the user's first switched-on light
// with a beam (landing, taxi, spot or generic) lights the terrain shaders.
class xcam_class;

// Clears ren.landing_light_on, then searches the user's lights in design
// order; the first one switched on ends the search and, when its beam has a
// reach and a width, sets the flag and hands the beam to set_lite_params.
void world_pass_landing_light(const xcam_class* cam);
