// A read-only drop-down list for lists of any length, such as the values of
// a coefficient database: the entries are handed over whole and drawn only
// where they are seen, so filling it takes time linear in their number (a
// native combo box walks its menu for every entry it takes, which grows
// with the square of the list).
//
// A user picks an entry with the mouse in the open list, or with the keys
// (Up, Down, Page Up, Page Down, Home and End on the closed control or in
// the open list, Enter or a click to take the one shown in the open list);
// each pick sends wxEVT_COMBOBOX with the entry's index and text, as a combo
// box does. Entries set or selected by the program send nothing.
#pragma once

#include <wx/combo.h>

#include <vector>

class value_list_combo : public wxComboCtrl {
public:
    value_list_combo(wxWindow* parent, wxWindowID id, const wxString& first_entry);

    // Replaces the entries; none is selected afterwards.
    void Set(std::vector<wxString> entries);
    unsigned GetCount() const { return static_cast<unsigned>(entries_.size()); }
    wxString GetString(unsigned index) const;
    // wxNOT_FOUND for none; an index past the end selects none.
    void SetSelection(int index);
    int GetSelection() const { return selection_; }
    // What a user does: selects the entry and sends the event.
    void Pick(int index);
    // The space around the widest entry in the control's best width.
    int Padding() const;

protected:
    wxSize DoGetBestSize() const override;

private:
    class popup;
    friend class popup;

    // The widest entries by their number of characters, measured.
    int widest_entry() const;

    popup* popup_ = nullptr;
    std::vector<wxString> entries_;
    int selection_ = wxNOT_FOUND;
    mutable int widest_ = -1; // until the entries change
};
