/*
 * Plays a text of steps, at most one step per call of `advance`. A line goes to the table of desk
 * steps first, and to `runGameStep` when no row matches. The steps share a `Desk`, which holds the
 * end of a running wait and the web calls not yet written out. Those calls come in by signal from
 * construction on, between steps as well as during them.
 */
#include "local/steps/StepReader.h"

#include "local/KeyNames.h"
#include "local/steps/GameSteps.h"
#include "local/steps/TreeReport.h"

#include <istream>
#include <ostream>

namespace quelmar::host {
namespace {

constexpr Seconds LONGEST_WAIT = 1e6;
constexpr std::size_t LONGEST_QUOTED_LINE = 120;

Key keyOf(const Arguments& arguments)
{
    if (const auto key = keyNamed(arguments[0]))
        return *key;
    throw StepError("there is no key named \"" + arguments[0] + '"');
}

Vec2 targetOf(const Desk& desk, const Arguments& arguments)
{
    // A pixel is tried before a name, so an object named "10,20" cannot be reached by its name.
    if (const auto pixel = parsePair(arguments[0], ','))
        return *pixel;
    if (const auto object = desk.user.findOnScreen(arguments[0]))
        return desk.user.centerOf(*object);
    throw StepError('"' + arguments[0] + "\" is not on screen");
}

template <auto... Actions>
void withKey(Desk& desk, const Arguments& arguments)
{
    // Looked up before the first action, so an unknown key presses nothing. The comma fold keeps
    // the order given, down before up.
    const Key key = keyOf(arguments);
    ((desk.user.*Actions)(key), ...);
}

template <auto... Actions>
void atTarget(Desk& desk, const Arguments& arguments)
{
    // Found once for all the actions: a click releases where it pressed, even if the press moves
    // or hides the object.
    const Vec2 pixel = targetOf(desk, arguments);
    ((desk.user.*Actions)(pixel), ...);
}

void tiltStick(Desk& desk, const Arguments& arguments)
{
    const Vec2 position{arguments.number(0), arguments.number(1)};
    // Each axis is checked by itself, so a corner such as (1, 1) is allowed.
    if (std::abs(position.X) > 1 || std::abs(position.Y) > 1)
        throw StepError("a stick goes from -1 to 1");
    desk.user.stick(position);
}

void type(Desk& desk, const Arguments& arguments)
{
    desk.user.type(arguments[0]);
}

void turnWheel(Desk& desk, const Arguments& arguments)
{
    desk.user.wheel(arguments.number(0));
}

void resize(Desk& desk, const Arguments& arguments)
{
    desk.display.resize(parseWindowSize(arguments[0]));
}

void wait(Desk& desk, const Arguments& arguments)
{
    const Seconds duration = arguments.number(0);
    if (duration < 0 || duration > LONGEST_WAIT)
        throw StepError("a wait takes from 0 to " + numberToText(LONGEST_WAIT) + " seconds");
    // Nothing blocks here: with the clock at 5, "wait 2" sets 7, and `advance` reads no further
    // line until the clock gets there.
    desk.busyUntil = desk.client.tasks.now() + duration;
}

void saveScreenshot(Desk& desk, const Arguments& arguments)
{
    desk.display.saveScreenshot(arguments[0]);
}

void writeTree(Desk& desk, const Arguments&)
{
    desk.output << describeTree(desk.client.screen) << std::endl;
}

// Each request's fields in the order "method", "url", "body".
void writeRequests(Desk& desk, const Arguments&)
{
    if (const std::size_t dropped = std::exchange(desk.requestsDropped, 0))
        desk.client.log.warn("requests: " + std::to_string(dropped) +
                             " earlier web requests were not kept, only the latest " +
                             std::to_string(Desk::MOST_REQUESTS_KEPT));
    std::string json = "[";
    // The list is emptied as it is taken, so a second "requests" gives only what came in since, or
    // [] when nothing did.
    for (const WebCall& call : std::exchange(desk.requests, {})) {
        json += json.size() > 1 ? "," : "";
        json += "{\"method\":" + encodeJson(call.method) + ",\"url\":" + encodeJson(call.url) +
                ",\"body\":" + encodeJson(call.body) + '}';
    }
    desk.output << json << ']' << std::endl;
}

// These steps win over game steps that begin with the same word. "key" and "click" do both halves
// in one call, with no frame between them.
constexpr Step<Desk> DESK_STEPS[]{
    {"key K", withKey<&User::keyDown, &User::keyUp>},
    {"keydown K", withKey<&User::keyDown>},
    {"keyup K", withKey<&User::keyUp>},
    {"stick X Y", tiltStick},
    {"type TEXT", type},
    {"move TARGET", atTarget<&User::move>},
    {"press TARGET", atTarget<&User::press>},
    {"release TARGET", atTarget<&User::release>},
    {"click TARGET", atTarget<&User::press, &User::release>},
    {"rightclick TARGET", atTarget<&User::rightClick>},
    {"wheel N", turnWheel},
    {"resize WxH", resize},
    {"wait SECONDS", wait},
    {"screenshot FILE", saveScreenshot},
    {"tree", writeTree},
    {"requests", writeRequests},
};

} // namespace

StepReader::StepReader(LocalClient& local, Display& display, std::istream& steps, std::ostream& output)
    : local(local), steps(steps), desk{local.client, display, output}
{
    // The handler holds `this`, so the reader must stay in place. `connections` is the last member
    // and so is destroyed first, before the `desk` that the handler fills.
    connections +=
        local.game.backends.get<LocalWeb>().Requested.connect([this](const WebCall& call) { keepRequest(call); });
}

void StepReader::keepRequest(const WebCall& call)
{
    desk.requests.push_back(call);
    if (desk.requests.size() > Desk::MOST_REQUESTS_KEPT) {
        desk.requests.pop_front();
        ++desk.requestsDropped;
    }
}

bool StepReader::advance()
{
    // True keeps the caller running frames, which lets the clock reach the end of the wait.
    if (desk.client.tasks.now() < desk.busyUntil)
        return true;

    for (std::string line; std::getline(steps, line);) {
        // Counted before blank lines and comments are skipped, so that an error names the line's
        // place in the text.
        ++lineNumber;
        if (isBlankOrComment(line))
            continue;
        try {
            if (!runMatchingStep<Desk>(DESK_STEPS, desk, line))
                runGameStep(local, line);
            return true;
        } catch (const Error& error) {
            const std::string quoted(utf8::prefix(line, LONGEST_QUOTED_LINE));
            throw StepError("line " + std::to_string(lineNumber) + " (" + quoted + "): " + error.what());
        }
    }
    // A wait on the last line has run out by now, since the clock is checked before the text is
    // read.
    return false;
}

} // namespace quelmar::host
