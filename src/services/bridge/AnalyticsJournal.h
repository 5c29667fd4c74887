// The desktop stand-ins' one record of what was sent to the outside: "analytics.jsonl" in the
// data folder, one JSON object per line {"time", "to", "call", "args"}, where "to" names the
// receiver ("bridge", "stats", "attribution"). Lines are appended and flushed one by one. Callers
// never pass a secret. Without a data folder nothing is written.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

class AnalyticsJournal {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    static void Write(const std::string& to, const std::string& call,
                      const nlohmann::json& args = nlohmann::json::array());
    // The file lines go to now (in the current data folder); empty without one.
    static std::filesystem::path File();
    // Closes the file (it reopens on the next line).
    static void Close();
};

}  // namespace popshop
