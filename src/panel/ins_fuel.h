#pragma once
// What the fuel gauges share with the square gauges that draw the fuel
// bars: the ratio and readout kind of the gauge being drawn. Main thread
// only.

// The aircraft's custom dial and readout kinds of the per-tank gauges:
// the first tank shown, the second, any later one, and every tank while
// drop tanks are carried.
inline constexpr int fuel_en_first = 18;
inline constexpr int fuel_en_later = 20;
inline constexpr int fuel_en_drop_tanks = 21;

// Fuel over capacity of the gauge being drawn, 0 without power.
extern float crt_fuel_rat;
// The readout kind of the latest per-tank gauge.
extern int crt_fuel_en;

struct fuel_reading {
  float fuel_kg = 0.0f;
  float capacity_kg = 0.0f;
};

// The fuel a gauge of type shows, walking its counter on to the next tank
// for a per-tank gauge (sets crt_fuel_en); the user's aircraft.
fuel_reading fuel_gauge_value(int type, int* counter);

// The needle angle of fuel ratio on a round gauge, by crt_fuel_en's
// custom dial when the aircraft has one.
float fuel_dial_angle(float ratio);
