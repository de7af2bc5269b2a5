#pragma once
// Per-engine fields of the engine models, starters and bleed air.
// A base of flt_engn_class, so its fields read as the record's own.

struct engn_fields_engines {
  float ENGN_sigma = 0.0f;           // effective intake density ratio
  float ENGN_fuel_intro = 0.0f;      // 0 to 1: how much of the fuel has come in since the start
  float ENGN_fuel_rat = 0.0f;        // fuel-flow ratio: 1 best mixture, below lean, above rich (0 to 2)
  float ENGN_burn_eff = 0.0f;        // combustion efficiency, 0 to 2
  float ENGN_heat_rat = 0.0f;        // exhaust heat ratio, 0 to 2; 0 when the engine makes no heat
  float ENGN_hot_start_heat = 0.0f;  // lagged extra exhaust heat of a hot start
  float ENGN_power = 0.0f;           // W: jets and rockets here, shaft engines in the transmissions
  float thrust_dry = 0.0f;           // N: jet thrust before afterburner and lift-fan draw
  int ENGN_idle_sel = 0;             // 0 low idle, 1 high idle: which design idle ratio is in force
};
