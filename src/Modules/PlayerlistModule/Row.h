// One row of the list on screen: a name cell, then one cell for each column.
#pragma once

#include "Modules/PlayerlistModule/Look.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"

namespace quelmar::playerlist {

class Row {
public:
    // The top row is the local player's second row, above a television's list.
    enum class Kind { Player, Top, Team };

    Row(const Look& look, Kind kind, const std::string& name);
    Row(const Row&) = delete;

    double height() const { return kind == Kind::Team ? look.TeamEntrySizeY : look.PlayerEntrySizeY; }
    void moveTo(double top) const { frame->Position = positionAt(look, top); }
    // Only the offset down depends on the top.
    static Dim2 positionAt(const Look& look, double top) { return {0, look.rowMargin, 0, top}; }

    // Of the name cell and the stat cells, present and future.
    void setColor(const Color& newColor);

    // Makes, moves and destroys cells until there is one for each column, in their order.
    void setColumns(const std::vector<StatColumn>& columns);
    void setValue(int columnId, std::string text);
    void clearValue(int columnId);

    const Look& look;
    const Kind kind;
    const Ref<TextLabel> nameLabel;
    const Ref<TextButton> nameCell;
    const Ref<Frame> frame;

private:
    struct Cell {
        int columnId = 0;
        Ref<Frame> frame;
        Ref<TextLabel> value; // made with the first value
    };

    Ref<TextLabel> makeLabel(const std::string& name, const std::string& text, bool isBold) const;
    Ref<TextLabel> makeNameLabel(const std::string& name) const;
    Ref<ImageLabel> makeShadow() const;
    template <class T>
    Ref<T> makeTile(const std::string& name, double width) const;
    void createStatText(Cell& cell) const;
    double outlineTransparency() const;
    Cell* cellOf(int columnId);

    Color color;
    std::vector<Cell> cells;
};

} // namespace quelmar::playerlist
