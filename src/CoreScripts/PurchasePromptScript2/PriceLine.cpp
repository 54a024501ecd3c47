/*
 * Makes two currency icons and a cost label once and keeps them hidden until there is a price.
 * showBelow places the fitting icon and the label by the description's measured text, so the
 * description must have its final text before the call. A new price needs no call to hide in
 * between.
 */
#include "CoreScripts/PurchasePromptScript2/PriceLine.h"

#include "CoreScripts/PurchasePromptScript2/Amounts.h"

namespace quelmar::purchase {
namespace {

constexpr Color DRAVS_GREEN = Color::rgb(2, 183, 87);
constexpr Color ZEL_TAN = Color::rgb(204, 158, 113);

Ref<ImageLabel> makeIcon(const std::string& name, const Layout& layout, const Ref<Frame>& container)
{
    return makePiece<ImageLabel>(name, {
                                           prop::Size = layout.scaled(20, 20),
                                           prop::Image = texture(name),
                                           prop::ZIndex = FRONT_Z,
                                           prop::Parent = container,
                                       });
}

} // namespace

PriceLine::PriceLine(const Layout& layout, const Ref<Frame>& container)
    : layout(layout),
      dravsIcon(makeIcon("DravsIcon", layout, container)),
      zelIcon(makeIcon("ZelIcon", layout, container)),
      cost(makeText("CostText", layout.costFontSize,
                    {prop::Font = Font::SansBold, prop::TextAlignX = AlignX::Left, prop::Parent = container}))
{
    hide();
}

void PriceLine::showBelow(const TextLabel& description, Price price)
{
    const bool inZel = price.currency == Currency::Zel;
    // The text's height is already in pixels and is not scaled again. At scale 1, a description at
    // 20 with text 36 high ends at 56, which puts the icon at 62 and the cost at 71.
    const Dim2 textEnd = description.Position.get() + Dim2::pixels({0, description.TextBounds->Y});
    // Clears the other currency's icon, which an earlier price may have left visible.
    hide();
    Set(inZel ? zelIcon : dravsIcon, {prop::Position = textEnd + layout.scaled(0, 6), prop::Visible = true});
    Set(cost, {
                  prop::Position = textEnd + layout.scaled(24, 15),
                  prop::Text = formatNumber(price.amount),
                  prop::TextColor = inZel ? ZEL_TAN : DRAVS_GREEN,
                  prop::Visible = true,
              });
}

void PriceLine::hide()
{
    dravsIcon->Visible = false;
    zelIcon->Visible = false;
    cost->Visible = false;
}

} // namespace quelmar::purchase
