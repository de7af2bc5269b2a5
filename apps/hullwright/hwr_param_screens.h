#pragma once
// The screens of the first parameter screen set, each drawn every frame on
// the design in slot 0 with the window's current tab.
class veh_class;

void HWR_viewpoint_screen(veh_class& design, int tab);  // window 600
void HWR_limits_screen(veh_class& design, int tab);   // window 601
void HWR_engines_screen(veh_class& design, int tab);  // window 605
void HWR_systems_screen(veh_class& design, int tab);  // window 606
// Windows 608, 609 and 610: the part tabs and the Wing Flex page.
void HWR_wings_screen(veh_class& design, int window_id, int tab);
