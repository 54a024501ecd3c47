/*
 * Builds chat bubbles out of image and text labels, with widths as shares of the billboard and
 * heights in pixels. The constructor shortens the text, measures it, sets the time at which the
 * bubble is due and starts its growth. Later raiseTo moves it up as an older message, and fade
 * takes it step by step to full transparency. The constructor must set size before it places the
 * image, because positionAt centres by it.
 */
#include "CoreScripts/BubbleChat/Bubble.h"

namespace quelmar::bubbles {
namespace {

struct Look {
    const char* image;
    Rect sliceCenter;
    // Pixels by which the tail is moved up from the bubble's bottom edge; 1 lets it overlap the
    // lowest row of the image.
    double tailInset = 0;
};

// By `SpeechColor`.
constexpr std::array<Look, 4> LOOKS{{
    {"qmrasset://textures/ui/dialog_white.png", {{5, 5}, {15, 15}}, 0},
    {"qmrasset://textures/ui/dialog_blue.png", {{7, 7}, {33, 33}}, 1},
    {"qmrasset://textures/ui/dialog_green.png", {{7, 7}, {33, 33}}, 1},
    {"qmrasset://textures/ui/dialog_red.png", {{7, 7}, {33, 33}}, 1},
}};

constexpr Font FONT = Font::Sans;
constexpr int FONT_SIZE = 24;
constexpr double LINE_HEIGHT = FONT_SIZE + 10;
constexpr double TEXT_MARGIN = 15; // on each side
constexpr double NARROWEST_SHARE = 0.1;
constexpr double TAIL_WIDTH = 30;
constexpr double SMALL_TALK_RISE = 40;
constexpr double OLDER_TEXT_TRANSPARENCY = 0.5;
constexpr double FADE_SPEED = 1.5; // transparency a second
constexpr std::size_t LONGEST_TEXT = 124;
constexpr double LONGEST_LIVED_TEXT = 75;
constexpr Motion GROWING{Curve::Elastic, Ease::Out, 0.1};
constexpr Motion RISING{Curve::Bounce, Ease::Out, 0.1};

// A color without a row in LOOKS makes at() raise std::out_of_range, so a new SpeechColor needs a
// row at its own place.
const Look& lookOf(SpeechColor color)
{
    return LOOKS.at(static_cast<std::size_t>(color));
}

// The body is applied after the common properties, so a caller's value for one of them wins.
Ref<ImageLabel> makeImage(const std::string& name, const std::string& address, Body<ImageLabel> body)
{
    return Set(Create<ImageLabel>({
                   prop::Name = name,
                   prop::BackgroundTransparency = 1,
                   prop::BorderWidth = 0,
                   prop::Image = address,
               }),
               body);
}

Ref<ImageLabel> makeTail(const Dim2& position, const Dim2& size)
{
    return makeImage("ChatBubbleTail", "qmrasset://textures/ui/dialog_tail.png",
                     {prop::Position = position, prop::Size = size});
}

Ref<TextLabel> CreateBubbleText(const std::string& text, Body<TextLabel> body)
{
    return Set(Create<TextLabel>({
                   prop::Name = "BubbleText",
                   prop::BackgroundTransparency = 1,
                   prop::Text = text,
                   prop::TextDirection = ParagraphDirection::FirstStrong, // a message reads as its writer wrote it
                   prop::Font = FONT,
                   prop::FontSize = FONT_SIZE,
               }),
               body);
}

Dim2 sizeFor(const Screen& screen, std::string_view text)
{
    const Vec2 bounds = screen.measureText(text, FONT, FONT_SIZE, BILLBOARD_SIZE.X, ParagraphDirection::FirstStrong);
    // Whole lines are counted in the measured height and then spaced more widely: a height of 48
    // is 2 lines, which take 2 * 34 = 68 pixels. The cap keeps a long text from outgrowing the
    // billboard before that spacing is added.
    const double lines = std::floor(std::min(bounds.Y, BILLBOARD_SIZE.Y) / FONT_SIZE);
    return {std::max((bounds.X + 2 * TEXT_MARGIN) / BILLBOARD_SIZE.X, NARROWEST_SHARE), 0, 0, lines * LINE_HEIGHT};
}

} // namespace

std::string SanitizeChatLine(std::string_view text)
{
    // The size is in bytes: a text of 124 stays without dots, and one of 125 gets them.
    return std::string(utf8::prefix(text, LONGEST_TEXT)) + (text.size() > LONGEST_TEXT ? "..." : "");
}

Seconds ComputeBubbleLifetime(std::string_view text, bool isOwn)
{
    // The time grows with the length in bytes up to 75 and then stays level. A text of 30 has a
    // share of 0.4, which gives 10.8 seconds for one's own message and 15.2 for another's.
    const double share = std::min(static_cast<double>(text.size()) / LONGEST_LIVED_TEXT, 1.0);
    return isOwn ? std::lerp(8.0, 15.0, share) : std::lerp(12.0, 20.0, share);
}

Ref<ImageLabel> CreateSmallTalkBubble()
{
    const Look& look = lookOf(SpeechColor::White);
    // Shares of the width and of the height are of different lengths. On a billboard of 4 by 2
    // studs, half the width is 2 studs, and the height's share of 0.5 * 4 / 2 = 1 is 2 studs as
    // well.
    const auto tailFrame = Create<Frame>({
        prop::Name = "ChatBubbleTailFrame",
        prop::Position = {0.5, 0, 1, 0},
        prop::Size = {0.5, 0, 0.5 * DISTANT_STUDS.X / DISTANT_STUDS.Y, 0}, // a square
        prop::BackgroundTransparency = 1,
        makeTail({-0.5, 0, 0, 0}, {1, 0, 0.5, 0}),
    });
    return makeImage("SmallTalkBubble", look.image,
                     {
                         prop::Position = {0, 0, 1, -SMALL_TALK_RISE},
                         prop::Size = FULL_SIZE,
                         prop::SliceCenter = look.sliceCenter,
                         tailFrame,
                         CreateBubbleText("...", {prop::Size = FULL_SIZE, prop::TextScaled = true}),
                     });
}

Bubble::Bubble(Client& client, const Ref<Frame>& frame, std::string_view text, SpeechColor color, bool isOwn)
{
    const std::string shown = SanitizeChatLine(text);
    const Look& look = lookOf(color);
    size = sizeFor(client.screen, shown);
    dueTime = client.tasks.now() + ComputeBubbleLifetime(shown, isOwn);

    label = CreateBubbleText(shown, {
                                        prop::Visible = false,
                                        prop::Position = {0, TEXT_MARGIN, 0, 0},
                                        prop::Size = {1, -2 * TEXT_MARGIN, 1, 0},
                                        prop::TextWrapped = true,
                                    });
    tail = makeTail({0.5, -TAIL_HEIGHT, 1, -look.tailInset}, {0, TAIL_WIDTH, 0, TAIL_HEIGHT});
    // Starts at the middle of the frame's bottom edge, from where the tween below spreads it to
    // both sides and upwards.
    image = makeImage("ChatBubble", look.image,
                      {
                          prop::Position = {0.5, 0, 1, 0},
                          prop::SliceCenter = look.sliceCenter,
                          prop::Parent = frame,
                          tail,
                          label,
                      });
    // The text stays hidden until the bubble has its full size, or it would be wrapped anew at
    // each width on the way. The callback holds the label itself and not this object, so it does
    // not depend on where the Bubble is by then.
    image->tweenSizeAndPosition(size, positionAt(height()), GROWING, [label = label] { label->Visible = true; });
}

void Bubble::raiseTo(double top)
{
    tail->destroy();
    // The maximum never makes a fading text clearer again: 0 becomes 0.5, but 0.8 stays.
    label->TextTransparency = std::max(label->TextTransparency.get(), OLDER_TEXT_TRANSPARENCY);
    image->tweenPosition(positionAt(top), RISING);
}

void Bubble::fade(Seconds elapsed)
{
    // A tenth of a second adds 0.15, so a clear image is gone after two thirds of a second and an
    // older bubble's text, which starts at 0.5, after one third. The minimum stops at 1.
    for (auto* transparency : {&image->ImageTransparency, &label->TextTransparency, &tail->ImageTransparency})
        *transparency = std::min(*transparency + elapsed * FADE_SPEED, 1.0);
}

Dim2 Bubble::positionAt(double top) const
{
    // Half of the width left over goes on each side: a share of 0.4 starts at 0.3. The height is
    // counted in pixels upwards from the frame's bottom, hence the minus.
    return {(1 - size.X.Scale) / 2, 0, 1, -top};
}

} // namespace quelmar::bubbles
