/*
 * Holds the airfoil being edited and the editor's settings, which the panel, the plot and the
 * batch pass share. The parameters are the input and gen_cl_cd_cm() works the coefficient tables
 * out from them, so it has to run after parameters change and before a save.
 */
#include <array>
#include <fstream>

#include "afl_settings.h"
#include "files/file_ops_output.h"
#include "shell/alerts.h"
#include "veh/aifl_coeffs.h"
#include "veh/aifl_file_format.h"
#include "veh/aifl_file_write.h"

afl_settings afl_stg;
aifl_one_class aifl_one;

namespace {

// The nodes run from the leading edge at -0.25 to the trailing edge at 0.75 and back, with the
// quarter chord at 0; nodes 5 to 8 share the trailing edge.
constexpr std::array<float, aifl_shape_points> default_outline_x = {
    -0.25f, -0.22f, -0.15f, 0.0f, 0.2f, 0.75f, 0.75f, 0.75f, 0.75f, 0.2f, 0.0f, -0.15f, -0.22f, -0.25f};

}  // namespace

void gen_cl_cd_cm()
{
  if (!gen_cl_cd_cm(aifl_one))
    MACIBM_alert(0, "I have generated a NAN value for this aifoil:",
                 "You have entered some parameter that has caused a div by zero!", "", "", t_warn);
}

void reset_to_default()
{
  aifl_one_class& f = aifl_one;
  f.re_num = 4.5f, f.t_rat = 0.1f, f.mach_div = 0.75f, f.clM = 0.102f, f.clB = 0.25f;
  f.almin = -15.0f, f.almax = 15.0f, f.cl_lin_range = 10.0f, f.cl_pow_stall = 1.4f;
  f.cl_max = 1.6f, f.cl_drop_stall = 0.1f, f.cl_pow_post = 1.4f, f.cl_drop_post = 0.8f;
  f.cd_min = 0.0065f, f.cl_at_cd_min = 0.2f, f.cd_at_10 = 0.0114f, f.cd_pow = 2.3f;
  f.lam_cl = 0.0f, f.lam_width = 0.0f, f.lam_depth = 0.0f, f.lam_pow = 2.0f;
  f.cm_alpha1 = -10.0f, f.cm_alpha2 = 16.0f, f.cm1 = 0.05f, f.cm2 = -0.05f, f.cm3 = -0.025f, f.cm4 = -0.075f;
  for (int k = 0; k < aifl_shape_points; ++k) f.shape_x[k] = default_outline_x[static_cast<std::size_t>(k)];
  gen_cl_cd_cm();
  afl_stg.foil_changed = 0;
}

void save_foil_with_path(const std::string& path)
{
  std::ofstream out;
  // A failed open returns before the flag is cleared, so the changes still count as unsaved.
  if (!ouf_open(out, path, ouf_type_text, aifl_version_current, "")) return;
  aifl_write_body(out, aifl_one);
  out.close();
  afl_stg.foil_changed = 0;
}

bool load_foil(const std::string& path)
{
  // The editor only warns about a damaged table, so that it can be mended.
  return aifl_one.load_foil_with_path(path, t_warn) != aifl_read::refused;
}
