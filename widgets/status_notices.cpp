#include "widgets/status_notices.h"

#include "widgets/editor_parts.h"

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace status_notices {

namespace {

constexpr const char notice_box_name[] = "notices";
constexpr const char notice_label_name[] = "notices_label";

// A text control's frame and padding around its lines (GTK's standard theme).
constexpr int box_padding = 12;
// The notice box's border in the window, and what of its width the text
// cannot use (its padding and a scroll bar).
constexpr int box_border = 4;
constexpr int wrap_margin = 32;
constexpr int least_rows = 3;

wxWindow* child_named(const wxFrame* frame, const char* name)
{
    for (wxWindow* child : frame->GetChildren())
        if (!child->IsTopLevel() && child->GetName() == name)
            return child;
    return nullptr;
}

int box_height(const wxTextCtrl* box, int lines) { return lines * box->GetCharHeight() + box_padding; }

int best_height(wxFrame* frame)
{
    frame->InvalidateBestSize();
    return frame->GetBestSize().y;
}

// The window's height (its width, for a box beside the controls) before the
// box first grew it, kept by the box so that the window goes back to it when
// the box needs less again.
struct size_before : wxClientData {
    explicit size_before(int size) : value(size) {}
    int value;
};

// Sizes the frame for its layout now: at least as high as before the box
// first grew it (or as it is, the first time), and as high as its content
// needs, within the work area; moved up when its bottom would leave the area.
// Where the area has too little room the box gets what is left, never less
// than `least` lines.
void fit_height(wxFrame* frame, wxTextCtrl* box, int least)
{
    const wxRect area = wxDisplay(frame).GetClientArea();
    const wxRect rect = frame->GetRect();
    // An editor kept from being made smaller than its content keeps that
    // rule, for its content as it is now (a minimum counts in its best size).
    const bool keeps_minimum = frame->GetMinSize().IsFullySpecified();
    if (keeps_minimum)
        frame->SetMinSize(wxDefaultSize);
    int kept = rect.height;
    if (box) {
        if (auto* before = dynamic_cast<size_before*>(box->GetClientObject()))
            kept = before->value;
        else
            box->SetClientObject(new size_before(rect.height));
    }
    int height = std::max(kept, best_height(frame));
    if (height > area.height && box && box->IsShown()) {
        const int over = height - area.height;
        const int box_min = std::max(box_height(box, least), box->GetMinSize().y - over);
        box->SetMinSize(wxSize(-1, box_min));
        height = std::max(kept, best_height(frame));
    }
    int top = rect.y;
    if (frame->IsShown() && top + height > area.y + area.height)
        top = std::max(area.y, area.y + area.height - height);
    if (keeps_minimum) {
        frame->InvalidateBestSize();
        const wxSize best = frame->GetBestSize();
        frame->SetMinSize(wxSize(std::min(best.x, rect.width), std::min(best.y, height)));
    }
    frame->SetSize(rect.x, top, rect.width, height);
    frame->Layout();
}

// The box below the frame's controls (or beside them), made hidden on first
// use: the frame's own sizer goes into a column (or a row) with it.
wxTextCtrl* make_notice_box(wxFrame* frame, bool beside = false)
{
    wxSizer* content = frame->GetSizer();
    if (!content)
        return nullptr;
    auto* label = editor_parts::make_label(frame, "NOTICES:", wxALIGN_LEFT);
    label->SetName(notice_label_name);
    label->SetFont(editor_parts::bold_font(8));
    auto* box = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, notice_box_name);
    frame->SetSizer(nullptr, false);
    if (beside) {
        auto* side = new wxBoxSizer(wxVERTICAL);
        side->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 4);
        side->Add(box, 1, wxEXPAND | wxALL, box_border);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(content, 1, wxEXPAND);
        row->Add(side, 0, wxEXPAND);
        frame->SetSizer(row);
    } else {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(content, 1, wxEXPAND);
        column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 4);
        column->Add(box, 0, wxEXPAND | wxALL, box_border);
        frame->SetSizer(column);
    }
    label->Hide();
    box->Hide();
    return box;
}

// A box beside the controls stands in a column of its own.
bool is_beside(const wxFrame* frame, const wxTextCtrl* box) { return box->GetContainingSizer() != frame->GetSizer(); }

// The width of the box beside the controls: room for its widest notice,
// within what a side column of a laptop screen can give.
constexpr int beside_least_width = 240;
constexpr int beside_most_width = 560;

// Sizes the frame for a box beside its controls, as fit_height does for one
// below them: at least as wide as before the box first widened it, as wide
// as the content needs, within the work area (moved left when its right edge
// would leave it); where the area is too narrow the box gets what is left.
void fit_width(wxFrame* frame, wxTextCtrl* box)
{
    const wxRect area = wxDisplay(frame).GetClientArea();
    const wxRect rect = frame->GetRect();
    int kept = rect.width;
    if (auto* before = dynamic_cast<size_before*>(box->GetClientObject()))
        kept = before->value;
    else
        box->SetClientObject(new size_before(rect.width));
    frame->InvalidateBestSize();
    int width = std::max(kept, frame->GetBestSize().x);
    if (width > area.width && box->IsShown()) {
        const int over = width - area.width;
        box->SetMinSize(wxSize(std::max(beside_least_width / 2, box->GetMinSize().x - over), -1));
        frame->InvalidateBestSize();
        width = std::max(kept, frame->GetBestSize().x);
    }
    int left = rect.x;
    if (frame->IsShown() && left + width > area.x + area.width)
        left = std::max(area.x, area.x + area.width - width);
    frame->SetSize(left, rect.y, width, rect.height);
    frame->Layout();
}

// While the box is shown it takes any height beyond what the window's
// controls need (more of its lines in sight); hidden, the controls take it.
void give_extra_height(wxFrame* frame, wxTextCtrl* box, bool to_box)
{
    wxSizer* column = frame->GetSizer();
    if (is_beside(frame, box)) {
        // Beside the controls the box takes any width beyond theirs.
        if (column && column->GetItemCount() == 2) {
            column->GetItem(std::size_t(0))->SetProportion(to_box ? 0 : 1);
            column->GetItem(std::size_t(1))->SetProportion(to_box ? 1 : 0);
        }
        return;
    }
    if (!column || column->GetItemCount() < 3)
        return;
    column->GetItem(std::size_t(0))->SetProportion(to_box ? 0 : 1);
    if (wxSizerItem* item = column->GetItem(box))
        item->SetProportion(to_box ? 1 : 0);
}

void hide_notice_box(wxFrame* frame)
{
    wxTextCtrl* box = notice_box(frame);
    if (!box || !box->IsShown())
        return;
    box->ChangeValue(wxEmptyString);
    box->Hide();
    give_extra_height(frame, box, false);
    if (wxWindow* label = child_named(frame, notice_label_name))
        label->Hide();
    if (is_beside(frame, box))
        fit_width(frame, box);
    else
        fit_height(frame, box, 0);
}

} // namespace

bool fits(const wxFrame* frame, const wxString& text)
{
    const wxStatusBar* line = frame->GetStatusBar();
    if (!line)
        return false;
    // One field as wide as the window, less the size grip where there is one
    // and the field's margins.
    int width = frame->GetClientSize().x - 8;
    if (line->HasFlag(wxSTB_SIZEGRIP))
        width -= line->GetSize().y;
    return line->GetTextExtent(text).x <= width;
}

std::string count_text(std::size_t count, const char* what, const char* where)
{
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s") + ": see " + where;
}

void show_fitting(wxFrame* frame, const wxString& text, const wxString& summary)
{
    frame->SetStatusText(fits(frame, text) ? text : summary, 0);
}

void show(wxFrame* frame, const std::string& head, const std::vector<std::string>& notices)
{
    std::string text = head;
    for (std::size_t i = 0; i < notices.size(); ++i)
        text += (i == 0 ? (head.empty() ? "" : ": ") : "; ") + notices[i];
    const wxString whole = wxString::FromUTF8(text);
    if (notices.empty() || fits(frame, whole)) {
        frame->SetStatusText(whole, 0);
        hide_notice_box(frame);
        return;
    }
    const std::string count = count_text(notices.size(), "notice", "NOTICES");
    frame->SetStatusText(wxString::FromUTF8(head.empty() ? count : head + ": " + count), 0);
    wxTextCtrl* box = notice_box(frame);
    if (!box)
        box = make_notice_box(frame);
    if (!box)
        return;
    std::string lines;
    for (const std::string& notice : notices)
        lines += (lines.empty() ? "" : "\n") + notice;
    box->ChangeValue(wxString::FromUTF8(lines));
    if (!box->IsShown()) {
        box->Show();
        give_extra_height(frame, box, true);
        if (wxWindow* label = child_named(frame, notice_label_name))
            label->Show();
    }
    if (is_beside(frame, box)) {
        // As high as the controls beside it, which scrolls beyond; as wide as
        // its widest notice allows.
        int widest = 0;
        for (const std::string& notice : notices)
            widest = std::max(widest, box->GetTextExtent(wxString::FromUTF8(notice)).x + wrap_margin);
        box->SetMinSize(wxSize(std::clamp(widest, beside_least_width, beside_most_width), -1));
        fit_width(frame, box);
        return;
    }
    // A notice wider than the box wraps onto further lines. Less than three
    // lines leave GTK no room to draw the box's scroll bar.
    const int width = std::max(1, frame->GetClientSize().x - 2 * box_border - wrap_margin);
    int rows = 0;
    for (const std::string& notice : notices)
        rows += std::max(1, (box->GetTextExtent(wxString::FromUTF8(notice)).x + width - 1) / width);
    box->SetMinSize(wxSize(-1, box_height(box, std::max(rows, least_rows))));
    fit_height(frame, box, least_rows);
}

void place_beside(wxFrame* frame)
{
    if (!notice_box(frame))
        make_notice_box(frame, true);
}

wxTextCtrl* notice_box(const wxFrame* frame)
{
    return dynamic_cast<wxTextCtrl*>(child_named(frame, notice_box_name));
}

void show_lines(wxFrame* frame, wxTextCtrl* box, int lines, int least)
{
    box->SetMinSize(wxSize(-1, box_height(box, std::max(lines, least))));
    fit_height(frame, box, least);
}

} // namespace status_notices
