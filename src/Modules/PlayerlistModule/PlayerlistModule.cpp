#include "Modules/PlayerlistModule/PlayerlistModule.h"

namespace quelmar {
namespace {

// Holds the module's place until it is built.
class Absent : public PlayerlistModule {
    void ToggleVisibility() override {}
    void TopbarEnabledChanged(bool) override {}
    const std::vector<StatColumn>& GetStats() const override { return none; }
    bool IsOpen() const override { return false; }
    void HideTemp(const std::string&, bool) override {}
    std::vector<StatColumn> none;
};

} // namespace

std::unique_ptr<PlayerlistModule> PlayerlistModule::build(Client& client)
{
    client.log.warn("There is no module at the path " + std::string(Path));
    return std::make_unique<Absent>();
}

} // namespace quelmar
