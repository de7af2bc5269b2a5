#include "fm/flt.h"
#include "shell/alerts.h"

namespace {

// The kinds the AI pilot knows how to fly: with and without a team, and
// the companion aircraft of the special starts.
bool ai_flies_kind(int update_type)
{
  switch (update_type) {
    case 2: case 3: case 19: case 21: case 22: case 23: case 24: case 25: case 35:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The AI pilot holds the controls where they are until it learns to fly.
void flt_class::update_otto_ai()
{
  if (!ai_flies_kind(update_type))
    __MACIBM_alert(0, "update_otto_ai with unknown update type!", "", "", "", t_crash, "fm/fm_update_otto_ai",
                   __LINE__);
}
