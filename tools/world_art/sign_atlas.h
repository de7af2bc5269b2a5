#pragma once
// The airport sign atlas (1024 x 128): every tile of the simulator's sign
// table drawn where the table says, and its night companion.
#include "png_write.h"

namespace world_art {

rgba_picture draw_sign_atlas(bool lit);

}  // namespace world_art
