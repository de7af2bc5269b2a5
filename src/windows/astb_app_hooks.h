#pragma once
// How the stability tuning screen differs between the programs.
class veh_class;

// Drawn under the stability page: the aircraft editor restates the pitch
// settings in words; the simulator draws nothing.
void APP_astb_explanations(const veh_class& design);

// The undo step the screen's edits record, null for none.
const char* APP_astb_undo_name();
