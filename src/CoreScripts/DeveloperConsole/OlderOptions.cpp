/*
 * Builds a gear button and a bar of check boxes, and slides the bar in and out from under a
 * clipping holder. Each check box writes its state into the filter types or the word wrap flag and
 * then fires Changed, after which listeners read the new state through shows() and wrapsWords().
 * The gear only flips the wanted direction; a per-frame handler does the moving and disconnects
 * itself at either end.
 */
#include "CoreScripts/DeveloperConsole/OlderOptions.h"

#include "CoreScripts/DeveloperConsole/OlderLook.h"
#include "Modules/DeveloperConsoleModule/Style.h"

namespace quelmar::console::older {
namespace {

constexpr int SLIDE_FRAMES = 5;
constexpr double SLIDE_DISTANCE = 250;
constexpr double GEAR_TURN = 45;
constexpr double BAR_HEIGHT = 18;
// At x = -250 the bar, 234 pixels wide, ends at -16, wholly left of the holder that clips it.
constexpr Dim2 HIDDEN_BAR_POSITION{0, -SLIDE_DISTANCE, 0, 4};

struct TypeSwitch {
    LogLevel type;
    const char* name;
    double left;
};

constexpr std::array<TypeSwitch, 4> TYPE_SWITCHES{{
    {LogLevel::Output, "OutputToggleButton", 40},
    {LogLevel::Information, "InfoToggleButton", 65},
    {LogLevel::Warning, "WarningToggleButton", 90},
    {LogLevel::Error, "ErrorToggleButton", 115},
}};

} // namespace

OlderOptions::OlderOptions(Client& client, const Ref<Frame>& body)
    : client(client),
      gear(picture(client, Icon::Gear, {}, FULL_SIZE)),
      bar(panel<Frame>({
          prop::Name = "OptionsBar",
          prop::Position = HIDDEN_BAR_POSITION,
          prop::Size = {0, 234, 0, BAR_HEIGHT},
          prop::BackgroundTransparency = 1,
      }))
{
    const auto button = panel<ImageButton>({
        prop::Name = "OptionsButton",
        prop::Position = {0, 298, 0, 2},
        prop::Size = Dim2::pixels(BUTTON_SIZE),
        prop::BackgroundTransparency = 1,
        gear,
        prop::Parent = body,
    });
    button->Pressed.connect(this, &OlderOptions::toggleBar);
    panel<Frame>({
        prop::Name = "OptionsHolder",
        prop::Position = {0, 318, 0, 0},
        prop::Size = {1, -355, 0, 24},
        prop::BackgroundTransparency = 1,
        prop::Clips = true,
        bar,
        prop::Parent = body,
    });

    caption({prop::Name = "Filter", prop::Size = {0, 40, 0, BAR_HEIGHT}, prop::Text = "Filter", prop::Parent = bar});
    for (const TypeSwitch& each : TYPE_SWITCHES) {
        addSwitch(each.name, each.left, Style::colorOf(each.type), shows(each.type),
                  [this, type = each.type](bool on) { types.set(type, on); });
    }
    caption({
        prop::Name = "WordWrap",
        prop::Position = {0, 150, 0, 0},
        prop::Size = {0, 50, 0, BAR_HEIGHT},
        prop::Text = "Word Wrap",
        prop::Parent = bar,
    });
    // This last switch ends at 215 + 18 = 233, just inside the bar's width of 234; another one
    // needs a wider bar and a longer SLIDE_DISTANCE.
    addSwitch("WordWrapToggleButton", 215, Color::grey(0.8), wordWrap, [this](bool on) { wordWrap = on; });
}

void OlderOptions::addSwitch(const std::string& name, double left, const Color& color, bool isOn,
                             std::function<void(bool)> set)
{
    const auto check = panel<Frame>({
        prop::Name = "CheckFrame",
        prop::Position = {0, 4, 0, 4},
        prop::Size = {0, 10, 0, 10},
        prop::Visible = isOn,
        prop::BackgroundColor = color,
        prop::BorderColor = color,
    });
    const auto button = panel<TextButton>({
        prop::Name = name,
        prop::Position = {0, left, 0, 0},
        prop::Size = {0, BAR_HEIGHT, 0, BAR_HEIGHT},
        prop::BorderColor = color,
        check,
        prop::Parent = bar,
    });
    button->Pressed.connect([this, check, set = std::move(set)] {
        // The check mark's visibility is the switch's own state. It is flipped first, then stored
        // through the setter, and only then announced, so that listeners of Changed don't read the
        // old value.
        check->Visible = !check->Visible;
        set(check->Visible);
        Changed.fire();
    });
}

void OlderOptions::toggleBar()
{
    barIsWanted = !barIsWanted;
    // A press in mid-slide only reverses the direction. A second connection would move the bar two
    // steps per frame.
    if (sliding.empty())
        sliding += client.RenderStepped.connect(this, &OlderOptions::slideOneFrame);
}

void OlderOptions::slideOneFrame()
{
    slideFrame = std::clamp(slideFrame + (barIsWanted ? 1 : -1), 0, SLIDE_FRAMES);
    const double progress = static_cast<double>(slideFrame) / SLIDE_FRAMES;
    // Eases in and out between 0 and 1. At frame 2 of 5, progress is 0.4 and smooth is 0.16 * 2.2
    // = 0.352, which puts the bar at -250 + 88 = -162.
    const double smooth = progress * progress * (3 - 2 * progress);
    gear->Rotation = GEAR_TURN * smooth;
    bar->Position = HIDDEN_BAR_POSITION + Dim2::pixels({SLIDE_DISTANCE * smooth, 0});
    if (slideFrame == 0 || slideFrame == SLIDE_FRAMES)
        sliding.clear();
}

} // namespace quelmar::console::older
