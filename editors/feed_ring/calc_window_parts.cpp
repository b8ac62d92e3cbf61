#include "editors/feed_ring/calc_window_parts.h"

#include "app/config_tool_tree.h"
#include "widgets/find_tree.h"

#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/spinctrl.h>

#include <cmath>
#include <vector>

namespace calc_window {

wxFont font(int points, bool bold, bool slanted)
{
    return wxFont(points, wxFONTFAMILY_DEFAULT, slanted ? wxFONTSTYLE_SLANT : wxFONTSTYLE_NORMAL,
                  bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

void select_clamped(wxComboBox* list, double index)
{
    const int count = static_cast<int>(list->GetCount());
    if (count == 0)
        return;
    int choice = 0;
    if (index >= count - 1)
        choice = count - 1;
    else if (index > 0) // also false for NaN
        choice = static_cast<int>(std::trunc(index));
    list->SetSelection(choice);
}

void set_spin(wxSpinCtrl* spin, double value)
{
    int shown = spin->GetMin();
    if (value >= spin->GetMax())
        shown = spin->GetMax();
    else if (value > spin->GetMin()) // also false for NaN
        shown = static_cast<int>(std::trunc(value));
    spin->SetValue(shown);
}

void colour_item_of(wxWindow* window, const xml_config* object, uint8_t flag)
{
    ConfigToolTree* tree = find_config_tree(window);
    if (!tree || !object || !tree->GetRootItem().IsOk())
        return;
    std::vector<wxTreeItemId> pending{tree->GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        const ConfigToolItemData* data = tree->GetConfigData(item);
        if (data && data->GetObject() == object) {
            tree->SetItemTextColour(item, flag == 1 ? *wxBLACK : *wxRED);
            return;
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            pending.push_back(child);
    }
}

} // namespace calc_window
