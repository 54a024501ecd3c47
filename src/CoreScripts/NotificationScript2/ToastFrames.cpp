/*
 * Builds the parts of a toast and shows the large banner. A notification starts as a frame without
 * a parent that holds a title, a text and perhaps an image; the caller gives it a parent and may
 * hang buttons below it. The banner starts from the same frame, overrides its size and place, and
 * then sees it through from slide-in to destruction.
 */
#include "CoreScripts/NotificationScript2/ToastFrames.h"

namespace quelmar::notifications {
namespace {

constexpr double BG_TRANSPARENCY = 0.7;
constexpr double IMAGE_SIZE = 48;
constexpr double IMAGE_MARGIN = 8;
// 48 + 2 * 8 = 64: the image with a margin on both sides, which is where the title and text start
// beside it.
constexpr double BESIDE_IMAGE = IMAGE_SIZE + 2 * IMAGE_MARGIN;
constexpr double TEXT_HEIGHT = 28;
constexpr double BUTTON_GAP = 2;
constexpr Seconds BANNER_TIME = 5;

Ref<TextLabel> makeTitle(const std::string& title, bool hasImage)
{
    return Create<TextLabel>({
        prop::Name = "NotificationTitle",
        prop::Position = hasImage ? Dim2{0, BESIDE_IMAGE, 0.5, -12} : Dim2{0.5, 0, 0.5, -12},
        prop::BackgroundTransparency = 1,
        prop::Text = title,
        prop::Font = Font::SansBold,
        prop::FontSize = 18,
        prop::TextColor = Color::grey(0.97),
        prop::TextAlignX = hasImage ? AlignX::Left : AlignX::Center,
    });
}

Ref<TextLabel> makeText(const std::string& text, bool hasImage)
{
    // Without an image the text starts at 10 and is 20 narrower than the toast, which leaves 10
    // free on each side. With one it starts at 64 and is 64 narrower, so it ends at the right
    // edge.
    return Create<TextLabel>({
        prop::Name = "NotificationText",
        prop::Position = {0, hasImage ? BESIDE_IMAGE : 10, 0.5, 1},
        prop::Size = {1, hasImage ? -BESIDE_IMAGE : -20, 0, TEXT_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::Text = text,
        prop::TextDirection = ParagraphDirection::FirstStrong, // a message reads as its writer wrote it
        prop::Font = Font::Sans,
        prop::FontSize = 14,
        prop::TextColor = Color::grey(0.92),
        prop::TextWrapped = true,
        prop::TextAlignX = hasImage ? AlignX::Left : AlignX::Center,
        prop::TextAlignY = AlignY::Top,
    });
}

Ref<ImageLabel> makeImage(const std::string& image)
{
    // Centred vertically: in a toast 64 high the top is at 32 - 24 = 8, equal to the left margin.
    return Create<ImageLabel>({
        prop::Name = "NotificationImage",
        prop::Position = {0, IMAGE_MARGIN, 0.5, -IMAGE_SIZE / 2},
        prop::Size = {0, IMAGE_SIZE, 0, IMAGE_SIZE},
        prop::BackgroundTransparency = 1,
        prop::Image = image,
    });
}

} // namespace

Ref<Frame> createNotification(Client& client, const std::string& title, const std::string& text,
                              const std::string& image)
{
    const bool hasImage = !image.empty();
    // Starts just outside the parent's right edge. Its top is 64 + 4 = 68 above the parent's
    // bottom, so its own bottom edge is 4 above it.
    auto frame = Create<Frame>({
        prop::Name = "Notifcation",
        prop::Position = {1, TOAST_GAP, 1, -NOTIFICATION_Y_OFFSET - TOAST_GAP},
        prop::Size = {1, 0, 0, NOTIFICATION_Y_OFFSET},
        prop::BackgroundColor = BLACK,
        prop::BackgroundTransparency = BG_TRANSPARENCY,
        prop::BorderWidth = 0,
        makeTitle(title, hasImage),
        makeText(text, hasImage),
        hasImage ? makeImage(image) : nullptr,
    });
    // A new id for each frame keeps the selection groups of several toasts apart.
    client.selection.addParentGroup(client.newGuid(), frame);
    return frame;
}

Ref<TextButton> makeToastButton(const std::string& name, const std::string& text, ButtonPlace place)
{
    // Measured from the toast, whose bottom edge is at 1. In a toast of 200 by 64, the left button
    // spans 0 to 98 and the right one 102 to 200, both from 66 to 98 downwards.
    return Create<TextButton>({
        prop::Name = name,
        prop::Position = place == ButtonPlace::Right ? Dim2{0.5, BUTTON_GAP, 1, BUTTON_GAP} : Dim2{0, 0, 1, BUTTON_GAP},
        prop::Size = {place == ButtonPlace::Across ? 1 : 0.5, -BUTTON_GAP, 0.5, 0},
        prop::BackgroundColor = BLACK,
        prop::BackgroundTransparency = BG_TRANSPARENCY,
        prop::BorderWidth = 0,
        prop::Text = text,
        prop::Font = Font::SansBold,
        prop::FontSize = 18,
        prop::TextColor = WHITE,
    });
}

void showBanner(Client& client, const std::string& title, const std::string& text)
{
    const auto banner = createNotification(client, title, text, "");
    // Found by the names that makeTitle() and makeText() set, so these must change together.
    banner->findChild<TextLabel>("NotificationTitle")->FontSize = 36;
    banner->findChild<TextLabel>("NotificationText")->FontSize = 24;
    // Replaces the toast's own geometry: a tenth of the height, starting a tenth above the top
    // edge, hence out of sight until the slide.
    Set(banner, {
                    prop::Position = {0.25, 0, -0.1, 0},
                    prop::Size = {0.5, 0, 0.1, 0},
                    prop::BackgroundTransparency = 0.5,
                    prop::Parent = client.root,
                });
    banner->tweenPosition({0.25, 0, 0, 0}, SLIDE);
    client.tasks.wait(BANNER_TIME);
    banner->destroy();
}

} // namespace quelmar::notifications
