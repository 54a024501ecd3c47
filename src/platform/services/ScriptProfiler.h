// Lets an engine time its scripts. Optional; it is told of the scripts that start after it was provided.
#pragma once

#include <string>

namespace quelmar {

class ScriptProfiler {
public:
    virtual ~ScriptProfiler() = default;

    // Called around each run of one of a script's tasks, up to its next wait. Runs can nest.
    virtual void enterScript(const std::string& name) = 0;
    virtual void leaveScript() = 0;
};

} // namespace quelmar
