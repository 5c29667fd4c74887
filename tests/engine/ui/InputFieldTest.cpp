// Number fields: a tap focuses, typing keeps only what a number may hold, Backspace, Return
// and a press elsewhere end the edit with onEndEdit, Escape puts the old text back.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::KeyCode;
using namespace engine::ui;

class InputFieldTest : public uitest::UiTest {
protected:
    // The field covers (100, 100) to (300, 150), so a tap at (150, 125) hits it, while (450, 450)
    // lands on the second graphic.
    InputFieldTest() {
        Canvas& canvas = MakeCanvas("Canvas");
        auto& box = MakeGraphic("Field", canvas.transform(), {100, 100}, {200, 50});
        field = &box.gameObject().AddComponent<InputField>();
        label = &MakeGraphic<Text>("Label", box.rectTransform(), {0, 0}, {200, 50});
        field->textComponent = label;
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        MakeGraphic("Elsewhere", canvas.transform(), {400, 400}, {100, 100});
    }
    // The typed text reaches the field only when a frame runs, so the step belongs to the typing.
    void Type(const std::string& text) {
        input.Type(text);
        runtime.StepFrame();
    }
    // Down and up each get their own frame, so the next call counts as a new press.
    void Key(KeyCode key) {
        input.KeyDown(key);
        runtime.StepFrame();
        input.KeyUp(key);
        runtime.StepFrame();
    }
    InputField* field;
    Text* label;
    // Gets one entry per finished edit, so its length shows how often an edit ended.
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingKeepsWhatTheContentTypeAllows) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* want;
    };
    // In the first case the leading minus and the first point stay, while "a", the second point
    // and the late minus go. In the second, the minus comes after a digit and is dropped with the
    // point and "x".
    for (auto c : {Case{InputField::ContentType::DecimalNumber, "-12.5a.3-", "-12.53"},
                   Case{InputField::ContentType::IntegerNumber, "4-2.0x", "420"},
                   Case{InputField::ContentType::Standard, "a b-1", "a b-1"}}) {
        // One field serves all the cases, so the text left by the last one has to go first.
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        Tap({150, 125});
        ASSERT_TRUE(field->isFocused());
        Type(c.typed);
        EXPECT_EQ(field->text(), c.want);
        EXPECT_EQ(label->text(), c.want);
        Key(KeyCode::Return);
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(ended.back(), c.want);
    }
}

TEST_F(InputFieldTest, BackspaceEscapeAndPressingElsewhere) {
    field->SetTextWithoutNotify("0.5");
    Tap({150, 125});
    // Typed at the end of the old text: "0.525", which Backspace cuts to "0.52".
    Type("25");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "0.52");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "0.5") << "cancelled";
    // A single entry: Escape also ends the edit and reports the restored text, while typing and
    // Backspace report nothing.
    EXPECT_EQ(ended, (std::vector<std::string>{"0.5"}));

    Tap({150, 125});
    Type("1");
    Tap({450, 450});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "0.51");

    Type("9");
    EXPECT_EQ(field->text(), "0.51") << "typing without focus does nothing";
    field->SetInteractable(false);
    Tap({150, 125});
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
