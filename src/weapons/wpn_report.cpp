/*
 * Turns the areas, centroid offsets and unit-mass inertias held in a weapon's fields into labelled
 * lines of text. The lines gather in a local stream and reach the caller's stream in one write, so
 * the caller's locale and precision do not shape the numbers.
 */
#include "weapons/wpn_report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "weapons/wpn.h"

namespace {

constexpr int rule_bytes = 100;
constexpr char rule_byte = static_cast<char>(0xA5);

}  // namespace

void wpn_write_report(const wpn_class& w, const std::string& path, float wetted_area, std::ostream& out)
{
  std::ostringstream s;
  // The classic locale keeps the decimal point a dot whatever global locale is set.
  s.imbue(std::locale::classic());
  const std::string rule(rule_bytes, rule_byte);
  s << "\n" << rule << "\n";
  s << "Weapon " << path << ":\n";
  s << rule << "\n";
  // Width lasts for one number only, so it is set per line. Without fixed notation, precision
  // counts significant digits: 12.345 prints as 12.3.
  const auto wide = [&s](const char* label, float v, const char* unit) {
    s << label << std::setw(8) << std::setprecision(3) << v << unit;
  };
  wide("The frontal area                is ", w.body.area_frnt, " square meters.\n");
  wide("The side area                   is ", w.body.area_side, " square meters.\n");
  wide("The top area                    is ", w.body.area_vert, " square meters.\n");
  wide("The wetted area                 is ", wetted_area, " square meters.\n");
  wide("The longitudinal centroid       is ", w.body.aero_z_os, " meters from the CG OF THE WEAPON.\n");
  wide("The lateral      centroid       is ", w.body.aero_x_os, " meters from the CG OF THE WEAPON.\n");
  wide("The vertical     centroid       is ", w.body.aero_y_os, " meters from the CG OF THE WEAPON.\n");
  // An inertia per unit mass is a radius squared, so 0.25 prints as 0.5. The floor at zero keeps a
  // negative value from printing as NaN.
  const auto narrow = [&s](const char* label, float v, const char* unit) {
    s << label << std::setw(7) << std::setprecision(2) << std::sqrt(std::max(v, 0.0f)) << unit;
  };
  narrow("The radius of gyration in roll  is ", w.Jzz_unitmass, " meters.\n");
  narrow("The radius of gyration in pitch is ", w.Jxx_unitmass, " meters.\n");
  narrow("The radius of gyration in yaw   is ", w.Jyy_unitmass, " meters.\n\n");
  out << s.str();
}
