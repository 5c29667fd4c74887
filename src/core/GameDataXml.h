// The progress record's data-contract XML: members under their element names in ordinal order,
// enumerations by member name, flag sets as space-separated names, times as 64-bit binary
// numbers and the seedlings' planting time as xs:dateTime. Reading starts from a zeroed record;
// absent members keep zero, empty or new values and the caller runs the load fix-ups.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/GameData.h"

namespace popshop {

// A document that is not a progress record: bad XML, a DOCTYPE, an unknown enumeration name, a
// number that does not parse or fit.
struct GameDataFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string GameDataToXml(const GameData& data);
// The same document written into `text` (its old content replaced), so that a caller saving
// often can keep one buffer.
void GameDataToXml(const GameData& data, std::string& text);
GameData XmlToGameData(std::string_view xml);

}  // namespace popshop
