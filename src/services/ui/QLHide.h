// Components that hide objects by platform: QLHide carries the per-platform choices the scene sets
// (nothing acts on them), AndroidHide deactivates its object whenever it is enabled (this game
// counts as the Android build), AndroidCNHide does nothing. DontDestroyScript keeps its object
// across scene loads from its start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace popshop {

class QLHide : public engine::Component {
public:
    bool androidCNHide = false;
    bool androidOSHide = false;
    bool iOSCNHide = false;
    bool iOSOSHide = false;
};

class AndroidHide : public engine::Component {
protected:
    void OnEnable() override { gameObject().SetActive(false); }
};

class AndroidCNHide : public engine::Component {};

class DontDestroyScript : public engine::Component {
protected:
    void Start() override { engine::Object::DontDestroyOnLoad(gameObject()); }
};

}  // namespace popshop
