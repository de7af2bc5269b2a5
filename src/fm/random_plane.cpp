#include "fm/random_plane.h"

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "files/file_ops_listing.h"
#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "utl/random_int.h"
#include "veh/veh.h"

namespace {

// rand() scaled to 0 up to 1, as the category choice draws it.
double rand_unit() { return static_cast<double>(std::rand()) * (1.0 / 2147483648.0); }

// The slot of a flight state in flt, -1 for a record outside it.
int slot_of(const flt_class* f)
{
  if (flt.empty()) return -1;
  const flt_class* first = flt.data();
  const flt_class* last = first + flt.size();
  if (std::less<const flt_class*>{}(f, first) || !std::less<const flt_class*>{}(f, last)) return -1;
  return static_cast<int>(f - first);
}

// A folder right below the aircraft folder, as get_wrk_path picks them.
bool is_category(const std::string& folder)
{
  return folder.size() > acf_path.size() && folder.find('/', acf_path.size()) == folder.size() - 1;
}

}  // namespace

std::string get_wrk_path()
{
  static std::string wrk_path = acf_path;
  const double r = rand_unit();
  if (r < 0.4)
    wrk_path = acf_path + "General Aviation/";
  else if (r < 0.8)
    wrk_path = acf_path + "Heavy Metal/";
  else
    wrk_path = acf_path + "Helicopters/";
  return wrk_path;
}

int flt_class::get_random_plane(int load_kind)
{
  const int slot = slot_of(this);
  if (slot < 0 || slot >= static_cast<int>(veh.size())) return 0;

  std::string folder = get_wrk_path();
  std::vector<std::string> names;
  std::vector<int> kinds;
  // Categories found empty: once all are, there is nothing to find.
  std::set<std::string> empty_categories;
  for (int listing = 0; listing < random_plane_max_listings; ++listing) {
    const int count = opensave_getitems(folder, item_acf, names, kinds);
    if (count == 0) {
      if (is_category(folder)) empty_categories.insert(folder);
      if (empty_categories.size() == random_plane_categories) return 0;
      folder = get_wrk_path();
      continue;
    }
    std::vector<int> aircraft;
    for (int k = 0; k < count; ++k)
      if (kinds[static_cast<std::size_t>(k)] == item_acf) aircraft.push_back(k);
    if (aircraft.empty()) {
      folder += names[static_cast<std::size_t>(int_rand(0, count - 1))] + "/";
      continue;
    }
    // Any aircraft file of the folder, each as likely as the others.
    const int pick = aircraft[static_cast<std::size_t>(int_rand(0, static_cast<int>(aircraft.size()) - 1))];
    veh_class& design = veh[static_cast<std::size_t>(slot)];
    design.acf_path_rel = folder + names[static_cast<std::size_t>(pick)];
    design.load_veh(load_kind, 0);
    return 1;
  }
  return 0;
}
