#pragma once
// What scenery drawing uses of the object library: placed objects drawn
// inside a layer whose common state is set, instance clusters, and the
// batch build of a tile's vertex buffers.
#include "obj/obj_cluster.h"
#include "obj/obj_draw.h"
#include "obj/obj_vbo.h"
