#pragma once
// Releases what rendering holds, at shut-down.
void REN_done();
