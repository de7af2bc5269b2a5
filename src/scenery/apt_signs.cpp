/*
 * Builds the geometry of a sign from its text and hands it to a patch sink. REN_extrude_sign
 * parses the text into front and back tile lists, and splat_sign lays each face out twice: first
 * without a sink to learn its width and how far its frames can stretch, then with the padding and
 * caps that make both faces equally wide. splat_tiles does both passes, working in atlas pixels
 * and converting to metres by the face height. End caps, top and poles follow, all between one
 * set-mode and one end-group call.
 */
#include "scenery/apt_signs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scenery/apt_sign_text.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/shell_globals.h"

namespace {

constexpr int patch_state_signs = 7;
constexpr float sign_far_mtr = 3000.0f;
constexpr float px_per_face = 32.0f;
constexpr float deg_to_rad_f = 0.017453294f;

// Each value is a multiple of 1/1024, so widths of whole pixels stay exact in float and
// splat_tiles can divide its padding back into a whole pixel count.
const float face_heights[6] = {0.609375f, 0.4599609375f, 0.609375f, 0.759765625f, 1.2197265625f, 0.759765625f};

struct quads {
  std::vector<float> xyz, st, normals;
  void vertex(float x, float y, float z, float s, float t)
  {
    xyz.insert(xyz.end(), {x, y, z});
    st.insert(st.end(), {s / sign_atlas_width, t / sign_atlas_height});
  }
  void normals_for_quads()
  {
    const std::size_t n = xyz.size() / 3;
    normals.assign(xyz.size(), 0.0f);
    // The normal is (C - A) x (B - A), so corners must run clockwise as seen from outside: bottom
    // left, top left, top right, bottom right. A quad without area keeps a zero normal.
    for (std::size_t q = 0; q + 4 <= n; q += 4) {
      const float* A = &xyz[3 * q];
      const float* B = A + 3;
      const float* C = A + 6;
      const float cx = C[0] - A[0], cy = C[1] - A[1], cz = C[2] - A[2];
      const float bx = B[0] - A[0], by = B[1] - A[1], bz = B[2] - A[2];
      float nx = cy * bz - cz * by, ny = cz * bx - cx * bz, nz = cx * by - cy * bx;
      const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
      if (len != 0.0f) nx /= len, ny /= len, nz /= len;
      for (std::size_t k = 0; k < 4; ++k) {
        normals[3 * (q + k)] = nx;
        normals[3 * (q + k) + 1] = ny;
        normals[3 * (q + k) + 2] = nz;
      }
    }
  }
  void send(REN_extrude_patch* sink, int type)
  {
    if (xyz.empty()) return;
    // A caller either supplies a normal for each vertex, as splat_pole does for its strip, or none
    // at all; the computed ones assume separate quads.
    if (normals.size() != xyz.size()) normals_for_quads();
    sink->extrude_patch(type, static_cast<int>(xyz.size() / 3), xyz.data(), normals.data(), nullptr, st.data(),
                        nullptr, 0, 0.0f, sign_far_mtr);
  }
};

bool ends_frame(int tile)
{
  return tile >= 0 && (kGlyphs[tile].glyph == glyph_close_frame || kGlyphs[tile].right_border);
}
bool begins_frame(int tile)
{
  return tile >= 0 && (kGlyphs[tile].glyph == glyph_open_frame || kGlyphs[tile].left_border);
}

void splat_pole(float x, float y, float z, float lo, float hi, float r, REN_extrude_patch* sink)
{
  quads q;
  // The fifth corner repeats the first to close the strip, while its s coordinate moves on to 736
  // instead of jumping back to 704.
  const float ring[5][3] = {{0, 0, r}, {r, 0, 0}, {0, 0, -r}, {-r, 0, 0}, {0, 0, r}};
  const float norm[5][3] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
  for (int k = 0; k < 5; ++k) {
    const float s = 704.0f + 8.0f * static_cast<float>(k);
    q.vertex(x + ring[k][0], y + lo, z + ring[k][2], s, 0);
    q.vertex(x + ring[k][0], y + hi, z + ring[k][2], s, 32);
    for (int v = 0; v < 2; ++v) q.normals.insert(q.normals.end(), norm[k], norm[k] + 3);
  }
  q.send(sink, patch_quad_strip);
}

void splat_end_caps_and_poles(float W, float x, float y, float z, float pole, float face, float d_lo, float d_hi,
                              float bux, float buz, REN_extrude_patch* sink)
{
  // Callers pass the back face's direction. Negating it gives the front's, with (nx, nz) pointing
  // out of the front face.
  const float ux = -bux, uz = -buz, nx = -uz, nz = ux;
  const float ex = x + W / 2 * ux, ez = z + W / 2 * uz, wx = x - W / 2 * ux, wz = z - W / 2 * uz;
  const float lo = y + pole, hi = y + pole + face;
  quads q;
  // Three quads: the end at +W/2, the top, and the end at -W/2. Their t ranges 0 to 8, 8 to 24 and
  // 24 to 32 join up, so the texture wraps over the sign unbroken.
  q.vertex(ex + d_lo * nx, lo, ez + d_lo * nz, 640, 0);
  q.vertex(ex + d_hi * nx, hi, ez + d_hi * nz, 640, 8);
  q.vertex(ex - d_hi * nx, hi, ez - d_hi * nz, 608, 8);
  q.vertex(ex - d_lo * nx, lo, ez - d_lo * nz, 608, 0);
  q.vertex(ex - d_hi * nx, hi, ez - d_hi * nz, 608, 8);
  q.vertex(ex + d_hi * nx, hi, ez + d_hi * nz, 640, 8);
  q.vertex(wx + d_hi * nx, hi, wz + d_hi * nz, 640, 24);
  q.vertex(wx - d_hi * nx, hi, wz - d_hi * nz, 608, 24);
  q.vertex(wx - d_lo * nx, lo, wz - d_lo * nz, 608, 32);
  q.vertex(wx - d_hi * nx, hi, wz - d_hi * nz, 608, 24);
  q.vertex(wx + d_hi * nx, hi, wz + d_hi * nz, 640, 24);
  q.vertex(wx + d_lo * nx, lo, wz + d_lo * nz, 640, 32);
  q.send(sink, patch_quads);
  splat_pole(x + 0.3f * W * ux, y, z + 0.3f * W * uz, 0, pole, gPoleRadius, sink);
  splat_pole(x - 0.3f * W * ux, y, z - 0.3f * W * uz, 0, pole, gPoleRadius, sink);
}

}  // namespace

// A size outside 0 to 5 takes the nearest valid class.
float sign_face_height(int size) { return face_heights[std::clamp(size, 0, 5)]; }

float splat_tiles(const std::vector<int>& tiles, float x0, float padding, float left_cap, float right_cap, float ox,
                  float oy, float oz, float lower, float face_height, float d_lower, float d_upper, float ux, float uz,
                  REN_extrude_patch* sink, float* stretch, bool& warned)
{
  // Metres per atlas pixel, as each tile is 32 pixels tall: a 0.75 m face gives 0.0234375.
  const float scale = face_height / px_per_face;
  int N = 0;
  float capacity = 0.0f;
  for (const int t : tiles)
    if (t >= 0 && kGlyphs[t].stretchable) ++N, capacity += kGlyphs[t].max_stretch * scale;
  if (stretch) *stretch = capacity;
  // Padding in atlas pixels. It is shared out in whole pixels below, so a fraction would leave the
  // two faces with different widths.
  const float P = padding / scale;
  if (P != std::floor(P)) {
    xer << "WARNING: padding is not integral!\n";
    warned = true;
  }
  const float nx = -uz, nz = ux;
  const float y0 = oy + lower, y1 = oy + lower + face_height;
  quads q;
  auto quad = [&](float p, float p2, float s1, float t1, float s2, float t2) {
    q.vertex(ox + p * ux + d_lower * nx, y0, oz + p * uz + d_lower * nz, s1, t1);
    q.vertex(ox + p * ux + d_upper * nx, y1, oz + p * uz + d_upper * nz, s1, t2);
    q.vertex(ox + p2 * ux + d_upper * nx, y1, oz + p2 * uz + d_upper * nz, s2, t2);
    q.vertex(ox + p2 * ux + d_lower * nx, y0, oz + p2 * uz + d_lower * nz, s2, t1);
  };
  // Caps of 24 to 32 pixels use the 32-pixel patches and other widths the 16-pixel ones, which
  // limits the distortion near the usual sizes.
  auto cap_area = [&](float width, bool left, float& s1, float& s2) {
    const float px = width / scale;
    const bool wide = px >= 24.0f && px <= 32.0f;
    s1 = wide ? (left ? 640.0f : 672.0f) : (left ? 608.0f : 624.0f);
    s2 = s1 + (wide ? 32.0f : 16.0f);
  };
  float p = x0;
  if (left_cap > 0.0f && sink) {
    float s1, s2;
    cap_area(left_cap, true, s1, s2);
    quad(p, p + left_cap, s1, 0, s2, 32);
    p += left_cap;
  }
  int stretchable_index = 0;
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    const int tile = tiles[k];
    if (tile < 0) continue;
    const glyph_tile_t& g = kGlyphs[tile];
    float s1 = g.s1, s2 = g.s2;
    // -2 marks the end of the list, unlike the -1 of a gap, so the first and last tiles trigger no
    // gap handling on their outer sides.
    const int prev = k > 0 ? tiles[k - 1] : -2, next = k + 1 < tiles.size() ? tiles[k + 1] : -2;
    // A gap has no quad of its own; its neighbours each show 3 more atlas pixels. In "@Y", A_B
    // measures 17 + 3 + 3 + 15 = 38 pixels. Letters stand 4 pixels apart in the atlas, so the
    // wider cut does not reach the next one.
    if (prev == -1 && g.gap_before) s1 -= 3;
    if (next == -1 && g.gap_after) s2 += 3;
    if (prev == -1 && !g.gap_before) {
      xer << "Warning: illegal space found before glyph " << g.glyph << " name = " << kGlyphNames[g.glyph] << "\n";
      warned = true;
    }
    if (next == -1 && !g.gap_after) {
      xer << "Warning: illegal space found after glyph " << g.glyph << " name = " << kGlyphNames[g.glyph] << "\n";
      warned = true;
    }
    // Where two frames meet, each gives up one pixel, so two single "@L" cells side by side
    // measure 31 + 31 pixels, not 64.
    if (ends_frame(prev) && begins_frame(tile)) s1 += 1;
    if (begins_frame(next) && ends_frame(tile)) s2 -= 1;
    if (g.stretchable && P > 0 && N > 0) {
      const int i = stretchable_index++;
      // Rounding the running totals, not the shares, makes the extras add up to exactly P. With P
      // = 10 and N = 4 the bounds are 0, 2, 5, 7, 10 and the extras 2, 3, 2, 3.
      const float a = std::floor(std::clamp(static_cast<float>(i) * P / N, 0.0f, P));
      const float b = std::floor(std::clamp(static_cast<float>(i + 1) * P / N, 0.0f, P));
      const float extra = b - a;
      // A frame end grows towards its inner side, so its outer edge stays whole.
      if (g.glyph == glyph_close_frame || g.right_border)
        s1 -= extra;
      else if (g.glyph == glyph_open_frame || g.left_border)
        s2 += extra;
      else {
        xer << "Warning: glyph " << g.glyph << " name = " << kGlyphNames[g.glyph] << "has no bracket status.\n";
        warned = true;
      }
    }
    const float p2 = p + (s2 - s1) * scale;
    if (sink) quad(p, p2, s1, g.t1, s2, g.t2);
    p = p2;
  }
  if (right_cap > 0.0f && sink) {
    float s1, s2;
    cap_area(right_cap, false, s1, s2);
    quad(p, p + right_cap, s1, 0, s2, 32);
    p += right_cap;
  }
  if (sink) q.send(sink, patch_quads);
  return p;
}

bool splat_sign(float x, float y, float z, float heading, float face_height, const std::vector<int>& front,
                const std::vector<int>& back, REN_extrude_patch* sink)
{
  bool warned = false;
  float fs = 0.0f, bs = 0.0f;
  // Measuring pass: position and direction do not matter, and stretch receives the face's capacity
  // in metres.
  const float fw = splat_tiles(front, 0, 0, 0, 0, 0, 0, 0, 0, face_height, 0, 0, 1, 0, nullptr, &fs, warned);
  const float bw = splat_tiles(back, 0, 0, 0, 0, 0, 0, 0, 0, face_height, 0, 0, 1, 0, nullptr, &bs, warned);
  if (sink == nullptr) return warned;
  const float W = std::max(fw, bw);
  // Frames take up the missing width first and two equal caps take the rest. Missing 100 pixels
  // with one frame pair (2 x 28) gives a pad of 56 and caps of 22. A face without tiles becomes
  // two caps of W/2.
  auto split = [](float D, float capacity, float& pad, float& cap) {
    if (D > capacity) {
      pad = capacity;
      cap = (D - capacity) / 2;
    } else {
      pad = D;
      cap = 0.0f;
    }
  };
  float fpad, fcap, bpad, bcap;
  split(W - fw, fs, fpad, fcap);
  split(W - bw, bs, bpad, bcap);
  // At heading 0 the front's text runs along +x and the face looks towards +z.
  const float ux = std::cos(heading * deg_to_rad_f), uz = std::sin(heading * deg_to_rad_f);
  sink->extrude_patch(patch_set_mode, patch_state_signs, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  splat_tiles(front, -W / 2, fpad, fcap, fcap, x, y, z, gPoleHeight, face_height, gWidthBottom, gWidthTop, ux, uz,
              sink, nullptr, warned);
  // The reversed direction starts this face at the opposite end and turns its normal and lean to
  // the other side.
  splat_tiles(back, -W / 2, bpad, bcap, bcap, x, y, z, gPoleHeight, face_height, gWidthBottom, gWidthTop, -ux, -uz,
              sink, nullptr, warned);
  splat_end_caps_and_poles(W, x, y, z, gPoleHeight, face_height, gWidthBottom, gWidthTop, -ux, -uz, sink);
  sink->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  return warned;
}

void REN_extrude_sign(float x, float y, float z, float heading, int, int size, const std::string& text,
                      const char* airport, REN_extrude_patch* sink)
{
  const float face = sign_face_height(size);
  auto context = [&] { xer << " (in sign '" << text << "' from airport " << airport << ")\n"; };
  std::vector<glyph_t> glyphs;
  if (string_to_glyphs(text.data(), text.data() + text.size(), glyphs)) context();
  if (glyphs.empty()) return;
  glyph_scanner scanner(glyphs);
  std::vector<int> front, back;
  // A missing tile is logged, but the sign is still built from the tiles that were found.
  if (build_tiles(scanner, front, back)) context();
  if (splat_sign(x, y, z, heading, face, front, back, sink)) context();
}
