// Named functions that run once before each frame is drawn, lowest priority first.
#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace quelmar {

class RenderSteps {
public:
    static constexpr int INPUT_PRIORITY = 100;
    static constexpr int CAMERA_PRIORITY = 200;

    // Binding a name again replaces it.
    void bind(const std::string& name, int priority, std::function<void()> step);
    void unbind(const std::string& name);
    void run() const;

private:
    struct Binding {
        std::string name;
        int priority = 0;
        std::shared_ptr<Event<>> due;
    };

    std::vector<Binding> bindings;
};

} // namespace quelmar
