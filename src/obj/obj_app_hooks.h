#pragma once
// Where object drawing differs between the programs; defined by each.

// Whether an object outside the camera's view volume is passed over; the
// editors draw the aircraft's objects whatever the view.
bool APP_objects_view_tested();
// Whether custom light billboards fade with the distance and size with the
// camera's field of view; the editors keep one size factor and full alpha.
bool APP_lights_follow_view();
