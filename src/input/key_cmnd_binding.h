#pragma once
// Which virtual key is bound to a command, for code that must recognise a
// command's own key among the keys it is offered.

// Binds vkey to command cmd, replacing its earlier key; vkey 0 unbinds.
void KEY_bind_cmnd(int cmd, int vkey);

// The virtual key bound to command cmd, 0 when none is.
int KEY_vkey_for_cmnd(int cmd);
