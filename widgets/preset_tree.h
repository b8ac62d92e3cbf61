// The preset tree as editor windows see it. The tree itself is part of the
// application, the layer above the editors: it implements this interface, so
// that an editor colours its item, reads the presets of a category and writes
// to the main log without including the application.
#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

#include <string>
#include <vector>

class wxWindow;
class xml_config;

class preset_tree {
public:
    // A preset item of a category, as the tree shows it.
    struct preset_item {
        wxTreeItemId item;
        wxString label;
        xml_config* object = nullptr; // owned by the tree
    };

    // The item the user selected, or none.
    virtual wxTreeItemId GetUserSelection() const = 0;
    // The item that holds `object`, or the general item that stands for the
    // general parameters or the voice-DAA general settings; not IsOk() when
    // none does.
    virtual wxTreeItemId ItemOf(const xml_config* object) const = 0;
    // The preset items of the category `category` in tree order; none when
    // the tree has no such category.
    virtual std::vector<preset_item> PresetsOf(const std::string& category) const = 0;
    // Shows an item "BLACK" when valid and "RED" otherwise.
    virtual void ShowItemValid(const wxTreeItemId& item, bool valid) = 0;
    // Expands the category `category` and every item below it.
    virtual void ExpandCategory(const std::string& category) = 0;
    // Appends a line to the log of the main window the tree belongs to.
    virtual void LogMessage(const wxString& text) = 0;

protected:
    ~preset_tree() = default;
};

// The one way an editor window finds the preset tree it was opened from: the
// nearest ancestor that is the tree, or the tree inside the nearest top-level
// ancestor (editors opened from the main frame's menu have the frame as
// parent). Null when there is none.
preset_tree* find_preset_tree(wxWindow* window);
