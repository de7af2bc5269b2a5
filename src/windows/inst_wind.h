#pragma once
// The instructions window (window 18): a short guide in five tabs and the
// two cockpit display switches.

void inst_wind();
