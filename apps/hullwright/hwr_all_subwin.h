#pragma once
// The per-frame passes over the design in slot 0 that follow the open
// screen: ground equilibrium, propeller blade defaults, the preview pose and
// the aircraft view.

class veh_class;
class flt_class;

// One frame of the ground equilibrium: the height and pitch at which the
// design rests, on its bodies without gear or relaxed on its gear.
void HWR_ground_equilibrium(veh_class& v);
// The blade element count and, unless set by hand, the blade incidences
// from the design speed and rpm, each propeller below the count.
void HWR_prop_blade_defaults(veh_class& v);
// The switches and animated controls of the flight state the aircraft is
// drawn from; time t in seconds.
void HWR_preview_pose(veh_class& v, flt_class& f, float t, float dt);

// The view zoom, brought back into 1 to 100 when it has left it.
float HWR_view_zoom();

// The aircraft view's rectangle in the current window's points; false when
// no view is drawn (a panel window, or no room beside the window).
struct hwr_view_box {
  float left, bottom, right, top;
};
bool HWR_view_box(hwr_view_box& box);
