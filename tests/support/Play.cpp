/*
 * Runs a simulated game for tests, with a server, seated players and a clock that moves only when
 * a test steps it. Table owns the game and records web requests, calls and failed tasks; Seat
 * joins a player and turns actions into input for that client; Play has both in one. Most input
 * helpers hand over their input and then run one frame, so its effects can be checked on return.
 * An unexpected task failure on a watched peer fails the test, and so does an expected one that
 * never comes.
 */
#include "support/Play.h"

#include "Quelmar.h"

namespace quelmar {

// GoogleTest finds these printers through the namespace of the argument's type, so they have to
// live in quelmar and not in the test namespace.
void PrintTo(const Vec2& vector, std::ostream* out)
{
    *out << '{' << vector.X << ", " << vector.Y << '}';
}

void PrintTo(const Dim2& dim, std::ostream* out)
{
    *out << '{' << dim.X.Scale << ", " << dim.X.Offset << ", " << dim.Y.Scale << ", " << dim.Y.Offset << '}';
}

// Scales the parts from 0..1 to the usual 0..255, so 0.2 prints as 51.
void PrintTo(const Color& color, std::ostream* out)
{
    *out << "rgb(" << color.R * 255 << ", " << color.G * 255 << ", " << color.B * 255 << ')';
}

void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.list() || value.record() ? encodeJson(value) : value.toText());
}

} // namespace quelmar

namespace quelmar::test {
namespace {

constexpr Seconds START_UP_TIME = 0.3; // the server's first poll, and a web answer after it
// Ten seconds at 60 frames a second.
constexpr int LONGEST_JOB = 600;       // frames

host::GameOptions optionsFor(const Scenario& scenario)
{
    host::GameOptions options;
    for (const auto& flag : scenario.flags)
        options.flags.set(flag);
    return options;
}

} // namespace

Table::Table(const Scenario& scenario) : game(optionsFor(scenario))
{
    // The recorders are connected before the interface starts, so that its first errors, requests
    // and calls are caught too.
    watchErrors(server);
    recorders += web.Requested.connect([this](const host::WebCall& call) { recordedRequests.push_back(call); });
    recorders += game.Called.connect([this](const std::string& name, const List& arguments) {
        recordedCalls.push_back({name, arguments});
    });
    if (scenario.startsInterface)
        quelmar::startInterface(server);
}

Table::~Table()
{
    // Runs when the table goes, so a test that expects an error needs no check of its own.
    EXPECT_THAT(expectedErrors, testing::IsEmpty()) << "These errors were expected and did not happen";
}

void Table::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        game.step();
}

void Table::wait(Seconds duration)
{
    // Rounds up to whole frames: 0.01 seconds is 0.6 of a frame and takes one. The small deduction
    // keeps a rounding error just above a whole number from costing an extra frame.
    step(static_cast<int>(std::ceil(duration * 60 - 1e-9)));
}

void Table::runOnServer(Job job)
{
    server.tasks.start(std::move(job));
}

void Table::watchErrors(Peer& peer)
{
    recorders += peer.TaskFailed.connect([this](const std::string& message) {
        // A part of the message is enough to match. A match uses up its entry, so an error that
        // comes twice must be listed twice.
        const auto expected = std::ranges::find_if(
            expectedErrors, [&](const std::string& text) { return message.find(text) != std::string::npos; });
        if (expected == expectedErrors.end())
            ADD_FAILURE() << "A task failed: " << message;
        else
            expectedErrors.erase(expected);
    });
}

std::vector<List> Table::calls(std::string_view name) const
{
    std::vector<List> found;
    for (const Call& call : recordedCalls) {
        if (call.name == name)
            found.push_back(call.arguments);
    }
    return found;
}

std::vector<host::WebCall> Table::requests(std::string_view part) const
{
    auto found = recordedRequests;
    std::erase_if(found, [&](const host::WebCall& call) { return call.url.find(part) == std::string::npos; });
    return found;
}

Seat::Seat(Table& table, const std::string& name, std::int64_t userId, const Scenario& scenario)
    : player(table.game.join(name, userId)),
      local(table.game.connect(player, {scenario.device, scenario.size, scenario.platform}, table.fonts)),
      table(table)
{
    table.watchErrors(client);
    if (scenario.startsInterface) {
        quelmar::startInterface(client);
        // Moves the whole table, so time also passes for the seats already taken.
        table.wait(START_UP_TIME);
    }
}

void Seat::run(Job job)
{
    client.tasks.start(std::move(job));
}

void Seat::finish(const Job& job)
{
    // Shared with the task and not kept on the stack, because the task may still be waiting when
    // the throw below leaves this function. The job is copied into the task for the same reason.
    const auto done = std::make_shared<bool>(false);
    run([job, done] {
        job();
        *done = true;
    });
    // The flag is tested first, so a job that ends without waiting costs no frame. One that fails
    // never sets it and runs into the limit.
    for (int frame = 0; !*done; ++frame) {
        if (frame == LONGEST_JOB)
            throw std::logic_error("The job has not come to its end");
        table.step();
    }
}

void Seat::key(Key key)
{
    // No frame runs between down and up, so the game meets the whole tap in one frame. Use keyDown
    // and keyUp to hold a key.
    user.keyDown(key);
    keyUp(key);
}

void Seat::keyDown(Key key)
{
    user.keyDown(key);
    table.step();
}

void Seat::keyUp(Key key)
{
    user.keyUp(key);
    table.step();
}

void Seat::stick(Vec2 position)
{
    user.stick(position);
    table.step();
}

void Seat::type(std::string_view text)
{
    user.type(text);
    table.step();
}

void Seat::move(const Target& target)
{
    user.move(pixelOf(target));
    table.step();
}

void Seat::press(const Target& target)
{
    user.press(pixelOf(target));
    table.step();
}

void Seat::release(const Target& target)
{
    user.release(pixelOf(target));
    table.step();
}

void Seat::click(const Target& target)
{
    // Found once, before the press, so the release lands on the same spot even if the press moves
    // or hides the target.
    const Vec2 pixel = pixelOf(target);
    user.press(pixel);
    release(pixel);
}

void Seat::rightClick(const Target& target)
{
    user.rightClick(pixelOf(target));
    table.step();
}

void Seat::wheel(double notches)
{
    user.wheel(notches);
    table.step();
}

std::vector<std::string> Seat::drawnTexts() const
{
    std::vector<std::string> texts;
    for (const DrawItem& item : client.screen.drawList().items) {
        if (const auto* run = std::get_if<TextRun>(&item.shape))
            texts.emplace_back(run->text);
    }
    return texts;
}

Seat::Drawn Seat::drawnPlace(std::string_view part) const
{
    TextService& fonts = client.screen.stage.fonts;
    for (const DrawItem& item : client.screen.drawList().items) {
        const auto* run = std::get_if<TextRun>(&item.shape);
        // The first drawn text that contains the part wins; later ones are not looked at.
        const std::size_t found = run ? run->text.find(part) : std::string_view::npos;
        if (found == std::string_view::npos)
            continue;
        // Run by run, where layout placed them and as the engine draws them, the pens at the part's ends.
        Drawn drawn{INFINITY, -INFINITY};
        // Starts with left above right, so the first overlapping run sets both. A part that spans
        // several runs ends up with the outer edges of them all.
        for (const PlacedSpan& placed : run->runs) {
            const TextSpan& span = placed.span;
            // The stretch of the part that lies in this run, as offsets into the whole text with
            // the end left out.
            const std::size_t begin = std::max(span.begin, found);
            const std::size_t end = std::min(span.end, found + part.size());
            if (begin >= end)
                continue;
            const ShapedRun& shaped = fonts.shape(run->text, span, run->font, run->lineHeight);
            const auto penAt = [&](std::size_t offset) {
                // Takes the first cluster edge at or after the offset, which relies on edges
                // sorted by offset. Past the last edge the pen stands at the end of the run.
                const auto edge = std::ranges::lower_bound(shaped.edges, offset, {}, &ClusterEdge::offset);
                return edge == shaped.edges.end() ? shaped.advance : edge->pen;
            };
            const double from = penAt(begin);
            const double to = penAt(end);
            const double left = item.rect.Min.X + placed.left;
            // Pens count from the start of reading, which is the right edge in a right-to-left
            // run, so they are mirrored. In a run 40 wide, pens 0 to 10 cover 30 to 40.
            drawn.left = std::min(drawn.left, left + (span.rightToLeft ? placed.advance - to : from));
            drawn.right = std::max(drawn.right, left + (span.rightToLeft ? placed.advance - from : to));
        }
        return drawn;
    }
    throw std::logic_error("Not drawn: " + std::string(part));
}

std::vector<std::string> Seat::logLines() const
{
    std::vector<std::string> lines;
    for (const LogEntry& entry : client.log.history())
        lines.push_back(entry.text);
    return lines;
}

// A pixel is taken as it is, while an object or a path gives the centre of what it names. A path
// must match something on screen at this moment, or this throws.
Vec2 Seat::pixelOf(const Target& target) const
{
    if (const auto* pixel = std::get_if<Vec2>(&target.where))
        return *pixel;
    if (const auto* object = std::get_if<Ref<GuiObject>>(&target.where))
        return user.centerOf(**object);
    const auto& path = std::get<std::string>(target.where);
    if (const auto object = user.findOnScreen(path))
        return user.centerOf(*object);
    throw std::logic_error("Not on screen: " + path);
}

// For a play whose scenario left the interface out: the server starts first, then the client,
// followed by the same wait as in Seat's constructor.
void Play::startInterface()
{
    quelmar::startInterface(server);
    quelmar::startInterface(client);
    wait(START_UP_TIME);
}

} // namespace quelmar::test
