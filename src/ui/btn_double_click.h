#pragma once
// Whether the click of this frame follows the previous click seen here
// within the double-click time. Widgets that react to double clicks ask it
// only for clicks on themselves, so a click elsewhere never pairs up.
int BTN_double_clicked();
