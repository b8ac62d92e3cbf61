#include "app/editor_dispatch.h"

// No editor window exists yet: every command opens nothing and says nothing.

wxWindow* open_preset_editor(ConfigToolTree&, ConfigToolItemData&, const std::string&, const wxString&)
{
    return nullptr;
}

wxWindow* open_general_editor(wxWindow*, ConfigToolTree&) { return nullptr; }
wxWindow* open_vdaa_general_editor(wxWindow*, ConfigToolTree&) { return nullptr; }
wxWindow* open_generic_names_editor(wxWindow*, ConfigToolTree&) { return nullptr; }
wxWindow* open_testin_editor(wxWindow*, ConfigToolTree&) { return nullptr; }
