/*
 * Lays out the strip, the field, the line of text and the caret as draw items, from back to front.
 * An empty keyboard area ends it with no items, and a missing focused box with the strip and the
 * field alone. The line is shaped before the caret is placed, since the caret's position is read
 * from the shaped runs and in turn decides how far the line slides.
 */
#include "sdl/TypingField.h"

#include "platform/Client.h"
#include "platform/gui/TextBox.h"
#include "platform/text/TextCaret.h"
#include "platform/text/TextLayout.h"
#include "sdl/Fonts.h"

#include <algorithm>

namespace quelmar::host {
namespace {

constexpr double FIELD_MARGIN = 6;
constexpr double TEXT_MARGIN = 8; // inside the field, before the text and after the caret
constexpr int LINE_HEIGHT = 20;
constexpr double CARET_WIDTH = 2;
constexpr Font FIELD_FONT = Font::Sans;

constexpr Fill STRIP{.color = Color::grey(0.82), .borderColor = Color::grey(0.62), .borderWidth = 1};
constexpr Fill FIELD{.color = WHITE, .borderColor = Color::grey(0.55), .borderWidth = 1};
constexpr Color INK = Color::grey(0.1);
constexpr Fill CARET{.color = Color::rgb(0, 110, 230)};

} // namespace

DrawList drawTypingField(const Client& client, TextService& fonts, ShapedLine& shaped)
{
    const Rect strip = client.screen.keyboardArea();
    if (strip.isEmpty())
        return {};
    const Rect field = strip.grown(-FIELD_MARGIN);
    const Rect everywhere{{}, client.screen.size()};
    DrawList drawn{.items = {{strip, everywhere, 0, STRIP}, {field, everywhere, 0, FIELD}}};
    const auto box = client.focusedTextBox();
    if (!box) // the keyboard is on its way down
        return drawn;

    // A line longer than the field slides left, so that the caret stays in view.
    const Rect inside{field.Min + Vec2{TEXT_MARGIN, 0}, field.Max - Vec2{TEXT_MARGIN, 0}};
    const std::string_view text = box->Text.get();
    const TextSegmenter& segmenter = client.screen.stage.segmenter;
    shaped = shapeLine(fonts, segmenter, text, FIELD_FONT, LINE_HEIGHT);
    const double caret = LineCaret(fonts, segmenter, text, shaped.runs, FIELD_FONT, LINE_HEIGHT).at(box->caret());
    // With 300 pixels inside and the caret at 350, the shift is 300 - 2 - 350 = -52, which puts
    // the caret at 298 with its right edge at 300. With the caret at 100 the sum is positive, and
    // min keeps the line at the left.
    const double shift = std::min(0.0, inside.size().X - CARET_WIDTH - caret);
    const Vec2 pen{inside.Min.X + shift, field.center().Y - LINE_HEIGHT / 2.0};

    const TextRun line{.text = text,
                       .runs = shaped.runs,
                       .font = FIELD_FONT,
                       .lineHeight = LINE_HEIGHT,
                       .color = INK,
                       .bottomColor = INK};
    // The text is bounded by the margins, the caret by the whole field.
    drawn.items.push_back({Rect::at(pen, {shaped.width, LINE_HEIGHT}), inside, 0, line});
    drawn.items.push_back({Rect::at(pen + Vec2{caret, 0}, {CARET_WIDTH, LINE_HEIGHT}), field, 0, CARET});
    return drawn;
}

} // namespace quelmar::host
