/*
 * Shows a speed number and a filling bar while the local character sits in a vehicle seat.
 * `watchCharacter` finds the character's vitals and follows their seat, `onSeated` ties the
 * display to that seat, and `showSpeed` redraws it on each rendered frame. Two sets of connections
 * keep this apart: `characterWatch` lasts as long as the character is watched, `whileSeated` as
 * long as the display follows one seat.
 */
#include "CoreScripts/VehicleHud/VehicleHud.h"

#include "Modules/TenFootInterface/TenFootInterface.h"
#include "platform/scene/VehicleSeat.h"

namespace quelmar {
namespace {

constexpr double HIGHEST_SHOWN_SPEED = 9999;
constexpr int Z_INDEX = 0; // beneath the inventory, which opens over the display

struct Layout {
    double BOTTOM_OFFSET;
    Vec2 frameSize;
    Vec2 barSize;
    // An X of minus half the bar's width centres it: -71 for a width of 142, -142 for 284.
    Vec2 barCorner; // from the frame's centre
    double labelHeight;
    int fontSize;
};

// The display stands on the hotbar, which is as high as `BOTTOM_OFFSET`: 70 px, and 110 px on a television, whose
// larger slots would otherwise reach into the display.
constexpr Layout NORMAL_LAYOUT{70, {158, 14}, {142, 4}, {-71, -2}, 20, 18};
constexpr Layout TEN_FOOT_LAYOUT{110, {316, 50}, {284, 24}, {-142, -13}, 50, 48};

// Between 0 and `limit`; what is no number counts as 0.
double wholeUpTo(double limit, double value)
{
    // The comparison is false for NaN, which therefore gives 0, as negative values do. With a
    // limit of 9999, 57.9 gives 57 and 12000 gives 9999.
    return value > 0 ? std::min(std::floor(value), limit) : 0;
}

Ref<ImageLabel> makePicture(const std::string& name, const std::string& file, const Dim2& position, const Dim2& size)
{
    return Create<ImageLabel>({
        prop::Name = name,
        prop::Position = position,
        prop::Size = size,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Image = "qmrasset://textures/ui/Vehicle/" + file,
    });
}

Ref<TextLabel> makeLabel(const Layout& layout, const std::string& name, const std::string& text, AlignX alignment)
{
    // The label stands directly above its parent, with 2 px left free on either side. Both labels
    // fill the same area and keep apart by their alignment alone.
    return Create<TextLabel>({
        prop::Name = name,
        prop::Position = {0, 2, 0, -layout.labelHeight},
        prop::Size = {1, -4, 0, layout.labelHeight},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Text = text,
        prop::Font = Font::Sans,
        prop::FontSize = layout.fontSize,
        prop::TextAlignX = alignment,
        prop::TextColor = WHITE,
        prop::OutlineColor = Color::rgb(49, 49, 49),
        prop::OutlineTransparency = 0.5,
    });
}

class SpeedDisplay {
public:
    explicit SpeedDisplay(Client& client);

private:
    void build();
    void watchCharacter(const Ref<Model>& character);
    void onSeated(const Ref<Part>& part);
    void showSpeed(const VehicleSeat& seat);

    Client& client;
    const Layout& layout;
    Ref<Frame> frame;
    Ref<Frame> barWindow;
    Ref<TextLabel> speedText;
    Connections characterWatch;
    Connections whileSeated;
};

SpeedDisplay::SpeedDisplay(Client& client) : client(client), layout(isTenFoot(client) ? TEN_FOOT_LAYOUT : NORMAL_LAYOUT)
{
    // The objects must exist first, since `watchCharacter` hides the frame through `onSeated`.
    build();
    client.localPlayer->CharacterAdded.connect(this, &SpeedDisplay::watchCharacter);
    // The signal reports later characters; one that is already there has to be picked up by hand.
    if (client.localPlayer->Character)
        watchCharacter(client.localPlayer->Character);
}

void SpeedDisplay::build()
{
    const Dim2 barPosition{0.5, layout.barCorner.X, 0.5, layout.barCorner.Y};
    const Dim2 barSize = Dim2::pixels(layout.barSize);
    speedText = makeLabel(layout, "SpeedText", "0", AlignX::Right);
    // The picture inside keeps the bar's full size and the window starts with no width. Widening
    // the window uncovers the picture instead of stretching it.
    barWindow = Create<Frame>({
        prop::Name = "SpeedBarClippingFrame",
        prop::Position = barPosition,
        prop::Size = {0, 0, 0, layout.barSize.Y},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Clips = true,
        makePicture("SpeedBarImage", "SpeedBar.png", {}, barSize),
    });
    // With the normal layout the frame's top lies 70 + 14 = 84 px above the bottom edge of the
    // root, and its left side 79 px left of the middle.
    frame = Create<Frame>({
        prop::Name = "VehicleHudFrame",
        prop::Visible = false,
        prop::Position = {0.5, -layout.frameSize.X / 2, 1, -layout.BOTTOM_OFFSET - layout.frameSize.Y},
        prop::Size = Dim2::pixels(layout.frameSize),
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Parent = client.root,
        makePicture("HudBG", "SpeedBarBKG.png", {0, 0, 0, 1}, FULL_SIZE),
        makePicture("SpeedBG", "SpeedBarEmpty.png", barPosition, barSize),
        barWindow,
        makeLabel(layout, "SpeedLabel", "Speed", AlignX::Left),
        speedText,
    });
}

// A new character sits nowhere, whatever the old one did when it went.
void SpeedDisplay::watchCharacter(const Ref<Model>& character)
{
    // This runs again for the same character with each child added until the vitals are there, so
    // the previous connection has to go first.
    characterWatch.clear();
    onSeated(nullptr);
    if (const auto vitals = character->findChildOfClass<Vitals>())
        characterWatch += vitals->Seat.onChange(this, &SpeedDisplay::onSeated);
    else
        characterWatch += character->ChildAdded.connect([this, character] { watchCharacter(character); });
}

void SpeedDisplay::onSeated(const Ref<Part>& part)
{
    if (!part) {
        whileSeated.clear();
        frame->Visible = false;
        return;
    }
    // The part itself is preferred; if it is no vehicle seat, the camera's subject may be one.
    const auto seat = as<VehicleSeat>(part) ? as<VehicleSeat>(part) : as<VehicleSeat>(client.camera->Subject.get());
    if (!seat)
        return;
    // Drops the former seat's connections, so that two seats never write to the display in turn.
    whileSeated.clear();
    frame->Visible = seat->ShowsSpeed;
    whileSeated += seat->ShowsSpeed.onChange([this](bool shows) { frame->Visible = shows; });
    whileSeated += client.RenderStepped.connect([this, seat] { showSpeed(*seat); });
}

void SpeedDisplay::showSpeed(const VehicleSeat& seat)
{
    // The length has no sign, so driving backwards shows a positive speed too.
    const double speed = seat.Velocity->length();
    speedText->Text = numberToText(wholeUpTo(HIGHEST_SHOWN_SPEED, speed));
    // With a 142 px bar and a top speed of 50, a speed of 25 uncovers 71 px and 60 is capped at
    // 142. A top speed of 0 gives NaN at rest, which `wholeUpTo` turns into an empty bar.
    barWindow->Size = {0, wholeUpTo(layout.barSize.X, speed / seat.MaxSpeed * layout.barSize.X), 0, layout.barSize.Y};
}

} // namespace

void runVehicleHud(Client& client, Script& script)
{
    script.keep<SpeedDisplay>(client);
}

} // namespace quelmar
