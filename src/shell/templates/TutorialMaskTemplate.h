// The tutorial mask's object template: a darkening backdrop over the whole parent with a
// rounded hole and a pointing arrow.
#pragma once

namespace popshop {

// Registers the template under TutorialManager's maskPrefab path.
void RegisterTutorialMaskTemplate();

}  // namespace popshop
