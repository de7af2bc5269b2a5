#pragma once
// Where the local frame differs between the programs; defined by each.

// Whether the world frame follows the user's aircraft, with the scenery,
// the worker pool, navigation data, the sky and the planet's textures tied
// to it; the editors keep the frame arithmetic alone.
bool APP_geoid_follows_aircraft();
