/*
 * Turns keys, verbs and requests into changes of local state and into events, and no real sound or
 * video is involved. The recorder and the renderer listen to their client from construction on.
 */
#include "local/LocalMedia.h"

namespace quelmar::host {

void LocalSound::play(const Sound& sound)
{
    game.Called.fire("PlaySound", {sound.Address.get(), sound.Volume.get()});
}

std::vector<std::string> LocalVoiceChat::microphones() const
{
    // No list at all is an error, while an empty list is a valid answer that means no microphones.
    if (!pluggedIn)
        throw Error("The microphones cannot be listed");
    return *pluggedIn;
}

LocalVoiceChat& addVoiceChat(LocalClient& local)
{
    auto& voice = local.backends.add<LocalVoiceChat>();
    voice.Available = true;
    local.client.services.provide<VoiceChat>(voice);
    return voice;
}

LocalVideoRecorder::LocalVideoRecorder(LocalClient& local) : game(local.game)
{
    local.client.gui.VerbInvoked.connect([this](const std::string& verb) {
        if (verb == "RecordToggle")
            toggle();
    });
    local.client.input.Began.connect([this](const Input& input, bool) {
        if (input.key == Key::F12)
            toggle();
    });
}

void LocalVideoRecorder::toggle()
{
    // Flipped first, so both reports carry the new state: the first toggle sends true.
    isRecording = !isRecording;
    game.Called.fire("RecordVideo", {isRecording});
    RecordingRequested.fire(isRecording);
}

LocalRenderer::LocalRenderer(LocalClient& local) : client(local.client)
{
    client.input.Began.connect([this](const Input& input, bool) {
        // Raises only if neither Shift key is down.
        if (input.key == Key::F10)
            requestQualityChange(!client.input.isDown(Key::LeftShift) && !client.input.isDown(Key::RightShift));
        else if (input.key == Key::F7 && client.flags.isOn(HIDE_HUD_FLAG))
            toggleInterface();
    });
}

void LocalRenderer::toggleInterface()
{
    client.screen.coreGui->setShown(!client.screen.coreGui->isShown());
}

void LocalRenderer::requestQualityChange(bool raise)
{
    // This only asks, and sends the current level along. The level itself changes through
    // `setQualityLevel`.
    QualityChangeRequested.fire({raise, client.settings->QualityLevel});
}

} // namespace quelmar::host
