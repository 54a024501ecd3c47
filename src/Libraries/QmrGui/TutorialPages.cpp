// The pages of a tutorial: square panels that size themselves to their text or image.
#include "Libraries/QmrGui/Bisection.h"
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

// The search for a page's side starts here, so a short text does not give a tiny page.
constexpr int SMALLEST_SIDE = 200;
constexpr int IMAGE_MARGIN = 50;
constexpr const char* CLOSE_IMAGE = "qmrasset://textures/ui/closeButton.png";
constexpr const char* CLOSE_HOVERED_IMAGE = "qmrasset://textures/ui/closeButton_dn.png";

// Keeps a page fitted to its parent while it is visible.
class PageSizer : public Widget {
public:
    // Gets the longest side that the parent has room for.
    using Fit = std::function<void(int bound)>;

    PageSizer(Frame& page, Tasks& tasks, Fit fit)
        : Widget(page), page(page), fit(std::move(fit)), resizing(tasks, guarded(&PageSizer::resize))
    {
        // Runs without waiting for the next frame, because placeOf shows a page, reads its size
        // and hides it again in one go. The change to hidden comes here too, but resize ignores
        // it.
        page.Visible.onChange(guarded(&PageSizer::resize));
        page.PropertyChanged.connect(guarded([this](std::string_view property) {
            // The parent is followed by property name, as a page is made first and put into its
            // tutorial later.
            if (property == this->page.Parent.name())
                followParent();
        }));
    }

private:
    void followParent()
    {
        // Drops the connection to the former parent, whose size no longer matters.
        parentSize.clear();
        if (const auto parent = as<GuiObject>(page.Parent.get())) {
            // Later size changes of the parent wait for the next frame, while a new parent is
            // fitted to at once.
            parentSize += parent->AbsoluteSize.onChange(guarded([this] { resizing.request(); }));
            resize();
        }
    }

    void resize()
    {
        // Pages are square, so the parent's shorter side is the limit: 640 by 480.7 gives 480. A
        // hidden page is left alone until it is shown.
        if (const auto parent = as<GuiNode>(page.Parent.get()); parent && page.Visible)
            fit(static_cast<int>(std::min(parent->AbsoluteSize->X, parent->AbsoluteSize->Y)));
    }

    Frame& page;
    const Fit fit;
    NextFrame resizing;
    Connections parentSize;
};

// Made inactive and hidden; link turns it on once there is a page to lead to. `left` is counted
// from the page's middle: 5 and -85 with a width of 80 leave 10 pixels between the two turners.
Ref<TextButton> makeTurner(const char* name, const char* text, Skin skin, double left)
{
    return button(name, Font::Arial, 18,
                  {
                      prop::Text = text,
                      prop::Skin = skin,
                      prop::Position = {0.5, left, 1, -32},
                      prop::Size = {0, 80, 0, 32},
                      prop::Active = false,
                      prop::Visible = false,
                  });
}

Ref<Frame> makePage(const std::string& name, const Ref<GuiObject>& content, const Job& skip, bool hasDoneButton)
{
    const auto skipButton =
        pictureButton("SkipButton", CLOSE_IMAGE,
                      {prop::AutoColor = false, prop::Position = {1, -25, 0, 0}, prop::Size = {0, 25, 0, 25}});
    // Refers to the button's own Image instead of holding the button, which would keep itself
    // alive through its handler.
    followHover(*skipButton,
                [&image = skipButton->Image](bool isOver) { image = isOver ? CLOSE_HOVERED_IMAGE : CLOSE_IMAGE; });
    // Made in either case, but it becomes part of the page only when hasDoneButton is set.
    const auto doneButton = button("DoneButton", Font::ArialBold, 18,
                                   {
                                       prop::Text = "Done",
                                       prop::Skin = Skin::DefaultButton,
                                       prop::Position = {0.5, -50, 1, -50},
                                       prop::Size = {0, 100, 0, 50},
                                   });
    // An empty Job is not connected, and the buttons then do nothing when clicked.
    if (skip) {
        skipButton->Clicked.connect(skip);
        doneButton->Clicked.connect(skip);
    }

    // With a Done button the content begins 25 from the top and is 75 shorter than the page, so it
    // ends 50 above the bottom, just where that button starts.
    return Create<Frame>({
        prop::Name = "TutorialPage",
        prop::Skin = Skin::RoundedDialog,
        prop::Position = {0.2, 0, 0.2, 0},
        prop::Size = {0.6, 0, 0.6, 0},
        prop::Visible = false,
        label("Header", Font::ArialBold, 24,
              {prop::Text = name, prop::TextWrapped = true, prop::Size = {1, -55, 0, 22}}),
        skipButton,
        hasDoneButton ? doneButton : nullptr,
        clearFrame("ContentFrame",
                   {prop::Position = {0, 0, 0, 25}, prop::Size = {1, 0, 1, hasDoneButton ? -75 : -22}, content}),
        makeTurner("NextButton", "Next", Skin::DefaultButton, 5),
        makeTurner("PrevButton", "Previous", Skin::StandardButton, -85),
    });
}

void centerAt(GuiObject& object, Vec2 size)
{
    object.Size = Dim2::pixels(size);
    object.Position = centered(size);
}

// The image's longer side fills its parent.
void scaleToFit(GuiObject& image, Vec2 size)
{
    // A size of 400 by 200 gives shares of 1 and 0.5, placed at 0 and 0.25. The longer side must
    // be above zero, as it is the divisor.
    const Vec2 share = size / std::max(size.X, size.Y);
    image.Size = {share.X, 0, share.Y, 0};
    image.Position = {0.5 - share.X / 2, 0, 0.5 - share.Y / 2, 0};
}

} // namespace
} // namespace widgets

using namespace widgets;

Ref<Frame> QmrGui::CreateTextTutorialPage(const std::string& name, const std::string& text,
                                          const Job& skipTutorialFunc) const
{
    const auto content =
        label("TextLabel", Font::Arial, 14,
              {prop::Text = text, prop::TextWrapped = true, prop::TextAlignX = AlignX::Left, prop::Size = FULL_SIZE});
    auto page = makePage(name, content, skipTutorialFunc, false);
    // The sizer is attached to the page, so it takes the page by reference and not by Ref.
    Widget::attach<PageSizer>(page, client.tasks, [&page = *page, content](int bound) {
        // Whether a side is enough can only be learned by trying it: the page is really resized,
        // and the label inside is asked.
        const auto fitsAt = [&](int side) {
            centerAt(page, {side, side});
            return content->TextFits.get();
        };
        // The search may end on a side other than its answer, so the answer is applied once more.
        fitsAt(binaryShrink(SMALLEST_SIDE, bound, fitsAt));
    });
    return page;
}

Ref<Frame> QmrGui::CreateImageTutorialPage(const std::string& name, const std::string& imageAsset, double x, double y,
                                           const Job& skipTutorialFunc, bool giveDoneButton) const
{
    const Vec2 size{x, y};
    const auto content =
        picture("ImageLabel", imageAsset, {prop::Position = centered(size), prop::Size = Dim2::pixels(size)});
    auto page = makePage(name, content, skipTutorialFunc, giveDoneButton);
    Widget::attach<PageSizer>(page, client.tasks, [&page = *page, content, size](int bound) {
        // A plain comparison that resizes nothing, so unlike the text page this one sets its sizes
        // after the search.
        const auto holdsImage = [&](int side) { return side >= size.X && side >= size.Y; };
        const int side = binaryShrink(SMALLEST_SIDE, bound, holdsImage);
        // False when the parent has no room for the full image. The image is then scaled by shares
        // of its holder instead of being shown in its own pixels.
        if (holdsImage(side))
            centerAt(*content, size);
        else
            scaleToFit(*content, size);
        // An image of 300 by 180 needs a side of 300, which makes a page of 350 by 350.
        centerAt(page, {side + IMAGE_MARGIN, side + IMAGE_MARGIN});
    });
    return page;
}

} // namespace quelmar
