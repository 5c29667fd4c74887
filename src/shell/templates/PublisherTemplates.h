// The templates of the publisher layer's on-screen objects ("Quenlor/PopupView",
// "Quenlor/InterTipPopupView", "Quenlor/FollowUsView", "Quenlor/DesktopAdPanel",
// "Quenlor/DesktopBanner").
#pragma once

namespace popshop {

void RegisterPublisherTemplates();

}  // namespace popshop
