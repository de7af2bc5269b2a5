#pragma once
// The editing screen of one body: the fuselage, a misc body, a nacelle, a
// wheel fairing or the edited weapon's body (part_index 24), drawn and
// edited in the same call, below tab_dy of the window's own tab bars.

class veh_part_class;

void BODY_update(veh_part_class& part, int part_index, float tab_dy);

// The screen's own view: 0 Section, 1 Top/Bottom, 2 Front/Back.
int& BODY_edit_view();

// The card layout of the Section view, shared with the tests that point
// at it: the first card's left edge, the card pitch, the grid's centre
// height and its half height, and pixels per foot.
inline constexpr float body_card_x0 = 37.0f, body_card_pitch = 80.0f, body_card_w = 70.0f;
inline constexpr float body_grid_cy = 279.0f, body_grid_half = 70.0f;
float BODY_card_scale(const veh_part_class& part);
