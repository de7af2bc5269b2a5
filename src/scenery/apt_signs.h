#pragma once
// Airport signs as geometry: two leaning faces of atlas tiles made the
// same width, end caps, a top strip and two poles, for a patch sink.
#include <string>
#include <vector>

class REN_extrude_patch;

inline constexpr float gPoleHeight = 0.3f;
inline constexpr float gPoleRadius = 0.04f;
inline constexpr float gWidthBottom = 0.08f;
inline constexpr float gWidthTop = 0.04f;
// Face height of the sign check run at load time.
inline constexpr float sign_check_face_height = 0.75f;

// Face height in metres of a sign size class 0 to 5.
float sign_face_height(int size);

// One sign standing at (x, y, z), y its ground height.
void REN_extrude_sign(float x, float y, float z, float heading, int style, int size, const std::string& text,
                      const char* airport, REN_extrude_patch* sink);

// Both faces of the tiles; true when the layout warned.
bool splat_sign(float x, float y, float z, float heading, float face_height, const std::vector<int>& front,
                const std::vector<int>& back, REN_extrude_patch* sink);

// Lays one face out from x0 along (ux, uz); returns where it ends. With no
// sink only the layout (and its warnings) is done.
float splat_tiles(const std::vector<int>& tiles, float x0, float padding, float left_cap, float right_cap, float ox,
                  float oy, float oz, float lower, float face_height, float d_lower, float d_upper, float ux, float uz,
                  REN_extrude_patch* sink, float* stretch, bool& warned);
