/*
 * Sizes and labels the controls of editor windows and carries indexes between stored values and
 * lists. Sizing rests on set_min_size(), which same_width() and fit_words() call once they have
 * worked out a width, with text_field_width() allowing for a field's margins. The selection
 * helpers check an index against the list before using it, through has_entry() or spin_value().
 * These functions keep no state of their own apart from the two shared greys, so a layout that
 * changes texts or fonts has to call the sizing helpers again afterwards.
 */
#include "widgets/editor_parts.h"

#include "widgets/value_list_combo.h"

#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/preset_tree.h"

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/ctrlsub.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

namespace editor_parts {

// The colour is built on the first call and lives until the program ends, so callers may keep the
// reference.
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

wxStaticText* make_label(wxWindow* parent, const char* text, long style)
{
    return new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition, wxDefaultSize, style);
}

void create_status_line(wxFrame* frame)
{
    frame->CreateStatusBar(1, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE, wxID_ANY,
                           "status_line");
    frame->SetStatusText("Inputs Valid");
}

// Mnemonic marks go, line breaks become blanks and both ends are trimmed: "&Ring\nDelay " gives
// "Ring Delay".
std::string label_text(const wxWindow* label)
{
    wxString text = wxControl::RemoveMnemonics(label->GetLabel());
    text.Replace("\n", " ");
    return text.Trim().Trim(false).utf8_string();
}

wxSizer* heading_row(wxWindow* heading, int indent, int flags, int border)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(indent);
    row->Add(heading, 0, flags, border);
    return row;
}

void set_min_size(wxWindow* window, int width, int height)
{
    // Clearing the minimum first keeps one set by an earlier call out of the measurement. With a
    // width of 80 and a best width of 95 the result is 95.
    window->SetMinSize(wxDefaultSize);
    const wxSize best = window->GetBestSize();
    window->SetMinSize(wxSize(width < 0 ? -1 : std::max(width, best.x), height < 0 ? -1 : std::max(height, best.y)));
}

void fit_labels(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        // A dialog or frame owned by this window is also in its child list, but has a layout of
        // its own.
        if (child->IsTopLevel())
            continue;
        fit_labels(child);
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (!label)
            continue;
        int width = 0;
        int height = 0;
        // The '\0' turns off wxSplit's escape character, so a backslash in a label stays ordinary
        // text.
        const wxArrayString lines = wxSplit(label->GetLabelText(), '\n', '\0');
        for (const wxString& line : lines) {
            int w = 0, h = 0;
            // An empty line is measured as "X" so that it still adds its height.
            label->GetTextExtent(line.empty() ? wxString("X") : line, &w, &h);
            // GTK's own measure of a shown label is one pixel wider.
            width = std::max(width, w + 1);
            height += h;
        }
        const wxSize least = label->GetEffectiveMinSize();
        label->SetMinSize(wxSize(std::max(least.x, width), std::max(least.y, height)));
    }
}

// The first pass finds the widest need and the second applies it; no window can be set before all
// have been measured.
void same_width(const std::vector<wxWindow*>& windows, int width, int height,
                std::initializer_list<const char*> texts)
{
    int common = width;
    for (wxWindow* window : windows) {
        window->SetMinSize(wxDefaultSize);
        const wxSize best = window->GetBestSize();
        common = std::max(common, best.x);
        if (texts.size() == 0)
            continue;
        // A list's best width is its widest entry plus its button and frame;
        // a text field needs its frame around the text.
        int padding = 16;
        // dynamic_cast, not wxDynamicCast: the latter downcasts before it checks.
        auto* list = dynamic_cast<wxComboBox*>(window);
        if (auto* long_list = dynamic_cast<value_list_combo*>(window)) {
            padding = long_list->Padding();
        } else if (list) {
            // What the best width has beyond the widest entry is button and frame: best 120 and
            // widest 90 leave 30, so a text of 110 needs 140.
            int widest = 0;
            for (unsigned i = 0; i < list->GetCount(); ++i)
                widest = std::max(widest, list->GetTextExtent(list->GetString(i)).x);
            padding = best.x - widest;
        }
        auto* field = list ? nullptr : dynamic_cast<wxTextCtrl*>(window);
        for (const char* text : texts)
            common = std::max(common, field ? text_field_width(field, wxString::FromUTF8(text))
                                            : window->GetTextExtent(wxString::FromUTF8(text)).x + padding);
    }
    for (wxWindow* window : windows)
        set_min_size(window, common, height);
}

int spin_width(wxWindow* parent, int min, int max)
{
    // GTK sizes a spin button by the digits of its range; one made and
    // dropped here measures it.
    auto* spin = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                min, max, min);
    const int width = spin->GetBestSize().x;
    spin->Destroy();
    return width;
}

int text_field_width(wxTextCtrl* field, const wxString& text)
{
    // Before a field is first shown GTK leaves out part of its margins (with
    // the standard theme it reports 17 px of the 25 px that a shown field has
    // around its text), and windows are laid out before they are shown.
    constexpr int shown_margins = 25;
    const int text_width = field->GetTextExtent(text).x;
    // For a text 80 px wide, a field that adds only 17 px reports 97, and the result is 80 + 25 =
    // 105.
    return std::max(field->GetSizeFromTextSize(text_width).x, text_width + shown_margins);
}

void fit_words(const std::vector<wxTextCtrl*>& readouts, int width)
{
    for (wxTextCtrl* readout : readouts)
        set_min_size(readout, std::max(width, text_field_width(readout, word_text)), -1);
}

void grey_readout(wxHexNum* readout)
{
    readout->SetBackgroundColour(wxColour(212, 208, 200));
    readout->SetForegroundColour(wxColour(119, 119, 119));
}

namespace {

// Comparing as long long keeps a large index from wrapping into range. An empty list has no entry
// for any index, and wxNOT_FOUND is refused as negative.
bool has_entry(const wxItemContainerImmutable* list, long long index)
{
    return index >= 0 && index < static_cast<long long>(list->GetCount());
}

} // namespace

void select_checked(wxItemContainerImmutable* list, long long index)
{
    if (list->GetCount() == 0)
        return;
    list->SetSelection(has_entry(list, index) ? static_cast<int>(index) : 0);
}

void select_entry(wxItemContainerImmutable* list, long long index)
{
    list->SetSelection(has_entry(list, index) ? static_cast<int>(index) : wxNOT_FOUND);
}

void select_clamped(wxItemContainerImmutable* list, double index)
{
    const int count = static_cast<int>(list->GetCount());
    // An empty list would make the upper limit -1, below the lower one.
    if (count == 0)
        return;
    list->SetSelection(spin_value(index, 0, count - 1));
}

int selection_or(const wxItemContainerImmutable* list, int previous)
{
    const int index = list->GetSelection();
    return has_entry(list, index) ? index : previous;
}

uint8_t selected_entry(const wxItemContainerImmutable* list, uint8_t current)
{
    // The range is tested on the int, since a cast alone would turn index 256 into 0.
    const int index = list->GetSelection();
    return index >= 0 && index <= 255 ? static_cast<uint8_t>(index) : current;
}

int spin_value(double value, int min, int max)
{
    // Both limits are tested before the cast, because converting a double that int cannot hold is
    // undefined. The negated test catches NaN, for which every comparison is false. With 0..4, 2.9
    // gives 2, -0.5 gives 0 and 7.8 gives 4.
    if (!(value >= min)) // also NaN
        return min;
    if (value > max)
        return max;
    return static_cast<int>(std::trunc(value));
}

const wxColour& item_colour(bool valid) { return valid ? *wxBLACK : *wxRED; }

void colour_item_of(wxWindow* window, const xml_config* object, uint8_t flag)
{
    preset_tree* tree = find_preset_tree(window);
    if (!tree)
        return;
    const wxTreeItemId item = tree->ItemOf(object);
    // Only a flag of exactly 1 counts as valid; any other value is shown as invalid.
    if (item.IsOk())
        tree->ShowItemValid(item, flag == 1);
}

} // namespace editor_parts
