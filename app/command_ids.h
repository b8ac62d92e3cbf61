// Command and window ids of the main frame, its menus and the preset tree.
#pragma once

#include <wx/defs.h>

enum : int {
    ID_GENERATE_SOURCE = 6017,
    ID_SET_AS_DEFAULT = 6018,
    ID_EDIT_GENERAL = 6019,
    ID_EDIT_VDAA_GENERAL = 6020,
    ID_SAVE_CONFIG = 6021,
    ID_LOAD_CONFIG = 6022,
    ID_EDIT_PRESET = 6023,
    ID_RENAME_PRESET = 6024,
    ID_DELETE_PRESET = 6026,
    ID_INSERT_NEW_PRESET = 6037,
    ID_GENERIC_PRESET_NAMES = 6046,
    ID_TEST_IN_CONFIGURATION = 6047,
    ID_GENERATE_TEST_IN_SOURCE = 6048,
    ID_SAVE_TEST_IN = 6049,
    ID_LOAD_TEST_IN = 6050,
    ID_PRESET_TREE = 1000,
};

// The toolkit's own ids that the File menu uses.
static_assert(wxID_EXIT == 5006 && wxID_ABOUT == 5014, "stock ids of the File menu");
