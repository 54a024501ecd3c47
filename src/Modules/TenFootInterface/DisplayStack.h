// The column of displays at the top right of a television screen.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class DisplayStack {
public:
    explicit DisplayStack(Ref<Object> root) : root(std::move(root)) {}

    // Puts the item below the last one. While it is hidden, the items after it close the gap.
    void add(const Ref<GuiObject>& item);

    // Made with the first item.
    const Ref<ImageButton>& container() const { return holder; }

private:
    void closeGap(std::size_t hidden);
    void makeRoom(std::size_t shown);

    Ref<Object> root;
    Ref<ImageButton> holder;
    std::vector<Ref<GuiObject>> items;
};

} // namespace quelmar
