/*
 * Lays out equal cells in lines, where a line is a row, or a column once `Rows` is set. The axis
 * the lines run along is chosen first, and the rest of the arithmetic serves both cases.
 */
#include "platform/widgets/GridLayout.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void GridLayout::Arrange() {
    const std::vector<SceneObject*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 step = _cellSize + _spacing;
    const int runsOn = _rows > 0 ? 0 : 1;
    int perLine = _rows > 0 ? _rows : _columns;
    // The last cell needs no spacing after it, so one is added to the room: (320 + 10) / 110 gives
    // 3 cells of 100. The small extra absorbs rounding.
    if (perLine <= 0) perLine = ToInt((Room().X + _spacing.X) / step.X + 0.001f);
    perLine = std::clamp(perLine, 1, std::max(count, 1));

    const auto cell = [&](int line, int place) {
        Vec2 cells;
        cells[runsOn] = static_cast<float>(line);
        cells[1 - runsOn] = static_cast<float>(place);
        return cells * step;
    };
    // The line count is rounded up: 7 items at 3 per line take 3 lines.
    const Vec2 total = count == 0 ? Vec2() : cell((count + perLine - 1) / perLine, perLine) - _spacing;
    Fit(runsOn, total[runsOn]);
    for (int i = 0; i < count; ++i) {
        items[i]->SetSize(_cellSize);
        Place(*items[i], AlignedOffset(total) + cell(i / perLine, i % perLine));
    }
}

REFLECT(GridLayout, LayoutGroup) { PROPERTIES(CellSize, Spacing, Columns, Rows); }

}  // namespace narvelle
