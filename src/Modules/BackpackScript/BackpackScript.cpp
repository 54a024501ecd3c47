#include "Modules/BackpackScript/BackpackScript.h"

namespace quelmar {
namespace {

// Holds the module's place until it is built.
class Absent : public BackpackScript {
    void TopbarEnabledChanged(bool) override {}
    void OpenClose() override {}
};

} // namespace

std::unique_ptr<BackpackScript> BackpackScript::build(Client& client)
{
    client.log.warn("There is no module at the path " + std::string(Path));
    return std::make_unique<Absent>();
}

} // namespace quelmar
