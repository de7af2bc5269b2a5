#pragma once
// Why the local frame moves its region, passed to the region loader.
enum scenery_shift_t {
  scenery_shift_auto = 0,      // the aircraft neared the region's edge
  scenery_shift_refile = 1,    // back below the file altitude limit: reload with files
  scenery_shift_explicit = 2,  // a full reload
};
