#pragma once
// The screens of the second parameter window set, one per file, each drawn
// for a frame on the design being edited.
class veh_class;

void hwr_misc_objects_screen(veh_class& acf);   // objects attached to the aircraft
void hwr_ctrl_geo_screen(veh_class& acf);       // control sizes and flap specs
void hwr_ctrl_speed_screen(veh_class& acf);     // control travel by speed
void hwr_ctrl_trim_screen(veh_class& acf);      // trim and deflection limits
void hwr_ctrl_forces_screen(veh_class& acf);    // control forces
void hwr_gear_screen(veh_class& acf);           // landing gear, by gear tab
void hwr_wgt_bal_screen(veh_class& acf);        // weights, balance and tanks
void hwr_foils_screen(veh_class& acf);          // airfoils and variable geometry
void hwr_vtol_screen(veh_class& acf);           // VTOL controls
void hwr_special_ctrl_screen(veh_class& acf);   // control mixing and automatic deflections
void hwr_special_equip_screen(veh_class& acf);  // special equipment
void hwr_dflt_wpn_screen(veh_class& acf);       // the hard-points' default weapons
void hwr_wpn_editor_screen(veh_class& acf);     // the working weapon, by weapon tab
void hwr_tex_region_screen(veh_class& acf);     // paint regions of the parts
void hwr_part_visibility_screen(veh_class& acf);

// Turns the design into a skid aircraft: gears 0 to 3 skids, every other gear
// and fairing off, and fairings 1 and 2 shaped into the two skid tubes.
void hwr_set_default_skids(veh_class& acf);
