#pragma once
// The light-volume passes' state between a set-up and its done.

namespace gbuffer_lights {
// A stencil-marking pass is open: the program runs in deferred mode 2.
extern bool kill_s;
// The lighting pass is open: deferred mode 1 draws without the depth test.
extern bool kill_z;
}  // namespace gbuffer_lights
