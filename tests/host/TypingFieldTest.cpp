/*
 * Tests the typing field that is drawn along the bottom of the window for devices with touch while
 * a text box has the focus. The fixture puts one box on screen, simulated taps and keys change its
 * text and caret, and drawTypingField turns that state into a short draw list to be measured.
 * Later fixtures add buttons near the bottom edge to see how the view is pushed up and who gets
 * the fingers, and the last test goes through a real View down to its pixels.
 */
#include "sdl/TypingField.h"
#include "sdl/View.h"

#include "support/Play.h"

namespace quelmar::test {
namespace {

constexpr double LETTER = 8;      // the fixture's advance at the field's line height of 20
constexpr double TEXT_START = 14; // the field's margin and the text's

// A text box on screen, on a device that has no keys of its own.
class TypingField : public testing::Test {
protected:
    explicit TypingField(DeviceKind device = DeviceKind::Phone)
        : play({.device = device, .startsInterface = false}),
          box(Create<TextBox>({prop::Name = "Box", prop::Position = {0, 10, 0, 10}, prop::Size = {0, 100, 0, 20}}))
    {
        Create<ScreenGui>({box, prop::Parent = play.client.screen.playerGui});
        play.step();
    }

    // Builds a new list on each call. The accessors below read shown instead, so a test must
    // assign the result to it before using them.
    DrawList field() { return host::drawTypingField(play.client, play.fonts, shaped); }

    // The list holds the panel, the input area, the text and the caret, in that order. Without the
    // focus it has two items at most, and at() then throws for the text and the caret.
    const TextRun& line() { return std::get<TextRun>(shown.items.at(2).shape); }
    const Rect& lineRect() const { return shown.items.at(2).rect; }
    const Rect& caret() const { return shown.items.at(3).rect; }
    const Rect& textClip() const { return shown.items.at(2).clip; }

    Play play;
    Ref<TextBox> box;
    ShapedLine shaped;
    DrawList shown;
};

TEST_F(TypingField, ShowsTheTextAndTheCaretAsTypedWhileTheBoxHasTheFocus)
{
    EXPECT_TRUE(field().items.empty());

    play.click(box);
    shown = field();
    ASSERT_EQ(shown.items.size(), 4U);
    EXPECT_EQ(shown.items[0].rect.Max, play.client.screen.size()); // along the bottom of the window
    EXPECT_EQ(line().text, "");
    EXPECT_EQ(caret().Min.X, TEXT_START);

    play.type("héllo");
    // Two steps back from the end of five letters leave the caret after three, at 14 + 3 * 8 = 38.
    // The é takes two bytes in UTF-8, so counting bytes would put it elsewhere.
    play.key(Key::Left);
    play.key(Key::Left);
    shown = field();
    EXPECT_EQ(line().text, "héllo");
    EXPECT_EQ(lineRect().Min.X, TEXT_START);
    EXPECT_EQ(caret().Min.X, TEXT_START + 3 * LETTER);
    EXPECT_GE(caret().Min.Y, shown.items[1].rect.Min.Y);
    EXPECT_LE(caret().Max.Y, shown.items[1].rect.Max.Y);

    play.key(Key::Return);
    EXPECT_TRUE(field().items.empty());
    play.click(box);
    EXPECT_FALSE(field().items.empty());
    // This point lies outside the box, which spans 10 to 110 across and 10 to 30 down, so the tap
    // takes the focus away as Return did.
    play.click(Vec2{300, 200});
    EXPECT_TRUE(field().items.empty());
}

// The caret stands where the next letter goes: after Arabic, at the left end of the word, and the arrows move it on
// screen, while Backspace takes the letter before it in the text.
TEST_F(TypingField, TheCaretStandsWhereTheNextLetterGoesInArabic)
{
    play.click(box);
    play.type("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645");
    shown = field();
    EXPECT_EQ(caret().Min.X, TEXT_START);
    // Five letters, a space and three letters make nine advances, 72 in all.
    EXPECT_EQ(lineRect().size().X, 9 * LETTER);

    // The caret is already at the left end, so these presses must leave it where it is.
    play.key(Key::Left);
    play.key(Key::Left);
    EXPECT_EQ(field().items.at(3).rect.Min.X, TEXT_START);
    play.key(Key::Right);
    play.key(Key::Right);
    shown = field();
    EXPECT_EQ(caret().Min.X, TEXT_START + 2 * LETTER);
    // Two letters lie to the left of the caret, which are the last two of the text. Backspace
    // removes the one before them, on the caret's right, so the caret stays at 14 + 2 * 8 = 30.
    play.key(Key::Backspace);
    shown = field();
    EXPECT_EQ(box->Text, "\u0645\u0631\u062D\u0628\u0627 \u0643\u0645");
    EXPECT_EQ(caret().Min.X, TEXT_START + 2 * LETTER);
    ASSERT_FALSE(line().runs.empty());
    EXPECT_TRUE(line().runs.front().span.rightToLeft);
}

TEST_F(TypingField, ALongLineSlidesSoThatTheCaretStaysInTheField)
{
    play.click(box);
    // At 8 each these letters need 1600, more than the field can show, so the start of the line
    // slides out on the left and the caret ends up within one letter of the right edge.
    play.type(std::string(200, 'w'));
    shown = field();
    EXPECT_LT(lineRect().Min.X, 0);
    EXPECT_LE(caret().Max.X, textClip().Max.X);
    EXPECT_GT(caret().Min.X, textClip().Max.X - LETTER);

    play.key(Key::Home);
    shown = field();
    EXPECT_EQ(lineRect().Min.X, TEXT_START);
    EXPECT_EQ(caret().Min.X, TEXT_START);
}

// A button along the bottom of the view, and one just below it, under the field while the field is up.
class TypingFieldOverButtons : public TypingField {
protected:
    TypingFieldOverButtons()
    {
        // Bottom fills the last 30 of the view, while Under starts exactly at its lower edge and
        // comes up only when the view is pushed.
        Create<ScreenGui>({
            prop::Parent = play.client.screen.playerGui,
            button("Bottom", {0, 0, 1, -BUTTON_HEIGHT}),
            button("Under", {0, 0, 1, 0}),
        });
        play.client.input.Began.connect(
            [this](const Input& input, bool) { touches += input.type == InputType::Touch; });
        play.step();
    }

    Ref<TextButton> button(const std::string& name, const Dim2& position)
    {
        auto made =
            Create<TextButton>({prop::Name = name, prop::Position = position, prop::Size = {1, 0, 0, BUTTON_HEIGHT}});
        made->Clicked.connect([this, name] { clicks.push_back(name); });
        return made;
    }

    double fieldTop() const { return play.client.screen.keyboardArea().Min.Y; }

    static constexpr double BUTTON_HEIGHT = 30;
    std::vector<std::string> clicks;
    int touches = 0;
};

TEST_F(TypingFieldOverButtons, APressOnTheFieldStaysOnTheField)
{
    play.click(box);
    play.type("hi");
    ASSERT_FALSE(field().items.empty());
    // The tap that gave the box its focus was counted as a touch, so the count starts afresh here.
    touches = 0;
    // The points cover the margin left of the text, the text's own part and the far right of the
    // field.
    for (const double x : {3.0, 100.0, 660.0})
        play.click(Vec2{x, fieldTop() + 20});
    play.press(Vec2{100, fieldTop() + 20});
    play.move("Bottom");
    play.release("Bottom"); // a finger that came down on the field stays the field's
    EXPECT_THAT(clicks, testing::IsEmpty());
    EXPECT_EQ(touches, 0) << "nor does the game hear of it";
    EXPECT_TRUE(box->hasFocus());
    // A tap on the field does not move the caret either: it stays behind the two letters typed.
    EXPECT_EQ(box->caret(), 2U);
    EXPECT_FALSE(play.isOnScreen("Under"));

    // The view above the field still takes a new tap, so it was the first finger's starting point
    // that kept Bottom from being clicked.
    play.click("Bottom");
    EXPECT_THAT(clicks, testing::ElementsAre("Bottom"));
}

TEST_F(TypingFieldOverButtons, TheViewIsPushedUpAboveTheFieldAndStaysUnderAFinger)
{
    const auto bottom = play.get("Bottom");
    play.press(box);
    EXPECT_TRUE(field().items.empty()) << "while the finger that gave the focus is down";
    play.release(box);
    EXPECT_FALSE(field().items.empty());
    EXPECT_EQ(bottom->bounds().Max.Y + play.client.screen.origin().Y, fieldTop());

    // The point is fixed before the press. If the view dropped back as soon as the focus went, the
    // release at this point would miss the button and the click would be lost.
    const Vec2 finger = play.user.centerOf(*bottom);
    play.press(finger);
    EXPECT_FALSE(box->hasFocus());
    // Only the panel and the input area are left, with no text and no caret.
    EXPECT_EQ(field().items.size(), 2U) << "an empty field, until the finger is up";
    EXPECT_EQ(bottom->bounds().Max.Y, fieldTop());
    play.release(finger);
    EXPECT_THAT(clicks, testing::ElementsAre("Bottom"));
    EXPECT_TRUE(field().items.empty());
    EXPECT_EQ(bottom->bounds().Max.Y, play.client.screen.size().Y);
}

// The keyboard waits for every finger, the one on the field too: the field and the pushed view stay until it lifts.
TEST_F(TypingFieldOverButtons, AFingerOnTheFieldKeepsTheKeyboardUpUntilItLifts)
{
    const auto bottom = play.get("Bottom");
    play.click(box);
    // Kept for the release as well, so that the finger lifts exactly where it came down.
    const Vec2 onField{100, fieldTop() + 20};
    play.press(onField);
    play.key(Key::Return);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(field().items.size(), 2U) << "an empty field, until the finger is up";
    EXPECT_EQ(bottom->bounds().Max.Y + play.client.screen.origin().Y, fieldTop());

    play.release(onField);
    EXPECT_TRUE(field().items.empty());
    EXPECT_EQ(bottom->bounds().Max.Y, play.client.screen.size().Y);
    EXPECT_THAT(clicks, testing::IsEmpty());
}

class TypingFieldOn : public TypingField, public testing::WithParamInterface<std::pair<DeviceKind, bool>> {
protected:
    // The first of the pair is the device to play on, the second whether it should get the field.
    TypingFieldOn() : TypingField(GetParam().first) {}
};

TEST_P(TypingFieldOn, OnlyADeviceWithTouchGetsIt)
{
    play.click(box);
    // The box takes the focus on every device listed, so an empty list below is due to the device
    // and not to a tap that missed.
    ASSERT_EQ(play.client.focusedTextBox(), box);
    EXPECT_EQ(field().items.empty(), !GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Devices, TypingFieldOn,
                         testing::Values(std::pair{DeviceKind::Phone, true}, std::pair{DeviceKind::Tablet, true},
                                         std::pair{DeviceKind::Desktop, false}, std::pair{DeviceKind::Tv, false}));

TEST_F(TypingField, TheViewDrawsItOverTheInterfaceAndLeavesTheDrawListAlone)
{
    host::Fonts fonts;
    host::View view(play.client, fonts);
    const auto bottomRow = [&] {
        // Copies the third row from the bottom, which the field covers when it is up. A copy is
        // needed because the picture changes with later refreshes.
        const auto& picture = view.picture();
        const auto* row = picture.row(picture.height() - 3);
        return std::vector<host::Pixel>(row, row + picture.width());
    };
    view.refresh();
    const auto before = bottomRow();

    play.click(box);
    play.type("hi");
    EXPECT_TRUE(view.refresh());
    EXPECT_NE(bottomRow(), before);
    // The box ends at 30 from the top, so an item in the lower half would mean that the field had
    // been added to the interface's own list.
    for (const DrawItem& item : play.client.screen.drawList().items)
        EXPECT_LT(item.rect.Max.Y, play.client.screen.size().Y / 2);

    play.key(Key::Return);
    EXPECT_TRUE(view.refresh());
    EXPECT_EQ(bottomRow(), before);
}

} // namespace
} // namespace quelmar::test
