// Sound, voice, video and graphics quality: the stand-in keeps their state and reports what an engine would do.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/Renderer.h"
#include "platform/services/SoundService.h"
#include "platform/services/VideoRecorder.h"
#include "platform/services/VoiceChat.h"

namespace quelmar::host {

class LocalSound : public SoundService {
public:
    explicit LocalSound(LocalGame& game) : game(game) {}

    void play(const Sound& sound) override;

private:
    LocalGame& game;
};

class LocalVoiceChat : public VoiceChat {
public:
    std::vector<std::string> microphones() const override;

    // Without a list, asking for it fails.
    std::optional<std::vector<std::string>> pluggedIn{{"Built-in Microphone", "USB Headset"}};
};

// A client has no voice chat unless it is given one before its interface starts.
LocalVoiceChat& addVoiceChat(LocalClient& local);

// Toggled by the verb "RecordToggle" and by F12.
class LocalVideoRecorder : public VideoRecorder {
public:
    explicit LocalVideoRecorder(LocalClient& local);

    void toggle();

private:
    LocalGame& game;
    bool isRecording = false;
};

// F10 asks for a higher quality, and with Shift for a lower one. F7 hides and shows the whole core interface while
// the game allows it; the tree stays as it is.
class LocalRenderer : public Renderer {
public:
    explicit LocalRenderer(LocalClient& local);

    int maxQualityLevel() const override { return MAX_LEVEL; }
    int qualityLevel() const override { return level; }
    void setQualityLevel(int newLevel) override { level = newLevel; }
    void enableFrameRateManager() override { managesFrameRate = true; }
    void setFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }

    void requestQualityChange(bool raise);
    void toggleInterface();

    bool managesFrameRate = false;
    std::optional<int> frameRateCap; // until the interface sets one

private:
    static constexpr int MAX_LEVEL = 21;
    static constexpr std::string_view HIDE_HUD_FLAG = "AllowHideHudShortcut";

    Client& client;
    int level = AUTOMATIC_LEVEL;
};

} // namespace quelmar::host
