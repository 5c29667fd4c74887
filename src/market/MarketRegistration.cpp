// The market's templates and its managers on the persistent root.
#include "market/MarketRegistration.h"

#include "market/BrotherPinkView.h"
#include "market/Market.h"
#include "market/templates/PopcornPackageTemplates.h"
#include "shell/ShellHooks.h"

namespace popshop {

void RegisterMarket() {
    RegisterPopcornPackageTemplates();
    ShellHooks::Set<std::function<void(engine::GameObject&)>>(ShellHooks::Get().persistentParts, "market",
                                                               [](engine::GameObject& root) {
                                                                   root.AddComponent<Market>();
                                                                   root.AddComponent<BrotherPinkView>();
                                                               });
}

}  // namespace popshop
