// A text shown from a localisation term: it shows the term's translation in the current
// language, and shows it anew when the language is switched while it is on screen.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace popshop {

class LocalizedText : public engine::Component {
public:
    // Puts a LocalizedText for `term` on the text's object and shows the translation at once.
    static engine::ui::Text& Localize(engine::ui::Text& text, std::string term);

    const std::string& term() const { return term_; }
    void SetTerm(std::string term);

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void Refresh();

    std::string term_;
    std::string shownLanguage_;
};

}  // namespace popshop
