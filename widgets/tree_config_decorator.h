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

    // Colours the preset tree's selected item "BLACK" when `flag` is 1 and
    // "RED" otherwise. The tree is found from the parent (the tree itself or
    // the main frame); without a tree or a selection nothing happens.
    void SetTreeItemValid(uint8_t flag);

    // The preset object this window edits in place. The tree closes every
    // window editing an object before it deletes that object.
    void SetEditedObject(xml_config* object) { edited_object = object; }
    xml_config* GetEditedObject() const { return edited_object; }

private:
    xml_config* edited_object = nullptr;

    wxDECLARE_CLASS(TreeConfigDecorator);
};
