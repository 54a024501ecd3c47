#include "Modules/Settings/Utility/TextBoxValueChanger.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {

TextBoxValueChanger::TextBoxValueChanger(Utility& kit, const std::string& prompt)
    : box(Create<TextBox>({
          prop::Size = {1, -10, 0, HEIGHT},
          prop::BackgroundColor = WHITE,
          prop::BackgroundTransparency = RESTING_TRANSPARENCY,
          prop::BorderWidth = 0,
          prop::ZIndex = 2,
          prop::Text = prompt,
          prop::Font = Font::Sans,
          prop::FontSize = 24,
          prop::TextColor = Color::rgb(49, 49, 49),
          prop::TextAlignX = AlignX::Left,
          prop::TextAlignY = AlignY::Top,
          prop::TextWrapped = true,
          prop::ClearsOnFocus = false,
          prop::SelectionImage = kit.noSelectionImage,
      }))
{
    Selection = box;
    auto& selection = kit.client.selection;

    box->Focused.connect([this, &kit, &selection, prompt] {
        if (kit.UsesSelectedObject())
            selection.select(box);
        if (box->Text == prompt)
            box->Text = "";
    });
    box->FocusLost.connect([this, &selection] {
        if (selection.is(box) && (!pointerEntered || focusedByReturn))
            selection.clear();
        focusedByReturn = false;
    });
    kit.client.input.Began.connect([this, &selection](const Input& input, bool) {
        if (input.key == Key::Return && selection.is(box)) {
            focusedByReturn = true;
            box->captureFocus();
        }
    });
}

} // namespace quelmar
