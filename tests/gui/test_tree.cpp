// The preset tree: default tree per device, factory classes, insert, delete,
// rename, set as default, the context menu and editor lifetime.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "model/dcfeed.h"
#include "model/fsk.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "model/pcm.h"
#include "model/pulse_metering.h"
#include "model/ringing.h"
#include "model/tone.h"
#include "model/tstin_config.h"
#include "model/vdaa_audio_gain.h"
#include "model/vdaa_country.h"
#include "model/vdaa_general.h"
#include "model/vdaa_hybrid.h"
#include "model/vdaa_pcm.h"
#include "model/vdaa_ring_validation.h"
#include "widgets/tree_config_decorator.h"

#include <gtest/gtest.h>

#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <typeindex>

namespace {

// ---- default tree ------------------------------------------------------------------

struct tree_row {
    // Expected both as the item's label in the tree and as the name in its item data.
    const char* category;
    const char* preset; // nullptr: a general item
    // Dynamic class of the preset's object. The test compares it only for rows that have a preset,
    // so the value none in the general rows just fills the field.
    std::type_index object;
};

// Stands for "no object". typeid of a real object never yields void, so none cannot be mistaken
// for a configuration class.
const std::type_index none = typeid(void);

// Finds the class of the object an item holds, whichever of the two accessors returns it.
// GetConfig() is asked first, then GetVdaa(), and an item with neither gives none. Dereferencing
// inside typeid yields the dynamic class, so a lv6451x_ring held through a base pointer still
// reports lv6451x_ring.
std::type_index object_class(ConfigToolItemData* data)
{
    if (data->GetConfig())
        return typeid(*data->GetConfig());
    if (data->GetVdaa())
        return typeid(*data->GetVdaa());
    return none;
}

// Lists the top-level items in the order the tree must show them, because the test walks rows and
// items in step. Device 0 has 7 rows, device 1 has 14 and device 2 has 8. Only device 1 has the
// VDAA rows, and device 0 has no Pulse_Metering. A category added to the default tree needs its
// row here at the same position.
std::vector<tree_row> expected_tree(int device)
{
    switch (device) {
    case 0:
        return {{"VANTREL_GENERAL_PARAMETERS", nullptr, none},
                {"Ringing", "DEFAULT_RINGING", typeid(lv6430_ring)},
                {"DC_Feed", "DEFAULT_DCFEED", typeid(lv6430_dcfeed)},
                {"Impedance", "DEFAULT_IMPEDANCE", typeid(lv6430_coeff)},
                {"FSK", "DEFAULT_FSK", typeid(vantrel_fsk_config)},
                {"Tone", "DEFAULT_TONE", typeid(vantrel_tone_config)},
                {"PCM", "DEFAULT_PCM", typeid(vantrel_pcm_config)}};
    case 1:
        return {{"VANTREL_GENERAL_PARAMETERS", nullptr, none},
                {"VDAA_GENERAL_PARAMETERS", nullptr, none},
                {"Ringing", "DEFAULT_RINGING", typeid(lv6451x_ring)},
                {"DC_Feed", "DEFAULT_DCFEED", typeid(secondgen_dcfeed)},
                {"Impedance", "DEFAULT_IMPEDANCE", typeid(lv6451x_coeff)},
                {"FSK", "DEFAULT_FSK", typeid(vantrel_fsk_config)},
                {"Pulse_Metering", "DEFAULT_PULSE_METERING", typeid(vantrel_pulse_config)},
                {"Tone", "DEFAULT_TONE", typeid(vantrel_tone_config)},
                {"PCM", "DEFAULT_PCM", typeid(vantrel_pcm_config)},
                {"Vdaa_Country", "DEFAULT_VDAA_COUNTRY", typeid(vdaa_country_config)},
                {"Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN", typeid(vdaa_audio_gain_config)},
                {"Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL", typeid(vdaa_ringval_config)},
                {"Vdaa_PCM", "DEFAULT_VDAA_PCM", typeid(vdaa_pcm_config)},
                {"Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID", typeid(vdaa_hyb_config)}};
    // Takes device 2, the only other value the suite passes. A further device would land here too
    // and be held against the lv6462x classes until it gets its own case.
    default:
        return {{"VANTREL_GENERAL_PARAMETERS", nullptr, none},
                {"Ringing", "DEFAULT_RINGING", typeid(lv6462x_ring)},
                {"DC_Feed", "DEFAULT_DCFEED", typeid(secondgen_dcfeed)},
                {"Impedance", "DEFAULT_IMPEDANCE", typeid(lv6462x_coeff)},
                {"FSK", "DEFAULT_FSK", typeid(vantrel_fsk_config)},
                {"Pulse_Metering", "DEFAULT_PULSE_METERING", typeid(vantrel_pulse_config)},
                {"Tone", "DEFAULT_TONE", typeid(vantrel_tone_config)},
                {"PCM", "DEFAULT_PCM", typeid(vantrel_pcm_config)}};
    }
}

// Takes the device number as its parameter, so start() runs inside the test body rather than in
// SetUp() as in tree_commands.
class default_tree : public frame_test_base, public ::testing::TestWithParam<int> {};

TEST_P(default_tree, categories_presets_objects_and_icons)
{
    const int device = GetParam();
    start(device);
    EXPECT_EQ(tree->GetName(), "treeCtrl");
    EXPECT_EQ(tree->GetId(), 1000);
    EXPECT_TRUE(tree->HasFlag(wxTR_HIDE_ROOT) && tree->HasFlag(wxTR_EDIT_LABELS) &&
                tree->HasFlag(wxTR_HAS_BUTTONS) && tree->HasFlag(wxTR_LINES_AT_ROOT));
    wxTreeItemId root = tree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(tree->GetItemText(root), "Root");
    // The root is hidden but still carries item data. Its data name is VANTREL_GENERAL_PARAMETERS
    // while its label is "Root", unlike the items below it, whose label and data name must agree.
    ASSERT_TRUE(tree->GetConfigData(root));
    EXPECT_EQ(tree->GetConfigData(root)->GetName(), "VANTREL_GENERAL_PARAMETERS");

    const std::vector<tree_row> expected = expected_tree(device);
    // Passing false counts direct children only. The check is fatal because the loop below pairs
    // each row with one item. With equal counts, no extra item can go unnoticed after the last
    // row.
    ASSERT_EQ(tree->GetChildrenCount(root, false), expected.size());
    wxTreeItemIdValue cookie;
    wxTreeItemId item = tree->GetFirstChild(root, cookie);
    // Overwritten by each row that has a preset, so after the loop it holds the preset of the last
    // category: the one under PCM for devices 0 and 2, the one under Vdaa_Hybrid for device 1.
    wxTreeItemId last_preset;
    for (const tree_row& row : expected) {
        SCOPED_TRACE(row.category);
        ASSERT_TRUE(item.IsOk());
        ConfigToolItemData* data = tree->GetConfigData(item);
        ASSERT_TRUE(data);
        EXPECT_EQ(tree->GetItemText(item), row.category);
        EXPECT_EQ(data->GetName(), row.category);
        // Neither categories nor general items hold an object in their item data. The general
        // configurations are reached through general_config() and vdaa_general() on the tree
        // instead.
        EXPECT_FALSE(data->GetObject());
        // IsCategory() is true for general items as well, although they have no children. Code
        // that must tell the two apart needs something more than this call.
        EXPECT_TRUE(tree->IsCategory(item));
        // General items are leaves: bold, childless, and drawn with images 0 and 1 like the
        // presets. Categories use 2, 3 and 4 for normal, selected and expanded.
        if (!row.preset) {
            EXPECT_TRUE(tree->IsBold(item));
            EXPECT_EQ(tree->GetChildrenCount(item), 0u);
            EXPECT_EQ(tree->GetItemImage(item), 0);
            EXPECT_EQ(tree->GetItemImage(item, wxTreeItemIcon_Selected), 1);
        } else {
            EXPECT_FALSE(tree->IsBold(item));
            EXPECT_EQ(tree->GetItemImage(item), 2);
            EXPECT_EQ(tree->GetItemImage(item, wxTreeItemIcon_Selected), 3);
            EXPECT_EQ(tree->GetItemImage(item, wxTreeItemIcon_Expanded), 4);
            // Fatal, since the lines below fetch this one child and read its data.
            ASSERT_EQ(tree->GetChildrenCount(item), 1u);
            wxTreeItemIdValue preset_cookie;
            wxTreeItemId preset = tree->GetFirstChild(item, preset_cookie);
            ConfigToolItemData* preset_data = tree->GetConfigData(preset);
            ASSERT_TRUE(preset_data);
            EXPECT_EQ(tree->GetItemText(preset), row.preset);
            EXPECT_EQ(preset_data->GetName(), row.preset);
            // A new tree has no default preset in any category, even though the preset names begin
            // with DEFAULT_. The item is therefore not bold, as bold on a preset marks the
            // default.
            EXPECT_FALSE(preset_data->IsDefault());
            EXPECT_FALSE(tree->IsBold(preset));
            EXPECT_FALSE(tree->IsCategory(preset));
            EXPECT_EQ(object_class(preset_data), row.object);
            EXPECT_EQ(tree->GetItemImage(preset), 0);
            EXPECT_EQ(tree->GetItemImage(preset, wxTreeItemIcon_Selected), 1);
            last_preset = preset;
        }
        item = tree->GetNextChild(root, cookie);
    }
    // GetLastItem() must give the deepest last item, a preset, and not the last category above it.
    EXPECT_EQ(tree->GetLastItem(), last_preset);

    // Indexed by the device number, so the order has to match the cases of expected_tree(), and
    // the array needs one entry for each value in the suite's list.
    const std::type_index general[] = {typeid(lv6430_config), typeid(lv6451x_config), typeid(lv6462x_config)};
    ASSERT_TRUE(tree->general_config());
    EXPECT_EQ(std::type_index(typeid(*tree->general_config())), general[device]);
    // True on both sides for device 1 only, the device whose rows include VDAA_GENERAL_PARAMETERS.
    EXPECT_EQ(tree->vdaa_general() != nullptr, device == 1);
    EXPECT_TRUE(tree->preset_names());
    EXPECT_TRUE(tree->testin_limits());

    wxImageList* images = tree->GetImageList();
    ASSERT_TRUE(images);
    // Images 0 to 4, the highest being the expanded category icon checked in the loop above.
    EXPECT_EQ(images->GetImageCount(), 5);
    int w = 0, h = 0;
    images->GetSize(0, w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(tree->GetImageSize(), 16);
}

// Runs the test once for each device number. Values beyond 2 would read past the end of the
// general array in the test.
INSTANTIATE_TEST_SUITE_P(devices, default_tree, ::testing::Values(0, 1, 2));

// ---- tree operations -------------------------------------------------------------

class tree_commands : public frame_test_base, public ::testing::Test {
protected:
    // Device 1 is used because its default tree has both the common categories and the Vdaa ones
    // that several tests below name.
    void SetUp() override { start(1); }

    // Looks up a preset by category and label. The result is not checked here: a test may expect
    // an invalid item, as the one for the delete key does after the deletion.
    wxTreeItemId preset(const char* category, const char* name)
    {
        return preset_item(category, name);
    }
    // Selects an item and then empties the message list, so a test counts only the boxes its next
    // command raises. A failed ASSERT leaves this helper alone, not the calling test, which then
    // goes on with the old selection.
    void select(const wxTreeItemId& item)
    {
        ASSERT_TRUE(item.IsOk());
        tree->SelectItem(item);
        answerer().messages.clear();
    }
    std::vector<shown_message>& messages() { return answerer().messages; }
    // `icon`, when given, is the standard icon the box must carry.
    void expect_one_message(const std::string& text, const std::string& caption, long icon = 0)
    {
        // Fatal so that messages()[0] is not read from an empty list. On failure the helper
        // returns before the clear at its end, so the stray messages stay in the list.
        ASSERT_EQ(messages().size(), 1u) << text;
        EXPECT_EQ(messages()[0].text, text);
        EXPECT_EQ(messages()[0].caption, caption);
        // With icon left at 0 the style is not looked at. Masking with wxICON_MASK keeps the
        // button flags in the same style value from disturbing the comparison.
        if (icon) {
            EXPECT_EQ(messages()[0].style & wxICON_MASK, icon) << text;
        }
        messages().clear();
    }
    // A key pressed in the tree, as the tree reports it.
    void press(int key_code)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = key_code;
        wxTreeEvent event(wxEVT_TREE_KEY_DOWN, tree);
        event.SetKeyEvent(key);
        tree->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(tree_commands, commands_without_selection_warn)
{
    // Nothing selected, the hidden root that the tree selects by itself at
    // idle time, and an item the user unselected again: no selection.
    for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    if (step == 1)
        tree->SelectItem(tree->GetRootItem());
    if (step == 2) {
        tree->SelectItem(preset("Tone", "DEFAULT_TONE"));
        tree->UnselectAll();
    }
    // GetUserSelection() must report nothing in all three steps, including step 1, where the
    // control itself has the root selected. The commands then have to warn in the same way each
    // time.
    ASSERT_FALSE(tree->GetUserSelection().IsOk());
    for (int id : {ID_INSERT_NEW_PRESET, ID_DELETE_PRESET, ID_RENAME_PRESET, ID_EDIT_PRESET, ID_SET_AS_DEFAULT}) {
        SCOPED_TRACE(id);
        // Cleared for each command, because exactly one box per command is expected: five commands
        // in three steps give fifteen checks.
        messages().clear();
        send_command(frame, id);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "Please select some item first!");
        EXPECT_EQ(messages()[0].caption, "Config Tool error");
        EXPECT_TRUE(messages()[0].style & wxICON_WARNING);
        EXPECT_TRUE(messages()[0].style & wxOK);
    }
    }
}

TEST_F(tree_commands, top_level_items_refuse_preset_commands)
{
    // Pairs a general item or a category with a command it must refuse. Inserting is refused only
    // for general items, since a category accepts it. Renaming is missing here because its refusal
    // arrives later through the label edit event and has a test of its own.
    const struct {
        const char* item;
        int id;
        const char* text;
        const char* caption;
    } cases[] = {
        {"VANTREL_GENERAL_PARAMETERS", ID_INSERT_NEW_PRESET, "Only ONE General Parameters Preset Allowed", "Error"},
        {"VDAA_GENERAL_PARAMETERS", ID_INSERT_NEW_PRESET, "Only ONE General Parameters Preset Allowed", "Error"},
        {"Ringing", ID_DELETE_PRESET, "Unable to delete category", "Delete error"},
        {"VANTREL_GENERAL_PARAMETERS", ID_DELETE_PRESET, "Unable to delete category", "Delete error"},
        {"Tone", ID_SET_AS_DEFAULT, "Invalid selection", "Error"},
        {"VDAA_GENERAL_PARAMETERS", ID_SET_AS_DEFAULT, "Invalid selection", "Error"},
        {"PCM", ID_EDIT_PRESET, "Unable to edit category", "Edit error"},
    };
    // The first count covers the top level, the second the whole tree. Together they show that no
    // refused command added or removed an item at either level.
    const size_t top_count = tree->GetChildrenCount(tree->GetRootItem(), false);
    const size_t all_count = tree->GetChildrenCount(tree->GetRootItem(), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.id));
        select(top_item(tree, c.item));
        send_command(frame, c.id);
        expect_one_message(c.text, c.caption, wxICON_ERROR);
    }
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), top_count);
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), all_count);
}

TEST_F(tree_commands, insert_adds_new_config_at_the_end_of_the_category)
{
    // With the category itself selected, the first insert yields NEW_CONFIG. That name is then
    // taken, so the second insert, made from a preset, yields NEW_CONFIG_2.
    select(top_item(tree, "Tone"));
    send_command(frame, ID_INSERT_NEW_PRESET);
    // A preset selected: the new one still goes to the end of its category.
    select(preset("Tone", "DEFAULT_TONE"));
    send_command(frame, ID_INSERT_NEW_PRESET);
    EXPECT_TRUE(messages().empty());
    wxTreeItemId tone = top_item(tree, "Tone");
    // Each new preset gets a name the project does not use yet.
    EXPECT_EQ(child_labels(tree, tone), (std::vector<std::string>{"DEFAULT_TONE", "NEW_CONFIG", "NEW_CONFIG_2"}));
    wxTreeItemId added = tree->GetLastChild(tone);
    ConfigToolItemData* data = tree->GetConfigData(added);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetName(), "NEW_CONFIG_2");
    EXPECT_FALSE(data->IsDefault());
    EXPECT_FALSE(tree->IsBold(added));
    EXPECT_EQ(object_class(data), std::type_index(typeid(vantrel_tone_config)));
    EXPECT_EQ(tree->GetItemImage(added), 0);
    // The new item is not selected.
    EXPECT_EQ(tree->GetSelection(), preset("Tone", "DEFAULT_TONE"));
    // Names of other categories count as well: one header declares them all.
    select(top_item(tree, "PCM"));
    send_command(frame, ID_INSERT_NEW_PRESET);
    EXPECT_EQ(tree->GetItemText(tree->GetLastChild(top_item(tree, "PCM"))), "NEW_CONFIG_3");
}

TEST_F(tree_commands, context_menu_commands_reach_the_frame)
{
    select(top_item(tree, "Vdaa_PCM"));
    // Sent to the tree, not to the frame as in the other tests, because a choice from the context
    // menu starts at the tree. The insert must have the same effect from there.
    send_command(tree, ID_INSERT_NEW_PRESET);
    wxTreeItemId added = tree->GetLastChild(top_item(tree, "Vdaa_PCM"));
    EXPECT_EQ(tree->GetItemText(added), "NEW_CONFIG");
    ASSERT_TRUE(tree->GetConfigData(added));
    EXPECT_EQ(object_class(tree->GetConfigData(added)), std::type_index(typeid(vdaa_pcm_config)));
}

TEST_F(tree_commands, add_preset_as_default_is_bold)
{
    // The last argument makes the new preset the default. The flag in the returned item data and
    // the bold label must then go together, and the object's class still follows from the
    // category.
    ConfigToolItemData* data = frame->AddPreset("LOADED", top_item(tree, "FSK"), true);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsDefault());
    wxTreeItemId added = tree->GetLastChild(top_item(tree, "FSK"));
    EXPECT_TRUE(tree->IsBold(added));
    EXPECT_EQ(object_class(data), std::type_index(typeid(vantrel_fsk_config)));
}

TEST_F(tree_commands, delete_removes_the_selected_preset)
{
    // A second preset shows that only the selected one goes and that the category keeps the rest.
    frame->AddPreset("SECOND", top_item(tree, "DC_Feed"), false);
    select(preset("DC_Feed", "DEFAULT_DCFEED"));
    send_command(frame, ID_DELETE_PRESET);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(child_labels(tree, top_item(tree, "DC_Feed")), (std::vector<std::string>{"SECOND"}));
}

TEST_F(tree_commands, set_as_default_leaves_one_bold_default)
{
    wxTreeItemId ringing = top_item(tree, "Ringing");
    // SECOND starts as the default and THIRD does not. The loop first moves the default from
    // SECOND to THIRD, then from THIRD to DEFAULT_RINGING, so the old default has to be cleared
    // both times.
    frame->AddPreset("SECOND", ringing, true);
    frame->AddPreset("THIRD", ringing, false);
    for (const char* name : {"THIRD", "DEFAULT_RINGING"}) {
        SCOPED_TRACE(name);
        select(preset("Ringing", name));
        send_command(frame, ID_SET_AS_DEFAULT);
        EXPECT_TRUE(messages().empty());
        wxTreeItemIdValue cookie;
        // Guards against an empty pass: if no item carried the chosen name and none were the
        // default, each comparison in the loop would still hold, but the count would be 0 instead
        // of 1.
        int defaults = 0;
        for (wxTreeItemId item = tree->GetFirstChild(ringing, cookie); item.IsOk();
             item = tree->GetNextChild(ringing, cookie)) {
            const bool chosen = tree->GetItemText(item) == name;
            EXPECT_EQ(tree->GetConfigData(item)->IsDefault(), chosen);
            EXPECT_EQ(tree->IsBold(item), chosen);
            defaults += tree->GetConfigData(item)->IsDefault();
        }
        EXPECT_EQ(defaults, 1);
    }
    // Other categories keep what they had.
    EXPECT_FALSE(tree->GetConfigData(preset("DC_Feed", "DEFAULT_DCFEED"))->IsDefault());
}

TEST_F(tree_commands, delete_all_presets_keeps_the_top_level_items)
{
    frame->AddPreset("SECOND", top_item(tree, "PCM"), false);
    // Taken before the deletion. Afterwards the count of the whole tree must equal this count of
    // top-level items, which can hold only when no category has a child left.
    const size_t top_count = tree->GetChildrenCount(tree->GetRootItem(), false);
    frame->DeleteAllPresets();
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), top_count);
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), top_count);
    EXPECT_TRUE(top_item(tree, "PCM").IsOk());
}

TEST_F(tree_commands, find_category_matches_exactly)
{
    // PCM is also the ending of Vdaa_PCM, so a match on part of the label could return the wrong
    // one. The lookup also respects case, finds nothing for an empty name, and does not descend to
    // presets.
    EXPECT_EQ(tree->FindCategory("PCM"), top_item(tree, "PCM"));
    EXPECT_EQ(tree->FindCategory("Vdaa_PCM"), top_item(tree, "Vdaa_PCM"));
    EXPECT_EQ(tree->FindCategory("VANTREL_GENERAL_PARAMETERS"), top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
    EXPECT_FALSE(tree->FindCategory("pcm").IsOk());
    EXPECT_FALSE(tree->FindCategory("").IsOk());
    EXPECT_FALSE(tree->FindCategory("DEFAULT_PCM").IsOk());
}

// ---- rename ----------------------------------------------------------------------

struct rename_case {
    const char* label;
    const char* refusal; // nullptr: accepted
    const char* reason = nullptr; // the paragraph after the naming rule: what in the typed name breaks it
};

// First paragraph of the box for a name that breaks the C naming rule. The reason for the
// particular name follows after a blank line.
const char naming_rule[] = "Label Must Follow C Variable Name Conventions";

// A refused name is refused for its real reason: the naming rule, a C
// keyword, a name another preset (of any category) already has, or a name
// the generated files define themselves.
TEST_F(tree_commands, rename_accepts_only_c_identifiers_used_by_no_other_preset)
{
    // The order matters, as one item goes through all cases and keeps each accepted name. The
    // second "Static" comes while the item already has that name, with only refusals in between.
    // The last case can take DEFAULT_RINGING back because the item gave it up at the first case.
    // Checks respect case: "static" is refused and "Static" accepted, and likewise
    // Lv6451x_Ring_Presets and lv6451x_ring_presets.
    const rename_case cases[] = {
        {"RING_2", nullptr},
        {"_x9", nullptr},
        {"a", nullptr},
        {"bad name", naming_rule, "\"bad name\" holds characters other than letters, digits and \"_\": a space."},
        {"a-b", naming_rule, "\"a-b\" holds characters other than letters, digits and \"_\": \"-\"."},
        {"", naming_rule, "The name is empty: a preset name needs at least a letter or \"_\"."},
        {"1ST", naming_rule, "\"1ST\" begins with a digit: a preset name begins with a letter or \"_\"."},
        {"9", naming_rule, "\"9\" begins with a digit: a preset name begins with a letter or \"_\"."},
        {"caf\xc3\xa9", naming_rule,
         "\"caf\xc3\xa9\" holds characters other than letters, digits and \"_\": \"\xc3\xa9\"."},
        {"x.y", naming_rule, "\"x.y\" holds characters other than letters, digits and \"_\": \".\"."},
        {"9 bad-name", naming_rule,
         "\"9 bad-name\" begins with a digit and holds characters other than letters, digits and \"_\": a space, "
         "\"-\"."},
        // Each offending character once, in the order typed; a long list is cut.
        {"a-b-c d", naming_rule, "\"a-b-c d\" holds characters other than letters, digits and \"_\": \"-\", a space."},
        {"a!b@c#d$e%f^g&h", naming_rule,
         "\"a!b@c#d$e%f^g&h\" holds characters other than letters, digits and \"_\": \"!\", \"@\", \"#\", \"$\", "
         "\"%\", \"^\" and others."},
        // Blanks alone are not quoted as if nothing was typed.
        {"\t \xe2\x80\x8b", naming_rule, "The name typed holds only characters that do not print: a tab, a space, U+200B."},
        {"A\xe2\x80\x8b", naming_rule,
         "\"A\xe2\x80\x8b\" holds characters other than letters, digits and \"_\": U+200B."},
        {"static", "\"static\" is a C keyword and cannot name a preset"},
        {"int", "\"int\" is a C keyword and cannot name a preset"},
        {"Static", nullptr},
        {"DEFAULT_TONE", "\"DEFAULT_TONE\" is already the name of a preset: each name can be used once in a project"},
        {"DEFAULT_VDAA_PCM",
         "\"DEFAULT_VDAA_PCM\" is already the name of a preset: each name can be used once in a project"},
        {"Static", nullptr}, // its own name again: no change
        // Names the generated files define themselves, of any device.
        {"LV6462X_CONSTANTS_H", "\"LV6462X_CONSTANTS_H\" is the include guard of lv6462x_constants.h: the "
                                "generated files use it themselves, so it cannot name a preset"},
        {"VDAA_CONSTANTS_H", "\"VDAA_CONSTANTS_H\" is the include guard of vdaa_constants.h: the generated "
                             "files use it themselves, so it cannot name a preset"},
        {"Lv6451x_Ring_Presets", "\"Lv6451x_Ring_Presets\" is a name of lv6451x_constants.c: the "
                                 "generated files use it themselves, so it cannot name a preset"},
        {"lv6451x_ring_presets", nullptr},
        {"DEFAULT_RINGING", nullptr},
    };
    wxTreeItemId item = preset("Ringing", "DEFAULT_RINGING");
    // The name the item should hold at this point. It moves on only when a rename is accepted, so
    // after a refusal the check at the end of the loop demands the previous name.
    std::string name = "DEFAULT_RINGING";
    for (const rename_case& c : cases) {
        SCOPED_TRACE(c.label);
        messages().clear();
        // The end of an edit is sent by hand without opening an edit control. That is why the name
        // in the item data is checked and not the label drawn in the tree.
        wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, tree, item);
        // The labels hold UTF-8 bytes, such as the two that make up the accented letter.
        // FromUTF8() decodes them whatever the locale of the machine is.
        event.SetLabel(wxString::FromUTF8(c.label));
        tree->GetEventHandler()->ProcessEvent(event);
        // The box must not come up inside the edit event.
        EXPECT_TRUE(messages().empty());
        // Runs what the handler put off, including the message box. The list was empty just
        // before, so a box found now was raised after the event had been handled.
        run_pending();
        // A refusal vetoes the event, which tells the tree control to keep the old label.
        EXPECT_EQ(event.IsAllowed(), c.refusal == nullptr);
        if (!c.refusal) {
            name = c.label;
            EXPECT_TRUE(messages().empty());
        } else {
            // Keyword, duplicate and generated names have the refusal text alone. For "9" the box
            // holds the naming rule, a blank line, and then the sentence that the name begins with
            // a digit.
            expect_one_message(c.reason ? std::string(c.refusal) + "\n\n" + c.reason : std::string(c.refusal),
                               "Preset Not Renamed");
        }
        EXPECT_EQ(tree->GetConfigData(item)->GetName(), name);
    }
}

TEST_F(tree_commands, cancelled_rename_changes_nothing_and_says_nothing)
{
    wxTreeItemId item = preset("PCM", "DEFAULT_PCM");
    wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, tree, item);
    event.SetLabel("");
    // An empty label is refused when the edit is confirmed. With the cancel flag set the same
    // label must raise no box, so the handler has to look at the flag before it judges the text.
    event.SetEditCanceled(true);
    tree->GetEventHandler()->ProcessEvent(event);
    run_pending();
    EXPECT_TRUE(event.IsAllowed());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(tree->GetConfigData(item)->GetName(), "DEFAULT_PCM");
}

TEST_F(tree_commands, top_level_items_cannot_be_renamed)
{
    for (const char* label : {"Ringing", "VANTREL_GENERAL_PARAMETERS"}) {
        SCOPED_TRACE(label);
        messages().clear();
        // The refusal comes at the start of the edit, so no edit control opens on a top-level
        // item. The box is again put off until pending events run, hence one check before
        // run_pending() and one after.
        wxTreeEvent event(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, top_item(tree, label));
        tree->GetEventHandler()->ProcessEvent(event);
        EXPECT_FALSE(event.IsAllowed());
        EXPECT_TRUE(messages().empty());
        run_pending();
        expect_one_message("You can't edit this item.", "Category Not Renamed", wxICON_WARNING);
    }
    // The counterpart: the same event on a preset is let through without a box.
    wxTreeEvent event(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, preset("Tone", "DEFAULT_TONE"));
    tree->GetEventHandler()->ProcessEvent(event);
    run_pending();
    EXPECT_TRUE(event.IsAllowed());
    EXPECT_TRUE(messages().empty());
}

TEST_F(tree_commands, rename_command_edits_in_place_through_the_tree_checks)
{
    wxTreeItemId item = preset("FSK", "DEFAULT_FSK");
    select(item);
    send_command(frame, ID_RENAME_PRESET);
    wxTextCtrl* editor = tree->GetEditControl();
    ASSERT_TRUE(editor);
    // Unlike the hand-made events above, this goes through the real edit control. The false passed
    // to EndEditLabel() means the typed text is kept and not discarded, so it reaches the checks
    // on the name.
    editor->SetValue("2FSK");
    tree->EndEditLabel(item, false);
    run_pending();
    expect_one_message("Label Must Follow C Variable Name Conventions\n\n\"2FSK\" begins with a digit: a preset name "
                       "begins with a letter or \"_\".",
                       "Preset Not Renamed");
    EXPECT_EQ(tree->GetConfigData(item)->GetName(), "DEFAULT_FSK");

    // After a refusal the edit control may still be open or may have closed. Both are accepted:
    // the new name is typed into the open control, or the rename command is given again first.
    if (tree->GetEditControl()) {
        tree->GetEditControl()->SetValue("FSK_BELL202");
        tree->EndEditLabel(item, false);
    } else {
        send_command(frame, ID_RENAME_PRESET);
        ASSERT_TRUE(tree->GetEditControl());
        tree->GetEditControl()->SetValue("FSK_BELL202");
        tree->EndEditLabel(item, false);
    }
    // Lets the edit finish before the checks. Here both the stored name and the visible label must
    // have changed, since a real edit updates the two.
    run_idle();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(tree->GetConfigData(item)->GetName(), "FSK_BELL202");
    EXPECT_EQ(tree->GetItemText(item), "FSK_BELL202");
}

TEST_F(tree_commands, rename_command_on_a_category_is_refused)
{
    select(top_item(tree, "Impedance"));
    send_command(frame, ID_RENAME_PRESET);
    // The box for a refused category is put off, so without this call the message list would still
    // be empty at the check.
    run_pending();
    EXPECT_FALSE(tree->GetEditControl());
    expect_one_message("You can't edit this item.", "Category Not Renamed");
}

TEST_F(tree_commands, f2_renames_and_delete_deletes_after_asking)
{
    // Answers No to questions until question_answer is changed further down. This test reads and
    // clears the message list of this object itself.
    file_dialog_answerer questions(wxID_NO);
    const wxTreeItemId item = preset("FSK", "DEFAULT_FSK");
    select(item);
    press(WXK_F2);
    ASSERT_TRUE(tree->GetEditControl());
    // True discards the edit. The preset keeps the name DEFAULT_FSK, which the questions below
    // quote.
    tree->EndEditLabel(item, true);
    run_idle();

    // The Delete key of the numeric keypad has its own key code, so both are tried. The answer No
    // must leave the preset in place, or the second round would have nothing selected to delete.
    for (int key : {WXK_DELETE, WXK_NUMPAD_DELETE}) {
        SCOPED_TRACE(key);
        questions.messages.clear();
        press(key);
        ASSERT_EQ(questions.messages.size(), 1u);
        EXPECT_EQ(questions.messages[0].text,
                  "Delete the preset \"DEFAULT_FSK\"? A deleted preset cannot be brought back.");
        EXPECT_EQ(questions.messages[0].caption, "Delete Preset");
        EXPECT_TRUE(questions.messages[0].style & wxYES_NO);
        // No is the preselected button, so pressing Enter by habit does not delete the preset.
        EXPECT_TRUE(questions.messages[0].style & wxNO_DEFAULT);
        EXPECT_EQ(questions.messages[0].style & wxICON_MASK, wxICON_QUESTION);
        EXPECT_TRUE(preset("FSK", "DEFAULT_FSK").IsOk()) << "answered No";
    }
    questions.question_answer = wxID_YES;
    // With the answer Yes the preset goes during the key event itself, so the lookup right after
    // it finds nothing.
    press(WXK_DELETE);
    EXPECT_FALSE(preset("FSK", "DEFAULT_FSK").IsOk());

    // A category is refused as the menu command refuses it, without a question.
    select(top_item(tree, "Tone"));
    questions.messages.clear();
    press(WXK_DELETE);
    ASSERT_EQ(questions.messages.size(), 1u);
    EXPECT_EQ(questions.messages[0].text, "Unable to delete category");
    EXPECT_EQ(child_labels(tree, top_item(tree, "Tone")), std::vector<std::string>{"DEFAULT_TONE"});
}

// ---- context menu ------------------------------------------------------------------

TEST_F(tree_commands, context_menu_offers_what_the_item_allows)
{
    using entries = std::vector<std::pair<int, std::string>>;
    // Menu ids are written as plain numbers, so renumbering a command shows up here. The masks fit
    // the entries: 0x1E has four bits set for the four entries of a preset, while 0x01 and 0x02
    // have one bit each for a single entry.
    const struct {
        const char* top;
        const char* child;
        uint8_t mask;
        entries items;
    } cases[] = {
        {"VANTREL_GENERAL_PARAMETERS", nullptr, 0x02, {{6023, "&Edit Preset"}}},
        {"VDAA_GENERAL_PARAMETERS", nullptr, 0x02, {{6023, "&Edit Preset"}}},
        {"Tone", nullptr, 0x01, {{6037, "&Insert New Preset"}}},
        {"Tone",
         "DEFAULT_TONE",
         0x1E,
         {{6023, "&Edit Preset"}, {6024, "&Rename Preset"}, {6026, "&Delete Preset"}, {6018, "&Set As Default"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top) + (c.child ? c.child : ""));
        wxTreeItemId item = c.child ? preset(c.top, c.child) : top_item(tree, c.top);
        // Built before the mask is read, as GetMenuMask() has to reflect the item the latest menu
        // was made for: it changes from case to case.
        std::unique_ptr<wxMenu> menu = tree->BuildPresetMenu(item);
        EXPECT_EQ(tree->GetMenuMask(), c.mask);
        entries got;
        for (wxMenuItem* entry : menu->GetMenuItems())
            got.emplace_back(entry->GetId(), entry->GetItemLabel().utf8_string());
        // Compares ids, labels and order at once. GetItemLabel() keeps the ampersand that marks
        // the shortcut letter, so a changed shortcut fails too.
        EXPECT_EQ(got, c.items);
        EXPECT_TRUE(menu->GetTitle().empty());
    }
}

// ---- editing -----------------------------------------------------------------------

TEST_F(tree_commands, edit_preset_opens_one_editor_and_logs_nothing)
{
    // Both values are taken before the command, as the frame's log may already hold text and other
    // windows are open. The test asks for exactly one more window and an unchanged log.
    const wxString log = frame->GetLog()->GetValue();
    const size_t windows = wxTopLevelWindows.size();
    select(preset("Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID"));
    send_command(frame, ID_EDIT_PRESET);
    run_pending();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(wxTopLevelWindows.size(), windows + 1);
    EXPECT_EQ(frame->GetLog()->GetValue(), log);
}

// An editor that reads its object whenever it runs, so a window outliving
// its object shows up under AddressSanitizer.
class probe_editor : public TreeConfigDecorator {
public:
    probe_editor(wxWindow* parent, xml_config* object)
        : TreeConfigDecorator(parent, wxID_ANY, "probe"), valid_flag(valid_of(object))
    {
        SetEditedObject(object);
        touch();
    }
    // Reads the object one last time while the window is destroyed. The object must therefore be
    // freed after its editors, and the reverse order becomes a read of freed memory.
    ~probe_editor() override { touch(); }

    // Does nothing for an editor made without an object.
    void touch()
    {
        if (valid_flag)
            last_seen = *valid_flag;
    }

    // Finds the valid byte inside the object, which belongs to either the vantrel_config or the
    // vdaa_config branch. dynamic_cast gives null for a null pointer, so an editor without an
    // object ends up with nullptr.
    static const uint8_t* valid_of(xml_config* object)
    {
        if (auto* config = dynamic_cast<vantrel_config*>(object))
            return &config->valid;
        if (auto* vdaa = dynamic_cast<vdaa_config*>(object))
            return &vdaa->valid;
        return nullptr;
    }

    // Points into the edited object and does not own it, so it is good only as long as that object
    // lives.
    const uint8_t* valid_flag;
    uint8_t last_seen = 0;
};

TEST_F(tree_commands, deleting_a_preset_first_closes_its_editors)
{
    wxTreeItemId item = preset("Impedance", "DEFAULT_IMPEDANCE");
    xml_config* object = tree->GetConfigData(item)->GetObject();
    // A wxWeakRef turns null when its window is destroyed, which lets the test ask whether an
    // editor still exists without touching freed memory. One editor hangs on the tree and one on
    // the frame, since editors under either parent must be found.
    wxWeakRef<probe_editor> from_tree(new probe_editor(tree, object));
    wxWeakRef<probe_editor> from_frame(new probe_editor(frame, object));
    wxWeakRef<probe_editor> other(
        new probe_editor(tree, tree->GetConfigData(preset("Tone", "DEFAULT_TONE"))->GetObject()));
    // An editor already closed by its user waits for idle time: it goes too.
    from_frame->Destroy();
    select(item);
    send_command(frame, ID_DELETE_PRESET);
    // Checked without running idle events first: both editors must be gone by the time the command
    // returns, including the one already waiting for its deletion. The editor of another preset
    // stays.
    EXPECT_FALSE(from_tree);
    EXPECT_FALSE(from_frame);
    EXPECT_TRUE(other);
    run_idle();
    EXPECT_TRUE(other);
}

TEST_F(tree_commands, deleting_all_presets_closes_their_editors)
{
    wxWeakRef<probe_editor> preset_editor(
        new probe_editor(tree, tree->GetConfigData(preset("Vdaa_Country", "DEFAULT_VDAA_COUNTRY"))->GetObject()));
    // The general configuration is not a preset and survives DeleteAllPresets(), so its editor
    // must stay open.
    wxWeakRef<probe_editor> general_editor(new probe_editor(frame, tree->general_config()));
    frame->DeleteAllPresets();
    EXPECT_FALSE(preset_editor);
    EXPECT_TRUE(general_editor);
    run_idle();
}

TEST_F(tree_commands, closing_the_frame_with_editors_open)
{
    // Four editors cover both general configurations and two presets, with two under the tree and
    // two under the frame. As the frame closes, each must be destroyed before the object it reads
    // in its destructor.
    new probe_editor(tree, tree->general_config());
    new probe_editor(frame, tree->vdaa_general());
    new probe_editor(frame, tree->GetConfigData(preset("Ringing", "DEFAULT_RINGING"))->GetObject());
    new probe_editor(tree, tree->GetConfigData(preset("PCM", "DEFAULT_PCM"))->GetObject());
    const size_t windows = wxTopLevelWindows.size();
    send_command(frame, wxID_EXIT);
    run_idle();
    // Five windows fewer: the four editors and the frame itself.
    EXPECT_EQ(wxTopLevelWindows.size(), windows - 5);
    // The frame is destroyed by now, so the pointer is dropped before the fixture is torn down.
    frame = nullptr;
}

TEST_F(tree_commands, editor_colours_the_selected_item_from_tree_or_frame)
{
    wxTreeItemId item = preset("FSK", "DEFAULT_FSK");
    // The colour goes to the selected item, not to the one whose object is edited, so the
    // selection has to be in place first.
    select(item);
    for (wxWindow* parent : {static_cast<wxWindow*>(tree), static_cast<wxWindow*>(frame)}) {
        auto* editor = new probe_editor(parent, tree->GetConfigData(item)->GetObject());
        // Values 0 and 2 turn the item red and 1 turns it black. Each pass ends on black, so the
        // red of the second pass cannot be left over from the first.
        editor->SetTreeItemValid(0);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
        editor->SetTreeItemValid(2);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
        editor->SetTreeItemValid(1);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        editor->Destroy();
    }
    // Parent without a tree, or no parent: nothing to colour, nothing breaks.
    auto* stray_parent = new wxFrame(nullptr, wxID_ANY, "other");
    auto* stray = new probe_editor(stray_parent, nullptr);
    stray->SetTreeItemValid(0);
    auto* orphan = new probe_editor(nullptr, nullptr);
    orphan->SetTreeItemValid(0);
    // The item was black after the loop, and the value 0 given by the two editors without a tree
    // would have turned it red had it reached the tree.
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    // This editor does have the tree as parent, but with nothing selected there is no item to
    // colour, so the former one stays black.
    tree->UnselectAll();
    auto* editor = new probe_editor(tree, nullptr);
    editor->SetTreeItemValid(0);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    editor->Destroy();
    orphan->Destroy();
    // Takes stray along, since a window destroys its children. orphan has no parent and so needed
    // its own call. Top-level windows are only queued for deletion, which is why idle events run
    // last.
    stray_parent->Destroy();
    run_idle();
}

} // namespace
