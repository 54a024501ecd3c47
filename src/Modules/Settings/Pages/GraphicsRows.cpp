/*
 * Links the two rows, the saved setting and the renderer. The constructor builds the rows from the
 * saved quality and applies it at once. After that a change of mode or step runs through
 * SetGraphicsQuality, which writes the setting first and then the renderer's level. The renderer's
 * own requests to raise or lower the quality go to the slider instead, and are ignored while its
 * level is automatic.
 */
#include "Modules/Settings/Pages/GraphicsRows.h"

#include "Modules/Settings/Pages/SettingScales.h"
#include "platform/services/Renderer.h"

namespace quelmar::menu {
namespace {

// Counts from 1 in the order of the options in modes(), since the number serves as the selector's
// starting index and is compared with its selected one.
enum Mode { Automatic = 1, Manual };

constexpr int AUTOMATIC_QUALITY = UserSettings::AUTOMATIC_QUALITY;

Selector::Options modes(int savedLevel)
{
    return {{"Automatic", "Manual"}, savedLevel == AUTOMATIC_QUALITY ? Automatic : Manual};
}

// An automatic quality waits in the middle; a level that makes no sense counts as the best.
Slider::Options steps(int savedLevel)
{
    const bool isStep = savedLevel >= 1 && savedLevel <= SLIDER_STEPS;
    // With ten steps, automatic starts at 5, a saved 7 at 7 and a saved 42 at 10.
    const int start = savedLevel == AUTOMATIC_QUALITY ? SLIDER_STEPS / 2 : isStep ? savedLevel : SLIDER_STEPS;
    return {.numOfSteps = SLIDER_STEPS, .startStep = start, .minStep = 1};
}

} // namespace

GraphicsRows::GraphicsRows(Utility& kit, SettingsPage& page)
    : settings(*kit.client.settings),
      renderer(kit.client.services.get<Renderer>()),
      mode(kit.AddNewRow(page, "Graphics Mode", modes(settings.QualityLevel)).changer),
      quality(kit.AddNewRow(page, "Graphics Quality", steps(settings.QualityLevel)))
{
    renderer.enableFrameRateManager();
    applyMode();

    mode.IndexChanged.connect([this] { applyMode(); });
    quality.changer.ValueChanged.connect(this, &GraphicsRows::SetGraphicsQuality);
    renderer.QualityChangeRequested.connect([this](const QualityRequest& request) {
        if (renderer.qualityLevel() != Renderer::AUTOMATIC_LEVEL)
            quality.changer.SetValue(quality.changer.GetValue() + (request.raise ? 1 : -1));
    });
}

// While the quality is automatic its row lies beneath the menu's shield, which dims it.
void GraphicsRows::applyMode()
{
    const bool isManual = mode.GetSelectedIndex() == Manual;
    const int zIndex = isManual ? 2 : 1;
    quality.RowLabel->ZIndex = zIndex;
    quality.changer.SetZIndex(zIndex);
    quality.changer.SetInteractable(isManual);
    // The slider keeps its step while the mode is automatic, so a return to manual applies that
    // step again.
    SetGraphicsQuality(isManual ? quality.changer.GetValue() : AUTOMATIC_QUALITY);
}

void GraphicsRows::SetGraphicsQuality(int step)
{
    settings.QualityLevel = step;
    renderer.setQualityLevel(step == AUTOMATIC_QUALITY ? Renderer::AUTOMATIC_LEVEL
                                                       : rendererLevelAt(step, renderer.maxQualityLevel()));
}

} // namespace quelmar::menu
