#include "hwr_acf_io.h"

#include <string>

#include "fm/flt.h"
#include "hwr_settings.h"
#include "panel_editor/zav_panel_globals.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

// Where a new aircraft is seen from.
void set_new_aircraft_view()
{
  flt_class& view = flt[0];
  view.local_x = 0.0;
  view.local_y = 0.0;
  view.local_z = -10.0;
  view.theta = 0.0f;
  view.psi = 250.0f;
  view.phi = -30.0f;
}

void start_new_aircraft()
{
  const std::string path = veh[0].acf_path_rel;
  veh[0].veh_clear(0);
  veh[0].acf_path_rel = path;
  set_new_aircraft_view();
}

}  // namespace

int read_acf(int mode)
{
  for (int& hidden : hwr_stg.hide_obj) hidden = 0;
  veh_class& design = veh[0];
  design.flt_link = &flt[0];
  flt[0].veh_link = &design;
  if (design.acf_path_rel.empty() || design.IO_veh(0) == 0) {
    if (mode == 1)
      MACIBM_alert(0, "I could not open this aircraft file!", design.acf_path_rel, "", "", t_warn);
    start_new_aircraft();
    return 0;
  }
  // The wings are lofted round their airfoils. The design view's pose
  // lives in slot 0's flight state, which the simulator's loading pass
  // would reset, so only the drawing geometry is rebuilt.
  design.load_airfoils();
  design.build_veh_geo(1, 0, 0);
  pnl_open_aircraft_panel();
  xer_write("Hullwright opened " + design.acf_path_rel + "\n");
  return 1;
}
