#pragma once
// Small designs built in memory for the load's build-up steps: flat
// trapezoid panels and a captured report stream.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

// A straight panel of part index i: root quarter-chord point (x, y, z),
// running out along its dihedral (0 flat, 90 up) towards side (-1 left,
// +1 right), chords linear from root to tip, the quarter-chord line swept
// back by sweep25_deg.
struct panel_spec {
  int index = 8;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float semilen = 10.0f;
  float croot = 2.0f, ctip = 1.0f;
  float dihed = 0.0f;
  float side = -1.0f;
  float sweep25_deg = 0.0f;
  int els = 4;
  float root_inc = 0.0f, tip_inc = 0.0f;
};

inline void add_panel(veh_class& v, const panel_spec& p)
{
  veh_wing_class& w = v.wing[static_cast<std::size_t>(p.index)];
  w.els = p.els;
  w.is_right_mult = p.side;
  w.Croot = p.croot;
  w.Ctip = p.ctip;
  w.semilen_SEG = p.semilen;
  w.dihed_design = p.dihed;
  const float d = p.dihed * 3.14159265f / 180.0f;
  const float back = std::tan(p.sweep25_deg * 3.14159265f / 180.0f);
  for (int e = 0; e < p.els; ++e) {
    w.dihed_el[e] = p.dihed;
    w.cos_dihed_el[e] = std::cos(d);
    w.sin_dihed_el[e] = std::sin(d);
    w.incidence[e] = p.root_inc + (p.tip_inc - p.root_inc) * static_cast<float>(e) / std::max(p.els - 1, 1);
  }
  for (int r = 0; r <= p.els; ++r) {
    const float f = static_cast<float>(r) / static_cast<float>(p.els);
    const float s = f * p.semilen;
    w.chord_for_RIB[r] = p.croot + (p.ctip - p.croot) * f;
    w.crib_x_arm[r] = p.x + p.side * s * std::cos(d);
    w.crib_y_arm[r] = p.y + s * std::sin(d);
    w.crib_z_arm[r] = p.z + s * back;
  }
  veh_part_class& part = v.part[static_cast<std::size_t>(p.index)];
  part.part_specs_eq = 1;
  part.part_x = p.x;
  part.part_y = p.y;
  part.part_z = p.z;
}

// A cleared design of slot 1 (no report lines) or slot 0 (the user's).
inline std::unique_ptr<veh_class> blank_design(int slot = 1)
{
  auto v = std::make_unique<veh_class>();
  v->veh_clear(slot);
  v->acf_path_rel = "Aircraft/Test/test.acf";
  return v;
}

// Points the report stream and the log at files of a temporary folder for
// the life of the object.
class captured_streams {
 public:
  captured_streams() : cyc_path_(dir_.path() / "Cycle Dump.txt"), log_path_(dir_.path() / "Log.txt")
  {
    if (cyc.is_open()) cyc.close();
    cyc.clear();
    cyc.open(cyc_path_);
    cyc << std::fixed;
    if (xer.is_open()) xer.close();
    xer.clear();
    xer.open(log_path_);
  }
  ~captured_streams()
  {
    cyc.close();
    xer.close();
  }
  std::string report() { return read(cyc, cyc_path_); }
  std::string log() { return read(xer, log_path_); }

 private:
  static std::string read(std::ostream& s, const std::filesystem::path& p)
  {
    s.flush();
    std::ifstream in(p);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  }
  temp_dir dir_;
  std::filesystem::path cyc_path_, log_path_;
};
