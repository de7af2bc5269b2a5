#pragma once
// The flight model's step of one frame for every aircraft it moves.
void flit_per_frame();
