#pragma once
// The tables start-up fills once: the shared random table, the C library
// generator's seed and the whole-degree sine and cosine tables.

// randrat from the generator seeded with 1: the same on every run, so
// anything placed from it (scenery variety, say) is placed alike each time.
void MACIBM_fill_randrat();

// Re-seeds the C library generator from the time of day for the values
// that should differ between runs.
void MACIBM_reseed_rand();

// lookup_sin and lookup_cos for 0 to 360 degrees, in single precision.
void MACIBM_fill_trig_tables();
