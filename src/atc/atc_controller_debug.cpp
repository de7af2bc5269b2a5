// Debug drawing of controllers' airspace and definition boxes.
#include "apt/apt_tables.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "tiles/ren_debug.h"
#include "world/yter.h"

namespace {

// A primary frequency whose controller never draws its airspace.
constexpr std::uint16_t undrawn_freq = 12335;
// The airspace outline is drawn flat at this one elevation, whatever the polygon's floor and
// ceiling are.
constexpr double airspace_draw_height_mtr = 100.0;
constexpr float box_lift_mtr = 25.0f;

}  // namespace

// Draws the outline of the controller's first polygon in yellow. Further polygons are left out.
void ATCController::DrawDebugAirspace()
{
  // The empty test has to come before front() below, which needs at least one polygon.
  if (g_ren_debug == nullptr || GetPrimaryFreq() == undrawn_freq || airspace_.polygons.empty()) return;
  const std::vector<Point2>& pts = airspace_.polygons.front().points;
  std::vector<Point3> xyz;
  for (const Point2& p : pts) xyz.push_back(ATCGeomLonLatEleToXYZPt(Point3{p.x, p.y, airspace_draw_height_mtr}));
  for (std::size_t i = 0; i < xyz.size(); ++i) {
    const Point3& a = xyz[i];
    // The modulo closes the outline: with 4 points, i = 3 joins point 3 to point 0.
    const Point3& b = xyz[(i + 1) % xyz.size()];
    g_ren_debug->line_temp(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z), 1, 1, 0,
                           static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.z), 1, 1, 0);
  }
}

void ATCControllerDb::DrawLivingControllers()
{
  if (g_ren_debug == nullptr) return;
  for (const ATCController* c : gControllers) {
    const int id = c->GetIdentifier();
    // The identifier is an index into vec_atc, so a value outside the table is skipped before it
    // is used.
    if (id < 0 || static_cast<std::size_t>(id) >= vec_atc.size()) continue;
    const vec_atc_struct& d = vec_atc[static_cast<std::size_t>(id)];
    const Point2 sw = ATCGeomLonLatToXZPt(Point2{d.west, d.south});
    const Point2 nw = ATCGeomLonLatToXZPt(Point2{d.west, d.north});
    const Point2 ne = ATCGeomLonLatToXZPt(Point2{d.east, d.north});
    const Point2 se = ATCGeomLonLatToXZPt(Point2{d.east, d.south});
    // The plane's y is north; the local frame's z points south.
    const float y = yter.ret_ter_y_hs(sw.x, -sw.y, yter_checker_general) + box_lift_mtr;
    // The first corner is repeated at the end, so the four pairs k, k + 1 close the box. All
    // corners share the height sampled at the south-west one.
    const Point2 corners[5] = {sw, nw, ne, se, sw};
    for (int k = 0; k < 4; ++k)
      g_ren_debug->line_temp(static_cast<float>(corners[k].x), y, static_cast<float>(-corners[k].y), 1, 1, 1,
                             static_cast<float>(corners[k + 1].x), y, static_cast<float>(-corners[k + 1].y), 1, 1, 1);
  }
}
