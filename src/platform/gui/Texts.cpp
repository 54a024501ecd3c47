/*
 * Lays out, measures and draws the text of GUI objects, and shades it with a gradient. Painting,
 * the computed bounds and fit, and the extent all read one cached layout, made on demand. The
 * cache lasts until the room it was made for changes, a property that shapes the text is written,
 * or the object joins a stage. A gradient and its text object hold each other weakly, and
 * reparenting the gradient renews both ends.
 */
#include "platform/gui/Texts.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Stage.h"
#include "platform/services/TextService.h"

#include <cmath>

namespace quelmar {
namespace {

constexpr double LINE_OVERHANG = 0.25; // of a wrapped line that may stick out of the object and is still drawn

bool fitsInto(Vec2 bounds, Vec2 room)
{
    // The width may pass the room by the fraction up to the next whole pixel, the height by
    // nothing: a room of 99.5 by 20 takes a text 100 wide, but none 20.1 high.
    return bounds.X <= std::ceil(room.X) && bounds.Y <= room.Y;
}

// Both alignments count start, centre, end.
double aligned(auto alignment, double spareRoom)
{
    // The enumerators count 0, 1, 2, so 30 spare pixels put the text at 0, 15 or 30. The room may
    // be negative: a centred text that is 10 too wide starts at -5.
    return spareRoom * static_cast<int>(alignment) / 2;
}

} // namespace

Vec2 TextObject::boundsOf(const Object& object)
{
    return dynamic_cast<const TextObject&>(object).layout().bounds;
}

bool TextObject::fitsOf(const Object& object)
{
    const auto& text = dynamic_cast<const TextObject&>(object);
    return fitsInto(text.layout().bounds, text.size());
}

const TextLayout& TextObject::layout() const
{
    Vec2 room;
    // An unwrapped, unscaled text keeps the default room, so resizing its object causes no new
    // layout. With wrapping alone, only the width counts.
    if (TextScaled || TextWrapped)
        room = {size().X, TextScaled ? size().Y : 0};
    if (laidOutFor != room) {
        cachedLayout = layOut(room);
        laidOutFor = room;
        countLayout();
    }
    return cachedLayout;
}

TextLayout TextObject::layOut(Vec2 room) const
{
    // The fonts belong to the stage. Without one, a single empty line stands in, because
    // shownLineCount clamps between 1 and the number of lines.
    if (!stage())
        return {.lines = {{}}, .lineHeight = lineHeight(Font, FontSize)};

    TextService& fonts = stage()->fonts;
    const TextSegmenter& segmenter = stage()->segmenter;
    if (!TextScaled)
        return layOutText(fonts, segmenter, Text.get(), Font, FontSize,
                          TextWrapped ? std::optional(room.X) : std::nullopt, TextDirection);

    // Binary search between a size taken as fitting and one above the largest allowed. With a
    // maximum of 100 it tries 51, then 26 or 76. Size 1 is never tried, so it is the result when
    // nothing fits.
    int fitting = 1;
    for (int tooLarge = MAX_FONT_SIZE + 1; tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        (fitsInto(layOutText(fonts, segmenter, Text.get(), Font, middle, room.X, TextDirection).bounds, room)
             ? fitting
             : tooLarge) = middle;
    }
    return layOutText(fonts, segmenter, Text.get(), Font, fitting, room.X, TextDirection);
}

std::size_t TextObject::shownLineCount() const
{
    const TextLayout& text = layout();
    if (!TextWrapped)
        return text.lines.size();
    // At a line height of 20, a height of 50 gives 2.75 and so two lines, and 55 gives three. The
    // clamp keeps one line even in an object lower than that.
    const auto fitting = static_cast<std::size_t>(size().Y / text.lineHeight + LINE_OVERHANG);
    return std::clamp<std::size_t>(fitting, 1, text.lines.size());
}

Rect TextObject::lineArea(std::size_t index, std::size_t shownLines) const
{
    const TextLayout& text = layout();
    const double height = text.lineHeight;
    const double width = text.lines[index].width;
    // Aligns the drawn lines as one block; lines that are left out take no room.
    const double top = aligned(TextAlignY.get(), size().Y - static_cast<double>(shownLines) * height);
    const double margin = contentArea().Min.X; // keeps the text off the rim of a skin
    const double left = margin + aligned(TextAlignX.get(), size().X - 2 * margin - width);
    return Rect::at({left, top + static_cast<double>(index) * height}, {width, height});
}

void TextObject::paint(Canvas& canvas) const
{
    GuiObject::paint(canvas);
    paintLines(canvas, {});
}

void TextObject::paintLines(Canvas& canvas, Vec2 shift) const
{
    const double opacity = opacityOf(TextTransparency);
    if (Text->empty() || opacity == 0)
        return;

    const TextLayout& text = layout();
    TextRun run{
        {}, {}, Font, text.lineHeight, TextColor, TextColor, opacity, OutlineColor, opacityOf(OutlineTransparency)};
    if (const auto shading = gradient.lock()) {
        run.color = run.color * shading->TopColor;
        run.bottomColor = run.bottomColor * shading->BottomColor;
    }
    const std::size_t shown = shownLineCount();
    for (std::size_t index = 0; index < shown; ++index) {
        const auto& line = text.lines[index];
        run.text = std::string_view(Text.get()).substr(line.begin, line.end - line.begin);
        run.runs = text.runsOf(line);
        const Rect area = lineArea(index, shown).moved(shift);
        canvas.add(run, {area.Min, {area.Max.X - line.hyphen, area.Max.Y}});
        if (line.hyphen > 0) {
            run.text = LINE_END_HYPHEN;
            run.runs = {&text.hyphen, 1};
            canvas.add(run, {{area.Max.X - line.hyphen, area.Min.Y}, area.Max});
        }
    }
}

Rect TextObject::ownExtent() const
{
    // Whatever its alignment, a text sticks out by no more than what does not fit.
    const Vec2 excess = max(layout().bounds - size(), {});
    const Rect box = GuiObject::ownExtent();
    return {box.Min - excess, box.Max + excess};
}

void TextObject::poll()
{
    GuiObject::poll();
    TextBounds.poll();
    TextFits.poll();
}

void TextObject::onStageJoined()
{
    // The room may be the same as before, yet a layout made without the stage's fonts is only a
    // placeholder.
    laidOutFor.reset();
    invalidateExtent();
}

bool TextObject::shapesText(const PropertyBase& property) const
{
    // Compares addresses, not values. A new property that affects the layout must be listed here,
    // or the cache goes stale when it is written.
    return &property == &Text || &property == &Font || &property == &FontSize || &property == &TextWrapped ||
           &property == &TextScaled || &property == &TextDirection;
}

void TextObject::onPropertyWritten(const PropertyBase& written)
{
    GuiObject::onPropertyWritten(written);
    if (&written == &Text && stage() && !stage()->fonts.accepts(Text.get()))
        Text.setQuietly(std::string(REFUSED_TEXT));
    if (shapesText(written)) {
        laidOutFor.reset();
        invalidateExtent();
    }
}

void TextObject::afterPropertyWritten(const PropertyBase& written)
{
    GuiObject::afterPropertyWritten(written);
    if (shapesText(written))
        poll();
}

TextButton::TextButton()
{
    Text.setQuietly("Button");
}

void Gradient::onPropertyWritten(const PropertyBase&)
{
    if (const auto text = shaded.lock())
        text->requestRedraw();
}

void Gradient::onReparented()
{
    // The former text object is released first, so that it loses its shading even when the new
    // parent shows no text.
    if (const auto before = shaded.lock()) {
        before->gradient.reset();
        before->requestRedraw();
    }
    const auto text = as<TextObject>(Parent.get());
    shaded = text;
    if (text)
        text->gradient = refOf(*this);
}

} // namespace quelmar
