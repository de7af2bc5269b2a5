#pragma once
// The attitude rotation and the smoothing steps the view system shares.

struct view_vec {
  double x = 0.0, y = 0.0, z = 0.0;
};

// Turns a body-frame vector (x right, y up, z aft) into the local frame
// (x east, y up, z south) by roll, then pitch, then heading (degrees).
view_vec view_rotate(double psi, double the, double phi, view_vec v);
// Moves current toward target by the share k; snaps when closer than 0.01.
double view_smooth(double target, double current, double k);
// The same for headings, the long way round never taken; result in 0 to 360.
double view_smooth_angle(double target, double current, double k);
double view_wrap_360(double a);
double view_wrap_180(double a);
