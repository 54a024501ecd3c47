/*
 * Lays out one row of button hints whose lower edge meets the top of the inventory. Each hint is
 * as wide as its picture column and its measured text together, and the width left over is shared
 * out as equal gaps. The texts are measured first, because the row's width and the gaps both
 * follow from their sum. The caller gets the hidden row and has only its visibility to switch.
 */
#include "Modules/BackpackScript/GamepadHints.h"

namespace quelmar::backpack {
namespace {

// The measures for one viewing distance. In both looks `textLeft` is 10 more than `imageSize`,
// which keeps the text clear of the picture.
struct Look {
    double height;
    double imageSize;
    double textLeft;
    int fontSize;
    const char* imageSuffix;
};

constexpr Look NEAR_LOOK{60, 60, 70, 24, ".png"};
constexpr Look TEN_FOOT_LOOK{95, 90, 100, 36, "@2x.png"};
constexpr double BOTTOM_MARGIN = 5;
constexpr double SMALLEST_GAP = 15; // a text must stand nearer to its own button than to the next
constexpr double TEXT_OUTLINE_TRANSPARENCY = 0; // the white texts stand over the world, speech bubbles too

struct Hint {
    // Without its ending, which the look supplies: `.png` or `@2x.png`.
    const char* image;
    const char* text;
};

constexpr std::array<Hint, 3> HINTS{{
    {"qmrasset://textures/ui/Settings/Help/XButtonDark", "Remove From Hotbar"},
    {"qmrasset://textures/ui/Settings/Help/AButtonDark", "Select/Swap"},
    {"qmrasset://textures/ui/Settings/Help/BButtonDark", "Close Backpack"},
}};

// The text gets what `textLeft` leaves of `width`, so the width passed in has to include that
// column.
Ref<Frame> makeHint(const Hint& hint, const Look& look, double left, double width)
{
    return Create<Frame>({
        prop::Name = "HintFrame",
        prop::Position = {0, left, 0, 0},
        prop::Size = {0, width, 1, -BOTTOM_MARGIN},
        prop::BackgroundTransparency = 1,
        Create<ImageLabel>({
            prop::Name = "HintImage",
            prop::Size = {0, look.imageSize, 0, look.imageSize},
            prop::BackgroundTransparency = 1,
            prop::Image = std::string(hint.image) + look.imageSuffix,
        }),
        Create<TextLabel>({
            prop::Name = "HintText",
            prop::Position = {0, look.textLeft, 0, 0},
            prop::Size = {1, -look.textLeft, 1, 0},
            prop::BackgroundTransparency = 1,
            prop::Text = hint.text,
            prop::Font = Font::SansBold,
            prop::FontSize = look.fontSize,
            prop::TextColor = WHITE,
            prop::OutlineTransparency = TEXT_OUTLINE_TRANSPARENCY,
            prop::TextAlignX = AlignX::Left,
        }),
    });
}

} // namespace

Ref<Frame> makeGamepadHints(const Screen& screen, const Frames& frames)
{
    const Look& look = frames.layout.isTenFoot ? TEN_FOOT_LOOK : NEAR_LOOK;
    // Measured in the same font and size as `makeHint` uses; if the two differed, the text would
    // no longer fit its share of the row.
    const auto widthOf = [&](const Hint& hint) {
        return look.textLeft + screen.measureText(hint.text, Font::SansBold, look.fontSize).X;
    };
    double needed = 0;
    for (const Hint& hint : HINTS)
        needed += widthOf(hint);

    // A phone's hotbar is narrower than the hints.
    constexpr double GAP_COUNT = HINTS.size() - 1;
    // The row is as wide as the hotbar unless the hints need more. If they need 500, a hotbar of
    // 655 leaves two gaps of 77.5, while one of 200 makes the row 530 wide with gaps of 15.
    const double width = std::max(frames.layout.hotbarSize().X, needed + GAP_COUNT * SMALLEST_GAP);
    const double gap = (width - needed) / GAP_COUNT;
    // The row is centred by its own width, so one wider than the hotbar sticks out equally on both
    // sides. Its height is read off the inventory's position, which `Frames` has set in its
    // constructor.
    auto row = Create<Frame>({
        prop::Name = "GamepadHintsFrame",
        prop::Position = {Dim{0.5, -width / 2}, frames.inventory->Position->Y + Dim{0, -look.height}},
        prop::Size = {0, width, 0, look.height},
        prop::BackgroundTransparency = 1,
        prop::Visible = false,
        prop::Parent = frames.main,
    });
    // The last hint ends exactly at the row's right edge, since the widths and the two gaps add up
    // to `width`.
    double left = 0;
    for (const Hint& hint : HINTS) {
        makeHint(hint, look, left, widthOf(hint))->Parent = row;
        left += widthOf(hint) + gap;
    }
    return row;
}

} // namespace quelmar::backpack
