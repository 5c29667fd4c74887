/*
 * Builds zero-padded term keys and passes term lookups to the engine's localization; nothing is
 * cached here, so each call asks again.
 */
#include "core/ScriptLocalization.h"

#include "engine/base/CompositeFormat.h"
#include "engine/base/Localization.h"

namespace popshop {

std::string TermKeyWithId(std::string_view prefix, int id) { return std::string(prefix) + engine::Format("{0:0000}", id); }

std::string Translate(std::string_view term) { return engine::Localization::GetTranslation(term); }

}  // namespace popshop
