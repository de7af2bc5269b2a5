#pragma once
// What the pilot set up survives the clearing of a new flight: the team,
// the radios, the fuel and the payload.
class flt_class;

// save 1 copies the remembered set of f into the one shared store, 0 copies
// it back. A save must be followed by its restore before another slot's.
void mem_flt(flt_class& f, int save);

// One value through a float cell; an int is truncated on restore.
void mem_var(float& cell, int& value, int save);
void mem_var(float& cell, float& value, int save);
