#pragma once
// The list of ATC radio texts shown while text output is on. The texts
// come with the ATC speech; until then the list draws nothing.
inline void DrawATCRadio() {}
