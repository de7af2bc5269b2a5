#pragma once
// The aircraft that engine and system commands act on, and the walk over
// its engines and propellers that the per-engine commands share.
#include <algorithm>
#include <cstddef>
#include <string>

#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "veh/veh.h"

// Whether the plane focus names a slot that has a flight state and a
// design; commands do nothing otherwise.
inline bool focus_valid()
{
  return fp >= 0 && static_cast<std::size_t>(fp) < flt.size() && static_cast<std::size_t>(fp) < veh.size();
}
inline flt_class& focus_flt() { return flt[static_cast<std::size_t>(fp)]; }
inline veh_class& focus_veh() { return veh[static_cast<std::size_t>(fp)]; }
inline flt_engn_class& focus_engine(int e) { return focus_flt().engn[static_cast<std::size_t>(e)]; }

// The design's counts, kept within the records there are.
inline int focus_engine_count() { return focus_valid() ? std::clamp(focus_veh().acf_num_engn, 0, flt_engines) : 0; }
inline int focus_prop_count() { return focus_valid() ? std::clamp(focus_veh().acf_num_prop, 0, flt_engines) : 0; }
inline int focus_thrustpoint_count()
{
  return focus_valid() ? std::clamp(focus_veh().acf_num_thrustpoints(), 0, flt_engines) : 0;
}

// Calls act(e) for every engine e of the focused aircraft when n is 0, else
// for engine n - 1 only, so a command for an engine the design lacks does
// nothing.
template <class Act>
void for_focus_engines(int n, Act act)
{
  const int count = focus_engine_count();
  for (int e = 0; e < count; ++e)
    if (n == 0 || n - 1 == e) act(e);
}

// The same over the propellers.
template <class Act>
void for_focus_props(int n, Act act)
{
  const int count = focus_prop_count();
  for (int p = 0; p < count; ++p)
    if (n == 0 || n - 1 == p) act(p);
}

// The path of the per-engine command for engine n: the pattern with its
// '#' replaced by n.
inline std::string engine_path(const std::string& pattern, int n)
{
  std::string path = pattern;
  path.replace(path.find('#'), 1, std::to_string(n));
  return path;
}
