// The follow-us pop-up.
#include "services/ui/FollowUsView.h"

#include "services/QuenlorUtils.h"

namespace popshop {

// Creates the follow-us pop-up, keeps a handle to it, and handles its link and OK buttons.
void FollowUsView::Show() {
    engine::GameObject* popup = engine::Object::Instantiate(TemplatePath);
    if (!popup) return;
    popup->transform().SetLocalScale({1.f, 1.f, 1.f});
    s_popup = popup;
}

void FollowUsView::OpenQuenlorURL() { QuenlorUtils::OpenQuenlorURL(); }

void FollowUsView::OnOK() {
    // Hidden at once, since Destroy removes the object only later.
    gameObject().SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace popshop
