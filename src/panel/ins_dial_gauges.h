#pragma once
// Where the small dial gauges put their needles, kept free of drawing so
// the mappings can be checked alone. Angles are degrees clockwise from up.

// The angle of v on a default scale (lo_val at lo_ang to hi_val at
// hi_ang, clamped), replaced by the aircraft's custom round dial of that
// slot when it is in use.
float dial_gauge_angle(int slot, float v, float lo_val, float hi_val, float lo_ang, float hi_ang);

// The round G meter's needle at g.
float gmeter_angle(float g);
// The variometer's target at a total-energy rate (custom dial 23).
float totenergy_target(float fpm);
// The suction needle's target at a suction reading (custom dial 26).
float suction_target(float suction);
// The yaw string at a sideslip (degrees) and ground speed (m/s).
float sideslip_angle(float beta_deg, float groundspeed);
// The two-needle airspeed indicator's reading at an indicated speed in
// knots, in the aircraft's airspeed unit.
float asi_2_need_reading(float kts);
// The clock's hour, minute and second hands at a local time in seconds.
void clock_hands(float local_sec, float out[3]);
