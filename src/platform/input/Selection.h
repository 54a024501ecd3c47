// The gamepad selection: the one GUI object that the d-pad moves away from and gamepad A clicks.
#pragma once

#include "platform/gui/GuiObject.h"

namespace quelmar {

enum class Direction { Up, Down, Left, Right };

class Selection {
public:
    // Null while nothing is selected.
    const Ref<GuiObject>& selected() const { return current; }
    bool is(const Ref<GuiObject>& object) const { return current && current == object; }
    bool isInside(const Object& ancestor) const { return current && current->isDescendantOf(ancestor); }

    // Any object may be selected, also one that is not selectable.
    void select(Ref<GuiObject> object);
    void clear() { select(nullptr); }

    // Navigation does not leave a group. A name that is used again replaces its group.
    void addGroup(const std::string& name, const std::vector<Ref<GuiObject>>& members);
    void addParentGroup(const std::string& name, const Ref<GuiObject>& parent);

    // Goes to the neighbour in that direction, else to the nearest selectable object, and scrolls it into view.
    void move(Direction direction);

    Event<> Changed; // after the objects' own `SelectionLost` and `SelectionGained`
    Property<bool> NavigationEnabled{true};

private:
    struct Group {
        std::string name;
        std::weak_ptr<GuiObject> parent;
        std::vector<std::weak_ptr<GuiObject>> members;

        std::vector<Ref<GuiObject>> objects() const;
    };

    void replaceGroup(Group group);
    std::vector<Ref<GuiObject>> candidates() const;
    Ref<GuiObject> nearest(Direction direction) const;

    Ref<GuiObject> current;
    Ref<GuiObject> lastGainer; // has been told of the selection, and is owed a `SelectionLost`
    Connections watch;
    std::vector<Group> groups;
};

} // namespace quelmar
