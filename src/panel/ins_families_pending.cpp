#include "panel/ins_families.h"

// Families whose drawing is not built yet draw nothing; each definition
// moves to its family's own file when that family is built.

void update_needle() {}
void update_slip() {}
void update_VOR() {}
void update_sqr_eng(int) {}
void update_num_eng(int) {}
void update_dig_oil(int) {}
void update_clock() {}
void update_cabin_press() {}
void update_otto_mec() {}
void update_asi_2_need() {}
void update_mach_disp() {}
void update_AOA() {}
void update_compass() {}
void update_Gmeter() {}
void update_totenergy() {}
void update_baro_pressdisp() {}
void update_stormscope() {}
void update_hobbs() {}
void update_suction() {}
void update_engine_sync() {}
void update_con_defs() {}
void update_weapon_console() {}
void update_sideslip() {}
void update_EFIS_mode() {}
void update_EFIS_map() {}
void HITS_render() {}
void update_orb_prim() {}
void update_orb_horz() {}
void update_orb_vert() {}
