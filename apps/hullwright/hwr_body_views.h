#pragma once
// The body editor's wire-frame plan views (view 1: top, side and bottom)
// and end views (view 2: front and back), in which any point can be dragged.

class veh_part_class;

void BODY_plan_views(veh_part_class& part, int view, float tab_dy, float top);

// Where a pane of the current window lies and its pixels per foot.
struct body_pane {
  float left, centre, w, h, k, zmin;
};
body_pane BODY_pane(const veh_part_class& part, int view, int pane, float tab_dy);
