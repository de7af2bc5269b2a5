#include "sim/snap.h"

#include <algorithm>

#include "sim/xtim.h"

std::array<snap_class, snap_slots> snap;

void snap_class::snap_save(int, shot_struct& shot, int)
{
  // The flight state is not packed yet; the sample keeps its time.
  shot = shot_struct{};
  shot.head[0] = xtim.total_running_time;
}

float snap_class::snap_totl_time(int index) const
{
  if (index < 0 || index >= size()) return 0.0f;
  return shots[static_cast<std::size_t>(index)].head[0];
}

void snap_class::drop_oldest(int count)
{
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, size()));
  shots.erase(shots.begin(), shots.begin() + static_cast<std::ptrdiff_t>(n));
}
