#pragma once
// Image layers of the current instrument (inst), in instrument units from
// its origin at its scale.

// Frame `frame` of the `frames` frames side by side in layer n, centred on
// (x, y). Unrotated images start on a whole panel pixel; rotate != 0 turns
// the image clockwise by angle degrees about its centre, unsnapped.
void plot_ins_overlay(float x, float y, float angle, float frame, float frames, int lit, int rotate, int n);

// The part of layer n between fractions (s1, t1) and (s2, t2) onto the
// rectangle with corners (x1, y1) and (x2, y2), unsnapped.
void ins_quad(int n, float alpha, float x1, float y1, float s1, float t1, float x2, float y2, float s2, float t2,
              int lit);

// The cut-out from (left, bottom) to (right, top), in pixels of layer n's
// image, centred on (x, y) on whole panel pixels and unrotated, as one
// label of a sprite sheet; clamped to the layer so no neighbour bleeds in.
void plot_ins_overlay_stpix(float x, float y, float left, float right, float bottom, float top, int lit, int n);
