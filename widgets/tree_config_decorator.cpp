#include "widgets/tree_config_decorator.h"

#include "model/preset_output.h"
#include "model/vantrel_config.h"
#include "widgets/editor_parts.h"
#include "widgets/preset_tree.h"

wxIMPLEMENT_CLASS(TreeConfigDecorator, wxFrame);

TreeConfigDecorator::TreeConfigDecorator(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style,
                                         const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
    Bind(wxEVT_CLOSE_WINDOW, &TreeConfigDecorator::OnCloseWindow, this);
}

TreeConfigDecorator::~TreeConfigDecorator() = default;

namespace {

// What the files would hold of `object`. Producing the C runs a
// calculation: it runs on a copy, so that asking changes nothing.
std::string output_of(const xml_config& object) { return preset_output(*object.editor_copy()); }

} // namespace

void TreeConfigDecorator::StartEdit(xml_config* object, std::unique_ptr<xml_config> copy)
{
    edited_object = object;
    edit_copy = std::move(copy);
    opened_output = output_of(*object);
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

void TreeConfigDecorator::CommitEdit()
{
    PrepareCommit();
    if (!edited_object || !edit_copy)
        return;
    // A window that changes nothing commits nothing: what another window,
    // a load or another preset's OK committed meanwhile stays.
    const std::string committed = output_of(*edit_copy);
    if (committed != opened_output) {
        edited_object->commit_copy(*edit_copy);
        opened_output = committed;
    }
    editor_parts::colour_item_of(this, edited_object, edited_object->valid_flag());
    AfterCommit();
}

bool TreeConfigDecorator::FinishOK(bool held, const std::function<void()>& after_commit)
{
    if (held) {
        // The notices are in this window: keep it in front of the user.
        Raise();
        return false;
    }
    CommitEdit();
    if (after_commit)
        after_commit();
    Close();
    return true;
}

void TreeConfigDecorator::CancelEdit() { Close(); }

bool TreeConfigDecorator::HoldsUncommittedChanges()
{
    if (!edited_object || !edit_copy)
        return false;
    // The copy as OK would commit it: a window whose files come from its
    // saved settings holds an Apply's changes in its working ones.
    PrepareCommit();
    return output_of(*edit_copy) != opened_output;
}

void TreeConfigDecorator::OnCloseWindow(wxCloseEvent& event)
{
    // An Apply may have coloured the item by the copy's validity.
    if (edited_object)
        editor_parts::colour_item_of(this, edited_object, edited_object->valid_flag());
    event.Skip();
}
