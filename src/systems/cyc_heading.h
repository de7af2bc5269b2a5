#pragma once
// Section headings of the cycle dump, framed in bullets.

// A full row of bullets, the title followed by a two-digit number and
// padded with bullets to the same width, and another full row; each row
// ends its line.
void cyc_heading(const char* title, int number);
