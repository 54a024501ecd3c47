// The classic widget library. Each function builds one widget and returns its root without a parent. The widget's
// state lives as long as that root and the calling script, so the caller need keep nothing.
#pragma once

#include "Libraries/QmrGui/Results.h"
#include "common/DocumentedLibrary.h"

namespace quelmar {

class QmrGui final : public DocumentedLibrary {
public:
    static constexpr std::string_view Name = "QmrGui";

    struct Button {
        std::string Text;
        Job Function;
        Skin Style = Skin::StandardButton;
        std::optional<int> ZIndex = {};
    };

    struct EnumItem {
        std::string Name;
        quelmar::Value Value;
    };

    using OnSelect = std::function<void(const std::string& text)>;
    using OrderList = std::vector<Ref<GuiObject>>;

    explicit QmrGui(Client& client) : client(client) {}

    // A dialog never closes itself. The style is "Error", "Notify" or "Confirm"; any other gives the plain dialog.
    Ref<Frame> CreateStyledMessageDialog(const std::string& title, const std::string& message, std::string_view style,
                                         const std::vector<Button>& buttons) const;
    Ref<Frame> CreateMessageDialog(const std::string& title, const std::string& message,
                                   const std::vector<Button>& buttons) const;

    widgets::ScrollingDropDownMenu CreateScrollingDropDownMenu(OnSelect onSelectedCallback, const Dim2& size,
                                                               const Dim2& position, int baseZ = 0) const;

    // `forQuelmar` locks the items against game scripts.
    widgets::DropDownMenu CreateDropDownMenu(const std::vector<std::string>& items, OnSelect onSelect,
                                             bool forQuelmar = false, bool whiteSkin = false, int baseZ = 0) const;

    // Writes each pick into the property, and follows the property while the drop-down is in the game.
    Ref<Frame> CreatePropertyDropDownMenu(const Ref<Object>& instance, const std::string& property,
                                          const std::vector<EnumItem>& enumeration) const;

    // Knows the legacy font and the two Arials, at the sizes of `FONT_SIZES`.
    int GetFontHeight(const Value& font, const Value& fontSize) const;

    // Stacks the objects in the frame and hides those that do not fit. Missing settings are filled in.
    void LayoutGuiObjects(const Value& frame, const List& guiObjects, Ref<Record> settingsTable = nullptr) const;

    widgets::Slider CreateSlider(int steps, std::optional<double> width, const Dim2& position) const;
    widgets::Slider CreateSliderNew(int steps, std::optional<double> width, const Dim2& position) const;

    // Clips free-form content and scrolls it by pixels.
    widgets::TrueScrollingFrame CreateTrueScrollingFrame() const;

    // Shows whole items only, in the style "simple" or "grid". The caller may change the list and recalculate.
    widgets::PagedScrollingFrame CreateScrollingFrame(Ref<const OrderList> orderList = nullptr,
                                                      std::string_view scrollStyle = "simple") const;

    // Cuts a text that does not fit, and shows it whole under the pointer.
    widgets::TruncatedText AutoTruncateTextObject(const Ref<TextObject>& textLabel) const;

    // `tutorialKey` names the user's stored flag that tells whether they have dismissed this tutorial.
    widgets::Tutorial CreateTutorial(const std::string& name, const std::string& tutorialKey, bool createButtons) const;
    Ref<Frame> CreateTextTutorialPage(const std::string& name, const std::string& text,
                                      const Job& skipTutorialFunc = {}) const;
    Ref<Frame> CreateImageTutorialPage(const std::string& name, const std::string& imageAsset, double x, double y,
                                       const Job& skipTutorialFunc = {}, bool giveDoneButton = false) const;
    void AddTutorialPage(const Ref<Frame>& tutorial, const Ref<Frame>& tutorialPage) const;

    // Waits for the catalogue. `objectSelected` gets an item's name and id and, for terrain, the shape's code.
    widgets::SetPanel CreateSetPanel(const Value& userIdsForSets, const Value& objectSelected,
                                     const Value& dialogClosed = {}, std::optional<Dim2> size = {},
                                     std::optional<Dim2> position = {}, bool showAdminCategories = false,
                                     bool useAssetVersionId = false) const;

    widgets::TerrainMaterialSelector CreateTerrainMaterialSelector(std::optional<Dim2> size = {},
                                                                   std::optional<Dim2> position = {}) const;

    widgets::LoadingFrame CreateLoadingFrame(const std::string& name, std::optional<Dim2> size = {},
                                             std::optional<Dim2> position = {}) const;

    // The height of a scrollable window can be dragged only when `parent` lies in a screen root.
    widgets::PluginFrame CreatePluginFrame(const std::string& name = "", std::optional<Dim2> size = {},
                                           std::optional<Dim2> position = {}, bool scrollable = false,
                                           const Ref<Object>& parent = nullptr) const;

private:
    std::vector<Usage> usages() const override;

    Client& client;
};

} // namespace quelmar
