// The term's translation on the text, redone on a language switch.
#include "shell/LocalizedText.h"

#include "core/ScriptLocalization.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Keeps the term and the language last shown in a component beside the text, so Update only
// compares languages and leaves the translating to Refresh.
engine::ui::Text& LocalizedText::Localize(engine::ui::Text& text, std::string term) {
    auto* localized = text.gameObject().GetComponent<LocalizedText>();
    // Reusing the component keeps two of them from writing different terms to one text.
    if (!localized) localized = &text.gameObject().AddComponent<LocalizedText>();
    localized->SetTerm(std::move(term));
    return text;
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedText::Update() {
    if (shownLanguage_ != engine::Localization::CurrentLanguage()) Refresh();
}

void LocalizedText::Refresh() {
    auto* text = gameObject().GetComponent<engine::ui::Text>();
    // Leaving before shownLanguage_ is recorded lets Update try again on a later frame.
    if (!text || term_.empty()) return;
    text->SetText(Translate(term_));
    shownLanguage_ = engine::Localization::CurrentLanguage();
}

}  // namespace popshop
