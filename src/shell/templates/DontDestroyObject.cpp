// What the persistent root object carries: worksheets, back key, scene switching, sound,
// vibration and tutorials, then what the subsystems register (the progress observer, the shop
// floor, the pink brother), and the touch effect.
#include "shell/templates/DontDestroyObject.h"

#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "shell/BackButtonManager.h"
#include "shell/ShellHooks.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/VibrationManager.h"
#include "shell/templates/TouchEffect.h"

namespace popshop {

void RegisterDontDestroyObject() {
    engine::ObjectTemplates::Register("DontDestroyObject", [](engine::GameObject& root) {
        root.AddComponent<SpreadsheetDataManager>();
        root.AddComponent<BackButtonManager>();
        root.AddComponent<TransitionManager>();
        root.AddComponent<SoundManager>();
        root.AddComponent<VibrationManager>();
        root.AddComponent<TutorialManager>();
        for (const auto& part : ShellHooks::Get().persistentParts) part.run(root);
        BuildTouchEffectManager(root);
    });
    RegisterTouchEffectTemplate();
}

}  // namespace popshop
