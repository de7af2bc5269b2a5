#pragma once
// The radio altimeter's scale, kept free of drawing so it can be checked
// alone.

// The highest radio altitude the instrument of this type shows, feet: the
// aircraft's own dial limit when it has one, else the type's range.
float radalt_limit(int type);

// The printed round dial's angle at ft: 165 degrees over the first 500 ft,
// then 74 degrees per 1500 ft.
float radalt_dial_angle(float ft);

// The decision height's rate while its knob is held, feet per second.
float radalt_dh_rate(float dh_ft);
