/*
 * Builds the full-size cover shown while a place loads, animates it, and fades it out at the end.
 * The constructor creates the elements first and connects the handlers last, because the handlers
 * use those elements. From then on each rendered frame turns the spinner, advances the dots and,
 * after a delay, fades in the close button. `showPlace` and `showMessage` fill in texts as they
 * become known. `fadeAndDestroyBlackFrame` ends it all: it drops the connections held in
 * `whileCovering` and destroys the frame with everything in it.
 */
#include "LoadingScript/Cover.h"

#include "LoadingScript/Elements.h"
#include "platform/services/LoadingService.h"

namespace quelmar::loading {
namespace {

constexpr Color BACKGROUND_COLOR = Color::rgb(45, 45, 45);
// Above the background tiles, which are at 1, and below the close button at 10.
constexpr int CONTENT_Z_INDEX = 2;
constexpr double TILE_SIZE = 512;
constexpr double PHONE_HEIGHT = 500;

constexpr double SPINNER_SPEED = 180; // degrees a second
constexpr Seconds DOT_CHANGE_TIME = 0.2;
constexpr std::size_t MOST_DOTS = 3;
constexpr Seconds CLOSE_BUTTON_DELAY = 5;
constexpr double CLOSE_BUTTON_FADE_RATE = 1.7; // transparency a second
constexpr double CLOSING_FADE_RATE = 1.8;

struct SpinnerLayout {
    // Inset and rise place the top left corner, so the gap to the screen edge is what remains
    // after the size. On the desktop that is 225 - 120 = 105 to the right and 165 - 120 = 45
    // below. The ten-foot spinner is 20 larger in all three values and keeps the same gaps.
    double inset; // of its corner from the right edge
    double rise;  // and from the bottom
    double size;
    double textLeft;
    // Taken off the width for both sides together: on the desktop the text is 120 - 56 = 64 wide,
    // with 28 free on either side.
    double textMargins;
    int textSize;
};

// The place's name and creator, from the bottom edge.
constexpr double INFO_RISE = 150;
constexpr double PHONE_INFO_RISE = 120;

// The informational message sits just above the place's name: in the name's band, a long name and a long message
// would run into each other.
constexpr double MESSAGE_HEIGHT = 80;

constexpr SpinnerLayout DESKTOP_SPINNER{225, 165, 120, 28, 56, 18};
constexpr SpinnerLayout PHONE_SPINNER{75, 75, 70, 12, 14, 12};
constexpr SpinnerLayout TEN_FOOT_SPINNER{245, 185, 140, 28, 56, 18};

Ref<TextLabel> makeInfoText(const std::string& name, int size, Body<TextLabel> body)
{
    const auto label = makeText(name, CONTENT_Z_INDEX, Font::Sans, size);
    Set(label, {prop::TextScaled = true, prop::TextWrapped = true, prop::OutlineTransparency = 0});
    // The body is applied last, so a caller can override these defaults, as the place's name does
    // with its bottom alignment.
    return Set(Set(label, {prop::TextAlignX = AlignX::Left, prop::TextAlignY = AlignY::Top}), body);
}

} // namespace

Cover::Cover(Client& client, bool isTenFoot)
    : frame(Create<Frame>({
          prop::Name = "BlackFrame",
          prop::Size = FULL_SIZE,
          prop::BackgroundColor = BACKGROUND_COLOR,
          prop::Active = true,
      })),
      client(client),
      isTenFoot(isTenFoot),
      startTime(client.tasks.now())
{
    // A touch screen taller than the limit, such as a tablet's, gets the desktop layout.
    const bool isMobile = client.device.hasTouch && !client.device.hasMouse && client.screen.size().Y <= PHONE_HEIGHT;
    // Starts fully transparent and inactive. `Active` also serves as the mark that the button has
    // been revealed, which `animate` checks.
    closeButton = Create<ImageButton>({
        prop::Name = "CloseButton",
        prop::Position = {1, -37, 0, 5},
        prop::Size = {0, 32, 0, 32},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 10,
        prop::Image = "qmrasset://textures/loading/cancelButton.png",
        prop::ImageTransparency = 1,
        prop::Active = false,
        prop::Verb = "Exit",
        prop::Parent = frame,
    });
    const double infoRise = isMobile ? PHONE_INFO_RISE : INFO_RISE;
    addSpinner(isMobile);
    message = makeText("UiMessage", CONTENT_Z_INDEX, Font::SansBold, 18, {prop::TextWrapped = true});
    // With the desktop rise of 150 the band runs from 230 to 150 above the bottom edge, and on a
    // phone from 200 to 120.
    messageFrame = makeClear<Frame>("UiMessageFrame", CONTENT_Z_INDEX,
                                    {prop::Position = {0.25, 0, 1, -infoRise - MESSAGE_HEIGHT},
                                     prop::Size = {0.5, 0, 0, MESSAGE_HEIGHT}, prop::Parent = frame, message});
    addPlaceInfo(isMobile ? Dim2{0, 20, 1, -infoRise} : Dim2{0, 100, 1, -infoRise});
    tiles = makeClear<Frame>("BackgroundTextureFrame", 1, {prop::Clips = true, prop::Parent = frame});

    whileCovering += tiles->AbsoluteSize.onChange(this, &Cover::tileBackgroundTexture);
    whileCovering += client.RenderStepped.connect(this, &Cover::animate);
}

void Cover::showPlace(const PlaceInfo& place)
{
    // The place's details may arrive after the cover has gone.
    if (frame->isDestroyed())
        return;
    const bool isXbox = client.device.platform == Platform::XboxOne;
    const bool convertsName = isXbox && client.flags.isOn("ConvertMyPlaceNameInXboxApp");
    infoFrame->findChild<TextLabel>("PlaceLabel")->Text =
        convertsName ? GetFilteredGameName(place.name, place.creatorName) : place.name;

    // Also stops the clock that drives the dots, as `isDotDue` shows.
    knowsCreator = !place.creatorName.empty();
    // A flag that is not set at all counts as on, so the creator is hidden only when it is
    // explicitly off. The place's name has been written by this point either way.
    if (!knowsCreator || (isTenFoot && isXbox && !client.flags.find("ShowDevNameInXboxApp").value_or(true)))
        return;
    infoFrame->findChild<TextLabel>("CreatorLabel")->Text = (isTenFoot ? "" : "By ") + place.creatorName;
    // Brings up the ten-foot layout's "By" and icon, which stay hidden until there is a creator to
    // go with them.
    for (const auto& part : infoFrame->children<GuiObject>())
        part->Visible = true;
}

void Cover::showMessage(const std::string& text)
{
    message->Text = text;
    messageFrame->Visible = !text.empty();
}

void Cover::revealCloseButton()
{
    // Sets the transparency to exactly 0, since the last fading step may have gone below it.
    Set(closeButton, {prop::ImageTransparency = 0, prop::Active = true});
}

void Cover::fadeAndDestroyBlackFrame()
{
    // Steps by the time each wait took, so the fade lasts about 1 / 1.8 = 0.56 seconds at any
    // frame rate. It holds up the calling task until the frame is destroyed.
    for (double transparency = 0; transparency < 1;) {
        transparency += CLOSING_FADE_RATE * client.tasks.wait();
        setFade(transparency);
    }
    // Disconnected before the frame goes, so that neither handler runs on destroyed elements.
    whileCovering.clear();
    frame->destroy();
}

void Cover::addSpinner(bool isMobile)
{
    const SpinnerLayout& layout = isMobile ? PHONE_SPINNER : isTenFoot ? TEN_FOOT_SPINNER : DESKTOP_SPINNER;
    spinner = makeClear<ImageLabel>("LoadingImage", CONTENT_Z_INDEX,
                                    {prop::Image = "qmrasset://textures/loading/loadingCircle.png"});
    loadingText = Set(makeText("LoadingText", CONTENT_Z_INDEX, Font::Sans, layout.textSize),
                      {
                          prop::Visible = !isTenFoot,
                          prop::Position = {0, layout.textLeft, 0, 0},
                          prop::Size = {1, -layout.textMargins, 1, 0},
                          prop::Text = "Loading...",
                          prop::TextWrapped = true,
                          prop::TextAlignX = AlignX::Left,
                      });
    makeClear<Frame>("GraphicsFrame", CONTENT_Z_INDEX,
                     {
                         prop::Position = {1, -layout.inset, 1, -layout.rise},
                         prop::Size = {0, layout.size, 0, layout.size},
                         prop::Parent = frame,
                         spinner,
                         loadingText,
                     });
}

void Cover::addPlaceInfo(const Dim2& position)
{
    constexpr double NAME_HEIGHT = 80;
    constexpr double CREATOR_HEIGHT = 30;
    // The height of 110 is the name's 80 and the creator's 30 stacked.
    infoFrame = makeClear<Frame>("InfoFrame", CONTENT_Z_INDEX,
                                 {prop::Position = position, prop::Size = {0.4, 0, 0, 110}, prop::Parent = frame});

    makeInfoText("PlaceLabel", isTenFoot ? 48 : 24,
                 {prop::Size = {1, 0, 0, NAME_HEIGHT}, prop::TextAlignY = AlignY::Bottom, prop::Parent = infoFrame});
    if (isTenFoot) {
        const auto by = makeInfoText("ByLabel", 36, {prop::Text = "By", prop::Visible = false});
        const auto icon = makeClear<ImageLabel>(
            "CreatorIcon", CONTENT_Z_INDEX,
            {prop::Image = "qmrasset://textures/ui/Shell/Icons/QuelmarIcon32.png", prop::Visible = false});
        // In the ten-foot row "By" takes 0 to 36 and the icon 38 to 68, and the creator's name
        // starts at 72.
        Set(by, {prop::Position = {0, 0, 0, NAME_HEIGHT}, prop::Size = {0, 36, 0, CREATOR_HEIGHT}});
        Set(icon, {prop::Position = {0, 38, 0, NAME_HEIGHT}, prop::Size = {0, 30, 0, CREATOR_HEIGHT}});
        Set(infoFrame, {by, icon});
    }
    makeInfoText("CreatorLabel", isTenFoot ? 36 : 18,
                 {prop::Position = {0, isTenFoot ? 72 : 0, 0, NAME_HEIGHT}, prop::Size = {1, 0, 0, CREATOR_HEIGHT},
                  prop::Parent = infoFrame});
}

void Cover::tileBackgroundTexture()
{
    // Every change of size rebuilds the grid from nothing. New tiles take the current
    // transparency, so a resize during the fade does not bring back opaque ones.
    tiles->destroyChildren();
    if (backgroundImageTransparency >= 1)
        return;
    const Vec2 extent = tiles->AbsoluteSize.get() / TILE_SIZE;
    // Counts up to and including the rounded-up extent: a width of 1280 is 2.5 tiles, which gives
    // columns 0 to 3. The holder clips what hangs over.
    for (int column = 0; column <= std::ceil(extent.X); ++column) {
        for (int row = 0; row <= std::ceil(extent.Y); ++row) {
            Create<ImageLabel>({
                prop::Name = "BackgroundTextureImage",
                prop::Position = Dim2::pixels(Vec2{column, row} * TILE_SIZE),
                prop::Size = {0, TILE_SIZE, 0, TILE_SIZE},
                prop::BackgroundTransparency = 1,
                prop::Image = "qmrasset://textures/loading/darkLoadingTexture.png",
                prop::ImageTransparency = backgroundImageTransparency,
                prop::Parent = tiles,
            });
        }
    }
}

void Cover::animate(Seconds elapsed)
{
    // The first frame only starts the clock for the dots.
    if (!lastDotTime) {
        lastDotTime = client.tasks.now();
        return;
    }
    spinner->Rotation = spinner->Rotation + elapsed * SPINNER_SPEED;
    if (isDotDue()) {
        // Runs through 0, 1, 2 and 3 dots and back to none.
        dotCount = (dotCount + 1) % (MOST_DOTS + 1);
        loadingText->Text = "Loading" + std::string(dotCount, '.');
    }
    // Ten-foot screens never get the button this way. Elsewhere it fades in over about 1 / 1.7 =
    // 0.59 seconds once the delay is over, and `Active` then ends the fading.
    if (!isTenFoot && client.tasks.now() - startTime > CLOSE_BUTTON_DELAY && !closeButton->Active) {
        closeButton->ImageTransparency = closeButton->ImageTransparency - elapsed * CLOSE_BUTTON_FADE_RATE;
        if (closeButton->ImageTransparency <= 0)
            revealCloseButton();
    }
}

// The dots go by the clock until the place is known, and by the growth of the scene throughout.
bool Cover::isDotDue()
{
    if (!knowsCreator && client.tasks.now() - *lastDotTime >= DOT_CHANGE_TIME) {
        lastDotTime = client.tasks.now();
        return true;
    }
    const std::int64_t bricks = client.services.get<LoadingService>().sceneCounts().bricks;
    // The first count above zero becomes the step for all later dots. If it is 40, a dot that came
    // at 40 bricks is followed by one at 80 or more.
    if (bricks > 0 && brickCountChange == 0)
        brickCountChange = bricks;
    if (bricks <= 0 || bricks - lastBrickCount < brickCountChange)
        return false;
    lastBrickCount = bricks;
    return true;
}

void Cover::setFade(double transparency)
{
    for (const auto& text : infoFrame->children<TextLabel>())
        Set(text, {prop::TextTransparency = transparency, prop::OutlineTransparency = transparency});
    // The information frame is included for the creator's icon, which only the ten-foot layout
    // has.
    for (const auto& holder : {infoFrame, tiles}) {
        for (const auto& image : holder->children<ImageLabel>())
            image->ImageTransparency = transparency;
    }
    spinner->ImageTransparency = transparency;
    frame->BackgroundTransparency = transparency;
    // Remembered for tiles that are built later in the fade.
    backgroundImageTransparency = transparency;
}

} // namespace quelmar::loading
