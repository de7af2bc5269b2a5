#pragma once
// The world frame. So far only its 2-D overlays draw: there is no 3-D scene
// yet, and the simulator shows its start-up picture beneath them.
void WORLD_scene_per_frame();
