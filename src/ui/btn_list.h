#pragma once
// The scrolling list: a framed box of text rows with a scroll bar, optional
// row icons and a second column, a highlighted selection, arrow keys and
// type-ahead, and an optional search field below. The list owns no items:
// the caller names an index range and callbacks that give an item's text
// and kind, and keeps the scroll position and selection.
#include <string>

using list_text_fn = std::string (*)(int index, const void* context);
using list_kind_fn = int (*)(int index, const void* context);

// slider: the scroll slider slot (0 to 3). (x, y): the box's left edge and
// vertical centre; a width or height of 0 or less is 290 or 220. *scroll is
// the item on the centre row. Items first to last (last < first: none).
// search, when not null, is edited in a field labelled search_label; the
// list does not filter by it. second and kind may be null. 1 when the user
// double-clicked in the box this frame (*selection holds that item).
int BTN_list_and_search(int slider, float x, float y, float width, float height, int* scroll, int* selection,
                        int first, int last, std::string* search, const std::string& search_label,
                        list_text_fn text, const void* text_context, list_text_fn second,
                        const void* second_context, list_kind_fn kind, const void* kind_context);
