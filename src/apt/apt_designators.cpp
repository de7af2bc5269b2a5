/*
 * Finds the runway end in vec_apt that bears a given designator, and works out the name of a
 * runway's opposite end from that of end 1. A bad airport or runway index gives not found or two
 * empty strings.
 */
#include "apt/apt_designators.h"

#include <cstring>

int IO_apt_make_runway_spec2(int apt, const std::string& id, rwy_end_ref& out)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return 0;
  // out receives a pointer into this runway list, so it holds only until the list is resized.
  for (vec_rwy_struct& r : vec_apt[static_cast<std::size_t>(apt)].runways) {
    if (id == r.end1_id) {
      out = {&r, false};
      return 1;
    }
    if (id == r.end2_id) {
      out = {&r, true};
      return 1;
    }
  }
  return 0;
}

void get_rway_strings(int apt, int rwy, std::string& own, std::string& opposite, int spaced)
{
  own.clear();
  opposite.clear();
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (rwy < 0 || static_cast<std::size_t>(rwy) >= a.runways.size()) return;
  const char* id = a.runways[static_cast<std::size_t>(rwy)].end1_id;
  const char c0 = id[0];
  const char c1 = c0 != 0 ? id[1] : 0;
  const char c2 = c1 != 0 ? id[2] : 0;
  char suffix = c2;
  if (spaced) {
    own = std::string(1, c0) + ' ' + c1 + ' ';
    if (c2 != 0) own += c2;
  } else {
    own = std::string(1, c0) + c1;
    if (c2 == 'x') suffix = 0;
    if (suffix != 0) own += suffix;
    // A one-character designator has put a zero character into own; the text is cut there.
    own.erase(own.find('\0') == std::string::npos ? own.size() : own.find('\0'));
  }
  if (c0 == 'H') {
    if (!spaced) {
      own.clear();
      return;
    }
    opposite = own;
    own.pop_back();
    opposite.pop_back();
    own += " N";
    opposite += " S";
    return;
  }
  // Adds half a turn in tens of degrees and wraps into 1 to 36: 09 gives 27, and 27 gives 45, then
  // 09.
  int n = (c0 - '0') * 10 + (c1 - '0') + 18;
  while (n <= 0) n += 36;
  while (n > 36) n -= 36;
  opposite += static_cast<char>('0' + n / 10);
  if (spaced) opposite += ' ';
  opposite += static_cast<char>('0' + n % 10);
  if (spaced) opposite += ' ';
  // Left and right swap when seen from the other end, so 09L pairs with 27R.
  switch (suffix) {
    case 'L': opposite += 'R'; break;
    case 'R': opposite += 'L'; break;
    case 'C': opposite += 'C'; break;
    case 'x': opposite += 'x'; break;
    default: break;
  }
}
