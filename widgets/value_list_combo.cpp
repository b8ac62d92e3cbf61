/*
 * Keeps the entries and the selected index in the control, where a virtual list reads them through
 * a back pointer, so there is no second copy to keep in step. Opening the list hands it the entry
 * count and the selection; moving the highlight there leaves the control's selection alone until
 * Enter or a click. Those, and the movement keys on the closed control, end in Pick, which stores
 * the index, sets the text and sends the event. Set comes before SetSelection, since it clears the
 * selection and an index is checked against the current entries.
 */
#include "widgets/value_list_combo.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

#include <algorithm>

namespace {

// Rows in the open list before it scrolls.
constexpr int visible_rows = 20;
// Beside the text: the control's frame and margins.
constexpr int frame_space = 12;

} // namespace

// The open list: a virtual list box that draws only the rows in view.
class value_list_combo::popup : public wxVListBox, public wxComboPopup {
public:
    explicit popup(value_list_combo* owner) : owner_(owner) {}

    bool Create(wxWindow* parent) override
    {
        // The default constructor made no window, so the handlers are bound only once this has
        // succeeded.
        if (!wxVListBox::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE))
            return false;
        Bind(wxEVT_MOTION, &popup::on_motion, this);
        Bind(wxEVT_LEFT_UP, &popup::on_left_up, this);
        Bind(wxEVT_KEY_DOWN, &popup::on_key, this);
        return true;
    }
    wxWindow* GetControl() override { return this; }
    // Made when first opened: a list made with the control keeps the
    // control out of the dialog's Tab order.
    bool LazyCreate() override { return true; }
    void SetStringValue(const wxString&) override {} // the owner keeps the selection
    // With nothing selected the cast turns -1 into the largest unsigned value, which GetString
    // answers with an empty text.
    wxString GetStringValue() const override { return owner_->GetString(static_cast<unsigned>(owner_->selection_)); }

    void OnPopup() override
    {
        // The count goes first because a selection must lie within it. wxNOT_FOUND passes through
        // and leaves no row highlighted.
        SetItemCount(owner_->entries_.size());
        const int selected = owner_->selection_;
        SetSelection(selected);
        if (selected != wxNOT_FOUND)
            ScrollToRow(static_cast<size_t>(selected));
    }

    wxSize GetAdjustedSize(int min_width, int, int max_height) override
    {
        // An empty list still gets one row: 0 entries give 1, 3 give 3 and 500 give 20.
        const int rows = std::min<int>(visible_rows, std::max<std::size_t>(1, owner_->entries_.size()));
        int width = std::max(min_width, owner_->widest_entry() + 2 * frame_space +
                                            wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
        int height = rows * row_height() + 4;
        if (max_height > 0)
            height = std::min(height, max_height);
        return wxSize(width, height);
    }

    // Keys on the closed control move its selection, as on a combo box.
    void OnComboKeyEvent(wxKeyEvent& event) override
    {
        const int moved = moved_to(event.GetKeyCode(), owner_->selection_, visible_rows);
        // A key pressed with a modifier, Shift included, is passed on. A plain movement key is
        // consumed even when it leads nowhere, such as Up on entry 0, and then no event is sent.
        if (moved == wxNOT_FOUND || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        if (moved != owner_->selection_)
            owner_->Pick(moved);
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override
    {
        dc.SetFont(GetFont());
        dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                           : GetForegroundColour());
        dc.DrawText(owner_->entries_[n], rect.x + 3, rect.y + (rect.height - dc.GetCharHeight()) / 2);
    }
    wxCoord OnMeasureItem(size_t) const override { return row_height(); }

private:
    // OnMeasureItem, the height of the list and the page step in on_key share this value, so they
    // change together.
    int row_height() const { return GetCharHeight() + 4; }

    // Where a movement key goes from `from` in `count` entries, or wxNOT_FOUND
    // for another key.
    int moved_to(int key, int from, int page) const
    {
        const int last = static_cast<int>(owner_->entries_.size()) - 1;
        if (last < 0)
            return wxNOT_FOUND;
        int to;
        switch (key) {
        case WXK_UP: to = from - 1; break;
        case WXK_DOWN: to = from + 1; break;
        case WXK_PAGEUP: to = from - page; break;
        case WXK_PAGEDOWN: to = from + page; break;
        case WXK_HOME: to = 0; break;
        case WXK_END: to = last; break;
        default: return wxNOT_FOUND;
        }
        // Stops at the ends instead of wrapping. Among 5 entries, Page Down from 3 with a page of
        // 20 gives 23, cut to 4. With nothing selected `from` is -1: Down gives 0, and Up gives
        // -2, raised to 0.
        return std::max(0, std::min(last, to));
    }

    void on_motion(wxMouseEvent& event)
    {
        const int row = VirtualHitTest(event.GetPosition().y);
        if (row != wxNOT_FOUND && row != GetSelection())
            SetSelection(row);
        event.Skip();
    }
    void on_left_up(wxMouseEvent& event)
    {
        const int row = VirtualHitTest(event.GetPosition().y);
        if (row == wxNOT_FOUND) {
            event.Skip();
            return;
        }
        take(row);
    }
    void on_key(wxKeyEvent& event)
    {
        // Keys handled here are not skipped, so the list box's own key handling does not act on
        // them a second time.
        const int key = event.GetKeyCode();
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
            if (GetSelection() != wxNOT_FOUND)
                take(GetSelection());
            return;
        }
        if (key == WXK_ESCAPE) {
            Dismiss();
            return;
        }
        // A page is what the list's present height holds, and at least one row so that the page
        // keys still move in a very low list.
        const int rows = std::max(1, GetClientSize().y / row_height());
        const int moved = moved_to(key, GetSelection(), rows);
        if (moved == wxNOT_FOUND) {
            event.Skip();
            return;
        }
        SetSelection(moved);
        ScrollToRow(static_cast<size_t>(moved));
    }
    void take(int row)
    {
        // Closing comes first: Pick runs the event handlers, which then find the list closed and
        // may replace the entries.
        Dismiss();
        owner_->Pick(row);
    }

    value_list_combo* owner_;
};

value_list_combo::value_list_combo(wxWindow* parent, wxWindowID id, const wxString& first_entry)
    : wxComboCtrl(parent, id, first_entry, wxDefaultPosition, wxDefaultSize, wxCB_READONLY)
{
    popup_ = new popup(this);
    SetPopupControl(popup_);
    Set({first_entry});
    SetSelection(0);
}

void value_list_combo::Set(std::vector<wxString> entries)
{
    // An open list still holds the old count, and OnDrawItem indexes the entries unchecked, so a
    // shorter new list would be read past its end.
    if (IsPopupShown())
        Dismiss();
    entries_ = std::move(entries);
    widest_ = -1;
    selection_ = wxNOT_FOUND;
    SetText(wxString());
}

wxString value_list_combo::GetString(unsigned index) const
{
    return index < entries_.size() ? entries_[index] : wxString();
}

void value_list_combo::SetSelection(int index)
{
    // With 3 entries, 2 is kept, while 3 and -1 both become wxNOT_FOUND and blank the text.
    selection_ = index >= 0 && static_cast<std::size_t>(index) < entries_.size() ? index : wxNOT_FOUND;
    SetText(GetString(static_cast<unsigned>(selection_)));
}

void value_list_combo::Pick(int index)
{
    // Picking the entry already selected sends the event again; an index out of range clears the
    // selection and sends nothing.
    SetSelection(index);
    if (selection_ == wxNOT_FOUND)
        return;
    wxCommandEvent event(wxEVT_COMBOBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(selection_);
    event.SetString(entries_[static_cast<std::size_t>(selection_)]);
    // Nothing is read after this call, so a handler may call Set or SetSelection.
    ProcessWindowEvent(event);
}

int value_list_combo::widest_entry() const
{
    // 0 is a valid result, that of an empty list, so only a negative value means not yet measured.
    if (widest_ >= 0)
        return widest_;
    // The texts are numbers and "_": their width follows their length, so
    // only the longest few are measured, not every entry of a long list.
    std::size_t longest = 0;
    for (const wxString& e : entries_)
        longest = std::max(longest, e.length());
    int widest = 0, measured = 0;
    for (const wxString& e : entries_) {
        // With a longest entry of 7 characters, those of 6 and 7 are measured, and at most 64 of
        // them.
        if (e.length() + 1 < longest)
            continue;
        widest = std::max(widest, GetTextExtent(e).x);
        if (++measured == 64)
            break;
    }
    widest_ = widest;
    return widest_;
}

int value_list_combo::Padding() const
{
    // Before the control is laid out its button has no size yet.
    return std::max(const_cast<value_list_combo*>(this)->GetButtonSize().x, 24) + 2 * frame_space;
}

wxSize value_list_combo::DoGetBestSize() const
{
    const wxSize base = wxComboCtrl::DoGetBestSize();
    return wxSize(widest_entry() + Padding(), base.y);
}
