/*
 * Does one random thing after another to a running game, as its user, its scripts, its other
 * players or its web service might. The choices come from one seeded generator, so the same build
 * and seed give the same draws, and an extra draw shifts whatever follows it. A choice listed
 * twice is twice as likely. Input goes to `play.user` without the frame that `Seat`'s own methods
 * add, and `act` passes the time afterwards. Keys that stay down are kept in `heldKeys` until a
 * later draw of the key or `letGo` lifts them.
 */
#include "system/RandomPlayer.h"

#include "local/LocalNotices.h"
#include "local/steps/GameSteps.h"

namespace quelmar::test {

// Of the 14 entries, three are `pressKey` and three `pointAtSomething`, so those two make up 6
// acts in 14 on average.
void RandomPlayer::act()
{
    using Self = RandomPlayer;
    (this->*oneOf({&Self::pressKey, &Self::pressKey, &Self::pressKey, &Self::pointAtSomething, &Self::pointAtSomething,
                   &Self::pointAtSomething, &Self::pointAnywhere, &Self::type, &Self::changeDevice,
                   &Self::changePlayers, &Self::changeOwnCharacter, &Self::useHook, &Self::announce,
                   &Self::disturbWeb}))();
    play.game.step(host::FRAME_TIME * oneOf({1, 1, 1, 1, 6, 30, 400}));
    // The result is dropped: the call has the screen work out its draw list in the state that the
    // act left.
    client.screen.drawList();
}

void RandomPlayer::letGo()
{
    // The exchange empties the set first, so the loop runs over a list of its own.
    for (const Key key : std::exchange(heldKeys, {}))
        play.keyUp(key);
    // Ends a press that `pointAtSomething` left open, at a pixel outside the window.
    play.release({-1, -1});
    play.stick({0, 0});
}

void RandomPlayer::pressKey()
{
    using enum Key;
    const Key key = oneOf({Escape, Escape, Tab,  Return, Return,   Slash,   Backquote, Backspace, F9,       One,
                           Three,  Zero,   L,    R,      C,        Up,      Down,      Left,      Right,    PageUp,
                           End,    PadA,   PadA, PadA,   PadB,     PadX,    PadY,      PadStart,  PadStart, PadL1,
                           PadR1,  PadUp,  Home, Space,  PadRight, PadDown, PadDown,   PadLeft,   LeftShift});
    // A key that is still down from an earlier act gets no second press.
    if (heldKeys.insert(key).second)
        play.user.keyDown(key);
    // One time in eight the key stays down, so that later keys and clicks happen while it is held.
    if (upTo(8) > 0 && heldKeys.erase(key) > 0)
        play.user.keyUp(key);
}

// Aims at what is drawn, which finds the buttons far more often than chance would.
void RandomPlayer::pointAtSomething()
{
    const auto& items = client.screen.drawList().items;
    if (items.empty())
        return;
    // A copy, so that the release goes to the same pixel whatever the press does to the draw list.
    const Vec2 pixel = items[random() % items.size()].rect.center();
    play.user.press(pixel);
    if (upTo(6) > 0)
        play.user.release(pixel);
}

void RandomPlayer::pointAnywhere()
{
    switch (upTo(5)) {
    case 0: return play.user.release(anyPixel());
    case 1: return play.user.rightClick(anyPixel());
    case 2: return play.user.wheel(upTo(11) - 5);
    // A direction in whole steps of the turn, at no, half or full tilt. It stays so until another
    // draw or `letGo`.
    case 3: return play.user.stick(Vec2{0, 1}.rotated(upTo(360)) * oneOf({0.0, 0.5, 1.0}));
    default: return play.user.move(anyPixel());
    }
}

void RandomPlayer::type()
{
    play.user.type(oneOf<std::string>({"", "", "/w ", "/t ", "/mute ", "/block ", "/unblock ", "/? ", "/cls", "%"}) +
                   (upTo(2) == 0 ? anyName() + " " : "") + anyText());
}

void RandomPlayer::changeDevice()
{
    switch (upTo(6)) {
    case 0: return client.screen.resize(oneOf<Vec2>({{1, 1}, {320, 200}, {375, 667}, {667, 375}, {3840, 2160}}));
    case 1: return client.router.setGamepadConnected(InputType::Gamepad1, upTo(2) == 0);
    case 2: return client.gui.BackPressed.fire();
    default: return client.screen.resize({1280, 720});
    }
}

void RandomPlayer::changePlayers()
{
    const std::string name = anyName();
    switch (upTo(7)) {
    case 0: return gameStep("join " + name + " " + std::to_string(upTo(40) - 5));
    // Ann never leaves, since `play.player` is hers and the other acts go on using it.
    case 1: return gameStep(name == "Ann" ? "print " + anyText() : "leave " + name);
    case 2: return gameStep("team " + oneOf<std::string>({"Foxes", "Herons", "Neutral"}) + " " + name);
    case 3:
    case 4: return gameStep("say " + name + " " + anyText());
    default:
        return gameStep("stat " + name + " " + oneOf<std::string>({"Score", "Flags", "BGFrame", "Rank", "Fifth"}) +
                        " " + oneOf<std::string>({"1", "-7.5", "1e300", "true", "\"text\"", "123456789012"}));
    }
}

void RandomPlayer::changeOwnCharacter()
{
    switch (upTo(8)) {
    case 0: return play.game.respawn(play.player);
    case 1: return gameStep("health " + std::to_string(upTo(140) - 20));
    case 2:
    case 3: return gameStep("untool Tool" + std::to_string(upTo(20)));
    default: return gameStep("tool Tool" + std::to_string(upTo(20)));
    }
}

void RandomPlayer::useHook()
{
    if (upTo(4) == 0)
        return client.switches.set(static_cast<CoreGuiType>(upTo(5)), upTo(4) > 0);
    const char* hook = oneOf({"TopbarEnabled", "SendNotification", "SendNotification", "PointsNotificationsActive",
                              "BadgesNotificationsActive", "ChatMakeSystemMessage", "ChatWindowPosition",
                              "ChatWindowSize", "ChatBarDisabled"});
    client.hooks.set(hook, anyValue());
}

void RandomPlayer::announce()
{
    auto& notices = play.local.backends.get<host::LocalNotices>();
    const std::string id = std::to_string(upTo(4) + 1);
    switch (upTo(7)) {
    // The last amount has no positive counterpart in 64 bits, so negating it would overflow.
    case 0: return notices.PointsAwarded.fire({play.player->UserId, oneOf<std::int64_t>({5, -1, INT64_MIN})});
    case 1: return notices.BadgeAwarded.fire({play.player->UserId, anyText()});
    case 2: return notices.ConfirmationRequested.fire({anyText(), anyText(), anyText()});
    case 3: return gameStep("item " + id + " " + encodeJson(anyValue()));
    default: return gameStep("prompt " + oneOf<std::string>({"asset ", "product "}) + id);
    }
}

void RandomPlayer::disturbWeb()
{
    play.web.latency = oneOf({0.0, 0.05, 0.05, 3.0});
    // The latency changes on each call, but an answer only on one in ten.
    if (upTo(10) > 0)
        return;
    const char* path = oneOf({"follow", "friend", "block", "balance", "asset", "purchase", "canmanage", "RoleSet"});
    play.web.answer(path, oneOf<std::optional<std::string>>({std::nullopt, anyText(), encodeJson(anyValue())}));
}

// Many steps name a player or a tool that is not there; those are refused, and nothing happens.
void RandomPlayer::gameStep(const std::string& line)
{
    // Only a refused step is swallowed; another exception goes on to the test.
    try {
        host::runGameStep(play.local, line);
    } catch (const host::StepError&) {
    }
}

Vec2 RandomPlayer::anyPixel()
{
    // From -5 to 104 percent of each side, so some pixels lie outside: for a width of 1280, from
    // -64 to 1331.2.
    return {client.screen.size().X * (upTo(110) - 5) / 100, client.screen.size().Y * (upTo(110) - 5) / 100};
}

std::string RandomPlayer::anyName()
{
    return oneOf({"Ann", "Bob", "Cleo", "Dmitri", "bob", "Zoë", "\xFF\xFE", "AVeryLongNameThatFitsIntoNoColumnAtAll"});
}

std::string RandomPlayer::anyText()
{
    // Among these are broken UTF-8 and a number too large for a double. The text with a zero byte
    // needs its length of 5, or it would end after the "a".
    return oneOf<std::string>({"", " ", "hello there", "%s%n{0}", "\xC3\x28\xF0\x9F", std::string("a\0b\n\t", 5),
                               "\u202E日本語 😀", std::string(3000, 'W'), "-1", "1e999"});
}

Value RandomPlayer::anyValue(int depth)
{
    const double number = oneOf<double>({0, 1, -1, 0.5, 24, 1e300, INFINITY, NAN});
    // Only the outermost value can be a record, in 5 draws of 12; a nested one draws from 0 to 6
    // and never gets past the switch. Lists can nest, but at depth 3 they are empty, which ends
    // the recursion.
    switch (upTo(depth == 0 ? 12 : 7)) {
    case 0: return upTo(3) > 0;
    case 1: return number;
    case 2: return oneOf<Value>({{}, Color{number, 0, 1}, Font::Arial, static_cast<Font>(99), play.player});
    case 3: return Dim2{number, 10, 0.3, number};
    case 4: return depth < 3 ? List{anyValue(depth + 1)} : List();
    case 5:
    case 6: return anyText();
    default: break;
    }
    Record record;
    for (const char* key : {"Title", "Text", "Name", "Icon", "Duration", "Callback", "Button1", "Button2", "Color",
                            "Font", "FontSize", "success", "ProductId", "AssetTypeId", "IsForSale", "PriceInDravs"})
        record[key] = upTo(2) == 0 ? anyValue(depth + 1) : Value(anyText());
    return record;
}

} // namespace quelmar::test
