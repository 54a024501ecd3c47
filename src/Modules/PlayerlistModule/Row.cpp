/*
 * Builds one row's frame, with a name cell on the left and a stat cell for each column after it.
 * setColumns decides which cells exist; setValue and clearValue then find a cell by its column id
 * and do nothing if there is none, so the columns have to be set before the values. The row
 * remembers its colour, because cells made later need it and the outline of the texts is worked
 * out from it.
 */
#include "Modules/PlayerlistModule/Row.h"

namespace quelmar::playerlist {
namespace {

constexpr Color BG_COLOR_TOP = Color::rgb(25, 25, 25);
constexpr double PALE = 0.7;
constexpr Dim2 HALF_HEIGHT{1, 0, 0.5, 0};

} // namespace

// Reads kind and look while the constructor is still initialising members, so both have to be
// declared before the label and the cells. Without the ten-foot look, makeShadow gives null and
// the tile has no shadow.
template <class T>
Ref<T> Row::makeTile(const std::string& name, double width) const
{
    return Create<T>({
        prop::Name = name,
        prop::Size = {0, width, 0, height()},
        prop::BackgroundTransparency = kind == Kind::Top ? 0 : look.BG_TRANSPARENCY,
        prop::BorderWidth = 0,
        prop::ZIndex = look.zIndex,
        makeShadow(),
    });
}

Row::Row(const Look& look, Kind kind, const std::string& name)
    : look(look),
      kind(kind),
      nameLabel(makeNameLabel(name)),
      // The cell cuts a long name off, unless that would cut its shadow off too.
      nameCell(Set(makeTile<TextButton>("BGFrame", look.NameEntrySizeX),
                   {prop::Text = "", prop::AutoColor = false, prop::Clips = !look.isTenFoot, nameLabel})),
      frame(Create<Frame>({
          prop::Name = name,
          prop::Size = {1, -2 * look.rowMargin, 0, height()},
          prop::BackgroundTransparency = 1,
          prop::BorderWidth = 0,
          prop::ZIndex = look.zIndex,
          nameCell,
      }))
{
    setColor(kind == Kind::Top ? BG_COLOR_TOP : look.BG_COLOR);
}

void Row::setColor(const Color& newColor)
{
    // Stored before anything else, because outlineTransparency reads the member and not the
    // argument.
    color = newColor;
    nameCell->BackgroundColor = color;
    nameLabel->OutlineTransparency = outlineTransparency();
    for (const Cell& cell : cells) {
        cell.frame->BackgroundColor = color;
        if (cell.value)
            cell.value->OutlineTransparency = outlineTransparency();
    }
}

void Row::setColumns(const std::vector<StatColumn>& columns)
{
    std::vector<Cell> arranged;
    for (const StatColumn& column : columns) {
        // The cells arranged so far give the offset, so it is worked out before emplace_back adds
        // this one.
        const double left = look.rowWidth(arranged.size()) + look.TILE_SPACING;
        // A kept cell is moved out of the old list, which leaves a null frame behind there. Column
        // ids have to differ, since a second column with the same id would find the emptied cell.
        Cell* const kept = cellOf(column.AddId);
        Cell& cell = arranged.emplace_back(
            kept ? std::move(*kept) : Cell{column.AddId, makeTile<Frame>(column.Name, look.StatEntrySizeX)});
        Set(cell.frame, {prop::Position = {0, left, 0, 0}, prop::BackgroundColor = color, prop::Parent = frame});
    }
    // What still has a frame was not taken over. When columns 1, 2, 3 become 3, 1, the cells 3 and
    // 1 have moved with their values, and only the frame of 2 is destroyed.
    for (const Cell& leftOver : std::exchange(cells, std::move(arranged))) {
        if (leftOver.frame)
            leftOver.frame->destroy();
    }
}

void Row::setValue(int columnId, std::string text)
{
    Cell* const cell = cellOf(columnId);
    if (!cell)
        return;
    // Until the first value comes, the cell is a bare tile.
    if (!cell->value)
        createStatText(*cell);
    cell->value->Text = std::move(text);
}

void Row::clearValue(int columnId)
{
    Cell* const cell = cellOf(columnId);
    if (!cell)
        return;
    // Forgetting the label makes the next setValue build a new one. All text labels go, since a
    // cell in the top row also holds the column's name; the shadow is an image and stays.
    cell->value = nullptr;
    for (const auto& label : cell->frame->children<TextLabel>())
        label->destroy();
}

Ref<TextLabel> Row::makeLabel(const std::string& name, const std::string& text, bool isBold) const
{
    return Create<TextLabel>({
        prop::Name = name,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = look.zIndex,
        prop::Text = text,
        prop::Font = isBold ? Font::SansBold : Font::Sans,
        prop::FontSize = look.textSize,
        prop::TextColor = social::TEXT_COLOR,
        prop::OutlineColor = social::TEXT_STROKE_COLOR,
        prop::OutlineTransparency = look.TEXT_STROKE_TRANSPARENCY,
    });
}

Ref<TextLabel> Row::makeNameLabel(const std::string& name) const
{
    const bool isTeam = kind == Kind::Team;
    // A team has no icon, so its name starts at the edge, while a player's leaves room for one.
    // Position and size use the indent and this offset with opposite signs, so the right edge
    // stays at NameEntrySizeX.
    const double left = 1 + (isTeam ? 0 : look.iconSize + social::ENTRY_PAD);
    const auto label = makeLabel(isTeam ? "TeamName" : "PlayerName", name, kind == Kind::Top);
    return Set(label, {
                          prop::Position = {NAME_INDENT, left, 0, 0},
                          prop::Size = {-NAME_INDENT, look.NameEntrySizeX - left, 1, 0},
                          prop::Clips = true,
                          prop::TextAlignX = AlignX::Left,
                      });
}

// Five pixels wider than the tile on the left, on the right and below, and level with it at the
// top.
Ref<ImageLabel> Row::makeShadow() const
{
    if (!look.isTenFoot)
        return nullptr;
    return Create<ImageLabel>({
        prop::Name = "Shadow",
        prop::Position = {0, -5, 0, 0},
        prop::Size = {1, 10, 1, 5},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = look.zIndex,
        prop::Image = "qmrasset://textures/ui/PlayerList/TileShadowMissingTop.png",
        prop::SliceCenter = {{6, 6}, {9, 9}},
    });
}

void Row::createStatText(Cell& cell) const
{
    cell.value = Set(makeLabel("StatText", "", kind != Kind::Player),
                     {prop::Size = FULL_SIZE, prop::Active = true, prop::OutlineTransparency = outlineTransparency(),
                      prop::Parent = cell.frame});
    if (kind != Kind::Top)
        return;
    // In the top row the value moves to the lower half, and the column's name, taken from the
    // frame's name, fills the upper half.
    Set(cell.value, {prop::Position = {0, 0, 0.5, 0}, prop::Size = HALF_HEIGHT});
    Set(makeLabel("StatName", cell.frame->Name, false),
        {prop::Size = HALF_HEIGHT, prop::Active = true, prop::Clips = true, prop::Parent = cell.frame});
}

// On a pale team colour the text can be read only by its outline.
double Row::outlineTransparency() const
{
    // The weights add up to 1. Channels of 1, 1, 0 give 0.9, above PALE, so a team row gets a
    // solid outline; 1, 0, 0 gives 0.3 and keeps the look's transparency.
    const double brightness = 0.3 * color.R + 0.6 * color.G + 0.1 * color.B;
    return kind == Kind::Team && brightness > PALE ? 0 : look.TEXT_STROKE_TRANSPARENCY;
}

// The pointer leads into the vector, so it must not be kept beyond the next setColumns.
Row::Cell* Row::cellOf(int columnId)
{
    const auto found = std::ranges::find(cells, columnId, &Cell::columnId);
    return found == cells.end() ? nullptr : &*found;
}

} // namespace quelmar::playerlist
