#include "world/world_init.h"

#include "files/scenery_packages.h"
#include "ogl/gl_state.h"
#include "prefs/pref_class.h"
#include "render/ren_startup.h"
#include "render/ren_water.h"
#include "render/reno.h"
#include "shell/shared_constants.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/cmdline.h"
#include "utl/geoid.h"
#include "views/zoom.h"
#include "world/world_fps_test.h"
#include "world/world_objects_load.h"
#include "world/world_textures.h"

namespace {

// A failure is the texture manager's to report, by the row's failure mode.
void load_world_texture(const world_texture_load& t)
{
  tman.load_texture(t.fail, t.slot, t.flags, t.time, bmp_path + t.path);
}

void read_preferences()
{
  pref.IO_set(pref_main, 0);
  pref.IO_set(pref_calibration, 0);
  pref.IO_sta(pref_binary, 0, "");
  if (reno.diff_FOV == 0 && wins.win_dx > 0) zoom.FOVy = zoom.FOVx * wins.win_dy / wins.win_dx;
}

}  // namespace

void init_world_rendering()
{
  DSF_ScanSceneryFolder();
  // Earth, with its navigation data read from the packages just found; the
  // binary preferences may move to another planet.
  geoid.set_geoid_to_planet(0, 1);
  load_world_texture(world_first_texture());
  REN_init_water();
  // The settings' tables must exist before the preferences or a time demo
  // give them values; the render targets before any pass draws.
  REN_init_pre_prefs();
  // A frame-rate test measures fixed settings, not the user's.
  if (cmdline.has_option("--fps_test"))
    init_world_for_fps_test(fps_test_number(cmdline.get_option("--fps_test")));
  else
    read_preferences();
  // Fog, lighting and the depth buffer off, one texture unit, no blending.
  OGL_setstate(1, 1, 1, 0, 1, 1);
  for (const world_texture_load& t : world_textures()) load_world_texture(t);
  // Objects test the conditions as they load.
  REN_init_post_prefs();
  load_world_objects();
}
