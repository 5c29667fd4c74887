// Reading sound recipes from the catalogue's JSON, with clear errors for bad fields.
#include "engine/audio/SoundRecipe.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Turns a JSON object into a checked SoundRecipe. FromJson reads either the array under "parts"
// or, without that key, the top-level object itself as the single part. ParsePart then sends the
// wave name to ParseWave, each note string through ParseNote to NoteFrequency, and the numeric
// fields to Number. Absent optional fields keep the defaults of the structs, while a wrong type or
// an out-of-range number throws SoundRecipeError, so the caller gets a complete recipe or none.
Waveform ParseWave(const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    throw SoundRecipeError(fmt::format("unknown wave \"{}\"", name));
}

// An absent key gives the fallback without a range check. ParsePart passes the member's current
// value, so the defaults live only in SoundPart.
float Number(const nlohmann::json& json, const char* key, float fallback, float min, float max) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    if (!it->is_number()) throw SoundRecipeError(fmt::format("\"{}\" must be a number", key));
    float value = it->get<float>();
    // Both bounds are allowed. The negated form also refuses NaN, for which every comparison is
    // false.
    if (!(value >= min && value <= max))
        throw SoundRecipeError(fmt::format("\"{}\" = {} is outside [{}, {}]", key, value, min, max));
    return value;
}

SoundNote ParseNote(const nlohmann::json& json) {
    if (!json.is_string()) throw SoundRecipeError("a note must be a string such as \"C5\" or \"C5:2\"");
    std::string text = json.get<std::string>();
    SoundNote note;
    if (auto colon = text.find(':'); colon != std::string::npos) {
        try {
            std::size_t used = 0;
            note.beats = std::stof(text.substr(colon + 1), &used);
            // `used` must cover everything after the colon, so "C5:2x" is refused although stof
            // reads the 2. This throw lands in the catch below, which gives the same message as
            // for stof's own exceptions.
            if (used != text.size() - colon - 1 || !(note.beats > 0.f)) throw std::invalid_argument("beats");
        } catch (const std::exception&) {
            throw SoundRecipeError(fmt::format("bad beat count in note \"{}\"", text));
        }
        // Cuts the suffix off, so "C5:2" leaves "C5" for NoteFrequency, which accepts no colon.
        text.resize(colon);
    }
    note.frequency = NoteFrequency(text);
    return note;
}

SoundPart ParsePart(const nlohmann::json& json) {
    if (!json.is_object()) throw SoundRecipeError("a sound part must be an object");
    SoundPart part;
    if (auto it = json.find("wave"); it != json.end()) {
        if (!it->is_string()) throw SoundRecipeError("\"wave\" must be a string");
        part.wave = ParseWave(it->get<std::string>());
    }
    auto notes = json.find("notes");
    if (notes == json.end() || !notes->is_array() || notes->empty())
        throw SoundRecipeError("\"notes\" must be a non-empty array");
    for (const auto& n : *notes) part.notes.push_back(ParseNote(n));
    part.beat = Number(json, "beat", part.beat, 0.001f, 10.f);
    part.volume = Number(json, "volume", part.volume, 0.f, 1.f);
    part.attack = Number(json, "attack", part.attack, 0.f, 10.f);
    part.decay = Number(json, "decay", part.decay, 0.f, 10.f);
    part.sustain = Number(json, "sustain", part.sustain, 0.f, 1.f);
    part.release = Number(json, "release", part.release, 0.f, 10.f);
    part.slide = Number(json, "slide", part.slide, -48.f, 48.f);
    // The limits stop short of 0 and 1, so a square wave keeps both a high and a low stretch in
    // each period.
    part.duty = Number(json, "duty", part.duty, 0.01f, 0.99f);
    return part;
}

}  // namespace

float NoteFrequency(const std::string& name) {
    if (name == "R" || name == "-") return 0.f;
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw SoundRecipeError(fmt::format("bad note \"{}\"", name));
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') { ++semitone; ++at; }
    else if (name[at] == 'b') { --semitone; ++at; }
    // Exactly one digit must be left, so octaves run from 0 to 9. The length test comes first: for
    // "C#" it throws before the character after the sharp is looked at.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        throw SoundRecipeError(fmt::format("bad note \"{}\"", name));
    int octave = name[at] - '0';
    // Octaves start at C and A lies 9 semitones above it. "C5" gives 12 + 0 - 9 = 3 semitones
    // above A4, about 523.25 Hz; "Cb4" gives -10, the same pitch as "B3".
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.f * std::pow(2.f, static_cast<float>(fromA4) / 12.f);
}

SoundRecipe SoundRecipe::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw SoundRecipeError("a sound recipe must be an object");
    SoundRecipe recipe;
    if (auto parts = json.find("parts"); parts != json.end()) {
        if (!parts->is_array() || parts->empty()) throw SoundRecipeError("\"parts\" must be a non-empty array");
        for (const auto& p : *parts) recipe.parts.push_back(ParsePart(p));
    } else {
        recipe.parts.push_back(ParsePart(json));
    }
    if (auto loop = json.find("loop"); loop != json.end()) {
        if (!loop->is_boolean()) throw SoundRecipeError("\"loop\" must be true or false");
        recipe.loop = loop->get<bool>();
    }
    recipe.length = Number(json, "length", 0.f, 0.f, 120.f);
    return recipe;
}

}  // namespace engine
