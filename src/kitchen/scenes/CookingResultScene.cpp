// The cooking result over the pan (scene CookingResults) and the pan mini-game's explanation
// (scene FryingPanExplanation).
#include "field/RarityView.h"
#include "kitchen/CookingResult.h"
#include "kitchen/GameGuideDialog.h"
#include "kitchen/ResultCoinView.h"
#include "kitchen/scenes/RarityBadges.h"
#include "kitchen/scenes/RecipeScenes.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Lays out the cooking result window and the pan game's explanation window. For the result it
// creates the parts of every outcome at once, many of them in the same place, and gives
// CookingResult a handle to each so that it can show the set that fits. Only the four foot buttons
// are switched off here. The explanation is a fixed text with one button and reuses
// GameGuideDialog.
const engine::Color kBrown = Hex("#5a3212");
constexpr engine::Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};

// Shows the base price, an arrow and the perfect price in one strip. Only the two prices are
// handed to the view; the coin and the arrow never change. In the 340 wide strip the base price
// runs from 70 to 160 and the perfect price from 220 to 320, so longer numbers need a wider strip.
ResultCoinView& BuildCoinView(engine::Transform& parent, const Place& place) {
    auto& area = Picture(parent, "CoinView", "Shop/Row/Stock", place);
    area.raycastTarget = false;
    auto& view = area.gameObject().AddComponent<ResultCoinView>();
    Still(area.transform(), "Coin", "UI/Common/Icon_Coin", {kLeft, {14.f, 0.f}, {46.f, 46.f}});
    view.basePriceText = &Label(area.transform(), "Base", "", {kLeft, {70.f, 0.f}, {90.f, 50.f}}, 30, kBrown);
    Label(area.transform(), "Arrow", "->", {Center, {10.f, 0.f}, {60.f, 50.f}}, 30, kBrown);
    view.perfectPriceText = &Label(area.transform(), "Perfect", "", {kRight, {-20.f, 0.f}, {100.f, 50.f}}, 34, Hex("#e94f37"));
    return view;
}

// All headlines use this one rectangle, so showing two would print one over the other. Returns the
// object and not the text, because the caption is fixed and only its visibility matters.
engine::GameObject& Headline(engine::Transform& parent, const char* name, const char* term, const char* colour) {
    return TermLabel(parent, name, term, {Top, {0.f, -120.f}, {560.f, 80.f}}, 60, Hex(colour)).gameObject();
}

}  // namespace

void BuildCookingResultsScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/CookingResultsTitle", {640.f, 1080.f}, 130);
    auto& w = *frame.window;
    auto& result = w.gameObject().AddComponent<CookingResult>();

    result.perfectResultObject = &Headline(w, "PerfectResult", "UI/CookingResultsPerfect", "#ff9f1c");
    result.goodResultObject = &Headline(w, "GoodResult", "UI/CookingResultsGood", "#3fb35a");
    result.failureResultObject = &Headline(w, "FailureResult", "UI/CookingResultsFailure", "#7a5232");
    // Glitter, popcorn and smoke differ in size but share a centre 356 units below the top: 196 +
    // 160, 206 + 150 and 216 + 140. Keep the sums equal when changing a size.
    result.glitterEffect = &Still(w, "Glitter", "Kitchen/Cooking/Glitter", {Top, {0.f, -196.f}, {420.f, 320.f}}).gameObject();
    result.popcornTarget = &MakeRect(w, "Popcorn", {Top, {0.f, -206.f}, {300.f, 300.f}}).transform();
    result.smokeEffect = &Still(w, "Smoke", "Kitchen/Effects/Smoke", {Top, {0.f, -216.f}, {300.f, 280.f}}).gameObject();

    // The name and quantity hang under one object, so a single switch shows or hides the whole
    // row.
    auto& detail = MakeRect(w, "Detail", {Top, {0.f, -516.f}, {560.f, 60.f}});
    result.detailObject = &detail.gameObject();
    result.popcornText = &Label(detail, "Name", "", {kLeft, {0.f, 0.f}, {400.f, 60.f}}, 38, kBrown, engine::TextAnchor::MiddleLeft);
    result.quantityText = &Label(detail, "Quantity", "", {kRight, {0.f, 0.f}, {140.f, 60.f}}, 38, kBrown,
                                 engine::TextAnchor::MiddleRight);

    auto& explain = MakeRect(w, "Explain", {Top, {0.f, -590.f}, {560.f, 90.f}});
    TermLabel(explain, "Text", "UI/CookingResultsGoodExplain", {Center, {0.f, 0.f}, {560.f, 90.f}}, 26, Hex("#7a5232"));
    result.explainObject = &explain.gameObject();
    // Starts at the same height as the plain explanation and takes its place when there is a grade
    // to show. It is 140 high and so ends at 730, just above the coin strip at 740.
    auto& rarityExplain = MakeRect(w, "ExplainWithRarity", {Top, {0.f, -590.f}, {560.f, 140.f}});
    result.rarityView = &BuildRarityBadges(rarityExplain, "RarityView", {TopLeft, {10.f, -10.f}, {80.f, 80.f}}, "Market/Badges/");
    // A second text for the product's name, separate from popcornText in the detail row; each has
    // to be filled on its own.
    result.popcornTextPerfect = &Label(rarityExplain, "Name", "", {TopLeft, {110.f, -4.f}, {440.f, 44.f}}, 30, kBrown,
                                       engine::TextAnchor::MiddleLeft);
    result.rarityText = &Label(rarityExplain, "Rarity", "", {TopLeft, {110.f, -50.f}, {440.f, 50.f}}, 34, Hex("#ff9f1c"),
                               engine::TextAnchor::MiddleLeft);
    result.explainWithRarityObject = &rarityExplain.gameObject();
    result.coinView = &BuildCoinView(w, {Top, {0.f, -740.f}, {340.f, 62.f}});

    result.perfectButton =
        &TermButton(w, "PerfectButton", "UI/Common/Button_Red", "UI/CookingResultsPerfectVideo", {Bottom, {0.f, 140.f}, {420.f, 92.f}}, 30);
    result.okButton = &TermButton(w, "OkButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {150.f, 30.f}, {240.f, 96.f}});
    // Stands exactly where the OK button does, so the two are alternatives and must not be active
    // together. The make-one button on the left can stand beside either, with 60 units between
    // them.
    result.destructionButton =
        &TermButton(w, "DestructionButton", "UI/Common/Button_Gray", "UI/CookingResultsDiscard", {Bottom, {150.f, 30.f}, {240.f, 96.f}});
    result.makeOneButton =
        &TermButton(w, "MakeOneButton", "UI/Common/Button_Orange", "UI/CookingResultsMakeOne", {Bottom, {-150.f, 30.f}, {240.f, 96.f}}, 30);
    // No button shows until the outcome is known. The loop reads the buttons back through the
    // handles, so it has to come after all four assignments, and a new outcome button belongs in
    // this list as well.
    for (auto* object : {result.perfectButton.get(), result.okButton.get(), result.destructionButton.get(),
                         result.makeOneButton.get()})
        object->gameObject().SetActive(false);
}

// Sorted at 140, above the result window's 130. The text ends at 460 and the button begins at 514,
// which leaves some room for longer translations.
void BuildFryingPanExplanationScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/FryingPanExplanationTitle", {620.f, 640.f}, 140);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<GameGuideDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    TermLabel(w, "Text", "UI/FryingPanExplanationText", {Top, {0.f, -130.f}, {540.f, 330.f}}, 30, kBrown);
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

}  // namespace popshop
