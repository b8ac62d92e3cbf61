// Base frame of the preset editor windows.
//
// An editor works on its own copy of the object it edits (EditCopyOf); the
// object the tree holds changes only when the user commits.
//
// Invariants:
//   (1) Apply, and OK's reading and calculation, change the window's copy
//       only. Save and Generate, and every other window, see the committed
//       object.
//   (2) OK's commit takes the copy into the object whole and colours its tree
//       item by the committed validity. Cancel and the close box drop the
//       copy: the object is as it was, and its item shows its validity again.
//   (3) An OK whose reading or calculation replaced or refused an input the
//       user entered commits nothing and leaves the window open, showing the
//       values as now held and the notices that name each field; the next
//       OK, whose untouched entries read back those values, commits. An OK
//       that replaced nothing commits and closes.
//   (4) The window holds uncommitted changes exactly when its copy, as OK
//       would commit it, would make Save or Generate write other text than
//       the object did when the window opened (or last committed). A window
//       that holds none commits nothing: a change that another window, a
//       load or a general window's OK made to the object meanwhile stays.
#pragma once

#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class wxCloseEvent;
class xml_config;

class TreeConfigDecorator : public wxFrame {
public:
    TreeConfigDecorator(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);
    ~TreeConfigDecorator() override;

    // Starts editing `object`: returns the window's own copy, of the object's
    // own class, which the window reads its controls into and calculates.
    // The window owns the copy; `object` stays the tree's.
    template <class T>
    T* EditCopyOf(T* object)
    {
        std::unique_ptr<xml_config> copy = object->editor_copy();
        T* typed = dynamic_cast<T*>(copy.get());
        StartEdit(object, std::move(copy));
        return typed;
    }

    // Colours "BLACK" when `flag` is 1 and "RED" otherwise the tree item that
    // holds the edited object (SetEditedObject), or the selected item when
    // no item holds it. The tree is found from the parent (the tree itself or
    // the main frame); without a tree or an item nothing happens.
    void SetTreeItemValid(uint8_t flag);

    // The end of every editor's OK (see invariant 3). `held`: this OK
    // replaced or refused an input; the window has shown the stored values
    // and the notices and stays open. Otherwise the copy is committed
    // (CommitEdit), `after_commit` runs and the window closes. True when it
    // committed.
    bool FinishOK(bool held, const std::function<void()>& after_commit = nullptr);

    // Cancel: the window closes and its copy is dropped.
    void CancelEdit();

    // Whether the copy, as OK would commit it, holds changes that Save or
    // Generate would write and that no OK committed (invariant 4). Runs the
    // window's PrepareCommit steps on the copy.
    bool HoldsUncommittedChanges();
    // Commits the copy as it stands, as OK does once its reading and
    // calculation are done, when it holds changes (invariant 4), and colours
    // the object's item (none for the generic names and the Test-In limits);
    // the window stays open.
    // Save and Generate call it when the user chooses to commit what an open
    // window holds.
    void CommitEdit();

    // The object this window edits: the tree's, not the copy. The tree closes
    // every window editing an object before it deletes that object.
    void SetEditedObject(xml_config* object) { edited_object = object; }
    xml_config* GetEditedObject() const { return edited_object; }
    // The window's copy of it, or null before EditCopyOf.
    xml_config* GetEditCopy() const { return edit_copy.get(); }

protected:
    // What the window does to its copy before each commit: the working
    // settings become the saved ones, say.
    virtual void PrepareCommit() {}
    // What the window does after each commit beyond taking the copy: a
    // general-parameters window raises the DC feed presets, say.
    virtual void AfterCommit() {}

private:
    void StartEdit(xml_config* object, std::unique_ptr<xml_config> copy);
    // Every close that is no commit drops the copy: the item shows the
    // committed validity again.
    void OnCloseWindow(wxCloseEvent& event);

    xml_config* edited_object = nullptr;
    std::unique_ptr<xml_config> edit_copy;
    // What the files held of the object when the window opened or last
    // committed (preset_output).
    std::string opened_output;

    wxDECLARE_CLASS(TreeConfigDecorator);
};
