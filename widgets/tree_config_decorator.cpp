#include "widgets/tree_config_decorator.h"

#include "widgets/preset_tree.h"

wxIMPLEMENT_CLASS(TreeConfigDecorator, wxFrame);

TreeConfigDecorator::TreeConfigDecorator(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style,
                                         const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
}

void TreeConfigDecorator::SetTreeItemValid(uint8_t flag)
{
    preset_tree* tree = find_preset_tree(this);
    if (!tree)
        return;
    // The item of the edited object, wherever the selection has moved since
    // the window opened; the selection only for a window without one.
    wxTreeItemId item = tree->ItemOf(edited_object);
    if (!item.IsOk())
        item = tree->GetUserSelection();
    if (!item.IsOk())
        return;
    tree->ShowItemValid(item, flag == 1);
}

bool TreeConfigDecorator::FinishOK(bool held, const std::function<void()>& commit)
{
    if (held) {
        // The notices are in this window: keep it in front of the user.
        Raise();
        return false;
    }
    if (commit)
        commit();
    Close();
    return true;
}
