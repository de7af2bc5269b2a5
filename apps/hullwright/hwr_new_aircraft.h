#pragma once
// The defaults a new aircraft starts from.

class veh_part_class;

// The round default shape of body `index` (a part index, or any index with
// weapon set for a weapon's body): stations one foot apart, each a circle
// of radius 2 ft.
void set_base_body(int index, veh_part_class* body, int weapon);
// Clears weapon w of the design in slot 0 to an empty weapon with a default
// body; the edited weapon (24) also forgets its file.
void set_base_wepn(int w);
