#pragma once
// Objects that other machines on the network place in the world.
class xcam_class;

// Moves them on by one frame and draws them in one pass, with their smoke.
void plot_objects(xcam_class* cam);
