#pragma once
// What a numeric engine or electrical readout shows, kept free of drawing
// so the quantities and the aircraft's overrides can be checked alone.

struct num_readout {
  float value = 0;   // as shown, after the aircraft's override
  int places = 0;    // digit places
  int decimals = 0;
};

// The readout of type for engine, battery, generator or bus index; false
// for a type that is no numeric readout or an index the aircraft's
// records do not have.
bool num_eng_readout(int type, int index, num_readout* out);
