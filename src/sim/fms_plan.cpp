/*
 * Resets flight plans and fills their fixed-size text fields; both kinds of reset share
 * empty_entries and differ in how they mark entry 1.
 */
#include "sim/fms_plan.h"

#include <algorithm>
#include <cstring>

xfms_class xfms[fms_plan_count] = {};

namespace {
constexpr int fms_kind_airport = 1;
}

void xfms_class::empty_entries()
{
  for (int i = 0; i < fms_entry_count; ++i) {
    fms_alt[i] = 0.0f;
    std::memset(fms_id[i], 0, fms_text_size);
    std::memset(fms_name[i], 0, fms_text_size);
    fms_type[i] = 0;
    fms_found_type[i] = 0;
    fms_ref[i] = 0;
    fms_lat[i] = 0.0f;
    fms_lon[i] = 0.0f;
    fms_ele[i] = 0.0f;
  }
  dest_entry = 1;
  disp_entry = 1;
}

void xfms_class::clear_plan()
{
  empty_entries();
  // Only the found type is set here; fms_type stays 0, unlike in reset_plan.
  fms_found_type[1] = fms_kind_airport;
  fms_ref[1] = 1;
}

void xfms_class::reset_plan()
{
  empty_entries();
  fms_type[1] = fms_kind_airport;
  fms_found_type[1] = fms_kind_airport;
}

void fms_set_text(char (&field)[fms_text_size], std::string_view text)
{
  // At most 149 characters are copied, so the zero fill always leaves a terminator.
  const std::size_t n = std::min<std::size_t>(text.size(), fms_text_size - 1);
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, fms_text_size - n);
}
