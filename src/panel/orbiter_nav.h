#pragma once
// What the orbiter's horizontal situation display publishes for the other
// orbiter displays.

// The distance still to fly to the landing site along the approach,
// nautical miles; 0 until the display has first been drawn.
extern float dis_nm;

// The entry profile the vertical situation display plots against, from the
// start of entry (index 0) to the approach: range to go (nautical miles),
// velocity (feet per second), altitude (feet) and the energy height the
// last two make (feet).
inline constexpr int orbiter_profile_points = 8;
extern float nomin_dis[orbiter_profile_points];
extern float nomin_vel[orbiter_profile_points];
extern float nomin_alt[orbiter_profile_points];
extern float nomin_enr[orbiter_profile_points];

// The page the vertical situation display shows, 0 to 6: the entry phase
// between profile points EFIS_mode and EFIS_mode + 1.
extern int EFIS_mode;
// Its ground speed (feet per second), altitude (feet) and energy height.
extern float vel_fs, alt_ft, enr_ft;

// The horizontal plot coordinate of a range to go on the current page:
// -47 at the phase's last boundary, 91 at its first, along a signed power law.
float TAEM_disX(float dis);
