/*
 * Turns the map window's toggles into margins: whatever is shown pushes an edge inward, so the IOS
 * alone moves L from 15 to 163.
 */
#include "views/pmap_layout.h"

pmap_layout pmap_layout_for(const pmap_class& m, float W, float H, bool replaying)
{
  pmap_layout l;
  l.L = m.map_has_edit ? 55.0f : 15.0f;
  if (m.map_is_ios) l.L += 148.0f;
  l.R = m.map_has_ins ? 229.0f : 119.0f;
  l.C = m.map_has_ins ? 110.0f : 0.0f;
  l.T = replaying ? 139.0f : 67.0f;
  l.B = m.map_is_ios ? 45.0f : 5.0f;
  if (m.map_has_gs) l.B += 10.0f;
  l.P = m.map_has_gs ? 200.0f : 0.0f;
  l.Bm = l.B + l.P + 10.0f;
  l.box_r = W - l.R;
  l.box_t = H - l.T;
  return l;
}
