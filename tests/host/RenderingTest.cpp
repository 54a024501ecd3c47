/*
 * Checks the drawing code by its pixels. Most tests paint a list of items on a small white bitmap
 * and look at single pixels or at the bounds of all that is not white; the images come from a
 * scratch folder of SVG files, the glyphs from the host's fonts. The last two run a whole client
 * and check when its view redraws. Colour glyphs are finished apart from painting, so a first
 * paint may lack them.
 */
#include "sdl/View.h"

#include "host/Scratch.h"
#include "platform/gui/Canvas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSegmenter.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using host::Area;
using host::Bitmap;
using host::Pixel;

// Pixels hold alpha, red, green and blue from the highest byte to the lowest.
constexpr Pixel WHITE_PIXEL = 0xFFFFFFFF;
constexpr Pixel RED_PIXEL = 0xFFFF0000;
constexpr Pixel BLUE_PIXEL = 0xFF0000FF;
constexpr Rect EVERYWHERE{{0, 0}, {1000, 1000}};
const PlacedSpan X_RUN[]{{{0, 1}, 0, 1}};

class Rendering : public testing::Test {
protected:
    Rendering()
    {
        // A red square of 12 with a blue middle from 4 to 8, so a pixel's colour tells which part
        // of the image it came from. The same picture also lies outside the content folder, where
        // blue would betray that it had been read.
        const std::string framed = R"(<svg width="12" height="12"><rect width="12" height="12" fill="#f00"/>
            <rect x="4" y="4" width="4" height="4" fill="#00f"/></svg>)";
        scratch.write("content/textures/Framed.svg", framed);
        scratch.write("content/assets/42.svg", framed);
        scratch.write("secret.svg", framed);
        scratch.write("content/dot.svg",
                      R"(<svg width="8" height="8"><circle cx="4" cy="4" r="3" fill="#fff"/></svg>)");
    }

    // On white, with every colour glyph.
    Bitmap draw(std::vector<DrawItem> items)
    {
        const DrawList list{std::move(items)};
        Bitmap target(200, 60, WHITE_PIXEL);
        host::Painter(fonts, images).paint(target, list);
        // The first paint asks for the colour glyphs it lacks. The second starts from a fresh
        // white bitmap, since half-transparent items painted twice on the same one would come out
        // too dark.
        if (fonts.missedPictures()) {
            fonts.finishPictures();
            fonts.collectPictures();
            target = Bitmap(200, 60, WHITE_PIXEL);
            host::Painter(fonts, images).paint(target, list);
        }
        return target;
    }

    static Area inkOf(const Bitmap& bitmap)
    {
        // White counts as blank, so a white item leaves no ink, and a bitmap without ink gives an
        // empty area.
        std::optional<Rect> ink;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                if (const Rect pixel = Rect::at({x, y}, {1, 1}); bitmap.row(y)[x] != WHITE_PIXEL)
                    ink = ink.value_or(pixel).united(pixel);
            }
        }
        return Area::snapped(ink.value_or(Rect()));
    }

    // Members are built in this order: the images need the folder, and their callback writes to
    // the list of missing addresses.
    Scratch scratch;
    std::vector<std::string> missing;
    host::Fonts fonts;
    TextSegmenter segmenter;
    host::Images images{scratch.folder / "content", [this](const std::string& address) { missing.push_back(address); }};
};

TEST_F(Rendering, FillsSnapToPixelsAndKeepToTheirClip)
{
    // Half black on white gives 127, or 0x7F. The two fills meet at 10.5 and must snap to the same
    // pixel edge: an overlap would show a darker column and a gap a white one. The second is
    // clipped to x below 20 and y below 3.
    const Fill half{BLACK, 0.5};
    const Bitmap picture =
        draw({{{{0, 0}, {10.5, 5}}, EVERYWHERE, 0, half}, {{{10.5, 0}, {40, 5}}, {{0, 0}, {20, 3}}, 0, half}});
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(picture.row(0)[x], 0xFF7F7F7F) << x;
    EXPECT_EQ(picture.row(0)[20], WHITE_PIXEL);
    EXPECT_EQ(picture.row(3)[15], WHITE_PIXEL);

    // The rectangle is 40 by 10 around (30, 25). Turned by 90 degrees it covers 25 to 35 across
    // and 5 to 45 down, and the border adds one pixel on each side.
    EXPECT_EQ(inkOf(draw({{{{10, 20}, {50, 30}}, EVERYWHERE, 90, Fill{BLACK, 1, BLACK, 1}}})), (Area{24, 4, 36, 46}));
}

TEST_F(Rendering, ANineSliceKeepsItsEdgesEvenWithAnEmptyCentre)
{
    // The second centre has no width or height, so its edge slices are 6 wide, 4 red and 2 blue.
    // The stretch between them must still be filled with blue.
    for (const Rect center : {Rect{{4, 4}, {8, 8}}, Rect{{6, 6}, {6, 6}}}) {
        const Picture framed{.address = "qmrasset://textures/Framed.png", .sliceCenter = center};
        const Bitmap picture = draw({{{{0, 0}, {100, 40}}, EVERYWHERE, 0, framed}});
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(picture.row(20)[x], x < 4 || x >= 96 ? RED_PIXEL : BLUE_PIXEL) << x;
    }
}

TEST_F(Rendering, StretchedAndTurnedImagesHaveNoDarkFringe)
{
    // The dot is white on white, so any ink would come from its transparent surroundings being
    // mixed into its edge as black.
    const Picture dot{.address = "qmrasset://dot.png"};
    EXPECT_TRUE(
        inkOf(draw({{{{5, 5}, {150, 40}}, EVERYWHERE, 0, dot}, {{{5, 5}, {50, 50}}, EVERYWHERE, 30, dot}})).isEmpty());

    const Picture tinted{.address = dot.address, .tint = {1, 0, 0}};
    EXPECT_EQ(draw({{{{0, 0}, {40, 40}}, EVERYWHERE, 0, tinted}}).row(20)[20], RED_PIXEL);
}

TEST_F(Rendering, AddressesFindContentWhateverTheirCaseAndNothingOutsideIt)
{
    const auto middleOf = [&](const std::string& address, int size) {
        return images.get(address, size, size, {}).row(size / 2)[size / 2];
    };
    // Capitals, backslashes and the .png ending all lead to the same SVG files, and both forms
    // with the number 42 to the one in the assets folder.
    for (const char* address : {"qmrasset://TEXTURES\\framed.PNG", "qmrassetid://42", "http://a.example/Asset/?id=42"})
        EXPECT_EQ(middleOf(address, 24), BLUE_PIXEL) << address;
    EXPECT_NE(middleOf("https://a.example/Thumbs/Avatar.ashx?userId=3", 24), 0U);

    const std::vector<std::string> outside{"qmrasset://../secret.png",
                                           "qmrasset://" + (scratch.folder / "secret").string()};
    // Each address is asked for at two sizes, yet the list of missing ones holds it once.
    // Something visible is drawn in its place.
    for (const std::string& address : outside) {
        EXPECT_NE(middleOf(address, 24), BLUE_PIXEL);
        EXPECT_NE(middleOf(address, 30), 0U);
    }
    EXPECT_EQ(missing, outside);
}

TEST_F(Rendering, TextFillsTheBoxThatLayoutGaveIt)
{
    for (const Font font : {Font::Sans, Font::ArialBold}) {
        // Every text starts with H and ends with M, which nearly fill their advance, so the ink
        // must reach both ends of the box. The g reaches down to its bottom. An invalid byte and a
        // tab must not upset the widths.
        for (const std::string_view text :
             {"Hggg iiii WWM", "H\xFF\t★gM", "H中あ한 😀🎉gM", "Hi Γειά नमस्ते gM", "H שלום مرحبا 1 gM"}) {
            const ShapedLine shaped = shapeLine(fonts, segmenter, text, font, 24);
            const double width = shaped.width;
            const Area ink =
                inkOf(draw({{Rect::at({10, 10}, {width, 24}), EVERYWHERE, 0, TextRun{text, shaped.runs, font, 24}}}));
            EXPECT_NEAR(ink.left, 11, 1.5) << text;
            EXPECT_NEAR(ink.right, 9 + width, 1.5) << text;
            EXPECT_NEAR(ink.top, 12, 4) << text;
            EXPECT_NEAR(ink.bottom, 33, 1) << text;
        }
    }
}

// Letters that the sans faces lack come from the fallbacks, scaled to the line and in their own colours.
TEST_F(Rendering, OtherScriptsAndEmojiAreDrawnWithinTheirLineBox)
{
    constexpr int LINE = 24;
    const auto drawAlone = [&](std::string_view text) {
        const ShapedLine shaped = shapeLine(fonts, segmenter, text, Font::Sans, LINE);
        const double width = shaped.width;
        return std::pair{width, draw({{Rect::at({10, 10}, {width, LINE}), EVERYWHERE, 0,
                                       TextRun{text, shaped.runs, Font::Sans, LINE}}})};
    };
    const auto isColored = [](Pixel pixel) {
        const auto channels = {pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255};
        // Grey edges of black text have equal channels, a spread of 0; only real colour exceeds
        // 64.
        return std::max(channels) - std::min(channels) > 64;
    };
    const auto sameDrawing = [](const Bitmap& one, const Bitmap& other) {
        // The row after the last serves as the end, so the whole bitmap is compared as one range.
        return std::equal(one.row(0), one.row(one.height()), other.row(0));
    };
    const Bitmap unknown = drawAlone("\uFFFD").second;

    const struct {
        std::string_view text;
        bool emoji;
    } cases[]{{"中", false}, {"あ", false}, {"한", false}, {"😀", true}, {"🎉", true}, {"⭐", true}};
    for (const auto& [text, emoji] : cases) {
        const auto [width, picture] = drawAlone(text);
        const Area ink = inkOf(picture);
        // For a line of 24 this allows widths from 13.2 to 25.2.
        EXPECT_NEAR(width, LINE * 0.8, LINE * 0.25) << text;
        EXPECT_GE(ink.left, 10) << text;
        EXPECT_LE(ink.right, 11 + width) << text;
        EXPECT_GE(ink.top, 10) << text;
        EXPECT_LE(ink.bottom, 10 + LINE) << text;
        EXPECT_GT(ink.height(), LINE / 2) << text;
        EXPECT_FALSE(sameDrawing(picture, unknown)) << text;

        bool colored = false;
        for (int y = ink.top; y < ink.bottom; ++y)
            colored = colored || std::any_of(picture.row(y) + ink.left, picture.row(y) + ink.right, isColored);
        // This works both ways: emoji need some colour, and letters must have none.
        EXPECT_EQ(colored, emoji) << text;
    }
}

TEST_F(Rendering, AbsurdRectanglesAreHarmless)
{
    const Canvas::Shape shapes[]{Fill{BLACK, 1, BLACK, 1e300}, Picture{"qmrasset://dot.png"},
                                 TextRun{"x", X_RUN, Font::Sans, 1}};
    // There is no picture to compare; the test passes when every paint returns. Converting a
    // double that is huge, infinite or NaN to int is undefined in C++, so such values must be
    // caught before they become pixel positions.
    for (const auto& shape : shapes) {
        for (const double rotation : {0, 45}) {
            draw({{{{-1e12, 0}, {1e12, 9}}, EVERYWHERE, rotation, shape},
                  {{{1e300, 1e300}, {2e300, 2e300}}, EVERYWHERE, rotation, shape},
                  {{{NAN, 0}, {INFINITY, 9}}, EVERYWHERE, rotation, shape}});
        }
    }
}

TEST_F(Rendering, TheViewShowsTheNearerPartAndRedrawsOnlyAfterAChange)
{
    Play play({.size = Vec2{80, 60}, .startsInterface = false});
    const auto addPart = [&](double distance, std::string_view paint) {
        // Negative z lies ahead of the camera, so each part sits in the middle of the view, where
        // isRed looks at pixel (40, 30).
        return Create<Part>({prop::Placement = {play.client.camera->Placement->toWorld({0, 0, -distance})},
                             prop::Size = Vec3{2, 2, 2}, prop::Paint = PaletteColor::named(paint),
                             prop::Parent = play.world->workspace});
    };
    const auto near = addPart(5, "Bright red");
    // The farther part is added last, so depth and not the order of adding has to put the red one
    // in front.
    addPart(9, "Bright blue");
    host::View view(play.client, fonts);
    const auto isRed = [&] { return (view.picture().row(30)[40] >> 16 & 255) > (view.picture().row(30)[40] & 255); };

    EXPECT_TRUE(view.refresh());
    EXPECT_TRUE(isRed());
    play.step();
    EXPECT_FALSE(view.refresh());

    // At this transparency the blue part behind outweighs the red one.
    near->Transparency = 0.9;
    EXPECT_TRUE(view.refresh());
    EXPECT_FALSE(isRed());
    Create<Frame>({prop::Size = FULL_SIZE, prop::BackgroundColor = {1, 0, 0}, prop::Parent = play.client.root});
    EXPECT_TRUE(view.refresh());
    EXPECT_TRUE(isRed());
}

TEST_F(Rendering, TheViewShowsColourGlyphsOnceTheyAreDrawnAndOnlyThenRedraws)
{
    Play play({.size = Vec2{240, 60}, .startsInterface = false});
    Create<ScreenGui>({
        Create<TextLabel>({prop::Size = FULL_SIZE, prop::Text = "🦊🦉🦋🐙", prop::FontSize = 48,
                           prop::BackgroundTransparency = 1}),
        prop::Parent = play.client.screen.coreGui,
    });
    play.step();
    host::View view(play.client, fonts);
    const auto coloredPixels = [&] {
        return std::ranges::count_if(std::span(view.picture().row(0), view.picture().row(60)), [](Pixel pixel) {
            return (pixel >> 16 & 255) > (pixel & 255) + 60; // the backdrop is green and blue
        });
    };
    // This paint comes before the glyphs are finished, so its count is the baseline. Finishing
    // them must be enough to cause one redraw, and no more than one, though nothing in the client
    // has changed.
    ASSERT_TRUE(view.refresh());
    const auto before = coloredPixels();
    fonts.finishPictures();
    EXPECT_TRUE(view.refresh());
    EXPECT_GT(coloredPixels(), before + 200);
    EXPECT_FALSE(view.refresh());
}

} // namespace
} // namespace quelmar::test
