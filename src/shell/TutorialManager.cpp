// Tutorial conversations and masks.
#include "shell/TutorialManager.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "shell/BrotherConversation.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialObjectMask.h"

namespace popshop {

// Loads the tutorial rows from their sheet, opens the conversation made of the rows that share an
// id, and creates masks aimed at a control. Rows are loaded here, or earlier if a conversation is
// requested before Start has run. When loading fails the list stays empty, so later requests open
// nothing.
void TutorialManager::Start() {
    index_ = 0;
    LoadScripts();
}

void TutorialManager::LoadScripts() {
    // Set before the attempt, so a failed load also counts as loaded and ShowTutorialConversation
    // does not try again on each call.
    loaded_ = true;
    try {
        scriptList_ = SpreadsheetDataManager::Instance().GetBaseDataList<BrotherScriptData>(Const::TutorialScriptDataSheet);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("tutorial conversations are unavailable: ") + e.what());
        scriptList_.clear();
    }
}

void TutorialManager::ShowTutorialConversation(int id, std::function<void()> onComplete) {
    if (!loaded_) LoadScripts();
    std::vector<BrotherScriptData> rows;
    for (const auto& row : scriptList_)
        if (row && row->id == id) rows.push_back(*row);
    // Leaves before index_ is assigned, so Index() keeps its previous value when an id has no
    // rows.
    if (rows.empty()) return;
    index_ = id;
    BrotherConversation::Open(std::move(rows), std::move(onComplete));
}

engine::GameObject* TutorialManager::ShowTutorialMask(engine::Transform& parent, engine::ui::RectTransform& target,
                                                      bool isFlip) {
    engine::GameObject* mask = engine::Object::Instantiate(maskPrefab, &parent);
    if (!mask) return nullptr;
    // A template without this component still yields its mask, just not aimed at the target.
    if (auto* controller = mask->GetComponentInChildren<TutorialObjectMask>(true)) {
        controller->SetTarget(target);
        controller->SetTargetArrow(target, isFlip, 0.f);
    }
    return mask;
}

}  // namespace popshop
