#pragma once
// The sky behind a world pass until the sky dome draws: a sphere around the
// camera shaded from the sky's horizon colour to its zenith colour, with
// the horizon colour below the horizon. Drawn with the camera rotated but
// not yet moved, depth test off.
void world_pass_sky_backdrop();
