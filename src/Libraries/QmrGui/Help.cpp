// The usage texts. Scripts show them as they stand, so they keep their wording even where a function has since grown.
#include "Libraries/QmrGui/QmrGui.h"

namespace quelmar {

// Builds the whole table anew on each call and reads nothing from the object. Each entry ties
// three things together: the name, the pointer to the method and the finished text. The name is
// typed by hand beside the pointer and the compiler does not compare the two, so renaming a method
// means changing both.
std::vector<QmrGui::Usage> QmrGui::usages() const
{
    // The methods in the table have different signatures, so the parameter type LibraryFunction
    // must be constructible from a pointer to each of them. A method with a new signature has to
    // fit that type before it can be listed.
    const auto usage = [](const std::string& name, const LibraryFunction& function, const std::string& arguments,
                          const std::string& sideEffect) {
        // No separator is put between the arguments and "Side effect: ", so every arguments text
        // has to end with its own space. For example, "(nil) " gives "Arguments: (nil) Side
        // effect: returns 2 objects" and so on; without that last space the two parts would run
        // together.
        return Usage{name, function, "Function " + name + ".  Arguments: " + arguments + "Side effect: " + sideEffect};
    };
    // Shared by both message dialogs. The styled entry appends ", 'style' is a string" and so on
    // to it, so the text must end without a full stop. Neighbouring literals are joined with
    // nothing between them, which is why each piece but the last ends in a space.
    const std::string dialog =
        "Returns a gui object of a message box with 'title' and 'message' as passed in.  'buttons' input is an array "
        "of Tables contains a 'Text' and 'Function' field for the text/callback of each button";
    // CreateSlider and CreateSliderNew show this same text, so a change here alters both entries.
    const std::string slider =
        "returns 2 objects, (sliderGui, sliderPosition).  'steps' is how many positions the slider can hold along the "
        "bar.  'width' is the bar's width in pixels and may be changed afterwards.  'position' is a Dim2 that places "
        "the slider.  'sliderPosition' is an IntValue whose value is the step that the slider is on.";

    // The order here is the order of the returned vector, and a method has no usage text until it
    // gets an entry. The texts are not a full contract. The styled dialog's text names Error,
    // Notify and Confirm, while the method also takes these in lower case and builds the plain
    // dialog for any other word.
    return {
        usage("CreatePropertyDropDownMenu", &QmrGui::CreatePropertyDropDownMenu,
              "(instance, propertyName, enumType).  ",
              "returns a container with a drop-down-box that is linked to the 'property' field of 'instance' which is "
              "of type 'enumType'"),
        usage("CreateDropDownMenu", &QmrGui::CreateDropDownMenu, "(items, onItemSelected).  ",
              "Returns 2 results, a container to the gui object and a 'updateSelection' function for external "
              "updating.  The container is a drop-down-box created around a list of items"),
        usage("CreateMessageDialog", &QmrGui::CreateMessageDialog, "(title, message, buttons). ", dialog),
        usage("CreateStyledMessageDialog", &QmrGui::CreateStyledMessageDialog, "(title, message, style, buttons). ",
              dialog + ", 'style' is a string, either Error, Notify or Confirm"),
        usage("GetFontHeight", &QmrGui::GetFontHeight, "(font, fontSize). ",
              "returns the size in pixels of the given font + fontSize"),
        usage("CreateScrollingFrame", &QmrGui::CreateScrollingFrame, "(orderList, style) ",
              "returns 4 objects, (scrollFrame, scrollUpButton, scrollDownButton, recalculateFunction).  Fill "
              "'scrollFrame' with GUI objects: it lays them out, and the two buttons scroll them.  'orderList' is "
              "optional and gives the order of the layout; without it the children's order is used.  'style' is "
              "optional too; the text 'grid' gives a grid layout.  Call 'recalculateFunction' when a new layout is "
              "needed, such as after 'orderList' has changed."),
        usage("CreateTrueScrollingFrame", &QmrGui::CreateTrueScrollingFrame, "(nil) ",
              "returns 2 objects, (scrollFrame, controlFrame).  Fill 'scrollFrame' with GUI objects: they are clipped "
              "outside its bounds.  'controlFrame' has scroll-up and scroll-down children and a slider; it can be put "
              "under any GUI object, where it readjusts itself to fit."),
        usage("AutoTruncateTextObject", &QmrGui::AutoTruncateTextObject, "(textLabel) ",
              "returns 2 objects, (textLabel, changeText).  The label given is changed so that it truncates its text "
              "automatically, with an ellipsis, when it becomes too small to fit.  'changeText' is a function that "
              "changes the text; it takes one string."),
        usage("CreateSlider", &QmrGui::CreateSlider, "(steps, width, position) ", slider),
        usage("CreateSliderNew", &QmrGui::CreateSliderNew, "(steps, width, position) ", slider),
        usage("CreateLoadingFrame", &QmrGui::CreateLoadingFrame, "(name, size, position) ",
              "Creates a gui that can be manipulated to show progress for a particular action.  'name' is shown above "
              "the loading bar.  'size' and 'position' are optional Dim2 values.  Three results are returned.  The "
              "first is the gui made.  The second is updateLoadingGuiPercent, a bindable function that takes a number "
              "from 0 to 1 for the share to show and optionally a boolean that asks for a tween from the current "
              "share, with a third argument giving the tween's length.  The third is an event object that fires when "
              "someone clicks the dialog's cancel button."),
        usage("CreateTerrainMaterialSelector", &QmrGui::CreateTerrainMaterialSelector, "(size, position) ",
              "'size' and 'position' are optional Dim2 values for the selector's size and place.  This method returns "
              "3 objects (terrainSelectorGui, terrainSelected, forceTerrainSelection).  The first is the gui made, to "
              "be put anywhere.  The second is an event object that fires whenever a new terrain type is selected.  "
              "The third is a function that takes a terrain cell material and makes the selector show it as selected."),
    };
}

} // namespace quelmar
