// Which language the texts start in: the one asked for on the command line when its table is
// there, else the system's (a Japanese locale shows Japanese), else English.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace popshop {

// `asked` is the command line's choice, `locale` the system locale ("ja_JP.UTF-8", may be
// empty), `languages` the tables loaded. Throws std::invalid_argument for an asked language
// with no table, naming the ones there are.
std::string ChooseLanguage(const std::optional<std::string>& asked, const std::string& locale,
                           const std::vector<std::string>& languages);

// The locale the system's environment gives for messages (LC_ALL, LC_MESSAGES, LANG).
std::string SystemLocale();

}  // namespace popshop
