// The gallery's pages of small controls: drop-downs, sliders, scroll frames, texts and the usage texts.
#include "games/widgets/Gallery.h"

namespace quelmar::host::gallery {
namespace {

// The order matters: the light menu takes the first four, Mercury to Mars, and its preselected
// "Earth" has to be among them.
const std::vector<std::string> PLANETS{"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};

constexpr Color WELL = Color::rgb(27, 32, 41);
constexpr Color TILE_COLORS[]{Color::rgb(8, 131, 204), Color::rgb(36, 150, 140), Color::rgb(128, 96, 200),
                              Color::rgb(200, 110, 50)};

constexpr Dim2 MENU_SIZE{1, 0, 0, 32};

constexpr Dim2 atHeight(double top)
{
    return {0, 0, 0, top};
}

// `number` counts from 0 but the label from 1, and the colours repeat after four tiles: tile("Row
// ", 5, size) reads "Row 6" and takes TILE_COLORS[1].
Ref<TextLabel> tile(const std::string& word, int number, const Dim2& size)
{
    return text(word + std::to_string(number + 1),
                {
                    prop::Name = "Tile",
                    prop::TextAlignX = AlignX::Center,
                    prop::BackgroundColor = TILE_COLORS[static_cast<std::size_t>(number) % std::size(TILE_COLORS)],
                    prop::BackgroundTransparency = 0,
                    prop::BorderColor = WELL,
                    prop::Size = size,
                });
}

// The paged frame's buttons and bar come without a parent: here they stand along the card's right edge.
Ref<Frame> addPagedFrame(const Page& page, const Ref<Frame>& card, std::string_view style)
{
    const auto [frame, up, down, recalculate, bar] = page.gui.CreateScrollingFrame(nullptr, style);
    // The frame gives up 24 px on the right for the controls. The bar starts 19 px down and is 38
    // px shorter than the card, so it ends 19 px above the bottom and leaves room for a button at
    // either end.
    Set(card,
        {
            Set(frame, {prop::Size = {1, -24, 1, 0}, prop::BackgroundColor = WELL, prop::BackgroundTransparency = 0}),
            Set(up, {prop::Position = {1, -17, 0, 0}}),
            Set(down, {prop::Position = {1, -17, 1, -17}}),
            Set(bar, {prop::Position = {1, -18, 0, 19}, prop::Size = {0, 18, 1, -38}}),
        });
    return frame;
}

// A slider at the card's top, and a well below it whose width follows the slider.
Ref<Frame> addResizableWell(const Page& page, const Ref<Frame>& card, const Dim& height)
{
    constexpr int STEPS = 21;
    auto well = Create<Frame>({prop::Name = "Well", prop::BackgroundColor = WELL, prop::BorderWidth = 0,
                               prop::Position = atHeight(40), prop::Parent = card});
    // The slider's length is fixed here from the card's present width, so the card must already
    // stand on the floor.
    const auto slider = page.gui.CreateSliderNew(STEPS, card->AbsoluteSize->X - 28, {0, 18, 0, 12});
    // Steps count from 1: step 1 gives the well 0.3 of the card's width, and step 21 all of it.
    slider.SliderPosition->Changed.connect([well, height](std::int64_t step) {
        well->Size = {{0.3 + 0.7 * static_cast<double>(step - 1) / (STEPS - 1), 0}, height};
    });
    // Set after the handler is connected, since this first change is what gives the well its size:
    // step 17 makes 0.3 + 0.7 * 16 / 20 = 0.86 of the width.
    slider.SliderPosition->Value = STEPS - 4;
    slider.sliderGui->Parent = card;
    return well;
}

} // namespace

void showDropDowns(const Page& page)
{
    // The handlers outlive this call, while the Page is a temporary in Gallery::open, so `report`
    // is copied rather than reached through `page`.
    const auto onSelect = [report = page.report](const std::string& planet) { report("Picked " + planet); };

    const auto dark = page.gui.CreateDropDownMenu(PLANETS, onSelect);
    const auto light = page.gui.CreateDropDownMenu({PLANETS.begin(), PLANETS.begin() + 4}, onSelect, false, true);
    light.updateSelection("Earth");
    Set(page.card("CreateDropDownMenu", 0, 3),
        {
            Set(dark.frame, {prop::Size = MENU_SIZE}),
            Set(light.frame, {prop::Name = "LightMenu", prop::Size = MENU_SIZE, prop::Position = atHeight(48)}),
        });

    const auto sample = text("The menu sets this label's font.",
                             {prop::TextWrapped = true, prop::Position = atHeight(48), prop::Size = {1, 0, 0, 60}});
    const auto fonts = page.gui.CreatePropertyDropDownMenu(
        sample, "Font",
        {{"Arial", Font::Arial}, {"ArialBold", Font::ArialBold}, {"Sans", Font::Sans}, {"SansBold", Font::SansBold}});
    Set(page.card("CreatePropertyDropDownMenu", 1, 3),
        {sample, Set(fonts, {prop::Name = "FontMenu", prop::Size = MENU_SIZE})});

    // This menu starts without entries; CreateList supplies them afterwards.
    const auto sliding = page.gui.CreateScrollingDropDownMenu(onSelect, MENU_SIZE, {}, 2);
    sliding.CreateList(PLANETS);
    sliding.Frame->Parent = page.card("CreateScrollingDropDownMenu", 2, 3);
}

void showSliders(const Page& page)
{
    // `create` is a pointer to a member function, so one body serves both kinds of slider. That
    // works because both take the same arguments.
    const auto addSliders = [&page](const Ref<Frame>& card, auto create) {
        // A caption stands at `top` and its slider 42 px below; with 80 px for each pair, the
        // captions are at 0, 80 and 160.
        for (double top = 0; const int steps : {3, 11, 101}) {
            const auto slider = (page.gui.*create)(steps, card->AbsoluteSize->X - 28, {0, 16, 0, top + 42});
            const auto caption = text("", {prop::Position = atHeight(top), prop::Size = {1, 0, 0, 24}});
            slider.SliderPosition->Changed.connect([caption, steps](std::int64_t step) {
                caption->Text = "Step " + std::to_string(step) + " of " + std::to_string(steps);
            });
            // About a third of the way along: integer division gives steps 2, 4 and 34. The change
            // also fills the caption, which starts empty, so the handler has to be connected
            // first.
            slider.SliderPosition->Value = steps / 3 + 1;
            Set(card, {caption, slider.sliderGui});
            top += 80;
        }
    };
    addSliders(page.card("CreateSlider", 0, 2), &QmrGui::CreateSlider);
    addSliders(page.card("CreateSliderNew", 1, 2), &QmrGui::CreateSliderNew);
}

void showScrolling(const Page& page)
{
    const auto [frame, controls] = page.gui.CreateTrueScrollingFrame();
    Set(frame, {prop::BackgroundColor = WELL, prop::BorderWidth = 0,
                prop::Parent = page.card("CreateTrueScrollingFrame", 0, 3)});
    // The tiles zigzag with a period of eight: the offset falls from 0.32 of the width at tile 0
    // to 0 at tile 4, and is back at 0.24 by tile 7. They start 54 px apart, so the last one ends
    // at 54 * 23 + 48 = 1290 px.
    for (int number = 0; number < 24; ++number)
        Set(tile("Step ", number, {0.5, 0, 0, 48}),
            {prop::Position = {0.08 * std::abs(number % 8 - 4), 0, 0, 54 * number}, prop::Parent = frame});
    controls->findChild<BoolValue>("ScrollBottom")->Changed.connect([report = page.report](bool isAtBottom) {
        report(isAtBottom ? "ScrollBottom is true" : "ScrollBottom is false");
    });

    // Unlike the tiles above, these get a size and a parent but no position: placing them is left
    // to the paged frame.
    const auto list = addPagedFrame(page, page.card("CreateScrollingFrame, simple", 1, 3), "simple");
    for (int number = 0; number < 40; ++number)
        tile("Row ", number, {1, 0, 0, 36})->Parent = list;

    const auto grid = addPagedFrame(page, page.card("CreateScrollingFrame, grid", 2, 3), "grid");
    for (int number = 0; number < 140; ++number)
        tile("", number, {0, 48, 0, 48})->Parent = grid;
}

void showText(const Page& page)
{
    const auto cut = text("Point here to read all of this rather long line",
                          {prop::Name = "Cut", prop::BackgroundColor = WELL, prop::Size = FULL_SIZE});
    cut->Parent = addResizableWell(page, page.card("AutoTruncateTextObject", 0, 3), {0, 28});
    page.gui.AutoTruncateTextObject(cut);

    // The height is left at 0 because LayoutGuiObjects is to set it; the button below is passed in
    // the same way.
    const auto paragraph = [](const char* words) {
        return text(words, {prop::TextWrapped = true, prop::Size = {1, 0, 0, 0}});
    };
    page.gui.LayoutGuiObjects(
        addResizableWell(page, page.card("LayoutGuiObjects", 1, 3), {0, 180}),
        {
            paragraph("Each text is made as high as its lines need."),
            action("A button", [report = page.report] { report("Clicked the button"); }, {prop::Size = {1, 0, 0, 0}}),
            paragraph("Narrow the frame, and what no longer fits is hidden, with all that follows it."),
        });

    const auto heights = page.card("GetFontHeight", 2, 3);
    for (double top = 0; const int size : {8, 10, 12, 14, 18, 24}) {
        const int height = page.gui.GetFontHeight(Font::Legacy, size);
        text(std::to_string(size) + ": " + std::to_string(height) + " px",
             {prop::Font = Font::Legacy, prop::FontSize = size, prop::Position = atHeight(top),
              prop::Size = {1, 0, 0, height}, prop::Parent = heights});
        top += height + 4;
    }
}

void showHelp(const Page& page)
{
    const auto usage = text("", {
                                    prop::Name = "Usage",
                                    prop::TextWrapped = true,
                                    prop::TextAlignY = AlignY::Top,
                                    prop::Position = atHeight(48),
                                    prop::Size = {1, 0, 1, -48},
                                });
    // Binds to the library itself and not to `page`, since the menu calls this after the Page is
    // gone. A name without a usage text empties the label.
    const auto show = [&gui = page.gui, usage](const std::string& name) { usage->Text = gui.Help(name).value_or(""); };
    const std::vector<std::string> names{
        "AutoTruncateTextObject",
        "CreateDropDownMenu",
        "CreateLoadingFrame",
        "CreateMessageDialog",
        "CreatePropertyDropDownMenu",
        "CreateScrollingFrame",
        "CreateSlider",
        "CreateSliderNew",
        "CreateStyledMessageDialog",
        "CreateTerrainMaterialSelector",
        "CreateTrueScrollingFrame",
        "GetFontHeight",
    };
    const auto menu = page.gui.CreateDropDownMenu(names, show);
    menu.updateSelection(names.front());
    // Called directly so that the text matches the preselected name from the start, without
    // counting on updateSelection to run the callback.
    show(names.front());
    Set(page.card("Help"), {usage, Set(menu.frame, {prop::Size = {0, 320, 0, 32}})});
}

} // namespace quelmar::host::gallery
