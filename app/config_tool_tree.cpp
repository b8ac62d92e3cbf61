/*
 * Builds and runs the tree of categories and presets, where each item's data owns its preset
 * object and the tree itself owns the device-wide ones. The constructor fills the tree from the
 * device's default rows; after that, labels, keys and clicks change it through the event handlers.
 * Editor windows only borrow the objects, so the paths that remove an object first destroy the
 * editors open on it. Rows are told apart by position: top-level items are categories or general
 * items, and their children are presets. Names are kept twice, as the visible label and in the
 * item data, and a rename must leave both equal.
 */
#include "app/config_tool_tree.h"

#include "app/command_ids.h"
#include "app/editor_dispatch.h"
#include "app/main_log.h"
#include "model/gen_preset_names.h"
#include "model/source_gen.h"
#include "model/tstin_config.h"
#include "model/vdaa_general.h"
#include "widgets/editor_parts.h"
#include "widgets/icons.h"
#include "widgets/tree_config_decorator.h"

#include <wx/app.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <set>
#include <vector>

// ---- ConfigToolItemData --------------------------------------------------------

ConfigToolItemData::ConfigToolItemData(const std::string& item_name) : name(item_name) {}

ConfigToolItemData::~ConfigToolItemData() = default;

// At most one of the two pointers is set, so the order of the tests does not matter; a category
// has neither and yields null.
xml_config* ConfigToolItemData::GetObject() const
{
    if (config)
        return config.get();
    return vdaa.get();
}

void ConfigToolItemData::SetObjects(preset_objects objects)
{
    wxASSERT_MSG(!GetObject(), "the item already holds a preset object");
    // The assertion may be compiled out, so the test is repeated. The object already held stays,
    // as editors may point to it, and the ones passed in are destroyed with the parameter.
    if (GetObject())
        return;
    config = std::move(objects.config);
    vdaa = std::move(objects.vdaa);
}

// ---- helpers -------------------------------------------------------------------

namespace {

// Shown after the event that raised it, so that the box taking the focus
// cannot end or restart the label edit that is still in progress. `title`
// says what happened (GTK draws no icon in message boxes).
void message_after(wxEvtHandler* handler, const wxString& text, const wxString& title)
{
    handler->CallAfter([text, title] { wxMessageBox(text, title, wxOK | wxCENTRE | wxICON_WARNING); });
}

// Characters that show nothing, or nothing the eye can tell apart, between quotes.
bool shows_nothing(wxUniChar ch)
{
    const wxUint32 c = ch.GetValue();
    return c <= 0x20 || (c >= 0x7f && c <= 0xa0) || c == 0xad || (c >= 0x2000 && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202f) || (c >= 0x205f && c <= 0x206f) || c == 0x3000 || c == 0xfeff;
}

// Space and tab are tested first because shows_nothing accepts them too and would turn them into
// code points. A zero width space (0x200B) becomes U+200B, while a hyphen is shown in quotes.
wxString char_name(wxUniChar ch)
{
    if (ch == ' ')
        return "a space";
    if (ch == '\t')
        return "a tab";
    if (shows_nothing(ch))
        return wxString::Format("U+%04X", unsigned(ch.GetValue()));
    return "\"" + wxString(ch) + "\"";
}

// Why `label` breaks the naming rule, in the words of what was typed: the
// rule's own sentence says what a name must be, not what is wrong with this one.
wxString naming_rule_reason(const wxString& label)
{
    // This return also guarantees that label[0] exists further down.
    if (label.empty())
        return "The name is empty: a preset name needs at least a letter or \"_\".";
    // The refused characters, once each, in the order they first appear.
    std::vector<wxUniChar> others;
    bool all_hidden = true;
    for (wxUniChar ch : label) {
        all_hidden = all_hidden && shows_nothing(ch);
        if (!is_c_name_char(ch.GetValue()) && std::find(others.begin(), others.end(), ch) == others.end())
            others.push_back(ch);
    }
    const bool digit_first = label[0] >= '0' && label[0] <= '9';
    // A name of blanks alone would read as empty quotes.
    const wxString subject = all_hidden ? wxString("The name typed") : "\"" + label + "\"";
    // The sentence is built in parts. For the label 2 a-b it says that the quoted name begins with
    // a digit and holds characters other than letters, digits and "_", then lists a space and "-".
    wxString reason = subject;
    if (digit_first)
        reason += " begins with a digit" + wxString(others.empty() ? "" : " and");
    if (!others.empty()) {
        reason += all_hidden ? " holds only characters that do not print"
                             : " holds characters other than letters, digits and \"_\"";
        // Keeps the message box short: with eight different characters, six are named and "and
        // others" stands for the rest.
        const std::size_t listed = 6;
        reason += ": ";
        for (std::size_t i = 0; i < others.size() && i < listed; ++i)
            reason += (i == 0 ? "" : ", ") + char_name(others[i]);
        if (others.size() > listed)
            reason += " and others";
    }
    reason += digit_first && others.empty() ? ": a preset name begins with a letter or \"_\"." : ".";
    return reason;
}

// Returns a copy of the toolkit's window list, reduced to editors. Callers delete editors while
// they loop, and each deletion takes a window out of wxTopLevelWindows, which would upset a loop
// over that list itself.
std::vector<TreeConfigDecorator*> open_editors()
{
    std::vector<TreeConfigDecorator*> editors;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* editor = dynamic_cast<TreeConfigDecorator*>(window))
            editors.push_back(editor);
    return editors;
}

// Destroys an editor now: its object is about to go. A window already waiting
// for destruction at idle time is taken out of that queue first.
void destroy_now(TreeConfigDecorator* editor)
{
    editor->SetEditedObject(nullptr);
    // Without this, idle processing would delete the same window a second time.
    wxPendingDelete.DeleteObject(editor);
    // Deleted directly, because Destroy() would keep a top-level window alive until idle time,
    // when its object is already gone.
    delete editor;
}

} // namespace

// ---- ConfigToolTree ------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ConfigToolTree, wxTreeCtrl);

// The tree events are bound to ID_PRESET_TREE, so a tree created under another id gets only the
// context menu and mouse handlers.
wxBEGIN_EVENT_TABLE(ConfigToolTree, wxTreeCtrl)
    EVT_TREE_BEGIN_LABEL_EDIT(ID_PRESET_TREE, ConfigToolTree::OnBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(ID_PRESET_TREE, ConfigToolTree::OnEndLabelEdit)
    EVT_TREE_DELETE_ITEM(ID_PRESET_TREE, ConfigToolTree::OnDeleteItem)
    EVT_TREE_SET_INFO(ID_PRESET_TREE, ConfigToolTree::OnSetInfo)
    EVT_TREE_SEL_CHANGED(ID_PRESET_TREE, ConfigToolTree::OnSelChanged)
    EVT_TREE_SEL_CHANGING(ID_PRESET_TREE, ConfigToolTree::OnSelChanging)
    EVT_TREE_KEY_DOWN(ID_PRESET_TREE, ConfigToolTree::OnTreeKeyDown)
    EVT_TREE_ITEM_ACTIVATED(ID_PRESET_TREE, ConfigToolTree::OnItemActivated)
    EVT_CONTEXT_MENU(ConfigToolTree::OnContextMenu)
    EVT_TREE_ITEM_RIGHT_CLICK(ID_PRESET_TREE, ConfigToolTree::OnItemRightClick)
    EVT_RIGHT_DOWN(ConfigToolTree::OnRMouseDown)
    EVT_RIGHT_UP(ConfigToolTree::OnRMouseUp)
    EVT_RIGHT_DCLICK(ConfigToolTree::OnRMouseDClick)
wxEND_EVENT_TABLE()

ConfigToolTree::ConfigToolTree() = default;

ConfigToolTree::ConfigToolTree(wxWindow* parent, wxWindowID id, device_type tree_device, bool with_images,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style, wxDefaultValidator, "treeCtrl"), device(tree_device),
      images(with_images)
{
    names = create_preset_names();
    testin = create_testin_limits();
    general = create_general_config(device);
    vdaa_settings = create_vdaa_general(device);
    // The list is made even if items carry no icons; AppendTreeItem then gives them image index
    // -1.
    CreateImageList(16);
    AddDefaultTree();
}

// The base class deletes the items after this body has run, when this class's event table no
// longer applies. OnDeleteItem therefore cannot close the editors at that point.
ConfigToolTree::~ConfigToolTree()
{
    // Editors borrow the objects that go with the tree: close them first.
    CloseAllEditors();
}

// Walks all items with an explicit stack, starting at the root, and adds their objects to the four
// the tree owns itself.
std::set<const xml_config*> ConfigToolTree::AllObjects() const
{
    std::set<const xml_config*> objects = {general.get(), names.get(), vdaa_settings.get(), testin.get()};
    std::vector<wxTreeItemId> pending;
    if (GetRootItem().IsOk())
        pending.push_back(GetRootItem());
    while (!pending.empty()) {
        wxTreeItemId item = pending.back();
        pending.pop_back();
        if (ConfigToolItemData* data = GetConfigData(item))
            if (data->GetObject())
                objects.insert(data->GetObject());
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie))
            pending.push_back(child);
    }
    // Some of the tree's own objects may be null. With null left in the set, every editor that has
    // no object would count as one of this tree's.
    objects.erase(nullptr);
    return objects;
}

std::vector<TreeConfigDecorator*> ConfigToolTree::OpenEditors() const
{
    const std::set<const xml_config*> objects = AllObjects();
    std::vector<TreeConfigDecorator*> editors;
    for (TreeConfigDecorator* editor : open_editors())
        if (objects.count(editor->GetEditedObject()))
            editors.push_back(editor);
    return editors;
}

void ConfigToolTree::CloseAllEditors()
{
    const std::set<const xml_config*> objects = AllObjects();
    // The second test also takes editors whose object is not in the set but which find_preset_tree
    // assigns to this tree.
    for (TreeConfigDecorator* editor : open_editors())
        if (objects.count(editor->GetEditedObject()) || find_preset_tree(editor) == this)
            destroy_now(editor);
}

void ConfigToolTree::CloseEditorsOf(const xml_config* object)
{
    // Category items pass null here. Without this return, editors whose object was cleared would
    // match it and be destroyed.
    if (!object)
        return;
    for (TreeConfigDecorator* editor : open_editors())
        if (editor->GetEditedObject() == object)
            destroy_now(editor);
}

ConfigToolItemData* ConfigToolTree::GetConfigData(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return nullptr;
    // Gives null both for an item without data and for data of another class, so callers need a
    // single test.
    return dynamic_cast<ConfigToolItemData*>(GetItemData(item));
}

wxTreeItemId ConfigToolTree::GetUserSelection() const
{
    wxTreeItemId item = GetSelection();
    if (!item.IsOk() || item == GetRootItem() || !IsSelected(item))
        return wxTreeItemId();
    return item;
}

wxTreeItemId ConfigToolTree::ItemOf(const xml_config* object) const
{
    // A null object must stop here, or the search would return the first item that holds none,
    // such as the root.
    if (!object || !GetRootItem().IsOk())
        return wxTreeItemId();
    // The general items stand for the objects the tree keeps itself.
    if (object == general.get())
        return FindCategory(general_item_name);
    if (object == vdaa_settings.get())
        return FindCategory(vdaa_general_item_name);
    std::vector<wxTreeItemId> pending{GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        const ConfigToolItemData* data = GetConfigData(item);
        if (data && data->GetObject() == object)
            return item;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie))
            pending.push_back(child);
    }
    return wxTreeItemId();
}

// Lists only the direct children of the category. The result is empty for an unknown category, and
// an entry's object is null when its item holds none.
std::vector<preset_tree::preset_item> ConfigToolTree::PresetsOf(const std::string& category) const
{
    std::vector<preset_item> presets;
    const wxTreeItemId top = FindCategory(category);
    if (!top.IsOk())
        return presets;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(top, cookie); item.IsOk(); item = GetNextChild(top, cookie)) {
        const ConfigToolItemData* data = GetConfigData(item);
        presets.push_back({item, GetItemText(item), data ? data->GetObject() : nullptr});
    }
    return presets;
}

void ConfigToolTree::ShowItemValid(const wxTreeItemId& item, bool valid)
{
    SetItemTextColour(item, editor_parts::item_colour(valid));
}

void ConfigToolTree::ExpandCategory(const std::string& category)
{
    const wxTreeItemId top = FindCategory(category);
    if (top.IsOk())
        ExpandAllChildren(top);
}

void ConfigToolTree::LogMessage(const wxString& text)
{
    // The fallback passes the text as an argument, so a percent sign in it is not read as a
    // format.
    if (log)
        log->Line(text);
    else
        wxLogMessage("%s", text);
}

bool ConfigToolTree::IsCategory(const wxTreeItemId& item) const
{
    if (!item.IsOk() || item == GetRootItem())
        return false;
    return GetItemParent(item) == GetRootItem();
}

wxTreeItemId ConfigToolTree::FindCategory(const std::string& name) const
{
    wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(root, cookie); item.IsOk(); item = GetNextChild(root, cookie)) {
        ConfigToolItemData* data = GetConfigData(item);
        // Compares the name in the item data, not the visible label. An item with an empty name
        // never matches, even when an empty name is asked for. The root also carries the general
        // item's name, but only its children are looked at.
        if (data && !data->GetName().empty() && data->GetName() == name)
            return item;
    }
    return wxTreeItemId();
}

void ConfigToolTree::CreatePresetObject(ConfigToolItemData* data, const std::string& category)
{
    // An object that exists is kept, so a second call for the same item changes nothing.
    if (!data || data->GetObject())
        return;
    data->SetObjects(create_preset_object(device, category));
}

void ConfigToolTree::EditPreset(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    const wxString label = GetItemText(item);
    // The general items are recognised by label, before any look at their data, because their
    // editors work on the tree's own objects. This relies on OnBeginLabelEdit refusing to rename
    // them.
    if (label == general_item_name) {
        EditGeneral();
        return;
    }
    if (label == vdaa_general_item_name) {
        EditVdaaGeneral();
        return;
    }
    ConfigToolItemData* data = GetConfigData(item);
    // The parent's name decides which kind of editor opens, so a preset must sit directly below
    // its category. The root has no parent, and GetConfigData turns that into null.
    ConfigToolItemData* category = GetConfigData(GetItemParent(item));
    // A category ends here, as its data holds no object.
    if (!data || !category || !data->GetObject())
        return;
    open_preset_editor(this, device, category->GetName(), data->GetObject(), wxString::FromUTF8(data->GetName()));
}

void ConfigToolTree::EditGeneral() { open_general_editor(this, device, general.get()); }

void ConfigToolTree::EditVdaaGeneral() { open_vdaa_general_editor(this, device, vdaa_settings.get()); }

void ConfigToolTree::DeletePreset(const wxTreeItemId& item)
{
    // The delete event of every item closes its editors before its data goes.
    if (item.IsOk())
        Delete(item);
}

void ConfigToolTree::DeleteAllPresets()
{
    wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId top = GetFirstChild(root, cookie); top.IsOk(); top = GetNextChild(root, cookie)) {
        wxTreeItemIdValue child_cookie;
        wxTreeItemId child = GetFirstChild(top, child_cookie);
        while (child.IsOk()) {
            // Taken before the deletion, as the child's id no longer leads anywhere afterwards.
            wxTreeItemId next = GetNextSibling(child);
            DeletePreset(child);
            child = next;
        }
    }
}

std::unique_ptr<wxMenu> ConfigToolTree::BuildPresetMenu(const wxTreeItemId& item)
{
    const wxString label = item.IsOk() ? GetItemText(item) : wxString();
    // Tested before IsCategory, which is also true for the general items and would offer them
    // Insert instead of Edit.
    if (label == general_item_name || label == vdaa_general_item_name)
        menu_mask = MENU_EDIT;
    else if (IsCategory(item))
        menu_mask = MENU_INSERT;
    else
        menu_mask = MENU_EDIT | MENU_RENAME | MENU_DELETE | MENU_SET_DEFAULT;

    struct entry {
        uint8_t bit;
        int id;
        const char* label;
    };
    static const entry entries[] = {
        {MENU_INSERT, ID_INSERT_NEW_PRESET, "&Insert New Preset"},
        {MENU_EDIT, ID_EDIT_PRESET, "&Edit Preset"},
        {MENU_RENAME, ID_RENAME_PRESET, "&Rename Preset"},
        {MENU_DELETE, ID_DELETE_PRESET, "&Delete Preset"},
        {MENU_SET_DEFAULT, ID_SET_AS_DEFAULT, "&Set As Default"},
    };
    auto menu = std::make_unique<wxMenu>();
    // The order of the table is the order in the menu. For a preset the mask is 0x02 | 0x04 | 0x08
    // | 0x10 = 0x1e, which gives every entry but Insert.
    for (const entry& e : entries)
        if (menu_mask & e.bit)
            menu->Append(e.id, e.label);
    return menu;
}

void ConfigToolTree::ShowPresetMenu(const wxTreeItemId& item, const wxPoint& point)
{
    // PopupMenu does not take ownership and returns once the menu is closed, so the menu must live
    // until the end of this method.
    std::unique_ptr<wxMenu> menu = BuildPresetMenu(item);
    PopupMenu(menu.get(), point);
}

void ConfigToolTree::CreateImageList(int size)
{
    // A size of -1 removes the icons but leaves image_size as it was, and 0 builds the list again
    // at that size. After calls with 24 and then -1, a call with 0 brings back icons of 24 pixels.
    if (size == -1) {
        SetImageList(nullptr);
        return;
    }
    if (size == 0)
        size = image_size;
    else
        image_size = size;

    wxBusyCursor busy;
    // This local list hides the member flag of the same name until the end of the method.
    auto* images = new wxImageList(size, size, true, 1);
    for (int index = 0; index < TREE_ICON_COUNT; ++index) {
        wxIcon icon = tree_icon(index);
        if (!icon.IsOk())
            continue;
        if (size == icon.GetWidth()) {
            images->Add(icon);
        } else {
            // Only a wxImage can be rescaled, hence the way from icon to bitmap to image and back.
            wxBitmap bitmap(icon);
            wxImage image = bitmap.ConvertToImage();
            images->Add(wxBitmap(image.Rescale(size, size, wxIMAGE_QUALITY_HIGH)));
        }
    }
    // Assigning, unlike SetImageList, makes the tree the owner, so the list is deleted with it or
    // when another replaces it.
    AssignImageList(images);
}

wxTreeItemId ConfigToolTree::AppendTreeItem(const wxTreeItemId& parent, const std::string& name, bool is_category)
{
    int image = -1;
    if (images)
        image = is_category ? ICON_CATEGORY : ICON_PRESET;
    // The icon for the selected state must directly follow the normal one in the icon order. An
    // index of -1 means no icon.
    int selected = images ? image + 1 : -1;
    // The tree owns the new data object from here on and deletes it with the item.
    wxTreeItemId item =
        AppendItem(parent, wxString::FromUTF8(name), image, selected, new ConfigToolItemData(name));
    if (is_category && images)
        SetItemImage(item, ICON_CATEGORY_EXPANDED, wxTreeItemIcon_Expanded);
    return item;
}

void ConfigToolTree::AddDefaultTree()
{
    int image = images ? ICON_CATEGORY : -1;
    wxTreeItemId root = AddRoot("Root", image, image, new ConfigToolItemData(general_item_name));
    if (images)
        SetItemImage(root, ICON_CATEGORY_EXPANDED, wxTreeItemIcon_Expanded);
    AddDefaultPresets(root);
}

void ConfigToolTree::AddDefaultPresets(const wxTreeItemId& root)
{
    wxTreeItemId last;
    for (const default_tree_row& row : default_tree_rows(device)) {
        if (row.is_general()) {
            // A general row becomes a bold item directly below the root, with no presets under it.
            wxTreeItemId item = AppendTreeItem(root, row.name, false);
            SetItemBold(item, true);
            CreatePresetObject(GetConfigData(item), row.name);
            continue;
        }
        wxTreeItemId category = AppendTreeItem(root, row.name, true);
        // Each category starts with one preset, whose object is created from the category's name
        // and not from its own.
        wxTreeItemId preset = AppendTreeItem(category, row.default_preset, false);
        CreatePresetObject(GetConfigData(preset), row.name);
        last = preset;
    }
    // Remembers the last preset added, or no item if the rows held no category. ForgetLastItem
    // clears it on later selection, item data or delete events.
    last_item = last;
}

// ---- events --------------------------------------------------------------------

void ConfigToolTree::OnBeginLabelEdit(wxTreeEvent& event)
{
    wxTreeItemId item = event.GetItem();
    // This covers the general items as well. EditPreset and BuildPresetMenu find them by label, so
    // a renamed one would be treated as something else.
    if (IsCategory(item)) {
        event.Veto();
        message_after(this, "You can't edit this item.", "Category Not Renamed");
        return;
    }
    if (item.IsOk() && item == GetRootItem())
        SetItemText(item, "Editing root item");
}

void ConfigToolTree::OnEndLabelEdit(wxTreeEvent& event)
{
    // A cancelled edit carries an empty label: it is no rename at all.
    if (event.IsEditCancelled())
        return;
    const std::string label = event.GetLabel().utf8_string();
    // The name becomes a C enumerator of the project's one header and an XML
    // element name: a C identifier, no keyword, used by no other preset.
    const std::string refusal = preset_name_refusal(label, NamesInUse(event.GetItem()));
    // The veto brings the old label back, and the early return leaves the item data alone, so the
    // two still agree.
    if (!refusal.empty()) {
        event.Veto();
        wxString text = wxString::FromUTF8(refusal);
        // The detailed reason is added only if the spelling is at fault. For a keyword or a name
        // already in use, the refusal itself says enough.
        if (!is_c_keyword(label) && !is_c_identifier(label))
            text += "\n\n" + naming_rule_reason(event.GetLabel());
        message_after(this, text, "Preset Not Renamed");
        return;
    }
    // The toolkit puts the new label on the item once this handler returns; only the copy in the
    // data has to be set here.
    if (ConfigToolItemData* data = GetConfigData(event.GetItem()))
        data->SetName(label);
}

// Puts the presets of all categories into one made-up category and lets used_preset_names work out
// the list. Names must be unique across the whole project, so the category they came from is of no
// interest.
std::vector<std::string> ConfigToolTree::NamesInUse(const wxTreeItemId& except) const
{
    // Only the names matter here: the presets are described without objects.
    project_description project;
    project.preset_names = names.get();
    project_category presets;
    const wxTreeItemId root = GetRootItem();
    wxTreeItemIdValue top_cookie;
    for (wxTreeItemId top = root.IsOk() ? GetFirstChild(root, top_cookie) : wxTreeItemId(); top.IsOk();
         top = GetNextChild(root, top_cookie)) {
        wxTreeItemIdValue cookie;
        // Only children of top-level items are collected, so category names are not reserved
        // through this loop. The item being renamed is left out, or confirming its unchanged name
        // would be refused; the default `except` is no item and leaves out none.
        for (wxTreeItemId item = GetFirstChild(top, cookie); item.IsOk(); item = GetNextChild(top, cookie))
            if (item != except)
                if (const ConfigToolItemData* data = GetConfigData(item))
                    presets.presets.push_back({data->GetName(), false, nullptr, nullptr});
    }
    project.categories.push_back(std::move(presets));
    return used_preset_names(project);
}

// The toolkit sends this event while the item's data still exists, which is the last moment to
// close the editors that borrow its object.
void ConfigToolTree::OnDeleteItem(wxTreeEvent& event)
{
    if (ConfigToolItemData* data = GetConfigData(event.GetItem()))
        CloseEditorsOf(data->GetObject());
    ForgetLastItem(event);
}

// The remembered id may belong to the item being deleted, so it is dropped rather than checked.
// Skip lets the event go on to other handlers.
void ConfigToolTree::ForgetLastItem(wxTreeEvent& event)
{
    last_item = wxTreeItemId();
    event.Skip();
}

void ConfigToolTree::OnSetInfo(wxTreeEvent& event) { ForgetLastItem(event); }
void ConfigToolTree::OnSelChanged(wxTreeEvent& event) { ForgetLastItem(event); }
void ConfigToolTree::OnSelChanging(wxTreeEvent& event) { ForgetLastItem(event); }
// The keys a GTK user expects: F2 renames, Delete deletes (after asking, as
// nothing brings a deleted preset back). Both go through the frame's
// commands, so the same checks and messages apply; other keys go on.
void ConfigToolTree::OnTreeKeyDown(wxTreeEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_F2:
        SendCommand(ID_RENAME_PRESET);
        return;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: {
        const wxTreeItemId item = GetUserSelection();
        // Only a preset is asked about. With a category or nothing selected the command is still
        // sent, and its handler decides what to do.
        if (item.IsOk() && !IsCategory(item)) {
            wxMessageDialog question(wxGetTopLevelParent(this),
                                     "Delete the preset \"" + GetItemText(item) +
                                         "\"? A deleted preset cannot be brought back.",
                                     "Delete Preset", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            if (question.ShowModal() != wxID_YES)
                return;
        }
        SendCommand(ID_DELETE_PRESET);
        return;
    }
    default:
        event.Skip();
    }
}

// A command event travels from this window up through its parents until one handles it, which is
// how it reaches the frame. The call returns after the handler has run.
void ConfigToolTree::SendCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}
void ConfigToolTree::OnItemActivated(wxTreeEvent& event) { EditPreset(event.GetItem()); }
// Without Skip the event ends here; the menu comes from OnItemRightClick instead.
void ConfigToolTree::OnContextMenu(wxContextMenuEvent&) {}
void ConfigToolTree::OnItemRightClick(wxTreeEvent& event) { ShowPresetMenu(event.GetItem(), event.GetPoint()); }
// Skip hands the mouse events on to the toolkit's own tree code, which needs them to report a
// right click on an item.
void ConfigToolTree::OnRMouseDown(wxMouseEvent& event) { event.Skip(); }
void ConfigToolTree::OnRMouseUp(wxMouseEvent& event) { event.Skip(); }
void ConfigToolTree::OnRMouseDClick(wxMouseEvent& event) { event.Skip(); }
