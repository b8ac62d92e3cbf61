// Icons built into the program (the platform has no icon resources).
#pragma once

#include <wx/icon.h>

// The tree's icons in image-list order.
enum tree_icon_index { ICON_PRESET, ICON_PRESET_SELECTED, ICON_CATEGORY, ICON_CATEGORY_SELECTED,
                       ICON_CATEGORY_EXPANDED, TREE_ICON_COUNT };

wxIcon tree_icon(int index);
// The icon of the main frame and the product selector.
wxIcon application_icon();
