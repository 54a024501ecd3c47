// A running script as an object of the tree. Destroying it ends its tasks and drops its connections.
#pragma once

#include "platform/tree/Object.h"

namespace quelmar {

class Script : public Class<Script, Object> {
public:
    static constexpr std::string_view ClassName = "Script";

    // Makes state that outlives the script's first task and every handler that refers to it.
    template <class T, class... Args>
    T& keep(Args&&... args)
    {
        return *static_cast<T*>(keepResultOf([&] { return std::make_shared<T>(std::forward<Args>(args)...); }));
    }

private:
    friend class Peer;

    void* keepResultOf(const std::function<Ref<void>()>& make);
    void releaseState();
    void onDestroyed() override;

    Ref<Scope> scope;
    std::vector<Ref<void>> state;
};

} // namespace quelmar
