#pragma once
// The textured balls of the attitude indicators: the 90-degree ball, the
// all-attitude ball and the world globe, seen in perspective through the
// instrument's clip rectangle (half-sizes hw, hh in instrument units).

enum class attitude_ball { pitch_roll, all_attitude, globe };

// Draws the front half of the ball of layer 0 turned for roll, pitch and
// heading (degrees), or for the latitude and longitude on the globe.
void draw_attitude_ball(attitude_ball kind, float hw, float hh, float roll, float pitch, float heading, float lat,
                        float lon);
