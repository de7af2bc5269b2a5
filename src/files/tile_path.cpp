#include "files/tile_path.h"

#include <cstdlib>

namespace {

constexpr int folder_span_deg = 10;

// The sign, then |value| in `digits` places with leading zeros; a leading
// place whose value would be 10 or more is written "0".
void put_signed(std::string& out, long value, int digits)
{
  out += value < 0 ? '-' : '+';
  long v = std::labs(value);
  long place = 1;
  for (int i = 1; i < digits; ++i) place *= 10;
  for (; place >= 1; place /= 10) {
    const long d = v / place;
    out += d < 10 ? static_cast<char>('0' + d) : '0';
    v %= place;
  }
}

}  // namespace

void return_latlon_str_dsf(int lat, int lon, std::string* out)
{
  const long flat = (static_cast<long>(lat) + 90) / folder_span_deg * folder_span_deg - 90;
  const long flon = (static_cast<long>(lon) + 180) / folder_span_deg * folder_span_deg - 180;
  std::string path;
  put_signed(path, flat, 2);
  put_signed(path, flon, 3);
  path += '/';
  put_signed(path, lat, 2);
  put_signed(path, lon, 3);
  path += ".dsf";
  *out = std::move(path);
}
