#include <gtest/gtest.h>

#include "acdraw/panel_paths.h"
#include "veh/veh.h"

TEST(panel_paths, placeholder) { SUCCEED(); }
