#include "windows/envi_wind.h"

#include "ui/btn_number.h"
#include "ui/btn_window.h"
#include "utl/geoid.h"
#include "utl/translate.h"

namespace {

constexpr float mu_unit = 1.0e14f;  // the field shows mu in units of 10^14
constexpr double km = 1000.0;
constexpr int box_style = 16;

}  // namespace

void envi_wind()
{
  BTN_fillwin(1, 24);
  BTN_subwin(0.0f, box_style, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);

  // The gravity of the values this frame began with.
  const float r = static_cast<float>(geoid.radius);
  const float g = geoid.gm / (r * r);

  // The fields round to what they show, so they edit copies: only a value
  // the user changed goes back, and opening the window never moves the
  // planet's radius or mu to the shown rounding.
  float mu = geoid.gm / mu_unit;
  double radius_km = geoid.radius / km;
  if (BTN_flt(100.0f, 365.0f, &mu, 6, 3, 0, UTL_translate_string("planet mu|(x10^14)"))) geoid.gm = mu * mu_unit;
  if (BTN_dob_range(100.0f, 315.0f, &radius_km, 6, 0, 1.0f, 999999.0f, UTL_translate_string("planet radius|(km)"))) {
    geoid.radius = radius_km * km;
    geoid.set_geoid_to_planet(geoid.planet, 0);
  }
  BTN_display_number(250.0f, 340.0f, g, 8, 4, UTL_translate_string("G|(m/(s*s), controlled by planet mu and radius)"), 0);
}
