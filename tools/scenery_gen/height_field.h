#pragma once
// The ground of the generated region as a function of position: hand-placed
// water, mountains and volcanoes (region_features), noise for the detail,
// and every default airport's runways flattened to its elevation. A pure
// function of latitude and longitude, so tiles that share an edge agree.
#include <vector>

#include "airport_areas.h"
#include "region_features.h"

namespace scenery_gen {

struct ground_sample {
  double elevation_m = 0.0;  // the water surface where water
  bool water = false;
  double airport = 0.0;      // 1 on a runway's flattened area, falling to 0 around it
  double urban = 0.0;        // 0 in open country, towards 1 in a town centre
  double variety = 0.0;      // slow noise in [0, 1] for choosing among land covers
};

class height_field {
 public:
  height_field(const region_features& features, std::vector<runway_area> airports);
  ground_sample at(double lat, double lon) const;

  // Land within this distance of a runway area is at the airport's
  // elevation exactly; beyond it the natural ground returns over the blend.
  static constexpr double flat_margin_km = 0.3;
  static constexpr double blend_km = 1.5;

 private:
  const region_features& features_;
  std::vector<runway_area> airports_;
};

}  // namespace scenery_gen
