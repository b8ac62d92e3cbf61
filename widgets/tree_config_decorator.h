// Base frame of the preset editor windows.
//
// Invariant of OK in every editor: an OK whose reading or calculation
// replaced or refused an input the user entered commits nothing and leaves
// the window open, showing the values as now stored and the notices that
// name each field; the next OK, whose untouched entries read back those
// values, commits. An OK that replaced nothing commits and closes.
#pragma once

#include <wx/frame.h>

#include <cstdint>
#include <functional>

class xml_config;

class TreeConfigDecorator : public wxFrame {
public:
    TreeConfigDecorator(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);

    // Colours "BLACK" when `flag` is 1 and "RED" otherwise the tree item that
    // holds the edited object (SetEditedObject), or the selected item when
    // no item holds it. The tree is found from the parent (the tree itself or
    // the main frame); without a tree or an item nothing happens.
    void SetTreeItemValid(uint8_t flag);

    // The end of every editor's OK (see the invariant above). `held`: this
    // OK replaced or refused an input; the window has shown the stored values
    // and the notices and stays open. Otherwise `commit` runs and the window
    // closes. True when it committed.
    bool FinishOK(bool held, const std::function<void()>& commit);

    // The preset object this window edits in place. The tree closes every
    // window editing an object before it deletes that object.
    void SetEditedObject(xml_config* object) { edited_object = object; }
    xml_config* GetEditedObject() const { return edited_object; }

private:
    xml_config* edited_object = nullptr;

    wxDECLARE_CLASS(TreeConfigDecorator);
};
