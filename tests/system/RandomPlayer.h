// A seeded player and game that do anything at all, in any order.
#pragma once

#include "support/Play.h"

#include <random>

namespace quelmar::test {

class RandomPlayer {
public:
    RandomPlayer(Play& play, unsigned seed) : play(play), random(seed) {}

    // One thing that the user, the game or the platform does, and a frame or more after it.
    void act();

    // Lets go of everything that is being held.
    void letGo();

private:
    void pressKey();
    void pointAtSomething();
    void pointAnywhere();
    void type();
    void changeDevice();
    void changePlayers();
    void changeOwnCharacter();
    void useHook();
    void announce();
    void disturbWeb();

    void gameStep(const std::string& line);
    int upTo(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }
    Vec2 anyPixel();
    std::string anyName();
    std::string anyText();
    Value anyValue(int depth = 0);

    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[upTo(static_cast<int>(choices.size()))];
    }

    Play& play;
    Client& client = play.client;
    std::mt19937 random;
    std::set<Key> heldKeys;
};

} // namespace quelmar::test
