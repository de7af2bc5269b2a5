#pragma once
// The editors' loading of instrument overlays: each instrument's layer
// images and lit layer images are texture objects of its own record in the
// panel context, where the simulator composites them into its atlas.
class veh_class;

// Every instrument of the design, after a fresh set of records.
void panel_init_own_overlays(veh_class& v);
// Instrument i again: what it held is given back first. Appends "This
// instrument has no overlays.\n" to its problem text when a generic type
// that needs overlays found none in the aircraft's folders.
void panel_init_own_overlay(veh_class& v, int i);
// The load options of an instrument's overlays for its SIZE.
int panel_own_overlay_flags(float ins_size);
