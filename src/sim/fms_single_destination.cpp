// A one-leg flight plan: from the user's aircraft to one airport.
#include <cstdlib>
#include <cstring>

#include "files/id_lookup.h"
#include "fm/flt.h"
#include "sim/fms_plan.h"
#include "utl/check_len.h"

namespace {

constexpr std::size_t lookup_name_bytes = 500;  // what get_index_from_id may write

// The sign of value, then `digits` whole digits, '.' and three decimals of
// its thousandths truncated toward zero; places above those shown drop out.
char* put_degrees(char* out, float value, int digits)
{
  const long thousandths = static_cast<long>(static_cast<double>(value) * 1000.0);
  const long a = std::labs(thousandths);
  *out++ = value < 0.0f ? '-' : '+';
  long place = 1000;
  for (int i = 1; i < digits; ++i) place *= 10;
  for (int i = 0; i < digits + 3; ++i, place /= 10) {
    if (i == digits) *out++ = '.';
    *out++ = static_cast<char>('0' + (a / place) % 10);
  }
  return out;
}

// "+47.450 -122.308": a latitude/longitude entry names itself by its position.
void lat_lon_text(float lat, float lon, char (&text)[fms_text_size])
{
  std::memset(text, 0, fms_text_size);
  char* p = put_degrees(text, lat, 2);
  *p++ = ' ';
  put_degrees(p, lon, 3);
}

}  // namespace

void xfms_class::set_a_single_destination(const char* id)
{
  empty_entries();
  const flt_class& user = flt[0];

  fms_type[0] = fms_found_type[0] = id_kind_lat_lon;
  fms_lat[0] = user.lat_deg;
  fms_lon[0] = user.lon_deg;
  fms_ele[0] = user.ele_mtr;
  lat_lon_text(fms_lat[0], fms_lon[0], fms_id[0]);
  std::memcpy(fms_name[0], fms_id[0], fms_text_size);

  check_len(id);
  fms_type[1] = id_kind_airport;
  fms_set_text(fms_id[1], id);
  char name[lookup_name_bytes] = {};
  fms_found_type[1] = get_index_from_id(fms_id[1], id_kind_airport, &fms_ref[1], user.lat_deg, user.lon_deg,
                                        &fms_lat[1], &fms_lon[1], &fms_ele[1], name);
  fms_set_text(fms_name[1], name);
}
