// Recording a run, paying its rewards, and the result panel's meter and buttons.
#include "minigame/ResultManager.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/FloatExtentions.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "minigame/ScrollGameSound.h"
#include "shell/UiStreams.h"
#include "shop/ShopData.h"
#include "shop/ShopItemExchangeView.h"
#include "shop/Shopping.h"

namespace popshop {
namespace {

// The category must match as well as the id, because ShowResult looks up both materials and
// recipes in the same rows.
std::shared_ptr<ShopData> FindShopRow(const SpreadsheetDataManager::RowList<ShopData>& rows, int itemId,
                                      ItemCategory category) {
    for (const auto& row : rows)
        if (row->itemId == itemId && row->Category() == category) return row;
    return nullptr;
}

// The place's recipe row: the first with a recipe in ascending order of needScore.
std::shared_ptr<ScrollGamePlaceData> RecipeRow(const ResultManager::PlaceRows& placeRows) {
    // Sorts a copy, so the caller's rows keep their order. For rows needing 900 (recipe 8), 300
    // (no recipe) and 500 (recipe 7), the one needing 500 is returned. Equal scores keep their
    // worksheet order.
    ResultManager::PlaceRows sorted = placeRows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->needScore < b->needScore; });
    for (const auto& row : sorted)
        if (row->recipeId != 0) return row;
    return nullptr;
}

}  // namespace

// The returned reference points into the vector, so it holds only until the next record is added
// to the same list. ShowResult keeps two at once, but from different lists.
ScrollGameScoreData& ResultManager::FindOrAddScore(std::vector<ScrollGameScoreData>& list, int id) {
    for (auto& record : list)
        if (record.Id == id) return record;
    list.push_back(ScrollGameScoreData{id, 0});
    return list.back();
}

void ResultManager::Awake() {
    // Remembers the laid-out position, because a result without a recipe moves the block to
    // detailOffset and a later one with a recipe has to put it back.
    if (auto* detail = detailObject.get()) defaultDetailObjectPos = detail->transform().localPosition();
}

// Records, pays and saves first, then starts the display. The timed steps only show what is
// already stored, so the rewards do not depend on the animation finishing.
void ResultManager::ShowResult(int score, const PlaceRows& placeRows, const ScrollGameStageData& stage) {
    ScrollGameSound::ChangeVolumeUniqueBGM(0.3f);
    const auto shopRows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopData>(Const::ShopDataSheet);
    GameData& data = GameDataManager::GameData();
    ScrollGameScoreData& best = FindOrAddScore(data.ScrollGameStageScoreList, stage.id);
    // The running total is kept under the first row's id, or under 0 when the place has no rows.
    const int placeKey = placeRows.empty() ? 0 : placeRows.front()->id;
    if (auto* text = scoreText.get()) text->SetText(std::to_string(score));

    best.Score = std::max(best.Score, score);
    ScrollGameScoreData& place = FindOrAddScore(data.ScrollGamePlaceScoreList, placeKey);
    // Kept because the meter starts from the total before this run. With 40 before, a score of 25
    // and a target of 100, it moves from 0.4 to 0.65.
    const int oldTotal = place.Score;
    place.Score = oldTotal + score;
    const int newTotal = place.Score;

    for (const auto& row : placeRows) {
        if (row->itemId == 0) continue;
        if (row->needScore <= 0) {  // a broken worksheet row pays nothing rather than dividing by zero
            engine::Log::Warning("scroll game: place row " + std::to_string(row->id) + " has no positive needScore");
            continue;
        }
        // Whole multiples only: a score of 25 with needScore 10 pays 2, and a score below
        // needScore pays 0. It uses this run's score, not the place's total.
        const int amount = score / row->needScore;
        const auto material = FindShopRow(shopRows, row->itemId, ItemCategory::Material);
        if (!material) continue;  // the worksheet pairs every item row with a material row
        if (auto* target = materialImageTarget.get()) {
            // Clears the icon of an earlier result. When several rows pay materials, each is added
            // to the player's items, but the panel ends up showing the last one.
            TransformExtensions::DestroyAllChildrens(*target);
            if (const auto* icon = material->GetIconPrefab()) engine::Object::Instantiate(*icon, target);
        }
        if (auto* text = materialAmountText.get()) text->SetText(engine::Format("x{0}", amount));
        Shopping::AddItem(*material, amount);
    }

    const auto recipe = RecipeRow(placeRows);
    const bool achieved = recipe && newTotal >= recipe->needScore;
    // The total stays above the target in later runs, so this check keeps the recipe from being
    // added, and the daily count from rising, more than once.
    if (achieved && std::find(data.MyRecipes.begin(), data.MyRecipes.end(), recipe->recipeId) == data.MyRecipes.end()) {
        data.MyRecipes.push_back(recipe->recipeId);
        data.DailyRecipeGetCount += 1;
    }
    GameDataManager::SaveGameData();

    // Reset() switches the panel off, so it is turned on before the timed steps below are started
    // on this component.
    gameObject().SetActive(true);
    GameObjectExtensions::SetActive(titleObject, true);
    GameObjectExtensions::SetActive(detailObject, true);
    if (recipe) {
        if (auto* detail = detailObject.get())
            TransformExtensions::SetLocalPositionY(detail->transform(), defaultDetailObjectPos.y);
        GameObjectExtensions::SetActive(meterObject, true);
        // At least 1, so the divisions below are defined even for a recipe row with a needScore of
        // 0 or less.
        const float need = static_cast<float>(std::max(recipe->needScore, 1));
        // Places the meter at the old total without animation. This also sets progressValue, from
        // which the animated move starts after waitProgress.
        SetProgress(static_cast<float>(oldTotal) / need, false);
        std::shared_ptr<ShopData> recipeShopRow = achieved ? FindShopRow(shopRows, recipe->recipeId, ItemCategory::Recipe) : nullptr;
        // May exceed 1, as with 130 of 100; SetProgress clamps it, so the meter stops at 100%.
        const float target = static_cast<float>(newTotal) / need;
        BehaviourExtensions::CallWaitForSeconds(*this, waitProgress, [this, target, achieved, recipeShopRow] {
            ScrollGameSound::PlaySE("se_minigame_meter");
            SetProgress(target, true, [achieved, recipeShopRow] {
                if (achieved && recipeShopRow) ShopItemExchangeView::ShowDialog(recipeShopRow, {});
            });
        });
        // Counted from now, not from the meter's end. With the default values the meter moves from
        // 0.5 to 1.0 seconds and the buttons appear at about 1.0. A longer progressDuration would
        // not delay them.
        BehaviourExtensions::CallWaitForSeconds(*this, waitProgress + waitButtonActive, [this] { ShowButtons(); });
    } else {
        if (auto* detail = detailObject.get()) TransformExtensions::SetLocalPositionY(detail->transform(), detailOffset);
        BehaviourExtensions::CallWaitForSeconds(*this, waitButtonActive, [this] { ShowButtons(); });
    }
}

void ResultManager::Reset() {
    gameObject().SetActive(false);
    for (const auto* object : {&titleObject, &meterObject, &detailObject}) GameObjectExtensions::SetActive(*object, false);
    for (const auto* button : {&closeButton, &retryButton})
        if (auto* b = button->get()) b->gameObject().SetActive(false);
    // The next SetProgress starts its move from 0.
    progressValue = 0.f;
}

void ResultManager::SetProgress(float value, bool animated, std::function<void()> onComplete) {
    const float previous = progressValue;
    const float next = std::clamp(value, 0.f, 1.f);
    // Set at once, not as the animation advances, so a following call starts from this target. The
    // lambda works from the captured ends: from 0.4 to 0.65, an eased value of 0.75 shows 0.5875.
    progressValue = next;
    BehaviourExtensions::CallLerp(
        *this, animated ? progressDuration : 0.f,
        [this, previous, next](float f) { ShowMeter(previous + (next - previous) * FloatExtentions::EaseOutQuadratic(f)); },
        [onComplete] {
            // Calling an empty std::function would throw, and the callback is optional.
            if (onComplete) onComplete();
        });
}

void ResultManager::ShowMeter(float progress) {
    // Takes a share from 0 to 1: 0.65 reads "65%" and fills the image to 0.65.
    if (auto* text = meterProgressText.get()) text->SetText(engine::Format("{0:0}%", progress * 100.f));
    if (auto* image = meterProgressImage.get()) image->SetFillAmount(progress);
}

void ResultManager::ShowButtons() {
    for (const auto* button : {&closeButton, &retryButton})
        if (auto* b = button->get()) b->gameObject().SetActive(true);
}

engine::Observable<engine::Unit> ResultManager::OnClose() const {
    auto* button = closeButton.get();
    // Without a button the caller still gets an Observable, a default-constructed one, and needs
    // no null check of its own.
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

engine::Observable<engine::Unit> ResultManager::OnRetry() const {
    auto* button = retryButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

}  // namespace popshop
