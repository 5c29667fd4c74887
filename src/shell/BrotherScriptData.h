// One line of the brothers' conversations (worksheets "TutorialData" and "ScriptData"): which
// conversation it belongs to, who speaks and the two faces; the text is the translation of
// "Script/BrotherScript{scriptId}".
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

enum class BrotherType { Blue = 1, Pink = 2, Both = 3 };
enum class BlueFaceType { Normal = 1, CloseEye = 2, Happy = 3, Cheer = 4, Sweat = 5, Question = 6, Surprise = 7, Tired = 8, Smile = 9 };
enum class PinkFaceType { Normal = 1, Smile = 2, Happy = 3, Cheer = 4, Sweat = 5, Question = 6, Surprise = 7 };

struct BrotherScriptData {
    int scriptId = 0;
    int id = 0;  // the conversation; its rows play in worksheet order
    std::string text;
    int brother = 0;
    int blueFace = 0;
    int pinkFace = 0;

    std::string Text() const;
    BrotherType Brother() const { return static_cast<BrotherType>(brother); }
    BlueFaceType BlueFace() const { return static_cast<BlueFaceType>(blueFace); }
    PinkFaceType PinkFace() const { return static_cast<PinkFaceType>(pinkFace); }
};

void from_json(const nlohmann::json& row, BrotherScriptData& data);

}  // namespace popshop
