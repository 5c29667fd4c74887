// Publisher log lines through the engine log.
#include "services/LogTool.h"

#include "engine/base/Log.h"

namespace popshop {
namespace {

// The result is a view into the given path, valid only as long as that text. A path without a
// slash is returned whole.
std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Indexed by the numeric value of Color, so the order must match the enum: red is 1 and picks the
// second entry. Each entry must contain "{0}", which DebugLog looks for without checking.
const std::array<std::string, 9> LogTool::m_colorS = {
    "{0}",
    "<color=#ff0000>{0}</color>",
    "<color=#ffff00ff>{0}</color>",
    "<color=#008000ff>{0}</color>",
    "<color=#0000ffff>{0}</color>",
    "<color=#add8e6ff>{0}</color>",
    "<color=#800080ff>{0}</color>",
    "<color=#c0c0c0ff>{0}</color>",
    "{0}",
};

void LogTool::Init(bool flag) {
    logFlg = flag;
    engine::Log::SetEnabled(flag);
}

std::string LogTool::BareMemberName(std::string_view signature) {
    std::string_view name = signature.substr(0, signature.find('('));
    // Template arguments of the member ("Show<int>") are not part of its name.
    while (!name.empty() && name.back() == '>') {
        // Walks back from the last '>' to the '<' that pairs with it, counting depth so nested
        // arguments go as one piece: "Show<std::vector<int>>" becomes "Show". Left in place, the
        // "::" inside would mislead the cut below. With no matching '<' the name becomes empty,
        // which ends the outer loop.
        int depth = 0;
        size_t i = name.size();
        while (i > 0) {
            --i;
            if (name[i] == '>') ++depth;
            else if (name[i] == '<' && --depth == 0) break;
        }
        name = name.substr(0, i);
    }
    // Drops the return type and scopes, which end in a space or a colon. A name that is already
    // bare has neither and passes through unchanged.
    const size_t cut = name.find_last_of(": ");
    return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

std::string LogTool::Line(std::string_view message, std::string_view callerFile, std::string_view callerMember) {
    std::string line = "[";
    line += FileName(callerFile);
    line += "_";
    line += BareMemberName(callerMember);
    line += "]:";
    line += message;
    return line;
}

void LogTool::DebugLog(std::string_view message, Color color, CallerLocation caller) {
    if (!logFlg) return;
    const std::string line = Line(message, caller.file_name(), caller.function_name());
    const std::string& format = m_colorS[static_cast<size_t>(color)];
    // The message is spliced in by position and not run through a formatter, so braces inside it
    // are printed as they are.
    const size_t slot = format.find("{0}");
    engine::Log::Info(format.substr(0, slot) + line + format.substr(slot + 3));
}

void LogTool::Error(std::string_view message, CallerLocation caller) {
    Error(message, caller.file_name(), caller.function_name());
}

void LogTool::Error(std::string_view message, std::string_view callerFile, std::string_view callerMember) {
    if (!logFlg) return;
    std::string line = Line(message, callerFile, callerMember);
    if (callerFile.empty()) line = "Error!!! " + line;
    engine::Log::Error(line);
}

}  // namespace popshop
