#pragma once
// The generic kinds the user operates: the trigger that runs a command,
// the rotary with its click behaviours, the two rheostats, the handle and
// the radio frequency click areas. v is the key-framed value; a changed
// value is stored back through the key frames. False for any other kind.
class veh_panl_class;

bool gen_control_kind(int index, veh_panl_class& rec, float v, int lit, int interactive);

// The frame's cursor from the record's custom cursor while the mouse is on
// its click area and outside its kept centre.
void set_custum_cursor(veh_panl_class* rec);

// The knobs of the radio frequency areas: the outer (0), inner (1) and
// innermost (2) knob turned by dir (+1, -1, 0) on a frequency in display
// units; COM and NAV also snap their hundredths to the channel grid.
int gen_radiofreq_tune(int radio_type, int digits, int freq, int knob, int dir);
