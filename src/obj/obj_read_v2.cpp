#include "obj/obj_read_v2.h"

#include <string>

#include "obj/obj_command_builder.h"
#include "obj/obj_read_old.h"
#include "obj/obj_registry.h"
#include "utl/xmap.h"

namespace {

constexpr int numbers_per_strip_row = 10;  // x1 y1 z1 x2 y2 z2 s1 s2 t1 t2
constexpr int32_t smoke_black = 1, smoke_white = 2;
constexpr float puff_size = 1.0f;

enum class line_end { next, stop, refuse };

struct v2_reader : old_obj_reader {
  // The texture coordinates of a primitive's corners, from the four
  // numbers of its command line: two s values, then two t values.
  float corner[4][2] = {};

  void set_corners(float n1, float n2, float n3, float n4)
  {
    const float table[4][2] = {{n2, n4}, {n2, n3}, {n1, n3}, {n1, n4}};
    for (int k = 0; k < 4; ++k) corner[k][0] = table[k][0], corner[k][1] = table[k][1];
  }

  void set_corners_from_attributes()
  {
    const float n1 = attribute_number(), n2 = attribute_number(), n3 = attribute_number(), n4 = attribute_number();
    set_corners(n1, n2, n3, n4);
  }

  // A position x y z with the texture coordinates of corner k.
  int32_t corner_vertex(int k, float* sum = nullptr)
  {
    const float px = vertex_number(), py = vertex_number(), pz = vertex_number();
    if (sum) sum[0] += px, sum[1] += py, sum[2] += pz;
    return add_st(px, py, pz, corner[k][0], corner[k][1]);
  }

  // The corner table filled, then four vertices on the lines after.
  void quad_vertices(int32_t p[4], float* sum = nullptr)
  {
    eol();
    for (int k = 0; k < 4; ++k) p[k] = corner_vertex(k, sum);
  }

  void colour(float c[3])
  {
    for (int k = 0; k < 3; ++k) c[k] = vertex_number() * old_obj_colour_scale;
  }
};

line_end light(v2_reader& r)
{
  float c[3];
  r.colour(c);
  r.eol();
  const float px = r.vertex_number(), py = r.vertex_number(), pz = r.vertex_number();
  const float v[6] = {px, py, pz, c[0], c[1], c[2]};
  r.b.accum_lite_old(v);
  return line_end::next;
}

line_end line(v2_reader& r)
{
  float c[3];
  r.colour(c);
  r.eol();
  int32_t p[2];
  for (int32_t& i : p) {
    const float px = r.vertex_number(), py = r.vertex_number(), pz = r.vertex_number();
    i = r.add_rgb(px, py, pz, c[0], c[1], c[2]);
  }
  r.b.accum_line(p[0], p[1]);
  return line_end::next;
}

line_end tri(v2_reader& r)
{
  const float n1 = r.line_number(), n2 = r.line_number(), n3 = r.line_number(), n4 = r.line_number();
  r.set_corners(n1, n2, n3, n4);
  r.eol();
  int32_t p[3];
  for (int k = 0; k < 3; ++k) p[k] = r.corner_vertex(k);
  r.b.accum_tri(p[0], p[1], p[2], true);
  return line_end::next;
}

line_end quad(v2_reader& r)
{
  const float n1 = r.line_number(), n2 = r.line_number(), n3 = r.attribute_number(), n4 = r.attribute_number();
  r.set_corners(n1, n2, n3, n4);
  int32_t p[4];
  r.quad_vertices(p);
  r.quad(p);
  return line_end::next;
}

line_end quad_hard(v2_reader& r)
{
  r.set_corners_from_attributes();
  int32_t p[4];
  r.quad_vertices(p);
  r.b.accum_hard(old_obj_hard_surface);
  r.quad(p);
  r.b.accum_hard(0);
  return line_end::next;
}

// A quad with a smoke puff at the mean of its corners.
template <int32_t code>
line_end quad_smoke(v2_reader& r)
{
  r.set_corners_from_attributes();
  int32_t p[4];
  float sum[3] = {};
  r.quad_vertices(p, sum);
  r.quad(p);
  r.b.accum_action(code, sum[0] * 0.25f, sum[1] * 0.25f, sum[2] * 0.25f, puff_size);
  return line_end::next;
}

line_end quad_movie(v2_reader& r)
{
  r.set_corners_from_attributes();
  r.eol();
  r.b.set_tex_mov();
  int32_t p[4];
  for (int k = 0; k < 4; ++k) p[k] = r.corner_vertex(k);
  r.quad(p);
  r.b.set_tex_obj();
  return line_end::next;
}

// Rows of two vertices each; quad k joins rows k and k + 1.
line_end quad_strip(v2_reader& r, int64_t rows)
{
  r.skip_line_rest();
  if (rows - 1 <= 0) {
    r.eol();
    return line_end::next;
  }
  if (!r.fits(rows * numbers_per_strip_row, "has a quad strip of " + std::to_string(rows) + " rows"))
    return line_end::refuse;
  const auto row = [&r](int32_t& a, int32_t& b) {
    float v[numbers_per_strip_row];
    for (float& f : v) f = r.vertex_number();
    a = r.add_st(v[0], v[1], v[2], v[6], v[8]);
    b = r.add_st(v[3], v[4], v[5], v[7], v[9]);
  };
  int32_t a, b;
  row(a, b);
  for (int64_t k = 1; k < rows; ++k) {
    int32_t next_a, next_b;
    row(next_a, next_b);
    r.b.accum_tri(a, b, next_a, true);
    r.b.accum_tri(b, next_b, next_a, true);
    a = next_a;
    b = next_b;
  }
  return line_end::next;
}

// A line no command takes: its first word read as an integer (every
// character counted as a digit) decides.
line_end number_line(v2_reader& r)
{
  const int64_t v = r.x.TXT_int_scan();
  if (v == 0) return line_end::stop;
  if (v < 0) return quad_strip(r, -v);
  r.eol();
  return line_end::next;
}

using handler = line_end (*)(v2_reader&);

struct v2_command {
  const char* word;
  handler handle;
};

// In the order tried; each needs a blank or tab after it on its line.
const v2_command commands[] = {
    {"1", light},
    {"2", line},
    {"3", tri},
    {"4", quad},
    {"5", quad_hard},
    {"6", quad_smoke<smoke_black>},
    {"7", quad_smoke<smoke_white>},
    {"8", quad_movie},
    {"99", [](v2_reader&) { return line_end::stop; }},
};

line_end read_line(v2_reader& r)
{
  for (const v2_command& c : commands)
    if (r.x.TXT_str_scan_match(c.word, 0, 0)) return c.handle(r);
  return number_line(r);
}

}  // namespace

int build_obs_v2(OBJ_command_builder& builder, obj_mod_struct& obj, xmap_class& scanner)
{
  v2_reader r{{builder, obj, scanner}};
  r.read_texture_line();
  while (!scanner.at_end()) {
    const line_end how = read_line(r);
    if (how == line_end::refuse) return obj_v2_refused;
    if (how == line_end::stop) break;
    r.eol();
  }
  return 0;
}
