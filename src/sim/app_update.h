#pragma once
// The program's own per-frame update, defined by each program; the frame
// pump calls it unless a modal window is open.
void APP_update();
