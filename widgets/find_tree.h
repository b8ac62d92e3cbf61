// The one way an editor window finds the preset tree it belongs to.
#pragma once

class wxWindow;
class ConfigToolTree;

// The preset tree that `window` was opened from: the nearest ancestor that is
// the tree, or the tree inside the nearest top-level ancestor (editors opened
// from the main frame's menu have the frame as parent). Null when there is
// none; nothing is cast without checking its class.
ConfigToolTree* find_config_tree(wxWindow* window);
