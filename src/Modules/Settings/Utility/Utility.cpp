#include "Modules/Settings/Utility/Utility.h"

#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar {
namespace {

constexpr double SMALL_SCREEN_HEIGHT = 500;

} // namespace

Utility::Utility(Client& client)
    : client(client),
      isTenFoot(quelmar::isTenFoot(client)),
      noSelectionImage(Create<ImageLabel>({prop::BackgroundTransparency = 1}))
{
}

bool Utility::IsSmallTouchScreen() const
{
    return client.device.hasTouch && client.screen.size().Y <= SMALL_SCREEN_HEIGHT;
}

bool Utility::UsesSelectedObject() const
{
    return !client.device.hasTouch || client.input.hasGamepad();
}

Slider& Utility::CreateNewSlider(const Slider::Options& options)
{
    if (options.numOfSteps <= 0) {
        throw Error("CreateNewSlider failed because numOfSteps (first arg) is 0 or negative, "
                    "please supply a positive integer");
    }
    return keep<Slider>(options);
}

Selector& Utility::CreateNewSelector(const Selector::Options& options)
{
    return keep<Selector>(options);
}

DropDown& Utility::CreateNewDropDown(const DropDown::Options& options)
{
    return *dropDowns.emplace_back(&keep<DropDown>(options));
}

bool Utility::isAnyDropDownOpen() const
{
    return std::ranges::any_of(dropDowns, &DropDown::isOpen);
}

void Utility::closeDropDowns()
{
    for (DropDown* dropDown : std::vector(dropDowns)) {
        if (dropDown->isOpen())
            dropDown->close();
    }
}

} // namespace quelmar
