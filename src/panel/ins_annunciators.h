#pragma once
// The frame an annunciator light shows, apart from the transonic light's
// flashing: 1 lit, 0 dark, -1 for a type that is no annunciator. index is
// the engine or inverter of a per-engine light.
int annunciator_frame(int type, int index);
