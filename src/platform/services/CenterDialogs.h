// The queue that lets only one dialog at a time take the middle of the screen.
#pragma once

#include "platform/gui/GuiObject.h"

namespace quelmar {

// From the least urgent to the most. A more urgent dialog takes the screen until it is removed.
enum class CenterDialogKind { Unsolicited, Quit };

class CenterDialogs {
public:
    virtual ~CenterDialogs() = default;

    // `show` runs when the dialog's turn comes, at once if it can, and `hide` when it must make way. Adding a dialog
    // again replaces its entry. Raises an error when the engine cannot queue it.
    virtual void add(const Ref<GuiObject>& dialog, CenterDialogKind kind, Job show, Job hide) = 0;

    // Lets the next dialog show; hiding this one is the caller's job. Destroying a dialog also removes it.
    virtual void remove(const Ref<GuiObject>& dialog) = 0;
};

} // namespace quelmar
