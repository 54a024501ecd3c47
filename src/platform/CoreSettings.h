// How game scripts steer the interface: the core-GUI switches and the core-setting hooks.
#pragma once

#include "platform/runtime/Log.h"
#include "platform/runtime/Value.h"

#include <bitset>

namespace quelmar {

enum class CoreGuiType { PlayerList, Health, Backpack, Chat, All };

class CoreSwitches {
public:
    // `All` reads on only while the four others are on; setting it sets them and fires once.
    bool isOn(CoreGuiType type) const;
    void set(CoreGuiType type, bool on);

    Event<CoreGuiType, bool> Changed;

private:
    std::bitset<static_cast<std::size_t>(CoreGuiType::All)> off;
};

class CoreHooks {
public:
    explicit CoreHooks(Log& log);

    // A setter runs on every set, as a task of the script that registered it.
    void registerSetter(const std::string& name, std::function<void(const Value&)> setter);
    void registerGetter(const std::string& name, std::function<Value()> getter);

    // For game scripts. A name that nobody has registered only logs a warning.
    void set(const std::string& name, const Value& value);
    Value get(const std::string& name);

private:
    Log& log;
    std::map<std::string, Event<Value>> setters;
    std::map<std::string, std::function<Value()>> getters;
};

} // namespace quelmar
