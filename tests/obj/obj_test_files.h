#pragma once
// Small version-800 object files written by the tests: quads of triangle
// vertices with their index lines, so a fixture reads like the object it is.
#include <cstdio>
#include <string>

#include "files/install_folder_fixture.h"
#include "obj/obj_registry.h"
#include "shell/shell_globals.h"

inline std::string obj_header() { return "I\n800\nOBJ\n\n"; }

// Four VT lines of a flat quad: corners a, b, c, d in order, one normal,
// texture corners (s0, t0) to (s1, t1).
inline std::string obj_quad(const float a[3], const float b[3], const float c[3], const float d[3],
                            const float n[3], float s0, float t0, float s1, float t1)
{
  const float* p[4] = {a, b, c, d};
  const float st[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
  std::string out;
  char line[200];
  for (int k = 0; k < 4; ++k) {
    std::snprintf(line, sizeof line, "VT %g %g %g %g %g %g %g %g\n", p[k][0], p[k][1], p[k][2], n[0], n[1], n[2],
                  st[k][0], st[k][1]);
    out += line;
  }
  return out;
}

// IDX10 lines (and IDX lines for the rest) of two triangles per quad for
// quads 0 .. count - 1.
inline std::string obj_quad_indices(int count)
{
  std::string values;
  int n = 0;
  std::string out;
  for (int q = 0; q < count; ++q)
    for (int k : {0, 1, 2, 0, 2, 3}) {
      values += " " + std::to_string(4 * q + k);
      if (++n == 10) {
        out += "IDX10" + values + "\n";
        values.clear();
        n = 0;
      }
    }
  for (size_t i = 0; i < values.size();) {
    const size_t next = values.find(' ', i + 1);
    out += "IDX" + values.substr(i, next - i) + "\n";
    i = next == std::string::npos ? values.size() : next;
  }
  return out;
}

class obj_file_test : public install_folder_test {
 protected:
  obj_file_test() { xer.open(tmp.path() / "Log.txt", std::ios::trunc); }
  ~obj_file_test() override { xer.close(); }
  std::string log()
  {
    xer.flush();
    return slurp("Log.txt");
  }
  static obj_mod_struct* load(const std::string& path, int32_t flags = 0)
  {
    return build_obs(path, 0, tex_load_later, tex_fail_quiet, flags);
  }
};
