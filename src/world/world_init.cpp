#include "world/world_init.h"

#include "files/scenery_packages.h"
#include "prefs/pref_class.h"
#include "render/reno.h"
#include "ui/wins.h"
#include "utl/cmdline.h"
#include "utl/geoid.h"
#include "views/zoom.h"

void init_world_rendering()
{
  DSF_ScanSceneryFolder();
  // Earth, with its navigation data read from the packages just found.
  geoid.set_geoid_to_planet(0, 1);
  // A frame-rate test measures the default settings, not the user's.
  if (!cmdline.has_option("--fps_test")) {
    pref.IO_set(pref_main, 0);
    pref.IO_set(pref_calibration, 0);
    pref.IO_sta(pref_binary, 0, "");
    if (reno.diff_FOV == 0 && wins.win_dx > 0) zoom.FOVy = zoom.FOVx * wins.win_dy / wins.win_dx;
  }
}
