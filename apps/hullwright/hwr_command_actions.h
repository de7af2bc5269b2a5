#pragma once
// What the editor's commands do when pressed, held and released.

void HWR_register_command_actions();

// A command run as a menu item runs it: press, one hold step, release.
void HWR_run_command_once(int command);
