// Layout groups: children's sizes per axis, then their sizes and places.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/ui/Axis.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

// --- LayoutGroup -----------------------------------------------------------------------

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) throw std::logic_error("a layout group needs a RectTransform on its object");
    return *rt;
}

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(*this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(*this); }

// Gathers the direct children that take part in the layout, in child order: those with a
// RectTransform, active in the hierarchy and not ignored.
void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (Transform* child : transform().children()) {
        auto* rt = UiParts::Of(child->gameObject()).rect;
        if (rt && rt->gameObject().activeInHierarchy() && !LayoutUtility::IsIgnored(*rt)) rectChildren_.push_back(rt);
    }
}

// The other passes walk the list collected here, so this must run first; otherwise they would
// place the children of an earlier layout.
void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Alignments run upper-left, upper-centre, ... lower-right: column and row of a 3 x 3 grid.
    int a = static_cast<int>(childAlignment);
    // Index 7 gives column 1 and row 2, so 0.5 across and 1 down: centred at the bottom.
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

// Where content of this size begins, measured from the left or top edge. With width 300, padding
// 10 on both sides and 200 required, the surplus is 80 and centred content starts at 10 + 40 = 50.
// A negative surplus moves the start the other way, so centred content sticks out equally on both
// sides of the padded area.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    float available = AxisOf(rectTransform().rect().size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, AxisOf(child.sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Children are placed from the parent's top-left corner: x grows right, pos grows down.
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    // Only the given axis is changed in the size and position; the other keeps the values from its
    // own pass.
    Vector2 delta = child.sizeDelta();
    AxisRef(delta, axis) = size;
    child.SetSizeDelta(delta);
    Vector2 anchored = child.anchoredPosition();
    // The anchored position refers to the pivot, and y grows up. For pos 10, size 40 and a pivot
    // at 0.5, x becomes 30 and y becomes -30.
    AxisRef(anchored, axis) = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.f - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

// --- rows and columns ------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with its present size as both min and preferred,
    // and asks for no extra space by itself.
    if (!controlSize) {
        min = AxisOf(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives each child a weight of at least 1, so it shares in spare space; a
    // larger weight is kept.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = PaddingOn(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // True when the axis runs across the stacking direction: the height of a row or the width of a
    // column.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides; along it the children add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren().empty()) {
        // The loop adds a spacing after every child, one more than there are gaps. Children of 50
        // and 30 with spacing 10 and padding 20 come to 120, less 10 is 110. An empty group had
        // none added.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may prefer less than its min; the total preferred must not fall below the total min,
    // because SetChildrenAlongAxis interpolates between the two.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AxisOf(rectTransform().rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size. With
            // inner 200, min 50 and preferred 120 the result is 120, or 200 if flexible. A min
            // above the inner space wins and overflows. The inner max keeps the upper bound from
            // falling below the lower, which std::clamp requires.
            float required = std::clamp(inner, min, std::max(min, flexible > 0.f ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside its cell: 60 in a cell of 100
                // at alignment 0.5 moves by 20.
                float offsetInCell = (required - AxisOf(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.f) {
        // With no flexible child the whole run is aligned as a block; its padding is taken off
        // because GetStartOffset adds it again. Otherwise the surplus is shared by weight: 60 over
        // weights 1 and 2 gives 20 and 40.
        if (GetTotalFlexibleSize(axis) == 0.f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingOn(axis));
        else if (GetTotalFlexibleSize(axis) > 0.f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.f;
    // Equal totals would divide by zero, and there is nothing to interpolate. Otherwise a size of
    // 150 between min 100 and preferred 200 gives 0.5, so each child gets half of its own range.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // The flexible part is non-zero only when the group is larger than its total preferred
        // size, so children grow to their preferred sizes before spare space is shared out.
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // The step is the cell's size, not the child's, so an uncontrolled child that is smaller
        // or larger does not shift the next cell.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call fills the child list that CalcAlongAxis walks, so it comes first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // As for rows, the children are collected before they are measured.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// --- grid ------------------------------------------------------------------------------

namespace {
// Written without a + b - 1, which overflows when b stands for "no limit" (INT_MAX).
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : 0; }
// Whole cells of `step` that fit in `length`, at least 1; a cell of no size fits without limit.
// Counts are capped before the conversion to int, which would otherwise be undefined.
int CellsThatFit(float length, float step) {
    // Written as a negation so that a NaN step also ends here and not in the division.
    if (!(step > 0.f)) return INT_MAX;
    // The small addition keeps rounding from losing a cell: a length of 299.9999 with step 100
    // still holds 3.
    const float cells = std::floor((length + 0.001f) / step);
    return cells >= 1.f ? static_cast<int>(std::min(cells, 1e9f)) : 1;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Seven children in three rows need CeilDiv(7, 3) = 3 columns.
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    } else {
        minColumns = 1;
        // The preferred shape is close to a square: seven children give the root 2.65, rounded up
        // to 3 columns. The min stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float step = cellSize.x + spacing.x;
    // Each step includes a spacing, and the last column has none after it: three cells of 100 with
    // spacing 10 take 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(PaddingOn(0) + step * static_cast<float>(minColumns) - spacing.x,
                          PaddingOn(0) + step * static_cast<float>(preferredColumns) - spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // The row count depends on the actual width, so the horizontal sizes must be set before
        // this runs; an earlier width would give the wrong height.
        float width = rectTransform().rect().width;
        // One spacing is added to the width because the last column needs none after it. Without
        // padding, a width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3, while 320
        // / 110 would give only 2.
        int columns = CellsThatFit(width - PaddingOn(0) + spacing.x, cellSize.x + spacing.x);
        minRows = CeilDiv(count, columns);
    }
    // Min and preferred are the same, as the cells have a fixed height.
    float space = PaddingOn(1) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; places come with the vertical pass, when both axes are known.
        for (RectTransform* child : children) {
            child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Vector2 size = rectTransform().rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        // At least one cell, because this count may become the divisor that places the children
        // below.
        cellsX = std::max(1, constraintCount);
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(size.x - PaddingOn(0) + spacing.x, cellSize.x + spacing.x);
        cellsY = CellsThatFit(size.y - PaddingOn(1) + spacing.y, cellSize.y + spacing.y);
    }
    // The corner's value splits into two flips: 2 gives cornerX 0 and cornerY 1, so only the rows
    // are reversed.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The cells actually used are capped by the children, so alignment works on what is shown:
        // two children with room for five columns use 2. perMainAxis keeps the full 5 for
        // wrapping.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    // One gap fewer than cells on each axis; GetStartOffset adds the padding itself.
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // The flip stays within the used cells: of three columns, 0 becomes 2, so the block keeps
        // its place and only the order turns round.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        // Both positions are written in this pass, since the horizontal one set only anchors and
        // sizes.
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine::ui
