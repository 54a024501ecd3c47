/*
 * Builds a screen with a tilted top bar, a thumbnail, four counters and a bottom bar, and takes it
 * away whole. The field initialisers make the parts and GenerateMain puts them together, after
 * which the constructor connects the handlers and starts the tasks. A change of the root's size
 * lays everything out again, and the counters are rewritten on RenderStepped. LoadAssets brings
 * the picture and the names later, from its own task. A removal request, or a delay after the game
 * has loaded, leads to removeLoadingScreen, which destroys the root and then the script.
 */
#include "LoadingScript/Elements.h"
#include "LoadingScript/InfoProvider.h"
#include "LoadingScript/LoadingScript.h"
#include "LoadingScript/RunningBlocks.h"
#include "platform/services/ContentService.h"
#include "platform/services/LoadingService.h"
#include "platform/services/WebApi.h"

namespace quelmar::loading {
namespace {

constexpr Color DARK = Color::rgb(35, 35, 38);
constexpr Color DARKMED = Color::rgb(61, 61, 67);
constexpr Color DARKMED2 = Color::rgb(75, 76, 85);
constexpr Color MED = Color::rgb(118, 118, 129);
constexpr Color LIGHTMED = Color::rgb(190, 192, 212);
constexpr Color LIGHT = Color::rgb(217, 218, 231);

constexpr const char* VIGNETTE_IMAGE = "qmrasset://textures/loading/loadingvignette.png";
constexpr const char* LOGO_IMAGE = "qmrasset://textures/loading/quelmarlogo.png";
constexpr const char* TEXTURE_IMAGE = "qmrasset://textures/loading/loadingTexture.png";

// Must stay in ascending order: RecalculateTextSize picks by position and takes the last entry as
// full scale.
constexpr std::array VALID_TEXT_SIZES{12, 14, 18, 24, 36, 48};
constexpr double FULL_TEXT_HEIGHT = 800;      // the screen height from which the texts are at their largest
constexpr double FULL_THUMBNAIL_HEIGHT = 630; // likewise for the thumbnail
constexpr double TALLEST_WITHOUT_COUNTERS = 500;
// A text of size 48 moves the next line down by 40 pixels, one of size 24 by 20.
constexpr double LINE_PITCH = 40.0 / 48; // of the text size
constexpr Vec2 THUMBNAIL_SIZE{420, 230};
// Counted from GameLoaded; it takes the screen down even when nobody requests the removal.
constexpr Seconds FORCE_REMOVAL_TIME = 5;
constexpr Motion BACKGROUND_PAN{.curve = Curve::Linear, .duration = 20};

Ref<Frame> makePlate(const std::string& name, int zIndex, double border, Body<Frame> body)
{
    const auto plate = Create<Frame>({
        prop::Name = name,
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = DARKMED,
        prop::BorderColor = MED,
        prop::BorderWidth = border,
        prop::ZIndex = zIndex,
    });
    // The body is set after the defaults, so its values win, as the top bar's own size does.
    return Set(plate, body);
}

Ref<TextLabel> makeOutlined(const std::string& name, const std::string& text, Font font, Color color)
{
    // Size 14 stays for the counters; RecalculateTextSize replaces it for the texts in the bottom
    // bar.
    const auto label = makeText(name, 9, font, 14, {prop::Text = text, prop::TextColor = color});
    return Set(label, {prop::OutlineColor = DARKMED2, prop::OutlineTransparency = 0, prop::TextAlignY = AlignY::Top});
}

Ref<TextLabel> makeBarText(const std::string& name, const std::string& text, Font font, Color color)
{
    return Set(makeOutlined(name, text, font, color), {prop::TextAlignX = AlignX::Right});
}

Ref<Frame> makeTopBar()
{
    const auto poweredBy =
        makeText("PoweredBy", 6, Font::Sans, 18,
                 {prop::Position = {0.5, -60, 0, 30}, prop::Size = {0, 80, 0, 18}, prop::Text = "Powered By"});
    const auto logo =
        makeClear<ImageLabel>("QuelmarLogo", 6, {prop::Image = LOGO_IMAGE, prop::Rotation = 2, poweredBy});
    Set(logo, {prop::Position = {0, 214, 1, -80}, prop::Size = {0, 128, 0, 128}});
    return makePlate("TopBar", 5, 3,
                     {prop::Position = {0, -220, 0, -205}, prop::Size = {0, 1000, 0, 220}, prop::Rotation = -10, logo});
}

Ref<ImageButton> makeCloseButton()
{
    return Create<ImageButton>({
        prop::Name = "CloseButton",
        prop::Position = {1, -27, 0, 5},
        prop::Size = {0, 22, 0, 22},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 10,
        prop::Image = "qmrasset://textures/ui/CloseButton.png",
        prop::Verb = "Exit",
    });
}

class OlderScreen {
public:
    OlderScreen(Client& client, Script& script);

private:
    void GenerateMain();
    Ref<TextLabel> addCounter(const std::string& name, int column);
    void LoadAssets();
    void RecalculateSizes();
    void coverInset();
    void RecalculateTextSize();
    void showCounts();
    void removeLoadingScreen();

    Client& client;
    Script& script;
    LoadingService& loading;

    const Ref<TextLabel> creatorName = makeBarText("CreatorName", "", Font::SansBold, LIGHT);
    const Ref<TextLabel> gameName = makeBarText("GameName", "", Font::SansBold, LIGHT);
    const Ref<TextLabel> creatorPrefix = makeBarText("CreatorNamePrefix", "By", Font::Sans, LIGHTMED);
    const Ref<TextLabel> onYourWay = makeBarText("OnYourWay", "You're on your way to", Font::Sans, LIGHTMED);
    const Ref<Frame> barPlate = makePlate("BottomBarActual", 5, 3, {});
    const Ref<Frame> bar = makeClear<Frame>("BottomBar", 5, {barPlate});
    const Ref<TextLabel> errorText = makeText("ErrorText", 6, Font::Sans, 18);
    const Ref<Frame> banner = makeErrorFrame(5, errorText);
    const Ref<ImageLabel> texture = makeClear<ImageLabel>("BackgroundThumbnail", 2, {prop::Image = TEXTURE_IMAGE});
    const Ref<ImageLabel> thumbnail = Create<ImageLabel>({prop::Name = "Thumbnail", prop::Size = FULL_SIZE});
    const Ref<Frame> counters = makePlate("LoadingInfoContainer", 7, 2, {});
    const Ref<Frame> thumbnailHolder = makePlate("ThumbnailContainer", 8, 4, {thumbnail, counters});
    // addCounter hangs its labels into the counters plate, so that plate must be declared above
    // these four.
    const Ref<TextLabel> instances = addCounter("Instances", 0);
    const Ref<TextLabel> bricks = addCounter("Bricks", 1);
    const Ref<TextLabel> connectors = addCounter("Connectors", 2);
    const Ref<TextLabel> voxels = addCounter("Voxels", 3);
    const Ref<ScreenGui> root = Create<ScreenGui>({prop::Name = "QuelmarLoadingGui"});
    // Empty until GenerateMain has run; coverInset relies on it.
    Ref<Frame> background;
};

OlderScreen::OlderScreen(Client& client, Script& script)
    : client(client), script(script), loading(client.services.get<LoadingService>())
{
    // Comes before the size handler is connected, since RecalculateSizes ends in coverInset, which
    // needs the background.
    GenerateMain();
    // Connected before the root gets its parent, so that a size it takes on there is not missed.
    root->AbsoluteSize.onChange(this, &OlderScreen::RecalculateSizes);
    root->Parent = client.screen.coreGui;
    client.RenderStepped.connect(this, &OlderScreen::showCounts);
    // Reads the property itself instead of taking a message, so one function serves both later
    // changes and an error that is already present.
    const auto showPresentError = [this] { showError(*banner, *errorText, loading.ErrorMessage); };
    loading.ErrorMessage.onChange(showPresentError);
    showPresentError();

    client.tasks.spawn([this] { LoadAssets(); });
    client.tasks.spawn([this] {
        waitUntilTrue(loading.RemovalRequested);
        removeLoadingScreen();
    });
    client.tasks.spawn([this, &client] {
        waitUntilTrue(loading.GameLoaded);
        client.tasks.wait(FORCE_REMOVAL_TIME);
        removeLoadingScreen();
    });
    client.tasks.spawn([this, &client] {
        // Has to be started first, because runBlocks does not return. That call takes the width
        // once, so a later resize leaves the pace of the blocks as it was.
        texture->tweenPosition({}, BACKGROUND_PAN);
        runBlocks(client, bar, root->AbsoluteSize->X);
    });
}

void OlderScreen::GenerateMain()
{
    Set(errorText, {prop::Position = {0, 5, 0, 5}, prop::Size = {1, -10, 1, -10}});
    // The texture is 1.5 screens wide and starts half a screen to the left. It spans -0.5 to 1 at
    // the start of the pan and 0 to 1.5 at its end, so the screen stays covered throughout.
    Set(texture, {prop::Position = {-0.5, 0, 0, 0}, prop::Size = {1.5, 0, 1.5, 0}});
    Set(thumbnail, {prop::BorderColor = DARKMED2, prop::BorderWidth = 3, prop::ZIndex = 8});
    // Hangs from the thumbnail's lower edge, 40 pixels high and 20 in from either side.
    Set(counters, {prop::Position = {0, 20, 1, 0}, prop::Size = {1, -40, 0, 40}});
    makeClear<Frame>(
        "TextContainer", 8,
        {prop::Position = {0, -5, 0, 5}, prop::Parent = barPlate, creatorName, gameName, creatorPrefix, onYourWay});
    background = Create<Frame>({
        prop::Name = "MainBackgroundContainer",
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = DARK,
        prop::Active = true,
        prop::Parent = root,
        makeTopBar(),
        makeCloseButton(),
        banner,
        bar,
        makeClear<ImageLabel>("BackgroundThumbnailVignette", 3, {prop::Image = VIGNETTE_IMAGE}),
        texture,
    });
    // Goes under the root and not the background, so coverInset's stretching does not shift its
    // centre.
    Set(thumbnailHolder, {prop::BackgroundColor = BLACK, prop::Parent = root});
}

// Returns the label that shows the count.
Ref<TextLabel> OlderScreen::addCounter(const std::string& name, int column)
{
    const auto title = makeOutlined(name + "Label", name, Font::SansBold, LIGHTMED);
    auto value = Set(makeOutlined(name + "Value", "0", Font::SansBold, LIGHTMED), {prop::TextAlignY = AlignY::Bottom});
    // Title and value share one rectangle, a quarter of the plate wide, and are kept apart by
    // their top and bottom alignment. Column 2 starts at 0.5.
    for (const auto& label : {title, value})
        Set(label,
            {prop::Position = {0.25 * column, 0, 0, 5}, prop::Size = {0.25, 0, 1, -10}, prop::Parent = counters});
    return value;
}

void OlderScreen::LoadAssets()
{
    // The picture needs just the id, so it is set before the marketplace is asked and remains if
    // that request fails.
    const std::string placeId = std::to_string(waitForPlaceId(client));
    thumbnail->Image = client.services.get<WebApi>().baseUrl() +
                       "Thumbs/Asset.ashx?format=png&width=420&height=230&assetId=" + placeId;
    for (const char* image : {VIGNETTE_IMAGE, LOGO_IMAGE, thumbnail->Image->c_str(), TEXTURE_IMAGE})
        client.services.get<ContentService>().preload(image);

    try {
        const PlaceInfo place = askForPlaceInfo(client);
        gameName->Text = place.name;
        creatorName->Text = place.creatorName;
        // The creator's name now has a width, and the place of the "By" in front of it depends on
        // that.
        RecalculateTextSize();
    } catch (const Error&) {
        // The bar does without the names.
    }
}

void OlderScreen::RecalculateSizes()
{
    const double height = root->AbsoluteSize->Y;
    // The picture shrinks with the screen but not below 50 pixels in height. A height of 315 gives
    // a factor of 0.5 and a size of 210 by 115; from 630 on it has its full 420 by 230.
    const Vec2 size = THUMBNAIL_SIZE * std::clamp(height / FULL_THUMBNAIL_HEIGHT, 50 / THUMBNAIL_SIZE.Y, 1.0);
    thumbnailHolder->Size = Dim2::pixels(size);
    // Centred, then raised by 20 pixels, half the height of the counters, so that picture and
    // counters are centred together.
    thumbnailHolder->Position = {0.5, -size.X / 2, 0.5, -20 - size.Y / 2};
    counters->Visible = height > TALLEST_WITHOUT_COUNTERS;
    RecalculateTextSize();
    coverInset();
}

// The screen root leaves out the strips that the interface reserves, where its bar would show through the screen.
void OlderScreen::coverInset()
{
    // With an origin of (0, 36), a screen of 800 by 600 and a root of 800 by 564, the far edges
    // come to 0. The background then starts at -36 and is 36 pixels taller than the root, which
    // covers the strip at the top.
    const Vec2 nearEdges = client.screen.origin();
    const Vec2 farEdges = client.screen.size() - nearEdges - root->AbsoluteSize.get();
    background->Position = Dim2::pixels(Vec2() - nearEdges);
    background->Size = FULL_SIZE + Dim2::pixels(nearEdges + farEdges);
}

void OlderScreen::RecalculateTextSize()
{
    const double share = std::min(root->AbsoluteSize->Y / FULL_TEXT_HEIGHT, 1.0);
    // Counts from 1, and 0 stands for a very low screen. A height of 800 gives entry 6, so sizes
    // 48 and 36; 400 gives entry 3, so 18 and 14; 100 gives 0, and sizeAt raises both 0 and -1 to
    // the first size, 12.
    const auto entry = static_cast<int>(share * VALID_TEXT_SIZES.size());
    const auto sizeAt = [](int number) {
        return VALID_TEXT_SIZES.at(static_cast<std::size_t>(std::max(number, 1) - 1));
    };
    const int main = sizeAt(entry);
    const int smaller = sizeAt(entry - 1);

    // Two lines down, below "You're on your way to" and the game's name. With sizes 36 and 48 the
    // game's name starts at 30 and the creator's at 70.
    const double creatorTop = (smaller + main) * LINE_PITCH;
    onYourWay->FontSize = smaller;
    Set(gameName, {prop::FontSize = main, prop::Position = {0, 0, 0, smaller * LINE_PITCH}});
    Set(creatorName, {prop::FontSize = main, prop::Position = {0, 0, 0, creatorTop}});
    // Both texts are aligned right, so this one moves left by the width of the creator's name and
    // a gap of 5. It comes after the name's font size is set, since the width follows from that.
    Set(creatorPrefix, {prop::FontSize = main, prop::Position = {0, -creatorName->TextBounds->X - 5, 0, creatorTop}});

    const double scale = static_cast<double>(main) / VALID_TEXT_SIZES.back();
    // The bar's middle lies on the lower screen edge, so half of it is out of sight. At text size
    // 18 the scale is 0.375: the bar starts 56.25 pixels above the edge and is 112.5 high.
    Set(bar, {prop::Position = {0, 0, 1, -150 * scale}, prop::Size = {1, 0, 0, 300 * scale}});
    barPlate->Position = {0, -130 * scale, 0, 0};
}

void OlderScreen::showCounts()
{
    const SceneCounts counts = loading.sceneCounts();
    instances->Text = std::to_string(counts.instances);
    bricks->Text = std::to_string(counts.bricks);
    connectors->Text = std::to_string(counts.connectors);
    // The count is shown as millions, and zero goes without the unit.
    voxels->Text = counts.voxels > 0 ? std::to_string(counts.voxels) + " million" : "0";
}

void OlderScreen::removeLoadingScreen()
{
    root->destroy();
    // Must stay last: the script keeps this object, so no member may be touched afterwards.
    script.destroy();
}

} // namespace
} // namespace quelmar::loading

namespace quelmar {

void runOlderLoadingScript(Client& client, Script& script)
{
    script.keep<loading::OlderScreen>(client, script);
}

} // namespace quelmar
