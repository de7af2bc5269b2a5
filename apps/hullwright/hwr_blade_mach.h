#pragma once
// The Mach number of the air at a propeller blade's elements.
class veh_wing_class;

// The speed of sound at altitude h (metres) of planet 0 (Earth), 1 (Mars)
// or another, m/s.
float HWR_speed_of_sound(float h, int planet);
// The Mach number at element k (between ribs k and k + 1) of a blade turning
// at rpm, with kts through the disc, at alt_ft.
float HWR_element_mach(const veh_wing_class& b, int k, float kts, float rpm, float alt_ft, int planet);
