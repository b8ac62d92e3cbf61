// Opening the editor windows of presets and of the project's device-wide
// objects. Each returns the window it opened, or null when the object,
// category or device has no editor.
#pragma once

#include "model/vantrel_config.h"

#include <string>

#include <wx/string.h>

class gen_preset_config;
class tstin_config;
class vdaa_gen_config;
class wxWindow;

// A preset `object` of `category`, opened from the tree (the tree is the parent).
wxWindow* open_preset_editor(wxWindow* tree, device_type device, const std::string& category, xml_config* object,
                             const wxString& title);
// The device-wide objects; `parent` is the tree or the main frame.
wxWindow* open_general_editor(wxWindow* parent, device_type device, vantrel_config* general);
wxWindow* open_vdaa_general_editor(wxWindow* parent, device_type device, vdaa_gen_config* settings);
wxWindow* open_generic_names_editor(wxWindow* parent, gen_preset_config* names);
wxWindow* open_testin_editor(wxWindow* parent, tstin_config* limits);
