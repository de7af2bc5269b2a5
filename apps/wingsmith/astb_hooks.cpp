/*
 * Supplies this program's aircraft-sketch hooks with no explanations and no undo name.
 */
#include "windows/astb_app_hooks.h"

void APP_astb_explanations(const veh_class&) {}

const char* APP_astb_undo_name() { return nullptr; }
