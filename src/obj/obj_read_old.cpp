/*
 * Reads numbers and texture names through the scanner x and passes the results to the builder b
 * and the pool of obj. The reader holds only references, so the scanner's position is the state
 * its calls share: each read carries on where the last one stopped.
 */
#include "obj/obj_read_old.h"

#include "files/paths.h"
#include "obj/obj_command_builder.h"
#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

float old_obj_reader::vertex_number()
{
  while (x.cur < x.end && txt_is_word_end(*x.cur)) ++x.cur;
  return static_cast<float>(x.TXT_dob_scan_sci());
}

float old_obj_reader::attribute_number() { return static_cast<float>(x.TXT_dob_scan_sci()); }

float old_obj_reader::line_number() { return x.TXT_flt_scan(); }

void old_obj_reader::skip_line_rest()
{
  while (x.cur < x.end && !txt_is_eoln(*x.cur)) ++x.cur;
}

void old_obj_reader::eol() { x.TXT_str_scan_eoln(nullptr); }

void old_obj_reader::read_texture_line()
{
  std::string name;
  x.TXT_str_scan_space(&name);
  eol();
  set_path_to_right_dirchars(name);
  b.set_texture(name, true);
  b.accum_hard(0);
}

int32_t old_obj_reader::add_st(float px, float py, float pz, float s, float t)
{
  const float v[obj_floats_per_vt] = {px, py, pz, 0.0f, 0.0f, 0.0f, s, t};
  return obj.pool.append_st(v);
}

int32_t old_obj_reader::add_rgb(float px, float py, float pz, float r, float g, float bl)
{
  const float v[obj_floats_per_line] = {px, py, pz, r, g, bl};
  return obj.pool.append_rgb(v);
}

void old_obj_reader::quad(const int32_t p[4])
{
  // Both triangles keep the quad's corner order, so a flat convex quad has both halves facing the
  // same way.
  b.accum_tri(p[0], p[1], p[2], true);
  b.accum_tri(p[0], p[2], p[3], true);
}

bool old_obj_reader::fits(int64_t numbers, const std::string& what)
{
  if (numbers <= 0) return true;
  const int64_t left = x.at_end() ? 0 : x.end - x.cur;
  // The last number needs no separator: three numbers take at least 2 * 3 - 1 = 5 characters, as
  // in "1 2 3", so 4 left is too few.
  if (2 * numbers - 1 <= left) return true;
  xer_write("ERROR: object " + obj.path + " " + what + ", more than the rest of the file holds.\n");
  x.TXT_xer_line();
  return false;
}
