// The preset tree: categories and presets of the project, the item data that
// owns each preset object, and the device-wide objects of the project.
#pragma once

#include "model/preset_factory.h"
#include "widgets/preset_tree.h"

#include <wx/treectrl.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TreeConfigDecorator;
class main_log;
class wxMenu;
class xml_config;

// Payload of every tree item: the name, the default flag and, for a preset,
// the preset object it owns (at most one of config and vdaa).
class ConfigToolItemData : public wxTreeItemData {
public:
    explicit ConfigToolItemData(const std::string& name);
    ~ConfigToolItemData() override;

    const std::string& GetName() const { return name; }
    void SetName(const std::string& new_name) { name = new_name; }

    bool IsDefault() const { return is_default; }
    void SetDefault() { is_default = true; }
    void ClearDefault() { is_default = false; }

    vantrel_config* GetConfig() const { return config.get(); }
    vdaa_config* GetVdaa() const { return vdaa.get(); }
    // The item's object whichever kind it is; null for categories.
    xml_config* GetObject() const;
    // Takes the objects the factory made; the data must hold none yet.
    void SetObjects(preset_objects objects);

private:
    std::unique_ptr<vantrel_config> config;
    std::unique_ptr<vdaa_config> vdaa;
    std::string name;
    bool is_default = false;
};

// Bits of the context menu: which commands it offers.
enum : uint8_t {
    MENU_INSERT = 0x01,
    MENU_EDIT = 0x02,
    MENU_RENAME = 0x04,
    MENU_DELETE = 0x08,
    MENU_SET_DEFAULT = 0x10,
};

class ConfigToolTree : public wxTreeCtrl, public preset_tree {
public:
    ConfigToolTree(); // for the toolkit's creation by class name only
    // `with_images`: whether items carry icons (the application's show_images).
    ConfigToolTree(wxWindow* parent, wxWindowID id, device_type device, bool with_images,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT);
    ~ConfigToolTree() override;

    // The item the user selected, or none. The generic tree selects its hidden
    // root when nothing else is, and keeps reporting an item it unselected:
    // neither counts as a selection.
    wxTreeItemId GetUserSelection() const override;

    // What the editors ask of the tree (see preset_tree).
    wxTreeItemId ItemOf(const xml_config* object) const override;
    std::vector<preset_item> PresetsOf(const std::string& category) const override;
    void ShowItemValid(const wxTreeItemId& item, bool valid) override;
    void ExpandCategory(const std::string& category) override;
    // Into `log` when the main frame gave one, else the toolkit's log.
    void LogMessage(const wxString& text) override;
    void SetLog(main_log* frame_log) { log = frame_log; }

    // The checked payload of an item; null for an item without one.
    ConfigToolItemData* GetConfigData(const wxTreeItemId& item) const;

    // True for every top-level item (categories and general items).
    bool IsCategory(const wxTreeItemId& item) const;
    // The first top-level item whose data name is `name` (exact); none if absent.
    wxTreeItemId FindCategory(const std::string& name) const;
    // Creates the object of `category` for the tree's device into `data`.
    void CreatePresetObject(ConfigToolItemData* data, const std::string& category);

    // Opens the editor window of an item (nothing is opened yet for presets).
    void EditPreset(const wxTreeItemId& item);
    void EditGeneral();
    void EditVdaaGeneral();

    // The names a new or renamed preset must not take: those of every preset
    // but `except`, and the generic names the header enumerates.
    std::vector<std::string> NamesInUse(const wxTreeItemId& except = wxTreeItemId()) const;

    // Deletes a preset item, first closing every editor open on its object.
    void DeletePreset(const wxTreeItemId& item);
    // Removes every preset, keeping the categories and general items.
    void DeleteAllPresets();
    // Closes, at once, every editor window that edits `object`.
    static void CloseEditorsOf(const xml_config* object);
    // The open editor windows of this tree's objects, in the order the
    // toolkit lists its windows.
    std::vector<TreeConfigDecorator*> OpenEditors() const;

    // The context menu of an item as it would pop up; also sets menu_mask.
    std::unique_ptr<wxMenu> BuildPresetMenu(const wxTreeItemId& item);
    void ShowPresetMenu(const wxTreeItemId& item, const wxPoint& point);
    uint8_t GetMenuMask() const { return menu_mask; }

    void SetDevice(device_type new_device) { device = new_device; }
    device_type GetDevice() const { return device; }
    void SetLastItem(const wxTreeItemId& item) { last_item = item; }
    wxTreeItemId GetLastItem() const { return last_item; }
    int GetImageSize() const { return image_size; }

    // The project's device-wide objects, owned by the tree (any may be null).
    vantrel_config* general_config() const { return general.get(); }
    gen_preset_config* preset_names() const { return names.get(); }
    vdaa_gen_config* vdaa_general() const { return vdaa_settings.get(); }
    tstin_config* testin_limits() const { return testin.get(); }

    void CreateImageList(int size);
    wxTreeItemId AppendTreeItem(const wxTreeItemId& parent, const std::string& name, bool is_category);
    void AddDefaultTree();
    void AddDefaultPresets(const wxTreeItemId& root);

private:
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnDeleteItem(wxTreeEvent& event);
    void OnSetInfo(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnSelChanging(wxTreeEvent& event);
    void OnTreeKeyDown(wxTreeEvent& event);
    // Sends the menu command `id` up to the frame, as the context menu does.
    void SendCommand(int id);
    void OnItemActivated(wxTreeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnRMouseDown(wxMouseEvent& event);
    void OnRMouseUp(wxMouseEvent& event);
    void OnRMouseDClick(wxMouseEvent& event);
    void ForgetLastItem(wxTreeEvent& event);

    // Closes the editors of this tree's own objects and of every preset.
    void CloseAllEditors();
    // The tree's own objects and those of every preset.
    std::set<const xml_config*> AllObjects() const;

    uint8_t menu_mask = 0;
    std::unique_ptr<vantrel_config> general;
    std::unique_ptr<gen_preset_config> names;
    std::unique_ptr<vdaa_gen_config> vdaa_settings;
    std::unique_ptr<tstin_config> testin;
    device_type device = 0;
    main_log* log = nullptr;
    bool images = true;
    int image_size = 16;
    wxTreeItemId last_item;

    wxDECLARE_DYNAMIC_CLASS(ConfigToolTree);
    wxDECLARE_EVENT_TABLE();
};
