#include "platform/gui/TextBox.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Roots.h"
#include "platform/gui/Stage.h"
#include "platform/services/TextService.h"
#include "platform/text/TextCaret.h"
#include "platform/text/TextSegmenter.h"
#include "platform/text/Utf8.h"

#include <cmath>
#include <utility>

namespace quelmar {
namespace {

constexpr double CARET_WIDTH = 1;

bool isControl(char byte)
{
    return static_cast<unsigned char>(byte) < ' ';
}

// While the engine hides a box's container, the box is out of reach: it takes no typing, as it takes no clicks.
bool isHiddenByEngine(const TextBox& box)
{
    const auto container = box.findAncestorOfClass<GuiContainer>();
    return container && !container->isShown();
}

} // namespace

TextBox::TextBox()
{
    Text.setQuietly("TextBox");
    Active.setQuietly(true);
    Selectable.setQuietly(true);
}

void TextBox::captureFocus()
{
    if (!stage() || isDestroyed() || hasFocus() || isHiddenByEngine(*this))
        return;
    const auto self = refOf(*this);
    if (const auto other = stage()->focusedBox)
        other->releaseFocus();
    if (stage()->focusedBox) // a handler of that loss has given the focus away, and has the last word
        return;

    stage()->focusedBox = self;
    if (ClearsOnFocus)
        Text = "";
    moveCaret(Text->size());
    Focused.fire();
}

void TextBox::releaseFocus(bool byEnter)
{
    if (!hasFocus())
        return;
    const auto keptAlive = std::exchange(stage()->focusedBox, nullptr); // through the handlers of the loss
    requestRedraw();
    FocusLost.fire(byEnter);
}

bool TextBox::hasFocus() const
{
    return stage() && stage()->focusedBox.get() == this;
}

void TextBox::insert(std::string_view typed)
{
    std::string clean(typed);
    std::replace_if(clean.begin(), clean.end(), isControl, ' ');
    replace(caret(), caret(), clean);
}

// Moves and deletes by the clusters that a reader takes for one letter: an accented letter, a flag, a family. Left and
// Right move on screen, Backspace and Delete in the order of the text.
void TextBox::edit(Key key)
{
    const TextSegmenter standIn; // for a box that is not on a screen
    const TextSegmenter& segmenter = stage() ? stage()->segmenter : standIn;
    const std::size_t here = caret();

    switch (key) {
    case Key::Backspace: return replace(segmenter.previousCluster(Text.get(), here), here, "");
    case Key::Delete: return replace(here, segmenter.nextCluster(Text.get(), here), "");
    case Key::Left:
        return stage() ? moveCaret(besideCaret(false)) : moveCaret(segmenter.previousCluster(Text.get(), here));
    case Key::Right: return stage() ? moveCaret(besideCaret(true)) : moveCaret(segmenter.nextCluster(Text.get(), here));
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(Text->size());
    default: return;
    }
}

// The next place on screen. The lines follow each other from the left to the right, whichever way each runs: from a
// line's end on that side, the caret goes to the other end of the line below or above. Where a word breaks, the end of
// one line and the start of the next are the same byte, one beside the other in that order: the caret takes the two
// for one place, at the start of the line below.
TextBox::CaretPlace TextBox::besideCaret(bool toTheRight) const
{
    const std::size_t here = caret();
    const std::size_t index = caretLine();
    const auto& lines = layout().lines;
    const auto& line = lines[index];
    const LineCaret places = caretOn(line);
    const std::size_t offset = std::min(here, line.end) - line.begin;
    if (const auto next = toTheRight ? places.rightOf(offset) : places.leftOf(offset))
        return toTheRight && *next == places.rightEnd() ? ontoLineBelow({line.begin + *next, index})
                                                        : CaretPlace{line.begin + *next, index};
    if (toTheRight ? index + 1 == lines.size() : index == 0)
        return {here, index};
    const std::size_t other = toTheRight ? index + 1 : index - 1;
    const LineCaret otherPlaces = caretOn(lines[other]);
    const std::size_t end = toTheRight ? otherPlaces.leftEnd() : otherPlaces.rightEnd();
    if (lines[other].begin + end != here)
        return {lines[other].begin + end, other};
    const auto past = toTheRight ? otherPlaces.rightOf(end) : otherPlaces.leftOf(end);
    return {lines[other].begin + past.value_or(end), other};
}

// A place at a line's right end, on the line below if that line begins there at its left end.
TextBox::CaretPlace TextBox::ontoLineBelow(CaretPlace place) const
{
    const auto& lines = layout().lines;
    const std::size_t below = place.line + 1;
    if (below == lines.size() || lines[below].begin != place.offset || lines[place.line].end != place.offset)
        return place;
    return caretOn(lines[below]).leftEnd() == 0 ? CaretPlace{place.offset, below} : place;
}

LineCaret TextBox::caretOn(const TextLayout::Line& line) const
{
    const std::string_view text = std::string_view(Text.get()).substr(line.begin, line.end - line.begin);
    return {stage()->fonts, stage()->segmenter, text, layout().runsOf(line), Font, layout().lineHeight};
}

std::size_t TextBox::lineBeginningAt(std::size_t offset) const
{
    const TextLayout& text = layout();
    const std::size_t shown = shownLineCount();
    std::size_t index = 0;
    while (index + 1 < shown && text.lines[index + 1].begin <= offset)
        ++index;
    return index;
}

std::size_t TextBox::caretLine() const
{
    const auto& lines = layout().lines;
    const std::size_t here = caret();
    const std::size_t index = lineBeginningAt(here);
    const bool endsLineAbove = index > 0 && lines[index].begin == here && lines[index - 1].end == here;
    return caretEndsLine && endsLineAbove ? index - 1 : index;
}

void TextBox::placeCaret(Vec2 pointer)
{
    if (!stage())
        return;
    const Vec2 point = pointer - position() - scrollShift();
    const std::size_t shown = shownLineCount();
    std::size_t index = 0;
    while (index + 1 < shown && point.Y >= lineArea(index, shown).Max.Y)
        ++index;
    const auto& line = layout().lines[index];
    moveCaret({line.begin + caretOn(line).nearest(point.X - lineArea(index, shown).Min.X), index});
}

void TextBox::showCaret(bool shown)
{
    if (std::exchange(caretIsShown, shown) != shown)
        requestRedraw();
}

void TextBox::paint(Canvas& canvas) const
{
    GuiObject::paint(canvas);
    const Vec2 shift = scrollShift();
    if (layout().bounds.X > size().X)
        canvas.clipToObject();
    paintLines(canvas, shift);
    if (hasFocus() && caretIsShown)
        canvas.add(Fill{.color = TextColor}, caretArea().moved(shift));
}

std::size_t TextBox::caret() const
{
    return utf8::boundaryAtOrBefore(Text.get(), Text->size() - std::min(bytesAfterCaret, Text->size()));
}

void TextBox::replace(std::size_t begin, std::size_t end, std::string_view with)
{
    bytesAfterCaret = Text->size() - end;
    caretEndsLine = false;
    Text = std::string(Text).replace(begin, end - begin, with);
}

void TextBox::moveCaret(std::size_t offset)
{
    bytesAfterCaret = Text->size() - offset;
    caretEndsLine = false;
    requestRedraw();
}

void TextBox::moveCaret(CaretPlace place)
{
    moveCaret(place.offset);
    caretEndsLine = place.line < lineBeginningAt(place.offset);
}

Rect TextBox::caretArea() const
{
    const std::size_t index = caretLine();
    const auto& line = layout().lines[index];
    const Vec2 pen{caretOn(line).at(std::min(caret(), line.end) - line.begin), 0};
    return Rect::at(lineArea(index, shownLineCount()).Min + pen, {CARET_WIDTH, layout().lineHeight});
}

// Slides a line that is too long so that the caret stays in view.
Vec2 TextBox::scrollShift() const
{
    if (!hasFocus() || layout().bounds.X <= size().X)
        return {};
    const Rect area = caretArea();
    return {std::max(-area.Min.X, std::min(0.0, size().X - area.Max.X)), 0};
}

void TextBox::onPropertyWritten(const PropertyBase& written)
{
    TextObject::onPropertyWritten(written);
    if (&written == &Text)
        caretEndsLine = false;
    if (&written == &Text && bytesAfterCaret > Text->size())
        bytesAfterCaret = 0;
    if (&written == &Text && hasFocus())
        keepCaretBetweenClusters();
}

// A written text keeps the caret as far from its end, which may fall inside a cluster, as may the place after what was
// typed where it joins the cluster after it, as a regional indicator does. The caret then goes past that cluster, so
// that it stands where it is drawn and the next letter goes.
void TextBox::keepCaretBetweenClusters()
{
    const std::string_view text = Text.get();
    const std::size_t here = caret();
    if (here == 0 || here == text.size())
        return;
    const TextSegmenter& segmenter = stage()->segmenter;
    const std::size_t after = segmenter.nextCluster(text, segmenter.previousCluster(text, here));
    if (after > here)
        bytesAfterCaret = text.size() - after;
}

} // namespace quelmar
