#include "Modules/Settings/SettingsHub/SettingsHub.h"

namespace quelmar {
namespace {

// Holds the module's place until it is built.
class Absent : public SettingsHub {
    bool GetVisibility() const override { return false; }
    void ToggleVisibility() override {}
    void SetVisibility(bool, bool, SettingsPage*) override {}
    void ReportPlayer(const Ref<Player>&) override {}
};

} // namespace

std::unique_ptr<SettingsHub> SettingsHub::build(Client& client)
{
    client.log.warn("There is no module at the path " + std::string(Path));
    return std::make_unique<Absent>();
}

} // namespace quelmar
