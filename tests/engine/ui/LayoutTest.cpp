// Layout groups and size fitters: the sizes and places children get from rows, columns and
// grids, the size a list's content grows to, and an immediate rebuild after adding a row.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace {

using engine::Rect;
using engine::Vector2;
using namespace engine::ui;

class LayoutTest : public uitest::UiTest {
protected:
    LayoutTest() { canvas = &MakeCanvas("Canvas"); }

    // Child i's rectangle in the parent's space, from its lower-left corner.
    static Rect Placed(const RectTransform& child) {
        // Corners are measured from the child's own pivot and localPosition places that pivot in
        // the parent, so their sum holds for whatever pivot the child has. Rotation and scale are
        // not taken into account.
        auto corners = child.GetLocalCorners();
        Vector2 offset = child.localPosition();
        return {corners[0].x + offset.x, corners[0].y + offset.y, child.rect().width, child.rect().height};
    }
    RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size, float preferredWidth = -1.f,
                         float flexibleWidth = -1.f) {
        auto& rt = MakeRect(name, parent, {0, 0}, size);
        // Negative means not given. With both left out the child gets no LayoutElement at all, and
        // its group has only the rectangle to go by.
        if (preferredWidth >= 0.f || flexibleWidth >= 0.f) {
            auto& e = rt.gameObject().AddComponent<LayoutElement>();
            e.preferredWidthValue = preferredWidth;
            e.flexibleWidthValue = flexibleWidth;
        }
        return rt;
    }
    Canvas* canvas;
};

// The parent is 300 x 100 with its centre at (0, 0) in its own space.
TEST_F(LayoutTest, RowsSizeAndPlaceTheirChildren) {
    struct Case {
        const char* what;
        bool control, expand;
        engine::TextAnchor alignment;
        std::vector<Rect> want;  // x, y, width, height in the parent's space
    };
    // Padding leaves x -140 to 140 and y -40 to 40. Centred, the content is 50 + 10 + 70 = 130
    // wide and starts at -65. With expansion the spare 280 - 130 = 150 gives each slot 75 more, so
    // B starts at -140 + 50 + 75 + 10 = -5. Controlled and expanded, the spare is 280 - 60 - 10 -
    // 40 = 170, or 85 for each child.
    const Case cases[] = {
        {"sizes kept, no expansion, upper left", false, false, engine::TextAnchor::UpperLeft,
         {{-140, 0, 50, 40}, {-80, 20, 70, 20}}},
        {"sizes kept, centred", false, false, engine::TextAnchor::MiddleCenter,
         {{-65, -20, 50, 40}, {-5, -10, 70, 20}}},
        {"sizes kept, spare room handed out as slots", false, true, engine::TextAnchor::UpperLeft,
         {{-140, 0, 50, 40}, {-5, 20, 70, 20}}},
        {"controlled: preferred widths, expanded heights", true, false, engine::TextAnchor::UpperLeft,
         {{-140, -40, 60, 80}, {-70, -40, 40, 80}}},
        {"controlled and expanded: flexible share of the spare width", true, true, engine::TextAnchor::UpperLeft,
         {{-140, -40, 60 + 85, 80}, {15, -40, 40 + 85, 80}}},
    };
    for (const Case& c : cases) {
        auto& row = MakeRect("Row", canvas->rectTransform(), {0, 0}, {300, 100});
        row.SetPivot({0.5f, 0.5f});
        auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        group.padding = {10, 10, 10, 10};
        group.spacing = 10;
        group.childAlignment = c.alignment;
        group.childControlWidth = group.childControlHeight = c.control;
        group.childForceExpandWidth = c.expand;
        group.childForceExpandHeight = c.control;  // controlled children fill the height
        // Actual and preferred widths differ on purpose in both children, so the result shows
        // which of them the group used.
        auto& a = Child(row, "A", {50, 40}, 60);
        auto& b = Child(row, "B", {70, 20}, 40);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        EXPECT_EQ(Placed(a), c.want[0]) << c.what << ": A " << Placed(a).x << "," << Placed(a).y << " " << Placed(a).width;
        EXPECT_EQ(Placed(b), c.want[1]) << c.what << ": B " << Placed(b).x << "," << Placed(b).y << " " << Placed(b).width;
        // Each case builds its own row, and the old one is removed at once along with its
        // children.
        engine::GameObject::DestroyImmediate(&row.gameObject());
    }
}

TEST_F(LayoutTest, ColumnsReportTheirSizeToAFitterAndSkipIgnoredChildren) {
    auto& list = MakeRect("List", canvas->rectTransform(), {0, 0}, {200, 10});
    // With the pivot at the top-left corner, y runs from 0 downwards into negative values, and a
    // change of height moves only the bottom edge.
    list.SetPivot({0, 1});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {5, 5, 8, 8};
    group.spacing = 4;
    // Rows keep their own 30 points of height. Their width is still taken over by the group: 200
    // less 5 on either side gives the 190 checked below.
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Child(list, "Row" + std::to_string(i), {100, 30});
    // At 500 high, this child or the hidden one would swamp the sum if it were counted: the
    // expected height is only 8 + 90 + 8 + 8 = 114.
    auto& ignored = Child(list, "Badge", {100, 500});
    ignored.gameObject().AddComponent<LayoutElement>().ignore = true;
    auto& hidden = Child(list, "Hidden", {100, 500});
    hidden.gameObject().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list.rect().height, 8 + 3 * 30 + 2 * 4 + 8);
    auto& row2 = static_cast<RectTransform&>(*list.Find("Row2"));
    // The y value is the row's lower edge: top padding, three rows and the two gaps between them,
    // 106 points below the top.
    EXPECT_EQ(Placed(row2), (Rect{5, -8 - 30 - 4 - 30 - 4 - 30, 190, 30})) << "full width, third from the top";
    EXPECT_FLOAT_EQ(ignored.rect().height, 500.f);

    // A row added later is laid out by the next immediate rebuild.
    Child(list, "Row3", {100, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list.rect().height, 8 + 4 * 30 + 3 * 4 + 8);
    // ... and by the frame's own pass without one.
    Child(list, "Row4", {100, 30});
    // A plain frame step has to notice the added child by itself and grow the list to 182.
    runtime.StepFrame();
    EXPECT_FLOAT_EQ(list.rect().height, 8 + 5 * 30 + 4 * 4 + 8);
}

TEST_F(LayoutTest, GridsFillRowsOrColumnsFromTheirStartCorner) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        std::vector<Vector2> want;  // lower-left corners of cells 0..4, parent space from its top-left
    };
    using G = GridLayoutGroup;
    // Cells repeat every 50 + 10 = 60 points, so row k has its lower edge at -50 - 60k. With
    // UpperRight the first cell is at x = 60, not at the far edge of the 220 wide grid: only the
    // order within the two columns is mirrored. In the flexible case three columns need 170 points
    // and four would need 230, which is too wide.
    const Case cases[] = {
        {G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         {{0, -50}, {60, -50}, {0, -110}, {60, -110}, {0, -170}}},
        {G::Constraint::FixedColumnCount, 2, G::Corner::UpperRight, G::Axis::Horizontal,
         {{60, -50}, {0, -50}, {60, -110}, {0, -110}, {60, -170}}},
        {G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft, G::Axis::Vertical,
         {{0, -50}, {0, -110}, {60, -50}, {60, -110}, {120, -50}}},
        {G::Constraint::Flexible, 0, G::Corner::UpperLeft, G::Axis::Horizontal,  // 220 wide: 3 columns
         {{0, -50}, {60, -50}, {120, -50}, {0, -110}, {60, -110}}},
    };
    for (const Case& c : cases) {
        auto& grid = MakeRect("Grid", canvas->rectTransform(), {0, 0}, {220, 400});
        grid.SetPivot({0, 1});
        auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
        g.cellSize = {50, 50};
        g.spacing = {10, 10};
        g.constraint = c.constraint;
        g.constraintCount = c.count;
        g.startCorner = c.corner;
        g.startAxis = c.axis;
        std::vector<RectTransform*> cells;
        // Made 10 by 10, so the 50 by 50 checked below can only come from the group's cell size.
        for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, "Cell" + std::to_string(i), {10, 10}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        for (int i = 0; i < 5; ++i) {
            Rect r = Placed(*cells[i]);
            EXPECT_TRUE(uitest::Near(r.position(), c.want[i])) << "constraint " << static_cast<int>(c.constraint) << " cell " << i;
            EXPECT_TRUE(uitest::Near(r.size(), {50, 50}));
        }
        engine::GameObject::DestroyImmediate(&grid.gameObject());
    }
}

TEST_F(LayoutTest, TextsGiveTheirPreferredSizeToTheirGroup) {
    auto& column = MakeRect("Column", canvas->rectTransform(), {0, 0}, {200, 10});
    column.SetPivot({0, 1});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    column.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Starts 10 points wide. The group must set the width before the height is asked for, or the
    // text would be measured as if wrapped into a very narrow column.
    auto& label = MakeGraphic<Text>("Label", column, {0, 0}, {10, 10});
    label.fontSize = 20;
    label.SetText("popcorn kernels popping in a hot pan");
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(label.rectTransform().rect().width, 200.f);
    // With no limits given the text stays on one line; its settings serve to measure the height of
    // a single line.
    engine::render::TextSettings oneLine = label.Settings({}, 1.f);
    engine::render::TextSettings wrapped = label.Settings({200.f, 0.f}, 1.f);
    float lineHeight = engine::render::MeasureText("a", oneLine).y;
    // Compared with a fresh measurement at the 200 points the group hands out, so the test does
    // not depend on the font's metrics.
    EXPECT_FLOAT_EQ(column.rect().height, engine::render::MeasureText(label.text(), wrapped).y);
    // More than one and a half lines means at least two, so the text really did wrap.
    EXPECT_GT(column.rect().height, 1.5f * lineHeight) << "wrapped at the width the group gave it";
}

}  // namespace
