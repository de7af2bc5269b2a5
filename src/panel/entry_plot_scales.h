#pragma once
// Plot coordinates of the entry-trajectory pages of the orbiter vertical
// situation display: the current phase EFIS_mode (0 to 6) runs between two
// entries of each nominal table, whose values map to the ends of the axes.

inline constexpr int entry_nominal_count = 8;

// The page the vertical situation display shows, stored by it each frame.
extern int EFIS_mode;
// Nominal range to go (nm), velocity (ft/s), altitude (ft) and energy
// height (ft) at the phase boundaries.
extern float nomin_dis[entry_nominal_count];
extern float nomin_vel[entry_nominal_count];
extern float nomin_alt[entry_nominal_count];
extern float nomin_enr[entry_nominal_count];

// Range to go to the horizontal axis: -47 at the phase's last boundary, 91
// at its first, along a signed power law; 0 outside phases 0 to 6.
float TAEM_disX(float dis_nm);
// Velocity and energy height to the vertical axis, -78 to 78 between the
// boundaries and beyond them unlimited; altitude limited to -78 to 78.
float TAEM_velY(float vel_fs);
float TAEM_altY(float alt_ft);
float TAEM_enrY(float enr_ft);
// The user aircraft's deceleration along the flight path, g.
float decel();
