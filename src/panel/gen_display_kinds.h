#pragma once
// The generic kinds that show a value: the annunciator, readout, rolling
// counter, needle, tape and pointer (the needle and pointer can be
// dragged). u is the raw value, v the key-framed one; shown is whether the
// show conditions hold. False for a kind not drawn here.
class veh_panl_class;

bool gen_display_kind(int index, veh_panl_class& rec, float u, float v, int lit, int interactive, bool shown);
