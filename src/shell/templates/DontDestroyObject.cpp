// What the persistent root object carries: back key, scene switching, sound, vibration,
// tutorials, worksheets, the progress observer, the shop floor, the pink brother and the touch
// effect.
#include "shell/templates/DontDestroyObject.h"

#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "market/BrotherPinkView.h"
#include "market/Market.h"
#include "shell/BackButtonManager.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/VibrationManager.h"
#include "shell/templates/TouchEffect.h"
#include "shop/GameDataObserver.h"

namespace popshop {

void RegisterDontDestroyObject() {
    engine::ObjectTemplates::Register("DontDestroyObject", [](engine::GameObject& root) {
        root.AddComponent<SpreadsheetDataManager>();
        root.AddComponent<BackButtonManager>();
        root.AddComponent<TransitionManager>();
        root.AddComponent<SoundManager>();
        root.AddComponent<VibrationManager>();
        root.AddComponent<TutorialManager>();
        root.AddComponent<GameDataObserver>();
        root.AddComponent<Market>();
        root.AddComponent<BrotherPinkView>();
        BuildTouchEffectManager(root);
    });
    RegisterTouchEffectTemplate();
}

}  // namespace popshop
