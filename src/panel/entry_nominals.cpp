// The nominal entry profile of the orbiter's vertical situation pages and
// the page now shown.
#include "panel/entry_plot_scales.h"

namespace {

// Energy height of a nominal point, feet.
constexpr float energy(float vel_fs, float alt_ft) { return vel_fs * vel_fs / 64.23f + alt_ft; }

}  // namespace

int EFIS_mode = 0;
float nomin_dis[entry_nominal_count] = {5053, 1100, 591, 378, 166, 60, 16, 4};
float nomin_vel[entry_nominal_count] = {25725, 19000, 14000, 10500, 6000, 2500, 701, 515};
float nomin_alt[entry_nominal_count] = {400000, 199450, 167270, 152000, 124500, 83000, 30000, 5800};
float nomin_enr[entry_nominal_count] = {
    energy(25725, 400000), energy(19000, 199450), energy(14000, 167270), energy(10500, 152000),
    energy(6000, 124500),  energy(2500, 83000),   energy(701, 30000),    energy(515, 5800)};
