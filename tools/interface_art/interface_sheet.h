#pragma once
// The interface sheet "interface.png": widget frames and elements, pointer
// pictures, map symbols and the colour swatches start-up reads.
#include "png_write.h"

namespace interface_sheet {

rgba_picture draw_interface_sheet();

}  // namespace interface_sheet
