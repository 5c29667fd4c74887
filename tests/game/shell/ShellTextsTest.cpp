// The shell's texts and dialog backdrop: the starting language, texts that follow a language
// switch, every screen text present in both shipped languages, the backdrop's fade and the
// brothers' face animators.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "core/LocalCacheManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/BrotherConversation.h"
#include "shell/BrotherScriptData.h"
#include "shell/DialogClosing.h"
#include "shell/LanguageChoice.h"
#include "shell/LocalizedText.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/templates/BrotherFaces.h"
#include "shell/templates/DialogBackdrop.h"
#include "shop/scenes/ShopScenes.h"
#include "minigame/scenes/MiniGameScenes.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

// A language asked for by name wins over the locale, the locale over English, and a locale's
// language counts only if it is among those shipped: "ja_JP.UTF-8" gives Japanese with both
// tables, but English when English is the only one. Empty and "C" locales fall back to English
// too. An unknown language asked for by name is not replaced by a fallback but throws.
TEST(LanguageChoice, TheCommandLineThenTheLocaleThenEnglish) {
    const std::vector<std::string> both{"English", "Japanese"};
    struct Case {
        std::optional<std::string> asked;
        std::string locale;
        std::vector<std::string> languages;
        std::string expected;
    } cases[] = {
        {std::nullopt, "ja_JP.UTF-8", both, "Japanese"},
        {std::nullopt, "ja", both, "Japanese"},
        {std::nullopt, "en_GB.UTF-8", both, "English"},
        {std::nullopt, "", both, "English"},
        {std::nullopt, "C", both, "English"},
        {std::nullopt, "ja_JP.UTF-8", {"English"}, "English"},  // no Japanese table shipped
        {"English", "ja_JP.UTF-8", both, "English"},
        {"Japanese", "en_US", both, "Japanese"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(c.asked, c.locale, c.languages), c.expected) << c.locale;
    // A try block instead of EXPECT_THROW, because the message is checked as well: it has to name
    // the rejected language and list the ones to choose from. FAIL is reached only if nothing was
    // thrown.
    try {
        ChooseLanguage("Klingon", "", both);
        FAIL() << "an unknown language was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Klingon"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("English, Japanese"), std::string::npos);
    }
}

class ShellTexts : public testing::StoreFixture {  // the wallet reads the record
protected:
    // The language tables and the resource root are shared by the whole process, so they are put
    // back before the next test. A test that changes either one needs no clean-up of its own, even
    // when an ASSERT ends it early.
    void TearDown() override {
        engine::Localization::Reset();
        engine::Resources::SetRoot(previousRoot);
        StoreFixture::TearDown();
    }
    // Initialised when the fixture is built, before a test body can change the root.
    std::filesystem::path previousRoot = engine::Resources::root();
    engine::TestRuntime rt;
};

TEST_F(ShellTexts, ALocalizedTextFollowsALanguageSwitchOnScreen) {
    engine::Localization::SetTable("English", {{"UI/Probe", "Hello"}});
    engine::Localization::SetTable("Japanese", {{"UI/Probe", "こんにちは"}});
    auto& text = engine::GameObject::Create("Label").AddComponent<engine::ui::Text>();
    LocalizedText::Localize(text, "UI/Probe");
    // Localize fills the text at once, so this check needs no frame. The two switches below are
    // each checked after one frame.
    EXPECT_EQ(text.text(), "Hello");
    engine::Localization::SetCurrentLanguage("Japanese");
    rt.StepFrame();
    EXPECT_EQ(text.text(), "こんにちは");
    // Switching back shows that the text keeps following the language and does not react to the
    // first change only.
    engine::Localization::SetCurrentLanguage("English");
    rt.StepFrame();
    EXPECT_EQ(text.text(), "Hello");
}

// Builds each shell scene with the shipped tables and checks that every localised text on it
// has a translation in both languages and shows the current one.
TEST_F(ShellTexts, EveryShellScreenTextHasEnglishAndJapanese) {
    // The root must point at the shipped resources before the persistent object is instantiated
    // and the screens are built, since they are made from them.
    engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
    const auto languages =
        engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_SOURCE_DIR) / "assets/localization");
    // The checks below run over whatever languages were loaded, so a table that failed to load
    // would otherwise just drop out of them unnoticed.
    ASSERT_EQ(languages.size(), 2u);
    // The managers the screens reach for live on the persistent root, as in the game; the
    // conversation shows one line.
    RegisterGame();
    engine::GameObject* root = engine::Object::Instantiate("DontDestroyObject");
    ASSERT_NE(root, nullptr);
    // Each pass of the loop loads another scene; without this the managers would go away with the
    // first change.
    engine::Object::DontDestroyOnLoad(*root);
    BrotherScriptData line;
    line.scriptId = 1;
    line.id = 1;
    line.brother = static_cast<int>(BrotherType::Both);
    // Must be in the cache before the conversation scene is built, or there would be no line to
    // show.
    LocalCacheManager::Save<std::vector<BrotherScriptData>>(BrotherConversation::ScriptDataTag, {line});
    // The main screen frame is built for two different screens; the other entries are one builder
    // each. A new shell screen with localised texts has to be added here to be covered.
    const std::pair<const char*, std::function<void(engine::Scene&)>> scenes[] = {
        {"Title", BuildTitleScene},
        {"Main", [](engine::Scene& s) { BuildMainScreenFrame(s, GameScenes::Main); }},
        {"CornField", [](engine::Scene& s) { BuildMainScreenFrame(s, GameScenes::CornField); }},
        {"SettingsDialog", BuildSettingsDialogScene},
        {"HowToPlay", BuildHowToPlayScene},
        {"ApplicationExitConfirmDialog", BuildExitConfirmScene},
        {"Conversation", BuildConversationScene},
        {"CoinGet", BuildCoinGetScene},
        {"MiniGameNotReleased", BuildMiniGameNotReleasedScene},
        {"Mission", BuildMissionScene},
    };
    for (const auto& [name, build] : scenes) {
        SCOPED_TRACE(name);
        // The prefix keeps these test scenes apart from the real ones that RegisterGame has
        // already registered under the plain names.
        engine::SceneManager::RegisterScene(std::string("Probe") + name, build);
        engine::SceneManager::LoadScene(std::string("Probe") + name);
        rt.StepFrame();
        // `true` takes in inactive objects, so texts on hidden panels need their translations too.
        const auto texts = engine::Object::FindObjectsOfType<LocalizedText>(true);
        EXPECT_FALSE(texts.empty());
        for (auto* localized : texts) {
            for (const auto& language : languages) {
                // No frame is stepped between the switches: this loop asks the tables only.
                // English is set again afterwards, so the frame below brings the visible texts to
                // a known language.
                engine::Localization::SetCurrentLanguage(language);
                EXPECT_FALSE(engine::Localization::GetTranslation(localized->term()).empty())
                    << localized->term() << " in " << language;
            }
            engine::Localization::SetCurrentLanguage("English");
        }
        rt.StepFrame();
        // Stored again on each pass, so the conversation scene finds its line even if something
        // before it has taken the entry out of the cache.
        LocalCacheManager::Save<std::vector<BrotherScriptData>>(BrotherConversation::ScriptDataTag, {line});
        // Searched afresh, because the frame in between may have created or destroyed objects and
        // the earlier pointers could be stale.
        for (auto* localized : engine::Object::FindObjectsOfType<LocalizedText>(true)) {
            // Only texts that are really on show are compared; an inactive one may not have been
            // filled in yet.
            if (localized->gameObject().activeInHierarchy()) {
                EXPECT_EQ(localized->GetComponent<engine::ui::Text>()->text(),
                          engine::Localization::GetTranslation(localized->term()));
            }
        }
    }
}

TEST_F(ShellTexts, TheBackdropFadesInOnOpenAndOutWithinTheQuarterSecondOfTheClose) {
    auto& canvas = engine::GameObject::Create("Canvas");
    auto& animator = DialogBackdrop::Make(canvas.transform());
    auto& image = *animator.GetComponent<engine::ui::Image>();
    // Reads the colour through the reference on each call, so each check sees the value of the
    // latest frame.
    auto alpha = [&] { return image.color.a; };
    rt.StepFrame(0.05f);
    EXPECT_LT(alpha(), DialogBackdrop::ShownAlpha);
    // 0.05 s + 4 × 0.05 s = 0.25 s, the full length of the fade-in. The check after the first
    // frame shows that the backdrop does not simply appear.
    rt.StepFrames(4, 0.05f);
    EXPECT_FLOAT_EQ(alpha(), DialogBackdrop::ShownAlpha);

    animator.SetTrigger(DialogClosing::CloseTrigger);
    // 0.1 s into the close, so the alpha must lie strictly between shown and gone. The four frames
    // after it bring the total to 0.3 s.
    rt.StepFrames(2, 0.05f);
    EXPECT_GT(alpha(), 0.f);
    EXPECT_LT(alpha(), DialogBackdrop::ShownAlpha);
    rt.StepFrames(4, 0.05f);  // past 0.25 s
    EXPECT_FLOAT_EQ(alpha(), 0.f);
    EXPECT_FLOAT_EQ(image.color.r, 0.f);  // only the alpha is keyed

    // Opened again on the same animator from alpha 0, which shows that a closed backdrop can be
    // used again.
    animator.SetTrigger(DialogClosing::OpenTrigger);
    rt.StepFrames(5, 0.05f);
    EXPECT_FLOAT_EQ(alpha(), DialogBackdrop::ShownAlpha);
}

TEST_F(ShellTexts, AFaceTriggerShowsThatFaceAndANumberShowsNoNewFace) {
    engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
    EXPECT_EQ(BrotherFaces::BlueFaces().size(), 9u);
    EXPECT_EQ(BrotherFaces::PinkFaces().size(), 7u);
    auto& figure = engine::GameObject::Create("BrotherBlue").AddComponent<engine::ui::Image>();
    // The controller gets the path prefix, and a face's name completes it: "Shell/Brothers/Blue_"
    // and "Happy" give the sprite "Shell/Brothers/Blue_Happy".
    auto& faces = BrotherFaces::Attach(figure, BrotherFaces::Controller("Shell/Brothers/Blue_", BrotherFaces::BlueFaces()));
    const struct {
        const char* trigger;
        const char* shown;
    } steps[] = {{"Happy", "Shell/Brothers/Blue_Happy"},
                 {"Tired", "Shell/Brothers/Blue_Tired"},
                 {"12", "Shell/Brothers/Blue_Tired"},  // a face number out of the table
                 {"Normal", "Shell/Brothers/Blue_Normal"}};
    for (const auto& step : steps) {
        faces.SetTrigger(step.trigger);
        // The trigger only asks for the change; the sprite is swapped as the animator runs in the
        // following frames.
        rt.StepFrames(2);
        EXPECT_EQ(figure.sprite, engine::SpriteLibrary::Load(step.shown)) << step.trigger;
    }
}

}  // namespace
}  // namespace popshop
