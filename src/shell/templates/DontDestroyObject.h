// The persistent root object "DontDestroyObject": the managers that live for the whole run.
#pragma once

namespace popshop {

// Registers the template under "DontDestroyObject".
void RegisterDontDestroyObject();

}  // namespace popshop
