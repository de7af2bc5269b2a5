#pragma once
// The start-up sequence shared by the three programs, on the main thread.
void MACIBM_init(int argc, char** argv);
