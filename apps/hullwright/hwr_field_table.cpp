#include "hwr_field_table.h"

#include "hwr_param_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "veh/veh.h"

void hwr_draw_fields(veh_class& acf, const hwr_field* fields, int count)
{
  for (int i = 0; i < count; ++i) {
    const hwr_field& f = fields[i];
    const std::string label = hwr_tr(f.label);
    switch (f.kind) {
      case hwr_field::number:
        BTN_flt(f.x, f.y, f.value(acf), f.digits, f.decimals, f.neg_ok, label);
        break;
      case hwr_field::ranged:
        BTN_flt_range(f.x, f.y, f.value(acf), f.digits, f.decimals, f.lo, f.hi, label, nullptr);
        break;
      case hwr_field::length:
        BTN_xyz(f.x, f.y, f.value(acf), f.neg_ok, label, f.axis, f.digits, f.decimals, nullptr);
        break;
      case hwr_field::check:
        BTN_bool(f.x, f.y, f.flag(acf), label, 0);
        break;
      case hwr_field::count:
        BTN_int(f.x, f.y, f.flag(acf), f.digits, 0, label);
        break;
    }
  }
}
