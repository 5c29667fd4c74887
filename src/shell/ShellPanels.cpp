// The purchase notice panel and the hidden debug entry.
#include "shell/ShellPanels.h"

#include "engine/core/GameObject.h"

namespace popshop {

void PurchaseInfomationDialog::OnUpdateInfomation(const std::string& title, const std::string& explanation) {
    gameObject().SetActive(true);
    if (auto* t = titleText.get()) t->SetText(title);
    if (auto* t = explanationText.get()) t->SetText(explanation);
}

void DebugOptionButton::Start() { engine::Object::Destroy(&gameObject()); }

}  // namespace popshop
