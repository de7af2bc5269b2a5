// The editor draws an aircraft's objects whatever the view volume says.
#include "obj/obj_draw.h"

#include <gtest/gtest.h>

#include "obj/obj_gl_fixture.h"

namespace {

class EditorObjects : public obj_gl_test {};

TEST_F(EditorObjects, AnObjectOutOfViewIsStillDrawn)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  look_from(15.0f);
  clear();
  // Behind the camera: the simulator passes it over.
  EXPECT_EQ(plot_obj(shed, shed->lods, 0, 0, 40.0f, 0, 0, 0, 0.0f, 0.0f, &cam), 1);
}

}  // namespace
