// The back key in one place: a stack of handlers (the newest runs and is removed on a press)
// and one fallback for an empty stack, which the start-up hook points at the exit confirmation.
#pragma once
#include <functional>
#include <vector>

#include "core/SingletonBehaviour.h"

namespace popshop {

class BackButtonManager : public SingletonBehaviour<BackButtonManager> {
public:
    // true: run by the back key; false: popped by code.
    using BackAction = std::function<void(bool)>;

    void SetEnable() { isEnable_ = true; }
    void SetDisable() { isEnable_ = false; }
    bool IsEnable() const { return isEnable_; }
    void SetGenericAction(std::function<void()> action);
    void SetAction(BackAction action);
    void SetAction(std::function<void()> action);
    // Pops the newest handler and runs it with false; an empty stack or a failing handler is dropped.
    void PopAction();
    void DestroyOneAction();
    void DestroyAllAction() { backActionStack_.clear(); }
    std::size_t ActionCount() const { return backActionStack_.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void PopAndRun(bool byBackKey);

    std::vector<BackAction> backActionStack_;
    bool isEnable_ = true;
    std::function<void()> genericBackAction_;
};

}  // namespace popshop
