// The local player's first leaderboard value, shown on the television's display stack.
#pragma once

#include "Modules/TenFootInterface/DisplayStack.h"

namespace quelmar {

class TopStat {
public:
    TopStat(Ref<Player> player, DisplayStack& stack);

    // While it is off both texts are empty.
    void SetTopStatEnabled(bool value);

private:
    void scan();
    void offer(const Ref<Object>& candidate);
    void replaceDisplayed();
    void writeTexts();
    void buildFrame();

    Ref<Player> player;
    DisplayStack& stack;
    bool enabled = true;
    Ref<ValueObject> displayed;
    Connections displayedWatch;
    Connection statsWatch;
    Ref<TextLabel> nameLabel; // made with the first value
    Ref<TextLabel> valueLabel;
};

} // namespace quelmar
