#include "obj/obj_read_v7.h"

#include <string>

#include "obj/obj_command_builder.h"
#include "obj/obj_read_old.h"
#include "obj/obj_registry.h"
#include "utl/xmap.h"

namespace {

constexpr int numbers_per_st_vertex = 5;  // x y z s t
constexpr int numbers_per_rgb_vertex = 6;  // x y z r g b
constexpr int32_t smoke_black = 1, smoke_white = 2;

// How a line leaves the reading: on to the next line (its rest skipped
// by the loop), the end of the reading, or a refusal.
enum class line_end { next, stop, refuse };

struct v7_reader : old_obj_reader {
  bool debug = false;

  // A textured vertex: x y z s t, wherever its numbers stand.
  int32_t st_vertex()
  {
    float v[numbers_per_st_vertex];
    for (float& f : v) f = vertex_number();
    return add_st(v[0], v[1], v[2], v[3], v[4]);
  }

  // A coloured vertex: x y z r g b, the colour scaled from 0..10.
  void rgb_numbers(float v[numbers_per_rgb_vertex])
  {
    for (int k = 0; k < numbers_per_rgb_vertex; ++k) v[k] = vertex_number();
    for (int k = 3; k < numbers_per_rgb_vertex; ++k) v[k] *= old_obj_colour_scale;
  }

  // Four textured vertices after the keyword line.
  void quad_vertices(int32_t p[4])
  {
    skip_line_rest();
    for (int k = 0; k < 4; ++k) p[k] = st_vertex();
  }
};

line_end light(v7_reader& r)
{
  float v[numbers_per_rgb_vertex];
  r.skip_line_rest();
  r.rgb_numbers(v);
  r.b.accum_lite_old(v);
  return line_end::next;
}

line_end line(v7_reader& r)
{
  int32_t p[2];
  r.skip_line_rest();
  for (int32_t& i : p) {
    float v[numbers_per_rgb_vertex];
    r.rgb_numbers(v);
    i = r.add_rgb(v[0], v[1], v[2], v[3], v[4], v[5]);
  }
  r.b.accum_line(p[0], p[1]);
  return line_end::next;
}

line_end tri(v7_reader& r)
{
  int32_t p[3];
  r.skip_line_rest();
  for (int32_t& i : p) i = r.st_vertex();
  r.b.accum_tri(p[0], p[1], p[2], true);
  return line_end::next;
}

line_end quad(v7_reader& r)
{
  int32_t p[4];
  r.quad_vertices(p);
  r.quad(p);
  return line_end::next;
}

line_end quad_hard(v7_reader& r)
{
  int32_t p[4];
  r.quad_vertices(p);
  r.b.accum_hard(old_obj_hard_surface);
  r.quad(p);
  r.b.accum_hard(0);
  return line_end::next;
}

template <int32_t code>
line_end smoke(v7_reader& r)
{
  const float px = r.line_number(), py = r.line_number(), pz = r.line_number(), size = r.line_number();
  r.b.accum_action(code, px, py, pz, size);
  return line_end::next;
}

line_end quad_movie(v7_reader& r)
{
  int32_t p[4];
  r.b.set_tex_mov();
  r.quad_vertices(p);
  r.quad(p);
  r.b.set_tex_obj();
  return line_end::next;
}

// Drawn with the whole panel and clickable as the panel.
line_end quad_cockpit(v7_reader& r)
{
  int32_t p[4];
  r.b.set_tex_coc();
  obj_manipulation_struct panel;
  panel.kind = manip_panel;
  panel.region = -1;
  r.b.accum_manipulation(panel);
  r.quad_vertices(p);
  r.quad(p);
  r.b.set_tex_obj();
  r.b.accum_manipulation(obj_manipulation_struct{});
  return line_end::next;
}

// The count of a polygon, strip or fan, its line skipped; nothing read
// when it gives no triangle, and then the next non-empty line goes too.
enum class count_result { build, none, refuse };

count_result vertex_count(v7_reader& r, int32_t n, int64_t vertices, const char* what)
{
  r.skip_line_rest();
  if (vertices <= 0) {
    r.eol();
    return count_result::none;
  }
  const std::string counted = std::string("has a ") + what + " of " + std::to_string(n) + " vertices";
  return r.fits(vertices * numbers_per_st_vertex, counted) ? count_result::build : count_result::refuse;
}

line_end how(count_result c) { return c == count_result::refuse ? line_end::refuse : line_end::next; }

// polygon and tri_fan: (P0, P1, P2), (P0, P2, P3), ...
line_end fan(v7_reader& r)
{
  const int32_t n = r.x.TXT_int_scan();
  const count_result c = vertex_count(r, n, n > 2 ? n : 0, "polygon or fan");
  if (c != count_result::build) return how(c);
  const int32_t first = r.st_vertex();
  int32_t prev = r.st_vertex();
  for (int32_t k = 2; k < n; ++k) {
    const int32_t next = r.st_vertex();
    r.b.accum_tri(first, prev, next, true);
    prev = next;
  }
  return line_end::next;
}

// Every other triangle is turned so that all face the same way.
line_end tri_strip(v7_reader& r)
{
  const int32_t n = r.x.TXT_int_scan();
  const count_result c = vertex_count(r, n, n > 2 ? n : 0, "tri_strip");
  if (c != count_result::build) return how(c);
  int32_t a = r.st_vertex(), b = r.st_vertex();
  for (int32_t k = 0; k + 2 < n; ++k) {
    const int32_t next = r.st_vertex();
    if (k % 2 == 0) r.b.accum_tri(a, b, next, true);
    else r.b.accum_tri(a, next, b, true);
    a = b;
    b = next;
  }
  return line_end::next;
}

// Vertices in pairs; an odd last vertex is left unread.
line_end quad_strip(v7_reader& r)
{
  const int32_t n = r.x.TXT_int_scan();
  const int32_t quads = n / 2 - 1;
  const count_result c = vertex_count(r, n, quads > 0 ? 2 * (static_cast<int64_t>(quads) + 1) : 0,
                                      "quad_strip");
  if (c != count_result::build) return how(c);
  int32_t a = r.st_vertex(), b = r.st_vertex();
  for (int32_t k = 0; k < quads; ++k) {
    const int32_t next_a = r.st_vertex(), next_b = r.st_vertex();
    r.b.accum_tri(a, b, next_a, true);
    r.b.accum_tri(b, next_b, next_a, true);
    a = next_a;
    b = next_b;
  }
  return line_end::next;
}

line_end ignore_line_numbers(v7_reader& r)
{
  r.line_number(), r.line_number(), r.line_number();
  return line_end::next;
}

line_end ignore_attribute_numbers(v7_reader& r)
{
  r.attribute_number(), r.attribute_number(), r.attribute_number();
  return line_end::next;
}

line_end diffuse(v7_reader& r)
{
  const float cr = r.attribute_number(), cg = r.attribute_number(), cb = r.attribute_number();
  r.b.accum_diffuse(cr, cg, cb);
  return line_end::next;
}

line_end emission(v7_reader& r)
{
  const float cr = r.attribute_number(), cg = r.attribute_number(), cb = r.attribute_number();
  r.b.accum_emission(cr, cg, cb);
  return line_end::next;
}

line_end lod(v7_reader& r)
{
  const float near_d = r.attribute_number(), far_d = r.attribute_number();
  r.b.stop_lod();
  r.b.start_lod(near_d, far_d);
  return line_end::next;
}

line_end reset(v7_reader& r)
{
  r.b.accum_flat(0);
  r.b.accum_twosided(0);
  r.b.accum_diffuse(1, 1, 1);
  r.b.accum_emission(0, 0, 0);
  r.b.accum_shiny(0);
  r.b.accum_poly_os(0);
  return line_end::next;
}

using handler = line_end (*)(v7_reader&);

struct v7_keyword {
  const char* word;
  handler handle;
};

// In the order tried. Every keyword needs a blank or tab after it on its
// line, so "tri" never takes "tri_strip" and a keyword alone on its line
// is skipped; only DEBUG is taken at the end of its line.
const v7_keyword keywords[] = {
    {"light", light},
    {"line", line},
    {"tri", tri},
    {"quad", quad},
    {"quad_hard", quad_hard},
    {"smoke_black", smoke<smoke_black>},
    {"smoke_white", smoke<smoke_white>},
    {"quad_movie", quad_movie},
    {"quad_cockpit", quad_cockpit},
    {"polygon", fan},
    {"quad_strip", quad_strip},
    {"tri_strip", tri_strip},
    {"tri_fan", fan},
    {"shade_flat", [](v7_reader& r) { return r.b.accum_flat(1), line_end::next; }},
    {"shade_smooth", [](v7_reader& r) { return r.b.accum_flat(0), line_end::next; }},
    {"ATTR_shade_flat", [](v7_reader& r) { return r.b.accum_flat(1), line_end::next; }},
    {"ATTR_shade_smooth", [](v7_reader& r) { return r.b.accum_flat(0), line_end::next; }},
    {"ATTR_ambient_rgb", ignore_line_numbers},
    {"ATTR_difuse_rgb", diffuse},
    {"ATTR_diffuse_rgb", diffuse},
    {"ATTR_specular_rgb", ignore_attribute_numbers},
    {"ATTR_emission_rgb", emission},
    {"ATTR_shiny_rat", [](v7_reader& r) { return r.b.accum_shiny(r.attribute_number()), line_end::next; }},
    {"ATTR_no_depth", [](v7_reader& r) { return r.b.accum_poly_os(1.0f), line_end::next; }},
    {"ATTR_depth", [](v7_reader& r) { return r.b.accum_poly_os(0.0f), line_end::next; }},
    {"ATTR_no_cull", [](v7_reader& r) { return r.b.accum_twosided(1), line_end::next; }},
    {"ATTR_cull", [](v7_reader& r) { return r.b.accum_twosided(0), line_end::next; }},
    {"ATTR_LOD", lod},
    {"ATTR_poly_os", [](v7_reader& r) { return r.b.accum_poly_os(r.attribute_number()), line_end::next; }},
    {"ATTR_reset", reset},
    {"slung_load_weight", [](v7_reader& r) { return r.obj.weight = r.attribute_number(), line_end::next; }},
    {"end", [](v7_reader&) { return line_end::stop; }},
};

// One line, the cursor on its first word.
line_end read_line(v7_reader& r)
{
  for (const v7_keyword& k : keywords)
    if (r.x.TXT_str_scan_match(k.word, 0, 0)) return k.handle(r);
  if (r.x.TXT_str_scan_match("DEBUG", 1, 0)) r.debug = true;
  return line_end::next;
}

}  // namespace

int build_obs_v7(OBJ_command_builder& builder, obj_mod_struct& obj, xmap_class& scanner)
{
  v7_reader r{{builder, obj, scanner}};
  r.read_texture_line();
  while (!scanner.at_end()) {
    const line_end how_line = read_line(r);
    if (how_line == line_end::refuse) return obj_v7_refused;
    if (how_line == line_end::stop) break;
    r.eol();
  }
  return r.debug ? 1 : 0;
}
