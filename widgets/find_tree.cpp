/*
 * Narrows find_preset_tree's result to ConfigToolTree, null for another class.
 */
#include "widgets/find_tree.h"

#include "app/config_tool_tree.h"
#include "widgets/preset_tree.h"

ConfigToolTree* find_config_tree(wxWindow* window)
{
    return dynamic_cast<ConfigToolTree*>(find_preset_tree(window));
}
