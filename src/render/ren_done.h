#pragma once
// The rendering shut-down hook: nothing to release.
void REN_done();
