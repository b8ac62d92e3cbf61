/*
 * Builds the program's icons from compiled-in XPM pictures; one that fails to load is logged and
 * still returned.
 */
#include "widgets/icons.h"

#include "widgets/icons.xpm.h"

#include <wx/log.h>

wxIcon tree_icon(int index)
{
    static const char* const* const pictures[TREE_ICON_COUNT] = {
        preset_xpm, preset_selected_xpm, category_xpm, category_selected_xpm, category_expanded_xpm};
    // An index outside the table gives an empty icon and no log line.
    if (index < 0 || index >= TREE_ICON_COUNT)
        return wxIcon();
    wxIcon icon(pictures[index]);
    if (!icon.IsOk())
        wxLogError("Cannot load tree icon %d.", index);
    return icon;
}

wxIcon application_icon()
{
    wxIcon icon(app_icon_xpm);
    if (!icon.IsOk())
        wxLogError("Cannot load the application icon.");
    return icon;
}
