#include "local/LocalScreenManager.h"

namespace quelmar::host {
namespace {

constexpr int Z_INDEX = 10;

// The zone's width and height, in percent of the picture's.
constexpr int SMALLEST_ZONE = 85;
constexpr int LARGEST_ZONE = 100;
constexpr int FIRST_ZONE = 90;

Ref<Frame> makeEdge(const Dim2& position, const Dim2& size)
{
    return Create<Frame>({
        prop::Name = "Edge",
        prop::Position = position,
        prop::Size = size,
        prop::BackgroundColor = Color::rgb(0, 162, 255),
        prop::BorderWidth = 0,
        prop::ZIndex = Z_INDEX,
    });
}

Ref<TextLabel> makeLine(const std::string& text, Font font, int fontSize, double offset)
{
    return Create<TextLabel>({
        prop::Name = "Line",
        prop::Position = {0, 0, 0.5, offset},
        prop::Size = {1, 0, 0, fontSize},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Text = text,
        prop::Font = font,
        prop::FontSize = fontSize,
        prop::TextColor = WHITE,
    });
}

Ref<Frame> makeZone()
{
    constexpr double THICKNESS = 6;
    return Create<Frame>({
        prop::Name = "SafeZone",
        prop::BackgroundTransparency = 1,
        makeEdge({0, 0, 0, 0}, {1, 0, 0, THICKNESS}),
        makeEdge({0, 0, 1, -THICKNESS}, {1, 0, 0, THICKNESS}),
        makeEdge({0, 0, 0, 0}, {0, THICKNESS, 1, 0}),
        makeEdge({1, -THICKNESS, 0, 0}, {0, THICKNESS, 1, 0}),
        makeLine("Safe Zone", Font::SansBold, 60, -110),
        makeLine("Use the d-pad until the frame just fits your screen.", Font::Sans, 36, -18),
        makeLine("A: Accept        B: Cancel", Font::SansBold, 36, 60),
    });
}

class LocalOverscanScreen : public OverscanScreen {
public:
    LocalOverscanScreen(LocalClient& local, const Ref<ScreenGui>& root)
        : local(local),
          zone(makeZone()),
          backdrop(Create<Frame>({
              prop::Name = "OverscanScreen",
              prop::Visible = false,
              prop::Size = FULL_SIZE,
              prop::BackgroundColor = BLACK,
              prop::BorderWidth = 0,
              prop::ZIndex = Z_INDEX,
              prop::Active = true,
              prop::Parent = root,
              zone,
          }))
    {
    }

    void SetStyleForInGame() override { backdrop->BackgroundTransparency = 0.3; }

    void open()
    {
        show(accepted);
        backdrop->Visible = true;
        whileOpen.clear();
        whileOpen += local.client.input.Began.connect([this](const Input& input, bool) { onKey(input.key); });
    }

private:
    void onKey(Key key)
    {
        if (key == Key::PadLeft || key == Key::PadRight)
            show(shown + Vec2{key == Key::PadRight ? 1 : -1, 0});
        else if (key == Key::PadDown || key == Key::PadUp)
            show(shown + Vec2{0, key == Key::PadUp ? 1 : -1});
        else if (key == Key::PadA)
            accept();
        else if (key == Key::PadB || key == Key::Escape)
            close();
    }

    void show(Vec2 percent)
    {
        shown = min(max(percent, {SMALLEST_ZONE, SMALLEST_ZONE}), {LARGEST_ZONE, LARGEST_ZONE});
        zone->Size = {shown.X / 100, 0, shown.Y / 100, 0};
        zone->Position = (FULL_SIZE - zone->Size) * 0.5;
    }

    void accept()
    {
        accepted = shown;
        local.game.Called.fire("SetSafeZone", {accepted.X, accepted.Y});
        close();
    }

    void close()
    {
        whileOpen.clear();
        backdrop->Visible = false;
        Closed.fire();
    }

    LocalClient& local;
    const Ref<Frame> zone;
    const Ref<Frame> backdrop;
    Vec2 accepted{FIRST_ZONE, FIRST_ZONE};
    Vec2 shown;
    Connections whileOpen;
};

} // namespace

std::unique_ptr<OverscanScreen> LocalScreenManager::makeOverscanScreen(const Ref<ScreenGui>& root)
{
    return std::make_unique<LocalOverscanScreen>(local, root);
}

void LocalScreenManager::OpenScreen(OverscanScreen& screen)
{
    dynamic_cast<LocalOverscanScreen&>(screen).open();
}

} // namespace quelmar::host
