/*
 * Runs the platform's runtime on a simulated client and checks what can be seen from outside: the
 * order of trace entries, the log, return values and which handlers remain. The tests that involve
 * tasks share one pattern: `play.run` starts code as a task, `play.step` or `play.wait` lets
 * frames pass, and the assertions then read locals that the task captured by reference. An error
 * that a test provokes is announced with `expectError` before the code that raises it runs. The
 * last tests call JSON, number, UTF-8 and switch code directly, with no client at all.
 */
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

TEST(Tasks, SpawnDefersInOrderAndStartRunsAtOnce)
{
    Play play(BARE);
    Trace trace;
    play.run([&] {
        play.client.tasks.spawn([&] { trace.push_back("first spawned"); });
        play.client.tasks.spawn([&] { trace.push_back("second spawned"); });
        // The started body runs inside this call up to its wait, so "started" comes before
        // "spawner", while the two spawned bodies come after the spawner has finished.
        play.client.tasks.start([&] {
            trace.push_back("started");
            play.client.tasks.wait();
            trace.push_back("woke");
        });
        trace.push_back("spawner");
    });
    play.step();
    EXPECT_THAT(trace, ElementsAre("started", "spawner", "first spawned", "second spawned", "woke"));
}

TEST(Tasks, AWaitNeverReturnsEarlyAndTakesAtLeastOneFrame)
{
    // The first pair fixes the element type, so the whole numbers after it become doubles. At
    // sixty frames a second 0.1 s is 6 frames, and 0.11 s is 6.6, rounded up to 7. Zero, negative
    // and NaN durations still take one frame.
    for (const auto& [duration, frames] : {std::pair{0.1, 6}, {0.11, 7}, {0, 1}, {-1, 1}, {NAN, 1}}) {
        Play play(BARE);
        bool woke = false;
        play.run([&, duration = duration] { woke = play.client.tasks.wait(duration) > 0; });
        // With one frame expected this steps zero frames, which checks that the wait did not
        // return within `run` itself.
        play.step(frames - 1);
        EXPECT_FALSE(woke) << duration;
        play.step();
        EXPECT_TRUE(woke) << duration;
    }
}

TEST(Tasks, ACallGivenUpOnFailsAtItsBoundAndTakesNoLaterAnswer)
{
    // Answered before the bound, after it, and never.
    for (const auto answerAt : {0.5, 1.5, -1.0}) {
        Play play(BARE);
        Pending<int> call;
        // The outer optional tells whether `tryAwait` returned at all, the inner one whether it
        // brought an answer.
        std::optional<std::optional<int>> got;
        play.run([&] {
            call.giveUpAfter(play.client.tasks, 1);
            got = call.tryAwait();
        });
        if (answerAt > 0)
            play.run([&] { play.client.tasks.delay(answerAt, [&] { call.resolve(7); }); });
        // Two seconds of frames, so the answer at 1.5 s does arrive, after the bound of 1 s, and
        // must change nothing.
        play.step(120);
        ASSERT_TRUE(got) << answerAt;
        EXPECT_EQ(*got, answerAt == 0.5 ? std::optional(7) : std::nullopt) << answerAt;
        EXPECT_EQ(call.isGivenUp(), answerAt != 0.5) << answerAt;
    }
}

TEST(Tasks, AnErrorEndsOnlyItsOwnTask)
{
    Play play(BARE);
    Event<> event;
    bool reached = false;
    play.run([&] {
        event.connect([] { throw Error("broken"); });
        // Connected after the handler that throws, so it is reached only if the error stays within
        // that handler's task.
        event.connect([&] { reached = true; });
    });
    play.expectError("broken");
    event.fire();
    EXPECT_TRUE(reached);
    EXPECT_EQ(play.client.log.history().back().level, LogLevel::Error);
}

TEST(Tasks, AnEventThatFiresItselfEndsInAnError)
{
    Play play(BARE);
    Event<> event;
    play.run([&] { event.connect([&] { event.fire(); }); });
    play.expectError("nested too deeply");
    event.fire();
}

TEST(Tasks, ShuttingDownUnwindsWaitingTasksPastTheirProtectedCalls)
{
    // Each closure below holds a copy of this, so its use count shows whether all of them were
    // destroyed with the client.
    const auto token = std::make_shared<int>();
    // Declared outside the block so that it outlives the client and can be asked afterwards
    // whether the waiting task is still connected.
    Event<> never;
    {
        Play play(BARE);
        play.run([&, held = token] {
            try {
                // Shutting down has to unwind through this wait without being caught as a
                // `std::exception`; otherwise the task would carry on to the failure below.
                never.wait();
            } catch (const std::exception&) {
            }
            ADD_FAILURE() << "the task went on";
        });
        play.run([&, held = token] { play.client.tasks.wait(100); });
        play.run([&] {
            const auto cycle = Create<TextButton>();
            // The handler owns the button whose event owns the handler. Counting references alone
            // never frees such a ring, so the client must break it when it ends.
            cycle->Clicked.connect([cycle, token] {});
        });
    }
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(never.hasHandlers());
}

TEST(Scripts, TasksConnectionsAndActionsEndWithTheirScript)
{
    Play play(BARE);
    int count = 0;
    const auto script = play.client.runScript("Game/Counter", play.client.root, [&](Script&) {
        play.client.RenderStepped.connect([&] { ++count; });
        play.client.actions.swallow("Everything", {InputType::Keyboard});
        for (;; ++count)
            play.client.tasks.wait();
    });
    play.step(3);
    EXPECT_EQ(play.client.root->findChild("Game/Counter"), script);

    script->destroy();
    // Reset after the destroy, so that only a handler or loop that survived the script could raise
    // it again.
    count = 0;
    play.step(3);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(play.client.router.key(Key::A, true));
}

// A module whose constructor waits, so that its build spans several frames and other requests can
// come in meanwhile.
struct SlowModule {
    static constexpr std::string_view Path = "Slow";

    explicit SlowModule(Client& client)
    {
        client.log.print("building");
        // Captures `this` before the constructor can throw. After a failed build the object is
        // gone, so the connection must go too.
        client.RenderStepped.connect([this] { ++frames; });
        client.tasks.wait(0.1);
        if (client.flags.isOn("Fail"))
            throw Error("cannot build");
    }

    int frames = 0;
};

TEST(Modules, AreBuiltOnceWhileOtherRequestsWait)
{
    Play play(BARE);
    SlowModule* first = nullptr;
    play.run([&] { first = &play.client.require<SlowModule>(); });
    // Requested while the first build is still waiting. `EXPECT_EQ` takes `first` by reference, so
    // it is read at the comparison, once this request has returned.
    EXPECT_EQ(&play.require<SlowModule>(), first);
    EXPECT_THAT(play.logLines(), ElementsAre("building"));
}

TEST(Modules, AFailedBuildFailsItsRequestersAndLeavesNoHandlerBehind)
{
    Play play({.flags = {"Fail"}, .startsInterface = false});
    play.expectError("cannot build");
    play.expectError("Slow failed to load");
    play.run([&] { play.client.require<SlowModule>(); });
    // Longer than the 0.1 s the constructor waits, so the build has failed by the time the
    // handlers are checked.
    play.wait(0.3);
    EXPECT_FALSE(play.client.RenderStepped.hasHandlers());
}

TEST(Events, ChangesDuringAFiringSkipNewAndDisconnectedHandlers)
{
    Play play(BARE);
    Event<std::string> event;
    Trace trace;
    Connection first;
    Connection second;
    play.run([&] {
        first = event.connect([&](const std::string& word) {
            // The handler disconnects itself while running, yet goes on after its wait:
            // disconnecting stops later calls, not the one under way.
            first.disconnect();
            second.disconnect();
            event.connect([&] { trace.push_back("late"); });
            play.client.tasks.wait();
            trace.push_back(word);
        });
        second = event.connect([&] { trace.push_back("second"); });
        event.connect([&] { trace.push_back("third"); });
    });
    // The string is a temporary that is gone when `fire` returns, but the first handler reads
    // `word` a frame later, so the argument must be kept for it.
    event.fire("an argument that outlives its firing");
    play.step();
    EXPECT_THAT(trace, ElementsAre("third", "an argument that outlives its firing"));
}

// A holder that lives as long as the game, fed a handle for every object that comes and goes.
TEST(Events, AHolderLetsGoOfTheHandlesOfHandlersThatAreGoneAndKeepsTheRest)
{
    Play play(BARE);
    Connections held;
    std::vector<std::unique_ptr<Event<>>> staying;
    int calls = 0;
    play.run([&] {
        for (int i = 0; i < 1000; ++i) {
            Event<> passing;
            held += passing.connect([] {});
            if (i % 100 == 0)
                held += staying.emplace_back(std::make_unique<Event<>>())->connect([&] { ++calls; });
        }
    });
    // 1010 handles went in and 10 events stay, so at most 28 may be held: dead handles may linger,
    // but not pile up.
    EXPECT_LE(held.size(), 2 * staying.size() + 8);

    std::ranges::for_each(staying, [](const auto& event) { event->fire(); });
    EXPECT_EQ(calls, std::ssize(staying));
    held.clear();
    std::ranges::for_each(staying, [](const auto& event) { event->fire(); });
    EXPECT_EQ(calls, std::ssize(staying));
}
TEST(Remotes, ArriveOnALaterFrameWithTheSenderAndOnlyAtTheReceiver)
{
    Play play(BARE);
    Seat bob(play, "Bob", 11, BARE);
    const auto remote = Create<RemoteEvent>({prop::Parent = play.world->coreStorage});
    const auto function = Create<RemoteFunction>({prop::Parent = play.world->coreStorage});
    Trace trace;
    play.runOnServer([&] {
        remote->ServerEvent.connect([&](const Ref<Player>& sender, const List&) {
            remote->fireClient(play.server, bob.player, {sender->Name.get()});
        });
        function->serve([](const Ref<Player>& sender, const List&) { return sender->UserId.get(); });
    });
    // Both seats listen, so an event that also reached the sender would add a second line to the
    // trace.
    for (Seat* seat : {static_cast<Seat*>(&play), &bob}) {
        remote->clientEvent(seat->player).connect([&, seat](const List& arguments) {
            trace.push_back(seat->player->Name.get() + " heard " + arguments[0].toText());
        });
    }

    remote->fireServer(play.client, {});
    EXPECT_TRUE(trace.empty());
    play.step(2);
    EXPECT_THAT(trace, ElementsAre("Bob heard Ann"));
    bob.finish([&] { EXPECT_EQ(function->invokeServer(bob.client).await(), Value(11)); });
}

TEST(Json, RoundTripsAndRefusesBadText)
{
    // The id is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through one.
    const std::string text = R"({"a\"b":[{},[],{"c":"\\\n,"}],"id":9007199254740993,"list":[true,null,-2,1.5,"é"]})";
    EXPECT_EQ(encodeJson(decodeJson(text)), text);
    EXPECT_EQ(encodeJson("\xFF"), "\"\xEF\xBF\xBD\"");
    // In turn: an unclosed object, a second value after the first, a number beyond the range of a
    // double, and brackets that match but nest 100,000 deep.
    for (const std::string& bad : {std::string("{"), std::string("1 2"), std::string("1e999"),
                                   std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(tryDecodeJson(bad));
}

// Whole numbers, the usual case, and everything else, to fourteen significant figures.
TEST(Numbers, AreWrittenToFourteenFiguresAndWholeOnesInFullBelowAHundredTrillion)
{
    // 99,999,999,999,999 has fourteen digits and is written in full; 1e14 is the first to need
    // fifteen. Half above the former rounds up to "1e+14" at fourteen figures.
    const std::pair<double, const char*> cases[]{
        {0.0, "0"},
        {-0.0, "-0"},
        {-1, "-1"},
        {5001, "5001"},
        {99'999'999'999'999, "99999999999999"},
        {-99'999'999'999'999, "-99999999999999"},
        {1e14, "1e+14"},
        {-1e14, "-1e+14"},
        {4'503'599'627'370'497, "4.5035996273705e+15"},
        {2.5, "2.5"},
        {1.0 / 3, "0.33333333333333"},
        {99'999'999'999'999.5, "1e+14"},
        {HUGE_VAL, "inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberToText(number), text) << number;
}

TEST(Utf8, CutsOnlyAtCharacterBoundaries)
{
    // The limit counts bytes, and the euro sign takes three: "a€" needs 4, so a limit of 3 falls
    // inside the sign and drops it whole.
    EXPECT_EQ(utf8::prefix("a€b", 3), "a");
    EXPECT_EQ(utf8::prefix("a€b", 4), "a€");
    // With continuation bytes alone there is no boundary to go back to, and the cut stays at the
    // limit instead of shrinking to nothing.
    EXPECT_EQ(utf8::prefix("\x80\x80\x80\x80\x80\x80", 5).size(), 5);
}

TEST(CoreHooks, ASetterRunsOnEverySetAsATaskOfItsScriptAndEndsWithIt)
{
    Play play(BARE);
    Trace trace;
    const auto owner = play.client.runScript("Owner", play.client.root, [&](Script&) {
        play.client.hooks.registerSetter("Banner", [&](const Value& value) {
            trace.push_back("set " + value.toText());
            play.client.tasks.wait();
            trace.push_back("after a frame");
        });
        play.client.hooks.registerGetter("Banner", [] { return Value("shown"); });
    });
    play.step();
    play.run([&] {
        play.client.hooks.set("Banner", "same");
        // An equal value still runs the setter again, in a task of its own: both runs log "set
        // same" before either returns from its wait.
        play.client.hooks.set("Banner", "same");
        play.client.hooks.set("Unknown", true);
        EXPECT_EQ(play.client.hooks.get("Banner").toText(), "shown");
    });
    play.step();
    EXPECT_THAT(trace, ElementsAre("set same", "set same", "after a frame", "after a frame"));
    EXPECT_THAT(play.logLines(), ElementsAre(testing::HasSubstr("Unknown")));

    owner->destroy();
    trace.clear();
    play.run([&] { play.client.hooks.set("Banner", "gone"); });
    play.step();
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST(CoreSwitches, AllSetsTheOthersWithOneEventAndReadsOnOnlyWhileTheyAre)
{
    CoreSwitches switches;
    int events = 0;
    switches.Changed.connect([&] { ++events; });
    switches.set(CoreGuiType::All, false);
    switches.set(CoreGuiType::Chat, true);
    // Switching all off fires once, not once per switch, and turning chat on fires the second
    // event. Health stays off, so `All` reads off too.
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(switches.isOn(CoreGuiType::Health));
    EXPECT_FALSE(switches.isOn(CoreGuiType::All));
}

} // namespace
} // namespace quelmar::test
