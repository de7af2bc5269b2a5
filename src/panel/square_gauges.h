#pragma once
// The small square needle gauges: engine temperatures and pressures,
// hydraulics, battery and generator meters, transmission oil, the linear
// fuel gauges and thermometers and the propeller-heat ammeter. The value
// and scale of a gauge are kept free of drawing so they can be checked
// alone.

// The battery meters read the other quantity (volts on the ammeter, amps
// on the voltmeter) of meter i while the running time is before entry i;
// the ammeter/voltmeter button keeps it just ahead while held.
inline constexpr int sqr_meters = 8;
extern float sqr_volts_until[sqr_meters];

struct sqr_reading {
  float value = 0.0f;
  float lo = 0.0f, hi = 0.0f;
  int dial = -1;  // the aircraft's custom round-dial entry, -1 none
};

// What gauge type shows for engine, battery, generator or hydraulic system
// index on the user's aircraft, 0 without bus power where the type needs
// it; false for a type that is no square gauge.
bool sqr_gauge_reading(int type, int index, bool powered, sqr_reading* out);

// The needle angle of a reading: -27 to +27 degrees over its range, or
// the custom dial's range and angles, mirrored for odd indices when the
// dial says so; clamped between the end angles.
float sqr_gauge_angle(const sqr_reading& r, int index);
