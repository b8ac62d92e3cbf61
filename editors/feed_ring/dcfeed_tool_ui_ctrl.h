// The DC feed editor: edits its own copy of a DC feed preset, shows the
// copy's verdict, its RAM words and its feed curve; OK commits the copy,
// Cancel and the close box drop it.
#pragma once

#include "editors/feed_ring/dcfeed_tool_ui_iface.h"
#include "model/dcfeed.h"
#include "widgets/entry_notice.h"

#include <memory>
#include <string>
#include <vector>

class MyPlotCurve;

class dcfeedToolUI : public dcfeedToolUI_iface {
public:
    // `style` is not used: calculator windows always float on their parent.
    dcfeedToolUI(wxWindow* parent, wxWindowID id, const wxString& title, secondgen_dcfeed* preset,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = calculator_style);
    ~dcfeedToolUI() override;

    // The window's copy; the tree's preset is GetEditedObject().
    secondgen_dcfeed* GetPreset() const { return preset; }
    MyPlotCurve* GetCurve() const { return curve.get(); }

private:
    friend struct dcfeed_editor_probe;

    // The entries into the preset: feed values as typed (leading number, 0
    // when there is none), the overhead and common-mode entries showing the
    // stored value again when they hold no number, the loop-closure entries
    // held to their bounds. Each entry is then judged as the user typed it:
    // a text that is no number and a replaced value are noted, and the
    // entry then shows the value stored.
    void read_inputs();
    // A feed entry's value as the preset takes it: the number its text starts
    // with, 0 when there is none or it is not finite.
    double feed_value(int input) const;
    // Runs the preset's check and shows its verdict with the notes of the
    // reading, the inputs outside their ranges, the words and the curve.
    void check();
    void rebuild_curve();

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);

    secondgen_dcfeed* preset;
    std::unique_ptr<MyPlotCurve> curve;
    // What the last reading replaced, and the labels it named.
    entry_report notes;
    std::vector<wxWindow*> named;

    wxDECLARE_EVENT_TABLE();
};
