// What parts and models say aloud.
#pragma once

#include "platform/tree/Object.h"

namespace quelmar {

enum class SpeechColor { White, Blue, Green, Red };

struct Speech {
    Ref<Object> origin;
    std::string text; // any bytes
    SpeechColor color = SpeechColor::White;
};

class SpeechService {
public:
    virtual ~SpeechService() = default;

    virtual void speak(const Speech& speech) = 0;

    // Whatever is spoken, on this client or elsewhere.
    Event<Speech> Spoken;
};

} // namespace quelmar
