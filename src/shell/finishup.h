#pragma once
// The orderly shut-down sequence. With 0 (the emergency form, after a
// fatal alert) preferences, key bindings and the thread layer are left
// alone.
void MACIBM_finishup(int save);
