#pragma once
// Heading, pitch and roll of things fixed to an aircraft, in degrees, in the
// aircraft frame (x right wing, y up, z aft): heading positive nose right,
// pitch positive nose up, roll positive right wing down.

// A 3 x 3 orientation acting on column vectors, m[row][column], rows x, y, z.
struct veh_orient {
  float m[3][3];
};

// R(psi, the, phi): maps a vector of the turned frame into its parent by
// rolling, then pitching, then turning in heading.
veh_orient veh_orient_from_eulers(float psi, float the, float phi);
veh_orient operator*(const veh_orient& a, const veh_orient& b);
// The angles of an orientation; heading -180 to 180. At a pitch of exactly
// +-90 the roll is 0 and the heading carries the whole remaining turn.
void veh_orient_split(const veh_orient& n, float& psi, float& the, float& phi);

// Composes R(psi3, the3, phi3) * R(psi2, the2, phi2) * R(psi1, the1, phi1):
// triple 1 is the child in its parent, 2 the parent in the grandparent, 3
// the grandparent in the outermost frame. Heading 0 to 360, pitch -90 to
// 90, roll -180 to 180.
void back_euler_with_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2, float the3,
                            float* the, float phi1, float phi2, float phi3, float* phi);
