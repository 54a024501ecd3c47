/*
 * Runs the headless host inside the test process, with a script of steps as its input stream, and
 * checks the exit status, the output and the log. Some tests go through the command line and so
 * cover the parsing of options too, while others hand the host a small form game built here, whose
 * buttons send a request, fail or leave. Both ways end in the same capture of the streams.
 */
#include "sdl/Program.h"

#include "host/Scratch.h"
#include "platform/services/WebApi.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using host::ExitStatus;
using testing::HasSubstr;
using testing::Not;

struct Outcome {
    ExitStatus status;
    std::string output;
    std::string log;
};

// The streams live only for this call, so their text is copied out after the program has returned.
Outcome capture(const std::string& steps, const std::function<ExitStatus(const host::Streams&)>& program)
{
    std::istringstream input(steps);
    std::ostringstream output;
    std::ostringstream log;
    const ExitStatus status = program({input, output, log});
    return {status, output.str(), log.str()};
}

Outcome run(std::vector<std::string> words, const std::string& steps = "")
{
    // The defaults go in front, so a test's own options, such as a second --game, come after them.
    // The "-" makes the program read its steps from the input stream instead of a file.
    words.insert(words.begin(), {"--headless", "--game", "empty", "--steps", "-"});
    return capture(steps, [&](const host::Streams& streams) { return host::runProgram(words, streams); });
}

// A game with a text box and three buttons.
void setUpForm(host::LocalClient& local)
{
    Client& client = local.client;
    // The buttons cover x from 500 to 580 and are 20 high. Send has its top at 200, so a step that
    // clicks 510,210 hits it.
    const auto button = [](const std::string& name, double top, const std::string& verb) {
        return Create<TextButton>(
            {prop::Name = name, prop::Position = {0, 500, 0, top}, prop::Size = {0, 80, 0, 20}, prop::Verb = verb});
    };
    client.runScript("Form", client.screen.playerGui, [&client, button](Script&) {
        // The box starts at half the screen's width, so its place follows a resize: in a window
        // 800 wide its left edge is at 400.
        const auto box =
            Create<TextBox>({prop::Name = "My box", prop::Position = {0.5, 0, 0, 300}, prop::Size = {0, 90, 0, 20}});
        const auto send = button("Send", 200, "");
        const auto fail = button("Fail", 230, "");
        send->Clicked.connect([&client, box] {
            // The handler waits here for the response, so the log line appears only once an answer
            // has come, and holds the answer's text after the word "answer".
            client.log.print("answer " + client.services.get<WebApi>().post("form", box->Text).await());
        });
        fail->Clicked.connect([] { throw Error("it broke"); });
        Create<ScreenGui>({prop::Name = "Form", box, send, fail, button("Quit", 260, "Exit"),
                           prop::Parent = client.screen.playerGui});
    });
}

Outcome playForm(const std::string& steps)
{
    // The options hold only a pointer to the game, which therefore has to outlive the call to
    // play.
    const host::Game form{"form", {}, setUpForm};
    const host::Options options{.game = &form, .stepsFile = "-", .headless = true};
    return capture(steps, [&](const host::Streams& streams) { return host::play(options, streams); });
}

TEST(Program, OptionsChooseTheDeviceAndOverrideTheGamesFlags)
{
    const std::vector<std::string> words{"--flag", "UseInGameTopBar=off", "--device=tv", "--size", "800x600", "--flag",
                                         "X"};
    const host::Options options = host::parseOptions(words);
    // No word names a game, so this is the default one. The last check finds a flag on that no
    // word mentions: flags from the command line are laid over the game's own and do not replace
    // them.
    EXPECT_EQ(options.game->name, "sample");
    EXPECT_EQ(options.client.device, DeviceKind::Tv);
    EXPECT_EQ(options.client.windowSize, Vec2(800, 600));
    EXPECT_EQ(options.flags.find("UseInGameTopBar"), false);
    EXPECT_TRUE(options.flags.isOn("X"));
    EXPECT_TRUE(options.flags.isOn("CoreScriptBubbleChat"));
}

TEST(Program, ABadOptionIsNamedAndGivesStatusTwo)
{
    const std::vector<std::string> cases[]{
        {"--colour"},       {"--game", "chess"},   {"--device", "watch"},        {"--size", "0x10"},
        {"--size", "wide"}, {"--flag", "X=maybe"}, {"--steps", "/no/such/file"}, {"--settings"},
    };
    for (const auto& words : cases) {
        const Outcome outcome = run(words);
        EXPECT_EQ(outcome.status, ExitStatus::BadInput) << words.back();
        // The first word of each case is the option at fault, and the log has to name it.
        EXPECT_THAT(outcome.log, HasSubstr(words.front()));
    }
}

TEST(Program, ABadStepNamesItsLineAndEndsTheRun)
{
    for (const std::string step :
         {"dance", "key Banana", "key", "tree now", "click Nowhere", "click \"open", "wait nan", "wait -1", "stick 2 0",
          "resize 10x", "screenshot /no/such/folder/a.png"}) {
        const Outcome outcome = run({}, "# a comment\n\n" + step + "\ntree\n");
        EXPECT_EQ(outcome.status, ExitStatus::BadInput) << step;
        EXPECT_THAT(outcome.log, HasSubstr("line 3 (" + step + ")"));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST(Program, StepsClickTypeAndReportTheTreeAndTheRequests)
{
    // The answer is set before the click that needs it. One blank ends the word "type" and the
    // second belongs to the text; Backspace then takes the x away, which leaves " hé #". Writing
    // the requests out empties the list, so the second of the two later reports is [].
    const Outcome outcome =
        playForm("requests\nanswer /form  a \"b\"\nclick \"Form/My box\"\ntype  hé #x\nkey Backspace\n"
                 "click 510,210\nwait 0.1\nresize 800x600\nrequests\nrequests\ntree\n");
    EXPECT_EQ(outcome.status, ExitStatus::Success);
    EXPECT_THAT(outcome.log, HasSubstr("[output] answer  a \"b\"\n"));
    EXPECT_THAT(outcome.output,
                HasSubstr(R"([{"method":"POST","url":"https://api.quelmar.example/form","body":" hé #"}])"
                          "\n[]\n"));
    EXPECT_THAT(outcome.output,
                HasSubstr(R"({"name":"My box","visible":true,"rect":[400,300,90,20],"text":" hé #","children":[]})"));
}

// A long run that never writes its requests out must not hold every one of them.
TEST(Program, RequestsKeepOnlyTheLatestAndSayHowManyWereLeftOut)
{
    std::string steps = "answer /form ok\n";
    for (int sent = 0; sent < 2060; ++sent)
        steps += "click Form/Send\n";
    // Of 2060 requests the latest 2048 are kept, so 12 are reported as left out. The first report
    // empties the list, and the second holds just the one click made since.
    const Outcome outcome = playForm(steps + "wait 0.1\nrequests\nclick Form/Send\nwait 0.1\nrequests\n");
    EXPECT_EQ(outcome.status, ExitStatus::Success);
    const std::string firstLine = outcome.output.substr(0, outcome.output.find('\n'));
    EXPECT_EQ(decodeJson(firstLine).list()->size(), 2048);
    EXPECT_THAT(outcome.log, HasSubstr("12 earlier web requests were not kept"));
    EXPECT_EQ(decodeJson(outcome.output.substr(firstLine.size() + 1)).list()->size(), 1);
}

TEST(Program, AFailedTaskGivesStatusOneAndLeavingEndsTheSteps)
{
    const Outcome failed = playForm("click Fail\nprint later\n");
    EXPECT_EQ(failed.status, ExitStatus::TaskFailed);
    // The order matters: the steps go on after a task has failed, and the failure still decides
    // the status at the end.
    EXPECT_THAT(failed.log, testing::ContainsRegex("\\[error\\] .*it broke.*\\[output\\] later"));

    for (const std::string leaving : {"click Quit", "leave Ann"}) {
        // Leaving by the game's own button or by a step is a normal end, but the print after it
        // must not run.
        const Outcome left = playForm(leaving + "\nprint later\n");
        EXPECT_EQ(left.status, ExitStatus::Success);
        EXPECT_THAT(left.log, Not(HasSubstr("later")));
    }
}

TEST(Program, TheSampleGameGivesTheSameOutputAndPictureForTheSameSteps)
{
    const Scratch scratch;
    // The runs differ only in the name of the picture file, so that name must not show up in the
    // output.
    const auto playInto = [&](const std::string& file) {
        const std::string steps = "wait 2\ntree\nscreenshot " + (scratch.folder / file).string() + '\n';
        return run({"--game", "sample", "--device", "phone"}, steps);
    };
    const Outcome first = playInto("first.png");
    EXPECT_EQ(first.status, ExitStatus::Success) << first.log;
    // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, or the bytes of both
    // pictures below, in full.
    EXPECT_TRUE(playInto("second.png").output == first.output);
    EXPECT_TRUE(scratch.read("first.png").starts_with("\x89PNG"));
    EXPECT_TRUE(scratch.read("first.png") == scratch.read("second.png"));
}

} // namespace
} // namespace quelmar::test
