/*
 * Writes a three-line heading to the shared cyc stream.
 */
#include "systems/cyc_heading.h"

#include <cstring>
#include <iomanip>

#include "shell/shell_globals.h"

namespace {

constexpr const char* bullet = "\xE2\x80\xA2";
constexpr int row_width = 100;
constexpr int lead_bullets = 3;
constexpr int number_width = 2;

void bullets(int n)
{
  for (int i = 0; i < n; ++i) cyc << bullet;
}

}  // namespace

void cyc_heading(const char* title, int number)
{
  bullets(row_width);
  cyc << "\n";
  bullets(lead_bullets);
  cyc << title << std::setw(number_width) << number;
  // A 20-character title leaves 100 - 3 - 20 - 2 = 75 bullets; a title too long gives a negative
  // count, which draws none.
  bullets(row_width - lead_bullets - static_cast<int>(std::strlen(title)) - number_width);
  cyc << "\n";
  bullets(row_width);
  cyc << "\n";
}
