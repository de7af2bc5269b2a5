/*
 * Turns a table of field descriptions into edit fields, with each row's kind choosing the call.
 * The value accessor is used for number, ranged and length rows and flag for the others, so a row
 * may leave the unused one null.
 */
#include "hwr_field_table.h"

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "veh/veh.h"

bool hwr_draw_fields(veh_class& acf, const hwr_field* fields, int count)
{
  // Accumulated with |=, so an edit does not stop later rows from being drawn.
  int edited = 0;
  for (int i = 0; i < count; ++i) {
    const hwr_field& f = fields[i];
    const std::string label = hwr_tr(f.label);
    switch (f.kind) {
      case hwr_field::number:
        edited |= HWR_flt(f.x, f.y, f.value(acf), f.digits, f.decimals, f.neg_ok, label);
        break;
      case hwr_field::ranged:
        edited |= HWR_flt_range(f.x, f.y, f.value(acf), f.digits, f.decimals, f.lo, f.hi, label);
        break;
      case hwr_field::length:
        edited |= HWR_xyz(f.x, f.y, f.value(acf), f.neg_ok, label, f.axis, f.digits, f.decimals);
        break;
      case hwr_field::check:
        edited |= BTN_bool(f.x, f.y, f.flag(acf), label, 0);
        break;
      case hwr_field::count:
        edited |= hwr_int(f.x, f.y, f.flag(acf), f.digits, 0, label);
        break;
    }
  }
  return edited != 0;
}
