#include <iterator>

#include "ui/wins_table.h"

namespace {

// The airfoil editor draws in the whole window; only its boxes have sizes.
constexpr window_row kWindows[] = {
    {992, "Livery", 900, 760, nullptr},         {993, "Version and Updates", 600, 300, nullptr},
    {994, "BE ADVISED", 420, 260, nullptr},     {995, "SAY INTENTIONS", 300, 166, nullptr},
    {996, "SAY INTENTIONS", 750, 146, nullptr}, {997, "SAY INTENTIONS", 700, 206, nullptr},
    {998, "Open", 561, 474, nullptr},           {999, "Save", 330, 474, nullptr},
};

}  // namespace

const window_table APP_window_table() { return {kWindows, static_cast<int>(std::size(kWindows))}; }
