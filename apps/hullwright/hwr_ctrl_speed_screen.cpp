// The "Phase-Out" tab of the control geometry window: for each group of
// control surfaces, the travel left at a low-end and at a hi-end speed.
#include <algorithm>
#include <string>

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_number.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

constexpr int box_style = 16;

struct speed_row {
  const char* label;
  float veh_class::*v1;
  float veh_class::*rat1;
  float veh_class::*v2;
  float veh_class::*rat2;
};

#define HWR_SPEED_ROW(label, g)                                                                                       \
  {                                                                                                                   \
    label, &veh_class::acf_##g##_v1, &veh_class::acf_##g##_rat1, &veh_class::acf_##g##_v2, &veh_class::acf_##g##_rat2 \
  }
const speed_row rows[] = {
    HWR_SPEED_ROW("AILERON 1: low-end speed (kias)", ailn1),  HWR_SPEED_ROW("AILERON 2: low-end speed (kias)", ailn2),
    HWR_SPEED_ROW("ELEVATOR 1: low-end speed (kias)", elev1), HWR_SPEED_ROW("ELEVATOR 2: low-end speed (kias)", elev2),
    HWR_SPEED_ROW("RUDDER 1: low-end speed (kias)", rudd1),   HWR_SPEED_ROW("RUDDER 2: low-end speed (kias)", rudd2),
    HWR_SPEED_ROW("SPOILER 1: low-end speed (kias)", spoi1),  HWR_SPEED_ROW("SPOILER 2: low-end speed (kias)", spoi2),
    HWR_SPEED_ROW("YAW-BRAKE: low-end speed (kias)", yawbr),
};
#undef HWR_SPEED_ROW

}  // namespace

void hwr_ctrl_speed_screen(veh_class& a)
{
  float wx1 = 0, wy2 = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, -1, "", &wx1, &wy2);
  float y = 665;
  for (const speed_row& r : rows) {
    // A raised low-end speed carries the hi-end speed up with it.
    if (HWR_flt(150, y, &(a.*r.v1), 3, 0, 0, hwr_tr(r.label))) a.*r.v2 = std::max(a.*r.v2, a.*r.v1);
    HWR_flt_range(200, y, &(a.*r.rat1), 3, 2, 0, 1, hwr_tr("|low-end control travel (ratio)"));
    // The hi-end speed never stays below the low-end speed as just drawn.
    HWR_flt_range(410, y, &(a.*r.v2), 3, 0, a.*r.v1, 999, hwr_tr("hi-end speed (kias)"));
    HWR_flt_range(460, y, &(a.*r.rat2), 3, 2, 0, 1, hwr_tr("|hi-end control travel (ratio)"));
    y -= 50;
  }
}
