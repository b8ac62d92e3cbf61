// Opening the editor windows of presets and of the project's device-wide
// objects. Each returns the window it opened, or null when the item, category
// or device has no editor.
#pragma once

#include <string>

#include <wx/string.h>

class ConfigToolItemData;
class ConfigToolTree;
class wxWindow;

// A preset of `category`, opened from the tree (the tree is the parent).
wxWindow* open_preset_editor(ConfigToolTree& tree, ConfigToolItemData& data, const std::string& category,
                             const wxString& title);
// The device-wide objects; `parent` is the tree or the main frame.
wxWindow* open_general_editor(wxWindow* parent, ConfigToolTree& tree);
wxWindow* open_vdaa_general_editor(wxWindow* parent, ConfigToolTree& tree);
wxWindow* open_generic_names_editor(wxWindow* parent, ConfigToolTree& tree);
wxWindow* open_testin_editor(wxWindow* parent, ConfigToolTree& tree);
