/*
 * Builds the basic gui objects and the web addresses that the widgets share. Each object builder
 * first creates the object with its common properties and then applies the caller's body with Set,
 * so a property in the body replaces the default. The functions keep no state, and the address
 * helper asks the client's WebApi for the base on each call.
 */
#include "Libraries/QmrGui/Looks.h"

#include "platform/services/WebApi.h"

namespace quelmar::widgets {

std::string assetAddress(const Client& client, int assetId)
{
    return siteAddress(client.services.get<WebApi>().baseUrl(), "asset/?id=" + std::to_string(assetId));
}

std::string siteAddress(std::string_view baseUrl, std::string_view path)
{
    // Trims every trailing slash before adding one, so a base ending in two slashes still gets a
    // single one. The view is a copy, so the caller's string is untouched. The path must not start
    // with a slash itself.
    while (baseUrl.ends_with('/'))
        baseUrl.remove_suffix(1);
    return std::string(baseUrl).append("/").append(path);
}

Ref<Frame> clearFrame(const std::string& name, Body<Frame> body)
{
    return Set(Create<Frame>({prop::Name = name, prop::BackgroundTransparency = 1}), body);
}

Ref<TextLabel> label(const std::string& name, Font font, int fontSize, Body<TextLabel> body)
{
    return Set(Create<TextLabel>({prop::Name = name, prop::BackgroundTransparency = 1, prop::Text = "",
                                  prop::Font = font, prop::FontSize = fontSize, prop::TextColor = WHITE}),
               body);
}

Ref<ImageLabel> picture(const std::string& name, const std::string& image, Body<ImageLabel> body)
{
    return Set(Create<ImageLabel>({prop::Name = name, prop::BackgroundTransparency = 1, prop::Image = image}), body);
}

Ref<ImageButton> pictureButton(const std::string& name, const std::string& image, Body<ImageButton> body)
{
    return Set(Create<ImageButton>({prop::Name = name, prop::BackgroundTransparency = 1, prop::Image = image}), body);
}

Ref<TextButton> button(const std::string& name, Font font, int fontSize, Body<TextButton> body)
{
    return Set(blankButton(name, {prop::Font = font, prop::FontSize = fontSize, prop::TextColor = WHITE}), body);
}

Ref<TextButton> blankButton(const std::string& name, Body<TextButton> body)
{
    return Set(Create<TextButton>({prop::Name = name, prop::Text = ""}), body);
}

void lightRow(TextButton& row, bool isLit)
{
    row.BackgroundTransparency = isLit ? 0 : 1;
    row.TextColor = isLit ? BLACK : WHITE;
}

} // namespace quelmar::widgets
