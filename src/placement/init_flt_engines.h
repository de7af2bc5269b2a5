#pragma once
// The engines, propellers and clutches of a new flight, running or cold.
class flt_class;
class veh_class;

// Standard temperature (deg C) at h metres on the current planet.
float init_flt_isa_temperature_c(float h);

// Sets all eight engine records, whatever the design's engine count, so a
// record past the count never keeps a former flight's values.
void init_flt_engines(flt_class& f, const veh_class& v, bool running);
