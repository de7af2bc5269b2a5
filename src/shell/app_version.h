#pragma once
// The running program's version as a number, compared with the numbers the
// update server lists; its text form is version_string.
inline constexpr int app_version_number = 100005;
