#include "widgets/find_tree.h"

#include "app/config_tool_tree.h"

#include <wx/window.h>

namespace {

ConfigToolTree* find_in_children(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        // Other top-level windows (editors) are not part of this window.
        if (child->IsTopLevel())
            continue;
        if (auto* tree = dynamic_cast<ConfigToolTree*>(child))
            return tree;
        if (auto* tree = find_in_children(child))
            return tree;
    }
    return nullptr;
}

} // namespace

ConfigToolTree* find_config_tree(wxWindow* window)
{
    if (!window)
        return nullptr;
    for (wxWindow* ancestor = window->GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (auto* tree = dynamic_cast<ConfigToolTree*>(ancestor))
            return tree;
        if (ancestor->IsTopLevel())
            if (auto* tree = find_in_children(ancestor))
                return tree;
    }
    return nullptr;
}
