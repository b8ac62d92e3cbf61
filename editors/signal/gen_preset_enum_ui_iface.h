// Controls and layout of the generic preset name window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxCheckBox;
class wxGrid;
class wxStaticLine;
class wxStaticText;
class wxStatusBar;

// A frame of the main window; it colours no tree item. It derives from the
// editors' base so that the tree closes it before the name list goes.
class gen_preset_enumUI_iface : public TreeConfigDecorator {
public:
    // Rows of the name grid.
    static constexpr int name_rows = 32;

    // `title` and `style` are accepted for the generated callers; the window
    // has its own title and always floats on its parent.
    gen_preset_enumUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxStatusBar* status_line;
    wxStaticText* heading;
    wxStaticLine* heading_line;
    wxCheckBox* enum_box;
    wxStaticText* enum_label;
    wxGrid* name_grid;

    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    friend struct signal_editor_probe;

    void set_properties();
    void do_layout();
    // Gives the one column the grid's whole width beside the row labels.
    void fill_column();
};
