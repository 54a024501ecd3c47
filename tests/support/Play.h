// The fixture that all tests share: a local game in virtual time, played through the real input entry point.
#pragma once

#include "local/LocalWeb.h"
#include "local/User.h"
#include "platform/services/TextService.h"

#include <gmock/gmock.h>

namespace quelmar {

void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Dim2& dim, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

template <class T>
void PrintTo(const Property<T>& property, std::ostream* out)
{
    *out << testing::PrintToString(property.get());
}

template <class T, auto getter>
void PrintTo(const Computed<T, getter>& property, std::ostream* out)
{
    *out << testing::PrintToString(property.get());
}

} // namespace quelmar

namespace quelmar::test {

using host::DeviceKind;

// A name of a prefix and a number, such as "P7". Appended, because GCC 12 at -O3 warns falsely of an overflow in
// `"P" + std::to_string(7)`.
inline std::string numberedName(std::string_view prefix, std::int64_t number)
{
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}

// Every character is 0.4 of the line height wide, but for a soft hyphen and the marks around an isolated part, which
// are not drawn, as in the engine. Each character is a cluster of its own.
class EvenFonts : public TextService {
public:
    const ShapedRun& shape(std::string_view line, const TextSpan& run, Font, int lineHeight) override
    {
        ++shapings;
        shapedBytes += run.end - run.begin;
        longestRun = std::max(longestRun, run.end - run.begin);
        shaped.advance = 0;
        shaped.edges.assign({{run.begin, 0}});
        for (std::size_t offset = run.begin; offset < run.end;) {
            shaped.advance += isShown(utf8::next(line, offset)) ? WIDTH * lineHeight : 0;
            shaped.edges.push_back({offset, shaped.advance});
        }
        return shaped;
    }
    bool accepts(std::string_view text) override { return refused.empty() || text.find(refused) == text.npos; }

    std::string refused;         // a text that holds this is refused
    std::size_t shapings = 0;    // runs shaped so far
    std::size_t shapedBytes = 0; // of those runs, which is what shaping costs the engine
    std::size_t longestRun = 0;  // in bytes, of those shaped

private:
    static constexpr double WIDTH = 0.4; // of the line height
    static bool isShown(char32_t code) { return code != 0xAD && code != 0x2068 && code != 0x2069; }

    ShapedRun shaped;
};

struct Scenario {
    DeviceKind device = DeviceKind::Desktop;
    std::vector<std::string> flags;
    std::optional<Vec2> size;
    std::optional<Platform> platform;
    // Off: no built-in script runs until the test starts one, or calls `startInterface` once it has set things up.
    bool startsInterface = true;
};

// The game without its clients. A task that ends in an error fails the test unless the test expects it.
class Table {
public:
    struct Call {
        std::string name;
        List arguments;
    };

    explicit Table(const Scenario& scenario);
    ~Table();

    void step(int frames = 1);
    void wait(Seconds duration);

    // Runs the job as a server script, up to its first wait.
    void runOnServer(Job job);

    // A task must end with an error that holds this text before the test is over.
    void expectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    void watchErrors(Peer& peer);

    // The arguments of each platform call of that name that the backends reported.
    std::vector<List> calls(std::string_view name) const;

    // The web requests so far whose address contains the text.
    std::vector<host::WebCall> requests(std::string_view part = "") const;

    EvenFonts fonts;
    host::LocalGame game;
    Server& server = game.server;
    const Ref<World> world = game.world;
    host::LocalWeb& web = game.backends.get<host::LocalWeb>();

private:
    std::vector<std::string> expectedErrors;
    std::vector<Call> recordedCalls;
    std::vector<host::WebCall> recordedRequests;
    Connections recorders;
};

// One player at their client. Each piece of input is followed by one frame.
class Seat {
public:
    // A window pixel, an object, or a path of names (see `User::findAll`) whose object must be on screen.
    struct Target {
        Target(double x, double y) : where(Vec2{x, y}) {}
        Target(Vec2 pixel) : where(pixel) {}
        Target(const char* path) : where(std::string(path)) {}
        Target(std::string path) : where(std::move(path)) {}
        template <class T>
        Target(const Ref<T>& object) : where(Ref<GuiObject>(object))
        {
        }

        std::variant<Vec2, std::string, Ref<GuiObject>> where;
    };

    Seat(Table& table, const std::string& name, std::int64_t userId, const Scenario& scenario = {});

    // Runs the job as a game script, up to its first wait.
    void run(Job job);

    // The module, which must be ready within a few frames.
    template <class T>
    T& require()
    {
        T* module = nullptr;
        finish([&] { module = &client.require<T>(); });
        return *module;
    }

    // As `run`, and steps until the job has ended.
    void finish(const Job& job);

    void key(Key key);
    void keyDown(Key key);
    void keyUp(Key key);
    void stick(Vec2 position);
    void type(std::string_view text);
    void move(const Target& target);
    void press(const Target& target);
    void release(const Target& target);
    void click(const Target& target);
    void rightClick(const Target& target);
    void wheel(double notches);

    // The first object of that path and class, on screen or not. `get` fails the test where `find` gives null.
    template <class T = GuiObject>
    Ref<T> find(std::string_view path) const
    {
        for (const auto& object : user.findAll(path)) {
            if (auto typed = as<T>(object))
                return typed;
        }
        return nullptr;
    }

    template <class T = GuiObject>
    Ref<T> get(std::string_view path) const
    {
        if (auto object = find<T>(path))
            return object;
        throw std::logic_error("No such object: " + std::string(path));
    }

    std::string text(std::string_view path) const { return get<TextObject>(path)->Text; }
    std::string image(std::string_view path) const { return get<ImageObject>(path)->Image; }
    bool isOnScreen(std::string_view path) const { return user.findOnScreen(path) != nullptr; }

    // Every line of text in the draw list, back to front.
    std::vector<std::string> drawnTexts() const;
    // From the left to the right edge in window pixels of where the engine draws a part of a text: the first match
    // in the draw list of `part`, which lies within one run.
    struct Drawn {
        double left = 0;
        double right = 0;
    };
    Drawn drawnPlace(std::string_view part) const;
    std::vector<std::string> logLines() const;

    const Ref<Player> player;
    host::LocalClient& local;
    Client& client = local.client;
    host::User user{client};

private:
    Vec2 pixelOf(const Target& target) const;

    Table& table;
};

// A game with one player, "Ann" (id 10), who is its creator. Add more with `Seat bob(play, "Bob", 11)`.
class Play : public Table, public Seat {
public:
    explicit Play(const Scenario& scenario = {}) : Table(scenario), Seat(*this, "Ann", 10, scenario) {}

    // Starts the server's and Ann's built-in scripts and lets them settle.
    void startInterface();
};

inline const Scenario BARE{.startsInterface = false};

} // namespace quelmar::test
