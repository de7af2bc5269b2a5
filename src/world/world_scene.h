#pragma once
// The world frame: the camera and sky of the frame, the panel's lighting,
// the world pass of each view, then the 2-D drawing over it and the
// projector warp, once per frame on the main thread.
void WORLD_scene_per_frame();

// Set by whoever needs the 2-D panel's lit background rebuilt; the world
// frame rebuilds it and clears the flag.
extern int panel_need_refresh;
