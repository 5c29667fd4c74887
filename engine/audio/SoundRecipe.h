// A synthesized sound as the sound catalogue writes it: one or more parts, each a waveform
// playing a sequence of notes with an envelope, mixed together. Read from JSON; a malformed
// recipe throws SoundRecipeError naming the field.
//   { "wave": "square", "notes": ["E6", "B6:2"], "beat": 0.04, "volume": 0.4,
//     "attack": 0.002, "decay": 0.03, "sustain": 0.2, "release": 0.02, "slide": 0 }
//   { "parts": [ {...melody...}, {...bass...} ], "loop": true }
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct SoundRecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SoundNote {
    float frequency = 0.f;  // Hz; 0 is a rest
    float beats = 1.f;
};

struct SoundPart {
    Waveform wave = Waveform::Sine;
    std::vector<SoundNote> notes;
    float beat = 0.1f;      // seconds per beat
    float volume = 0.5f;    // peak level, 0..1
    float attack = 0.005f;  // seconds to the peak
    float decay = 0.05f;    // seconds from the peak down to the sustain level
    float sustain = 0.6f;   // level held while the note lasts, relative to the peak
    float release = 0.03f;  // seconds of fade after the note's beats are over
    float slide = 0.f;      // semitones the pitch glides over each note
    float duty = 0.5f;      // share of a square wave's period spent high
};

struct SoundRecipe {
    std::vector<SoundPart> parts;
    bool loop = false;      // music: meant to be played looping (the source decides)
    float length = 0.f;     // total seconds; 0 = as long as the longest part

    static SoundRecipe FromJson(const nlohmann::json& json);
};

// "A4" -> 440 Hz; sharps "C#5", flats "Bb3"; "R" or "-" is a rest (0). Throws on anything else.
float NoteFrequency(const std::string& name);

}  // namespace engine
