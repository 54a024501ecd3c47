#include "Modules/Chat/Chat.h"

namespace quelmar {
namespace {

// Holds the module's place until it is built.
class Absent : public Chat {
    bool GetVisibility() const override { return false; }
    void ToggleVisibility() override {}
    void TopbarEnabledChanged(bool) override {}
    void FocusChatBar() override {}
    int GetMessageCount() const override { return 0; }
};

} // namespace

std::unique_ptr<Chat> Chat::build(Client& client)
{
    client.log.warn("There is no module at the path " + std::string(Path));
    return std::make_unique<Absent>();
}

} // namespace quelmar
