// Text metrics: the built-in estimate and the current measurer.
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {
// Holds one process-wide pointer to the measurer in use, with the base class itself as the
// fallback estimate. SetCurrent swaps the pointer without taking ownership, and current() reads it
// on each call, so a change affects the next measurement but not layouts already made.
const TextMetrics*& Slot() {
    static const TextMetrics* metrics = nullptr;
    return metrics;
}
}  // namespace

bool TextMetrics::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// At size 20 a narrow character takes 11, a wide one 20 and a space 6.
float TextMetrics::Advance(char32_t c, int fontSize) const {
    float size = static_cast<float>(fontSize);
    if (c == U' ') return 0.3f * size;
    return IsWide(c) ? size : 0.55f * size;
}

float TextMetrics::LineHeight(int fontSize) const { return 1.15f * static_cast<float>(fontSize); }

const TextMetrics& TextMetrics::current() {
    static const TextMetrics estimate;
    return Slot() ? *Slot() : estimate;
}

void TextMetrics::SetCurrent(const TextMetrics* metrics) { Slot() = metrics; }

}  // namespace engine::ui
