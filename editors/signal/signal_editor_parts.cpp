#include "editors/signal/signal_editor_parts.h"

#include "widgets/hex_num.h"

#include <wx/combobox.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cmath>

namespace signal_editor {

const wxColour& grey_192()
{
    static const wxColour grey(192, 192, 192);
    return grey;
}

const wxColour& grey_204()
{
    static const wxColour grey(204, 204, 204);
    return grey;
}

wxFont font(int points, wxFontStyle style, wxFontWeight weight)
{
    return wxFont(points, wxFONTFAMILY_DEFAULT, style, weight);
}

void set_min_size(wxWindow* window, int width, int height)
{
    window->SetMinSize(wxDefaultSize);
    const wxSize best = window->GetBestSize();
    window->SetMinSize(wxSize(width < 0 ? -1 : std::max(width, best.x), height < 0 ? -1 : std::max(height, best.y)));
}

void same_width(std::initializer_list<wxWindow*> windows, int width, int height)
{
    int common = width;
    for (wxWindow* window : windows) {
        window->SetMinSize(wxDefaultSize);
        common = std::max(common, window->GetBestSize().x);
    }
    for (wxWindow* window : windows)
        set_min_size(window, common, height);
}

void grey_readout(wxHexNum* readout)
{
    readout->SetBackgroundColour(wxColour(212, 208, 200));
    readout->SetForegroundColour(wxColour(119, 119, 119));
}

void select_checked(wxComboBox* list, long long index)
{
    if (list->GetCount() == 0)
        return;
    list->SetSelection(index >= 0 && index < static_cast<long long>(list->GetCount()) ? static_cast<int>(index) : 0);
}

int selection_or(const wxComboBox* list, int previous)
{
    const int index = list->GetSelection();
    return index >= 0 && index < static_cast<int>(list->GetCount()) ? index : previous;
}

int spin_value(double value, int min, int max)
{
    if (!(value >= min)) // also NaN
        return min;
    if (value > max)
        return max;
    return static_cast<int>(std::trunc(value));
}

void set_spin(wxSpinCtrl* spin, double value) { spin->SetValue(spin_value(value, spin->GetMin(), spin->GetMax())); }

} // namespace signal_editor
