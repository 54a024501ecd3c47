// The fixture of the widget tests: the library, and a screen root of the player's to put its widgets in.
#pragma once

#include "Libraries/QmrGui/QmrGui.h"
#include "support/Play.h"

namespace quelmar::test {

using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

class WidgetTest : public testing::Test {
protected:
    explicit WidgetTest(const Scenario& scenario = BARE) : play(scenario) {}

    // The result of the call, made by a game script.
    template <class Call>
    auto script(Call call)
    {
        std::optional<decltype(call())> result;
        play.finish([&] { result.emplace(call()); });
        return std::move(result).value();
    }

    // The text of the error that the call raises in a game script.
    std::string errorOf(const Job& call)
    {
        return script([&]() -> std::string {
            try {
                call();
                return "no error";
            } catch (const Error& error) {
                return error.what();
            }
        });
    }

    // A frame of that size on the screen, at (100, 100).
    Ref<Frame> box(double width, double height) const
    {
        return Create<Frame>(
            {prop::Position = {0, 100, 0, 100}, prop::Size = {0, width, 0, height}, prop::Parent = screen});
    }

    static Strings numbered(int count)
    {
        Strings names;
        for (int number = 1; number <= count; ++number)
            names.push_back(std::to_string(number));
        return names;
    }

    // Notes each call in `heard`, its arguments joined by blanks.
    Function listener()
    {
        return [this](const List& arguments) {
            heard.push_back(joined(arguments));
            return Value();
        };
    }

    static std::string joined(const List& values)
    {
        std::string line;
        for (const Value& value : values) {
            if (!line.empty())
                line += ' ';
            if (value.list())
                line.append("[").append(joined(*value.list())).append("]");
            else
                line += value.toText();
        }
        return line;
    }

    Strings heard;
    const QmrGui::OnSelect hear = [this](const std::string& text) { heard.push_back(text); };
    Play play;
    QmrGui& gui = play.client.loadLibrary<QmrGui>();
    const Ref<ScreenGui> screen = Create<ScreenGui>({prop::Parent = play.client.screen.playerGui});
};

} // namespace quelmar::test
