#pragma once
// An airport's paved surfaces and runways as plain geometry: the triangles
// of its pavement polygons, runways (with shoulders) and old-style taxiway
// rectangles laid flat at height 0 in a given frame, and a byte raster of
// where that pavement is, drawn off-screen, for building a taxi network.
#include <cstdint>
#include <vector>

struct UTL_geoid;

// The raster's side in pixels that every caller uses.
inline constexpr int apt_raster_size = 2048;

// Replaces tris with 9 floats per triangle (x, y, z of three corners in
// frame) and writes the box of every vertex; an airport without pavement
// leaves an empty list and the box at 9.9e9 / -9.9e9.
void REN_tris_for_apt(int apt, const UTL_geoid& frame, std::vector<float>& tris, float min[3], float max[3]);

// Re-centres frame on the airport's first runway, draws its pavement white
// on black and reads it back into width x height bytes (row 0 south,
// column 0 west); bounds receive west, south, east, north in metres of
// frame (north = -z). Main thread only: it draws with OpenGL.
void REN_rasterize_airport(int apt, int width, int height, std::uint8_t* raster, UTL_geoid& frame, float bounds[4]);

// Fills every empty pixel between two set ones in its row or its column,
// scanning in place from the south-west, so one-pixel cracks close before
// the raster is thinned. Border pixels stay as they are.
void fill_raster_acne(int width, int height, std::uint8_t* raster);
