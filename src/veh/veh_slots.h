#pragma once
// The twenty aircraft slots: designs in veh and flight states in flt, entry
// i of each describing the same aircraft.

// Fills veh and flt with one empty entry per slot, then clears each slot's
// design and flight state in slot order. Start-up calls it once, after the
// object library is up and before any aircraft loads.
void veh_make_slots();
