// Tutorials told by the two brothers: plays a conversation of the "TutorialData" worksheet in
// the Conversation dialog, and puts the cut-out mask with its arrow over the control a step
// waits for.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "shell/BrotherScriptData.h"

namespace popshop {

class TutorialManager : public SingletonBehaviour<TutorialManager> {
public:
    // The mask's object template.
    static inline const std::string DefaultMaskPrefab = "Tutorial/TutorialObjectMask";
    std::string maskPrefab = DefaultMaskPrefab;

    // Opens conversation `id` over the current screen; `onComplete` runs when it closes. An id
    // without rows opens nothing and never calls back.
    void ShowTutorialConversation(int id, std::function<void()> onComplete = {});
    // A new mask under `parent` with its hole and arrow on the target; the caller destroys it.
    engine::GameObject* ShowTutorialMask(engine::Transform& parent, engine::ui::RectTransform& target,
                                         bool isFlip = false);
    int Index() const { return index_; }
    void ResetTutorial() { index_ = 0; }
    // The rows, for screens that pick their own (loaded when the manager starts).
    const std::vector<std::shared_ptr<BrotherScriptData>>& ScriptList() const { return scriptList_; }

protected:
    void Start() override;

private:
    void LoadScripts();

    int index_ = 0;
    std::vector<std::shared_ptr<BrotherScriptData>> scriptList_;
    bool loaded_ = false;
};

}  // namespace popshop
