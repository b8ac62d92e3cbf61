#include "widgets/preset_tree.h"

#include <wx/window.h>

namespace {

// Nothing is taken for the tree without checking its class.
preset_tree* as_tree(wxWindow* window) { return dynamic_cast<preset_tree*>(window); }

preset_tree* find_in_children(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        // Other top-level windows (editors) are not part of this window.
        if (child->IsTopLevel())
            continue;
        if (preset_tree* tree = as_tree(child))
            return tree;
        if (preset_tree* tree = find_in_children(child))
            return tree;
    }
    return nullptr;
}

} // namespace

preset_tree* find_preset_tree(wxWindow* window)
{
    if (!window)
        return nullptr;
    for (wxWindow* ancestor = window->GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (preset_tree* tree = as_tree(ancestor))
            return tree;
        if (ancestor->IsTopLevel())
            if (preset_tree* tree = find_in_children(ancestor))
                return tree;
    }
    return nullptr;
}
