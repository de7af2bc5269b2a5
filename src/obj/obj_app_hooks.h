#pragma once
// Where object drawing differs between the programs; defined by each.

// Whether an object outside the camera's view volume is passed over; the
// editors draw the aircraft's objects whatever the view.
bool APP_objects_view_tested();
// Whether custom light billboards fade with the distance and size with the
// camera's field of view; the editors keep one size factor and full alpha.
bool APP_lights_follow_view();
// Whether an aircraft light given an export name is recorded under it in
// the object being built; only the aircraft editor exports aircraft.
bool APP_lights_record_export();
// Whether the aircraft's lights are drawn through the light table; the
// simulator draws them as points lit by their switches and flashers, since
// its light definitions carry no switch of their own yet.
bool APP_aircraft_lights_from_table();
