// Base frame of the preset editor windows.
#pragma once

#include <wx/frame.h>

#include <cstdint>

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

    // The preset object this window edits in place. The tree closes every
    // window editing an object before it deletes that object.
    void SetEditedObject(xml_config* object) { edited_object = object; }
    xml_config* GetEditedObject() const { return edited_object; }

private:
    xml_config* edited_object = nullptr;

    wxDECLARE_CLASS(TreeConfigDecorator);
};
