#pragma once
// The environment properties window (window 19): the planet's
// gravitational parameter and radius, and the surface gravity they give.

void envi_wind();
