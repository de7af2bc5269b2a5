#pragma once
// Objects that other machines on the network place in the world.
class xcam_class;

// Draws them in one pass; nothing until network objects are received.
void plot_objects(xcam_class* cam);
