#pragma once
// The effects that change the camera after the per-mode placement: the
// ejection seat, vertigo, camera shake and the pilot's body response.

struct view_attitude {
  double psi = 0.0, the = 0.0, phi = 0.0;
};

// The body angles for the cockpit rotation of the 3-D cockpit views (0 in
// every other case).
view_attitude view_body_response(int mode);
// Flies the ejection seat one frame; when running, replaces the camera
// position and the reference attitude and clears the cockpit rotation.
void view_eject_per_frame(view_attitude& ref);
// Adds the camera shake to the cockpit rotation.
void view_shake_per_frame(int mode);
// The sideways drift of the vertigo failure, degrees.
double view_vertigo_per_frame();
