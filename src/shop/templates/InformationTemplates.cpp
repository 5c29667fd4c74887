// The information screen's rows: a history row (level or tutorial title, the play button, the
// alternate background, the locked look) and a stock row (icon, name, amount, or "nothing").
#include "shop/templates/InformationTemplates.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/LayoutElement.h"
#include "shell/scenes/ShellUi.h"
#include "shop/HasItemView.h"
#include "shop/ShopHistoryItemView.h"

namespace popshop {
namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");

// Gives a row its size twice: the rectangle for drawing and the layout element for the list that
// stacks it. Minimum and preferred height are equal, so a crowded list has no reason to squeeze
// the row. The width is set on the rectangle only.
engine::ui::RectTransform& RowRoot(engine::GameObject& root, engine::Vector2 size) {
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta(size);
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    element.preferredHeightValue = size.y;
    element.minHeightValue = size.y;
    return rect;
}

void BuildHistoryRow(engine::GameObject& root) {
    auto& rect = RowRoot(root, {640.f, HistoryRowHeight});
    auto& view = root.AddComponent<ShopHistoryItemView>();
    // The picture is 8 units shorter than the row, 96 against 104. Centred, it leaves 4 units free
    // above and below, which separates neighbouring rows without any spacing in the list.
    Picture(rect, "Background", "Shop/Info/Row", {Center, {0.f, 0.f}, {640.f, HistoryRowHeight - 8.f}}).raycastTarget =
        false;
    // The alternate background covers the normal one exactly, so the view only has to switch this
    // one object.
    auto& odd = Picture(rect, "OddBackground", "Shop/Info/RowOdd", {Center, {0.f, 0.f}, {640.f, HistoryRowHeight - 8.f}});
    odd.raycastTarget = false;
    view.oddColorBG = &odd.gameObject();

    // The content and the locked look are siblings above the backgrounds, so either can be
    // switched without touching the plate.
    auto& shown = Fill(rect, "View");
    view.viewObject = &shown.gameObject();
    view.levelText = &Label(shown, "Level", "", {{0.f, 0.5f}, {20.f, 0.f}, {110.f, 60.f}}, 32, Hex("#e94f37"),
                            engine::TextAnchor::MiddleLeft);
    // The title spans 130 to 530. The play button starts at 640 - 20 - 72 = 548, which leaves 18
    // units before it.
    view.achievementText = &Label(shown, "Achievement", "", {{0.f, 0.5f}, {130.f, 0.f}, {400.f, 80.f}}, 28, kBrown,
                                  engine::TextAnchor::MiddleLeft);
    view.playButton = &MakeButton(shown, "PlayButton", "Shop/Info/Play", "", {{1.f, 0.5f}, {-20.f, 0.f}, {72.f, 72.f}});

    auto& locked = Fill(rect, "Unreleased");
    Picture(locked, "Lock", "Shop/Info/Lock", {{0.f, 0.5f}, {40.f, 0.f}, {44.f, 50.f}}).raycastTarget = false;
    TermLabel(locked, "Text", "UI/InformationUnreleased", {{0.f, 0.5f}, {130.f, 0.f}, {460.f, 60.f}}, 28,
              Hex("#8a7f70"), engine::TextAnchor::MiddleLeft);
    // A new row starts unlocked; the view turns this look on where it is needed.
    locked.gameObject().SetActive(false);
    view.unreleasedObject = &locked.gameObject();
}

// One builder serves both stock views. Their other fields share names, but the icon's parent is
// called differently in each, so the caller passes a pointer to that member.
template <class View>
void BuildStockRow(engine::GameObject& root, engine::Handle<engine::Transform> View::*iconParent) {
    const engine::Vector2 size{StockRowWidth, StockRowHeight};
    auto& rect = RowRoot(root, size);
    auto& view = root.AddComponent<View>();
    Picture(rect, "Background", "Shop/Info/Row", {Center, {0.f, 0.f}, size}).raycastTarget = false;
    auto& shown = Fill(rect, "View");
    view.viewObject = &shown.gameObject();
    // The icons are drawn for larger lists: shown here at 70 % of their size.
    auto& icon = MakeRect(shown, "Icon", {{0.f, 0.5f}, {12.f, 0.f}, {84.f, 84.f}});
    // The scale sits on the parent, so an icon placed inside shrinks with it: the 84 unit box
    // appears 58.8 units wide.
    icon.SetLocalScale(engine::Vector3::one() * 0.7f);
    view.*iconParent = &icon;
    view.nameText = &Label(shown, "Name", "", {{0.f, 0.5f}, {104.f, 18.f}, {186.f, 44.f}}, 24, kBrown,
                           engine::TextAnchor::MiddleLeft);
    view.amountText = &Label(shown, "Amount", "", {{0.f, 0.5f}, {104.f, -22.f}, {186.f, 40.f}}, 28, Hex("#b5651d"),
                             engine::TextAnchor::MiddleLeft);
    auto& none = Fill(rect, "NoStock");
    TermLabel(none, "Text", "UI/InformationNoStock", {Center, {0.f, 0.f}, {280.f, 60.f}}, 26, Hex("#8a7f70"));
    // Hidden at first; it is a sibling of View, so the empty look can replace the item's content.
    none.gameObject().SetActive(false);
    view.noStockObject = &none.gameObject();
}

}  // namespace

// Stores builders under the prefab names without creating a row. The stock rows need lambdas
// because BuildStockRow takes a second argument that the registry does not supply.
void RegisterInformationTemplates() {
    engine::ObjectTemplates::Register(HistoryItemPrefab, BuildHistoryRow);
    engine::ObjectTemplates::Register(HasProductItemPrefab, [](engine::GameObject& root) {
        BuildStockRow<HasProductItemView>(root, &HasProductItemView::productTarget);
    });
    engine::ObjectTemplates::Register(HasMaterialItemPrefab, [](engine::GameObject& root) {
        BuildStockRow<HasMaterialItemView>(root, &HasMaterialItemView::materialTarget);
    });
}

}  // namespace popshop
