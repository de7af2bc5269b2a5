#pragma once
// The atmosphere's density and optical depth along rays that leave a point
// inside it, tabulated for the scattering shaders: one row per height, one
// column per ray length (column 0 straight up, the last ones into the
// ground). Pure arithmetic on the caller's buffer, so it runs anywhere.

// Samples of the midpoint rule along each ray.
inline constexpr int od_ray_samples = 50;

struct od_table_rules {
  // false stores the transmittance e^-depth instead of the depth.
  bool true_depth = true;
  // Multiplies both depths of rays that strike the ground.
  float occlude_factor = 1.0f;
};

// Fills nx * ny texels of four floats each (rows of increasing height):
// Rayleigh density, Rayleigh depth, Mie density, Mie depth, the depths in
// units of the atmosphere's thickness. r0 < r1 are the planet's and the
// atmosphere's radii; hr and hm the scale heights as fractions of r1 - r0.
void OGL_fill_optical_depth(float* texels, int nx, int ny, float r0, float r1, float hr, float hm,
                            const od_table_rules& rules);
