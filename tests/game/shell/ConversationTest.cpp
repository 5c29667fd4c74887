// The brothers' conversation: taps counted against the lines, the throttle, a finger already
// down, the brother/face table, the callback, and the tutorial manager's opening rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "shell/BrotherConversation.h"
#include "shell/SoundManager.h"
#include "shell/TutorialManager.h"
#include "tests/game/StoreFixture.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

// Builds one script line. Every row gets id 1, so tests tell lines apart by scriptId. Brother 1 is
// blue, 2 is pink and 3 is both, as the case table further down shows, and the default face 1
// comes out as the "Normal" trigger.
BrotherScriptData Row(int scriptId, int brother, int blueFace = 1, int pinkFace = 1) {
    BrotherScriptData row;
    row.scriptId = scriptId;
    row.id = 1;
    row.brother = brother;
    row.blueFace = blueFace;
    row.pinkFace = pinkFace;
    return row;
}

// The Conversation scene as the game builds it, reduced to what the tests look at.
struct ConversationScene {
    std::vector<std::string> background, blueFaces, pinkFaces;
    BrotherConversation* controller = nullptr;
    engine::Transform* blue = nullptr;
    engine::Transform* pink = nullptr;
    engine::GameObject *blueName = nullptr, *pinkName = nullptr, *bothName = nullptr;

    void Register() {
        // The builder runs on every load of the scene and captures this, so the struct has to
        // outlive the last load. The fixture keeps it as a member for that reason.
        engine::SceneManager::RegisterScene("Conversation", [this](engine::Scene& scene) {
            auto& root = scene.CreateObject("Conversation");
            auto child = [&](const char* name, engine::Vector3 at = {}) -> engine::Transform& {
                auto& object = engine::GameObject::Create(name, &root.transform());
                object.transform().SetLocalPosition(at);
                return object.transform();
            };
            auto& c = child("Window").gameObject().AddComponent<BrotherConversation>();
            c.backgroundAnimator = [this](const std::string& t) { background.push_back(t); };
            c.brotherBlueAnimator = [this](const std::string& t) { blueFaces.push_back(t); };
            c.brotherPinkAnimator = [this](const std::string& t) { pinkFaces.push_back(t); };
            blue = &child("BrotherBlue");
            pink = &child("BrotherPink");
            c.brotherBlue = blue;
            c.brotherPink = pink;
            // The four targets sit at different x values, so a figure's position alone tells which
            // target was used: -1 or 1 when one brother speaks, -2 or 2 when both do.
            c.brotherBlueTarget = &child("BlueAlone", {-1, 0, 0});
            c.brotherPinkTarget = &child("PinkAlone", {1, 0, 0});
            c.brotherBlueBothTarget = &child("BlueBoth", {-2, 0, 0});
            c.brotherPinkBothTarget = &child("PinkBoth", {2, 0, 0});
            blueName = &child("BlueName").gameObject();
            pinkName = &child("PinkName").gameObject();
            bothName = &child("BothName").gameObject();
            c.blueNameObject = blueName;
            c.pinkNameObject = pinkName;
            c.bothNameObject = bothName;
            controller = &c;
        });
    }
};

// Runs the dialog in a full frame loop with scripted input, silent clips and the Main scene
// underneath. Tests open a conversation with Open, tap through it with Tap, and then read the
// recorded triggers from scene.
class Conversation : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The cache is static and would carry lines or a callback over from an earlier test.
        LocalCacheManager::Clear();
        testing::RegisterEmptyScenes();
        scene.Register();
        transitions = &testing::MakeTransitionManager();
        // The loader is static too, so TearDown has to take it out again. Clips are silent and
        // named from their path, which lets a test check which effect was played without any audio
        // files.
        SoundManager::UseClipLoader([](std::string_view path) {
            return std::make_shared<engine::AudioClip>(engine::AudioClip::NameFromPath(path), 100, 1,
                                                       std::vector<std::int16_t>(100));
        });
        sound = &transitions->gameObject().AddComponent<SoundManager>();
        engine::SceneManager::LoadScene("Main");
        rt.StepFrame();
    }
    void TearDown() override {
        SoundManager::UseClipLoader({});
        LocalCacheManager::Clear();
        StoreFixture::TearDown();
    }
    // Two frames are stepped after the request so that the additive scene is loaded and its first
    // line shown by the time this returns. An empty onComplete stands for an opener without a
    // callback.
    void Open(std::vector<BrotherScriptData> rows, std::function<void()> onComplete = {}) {
        BrotherConversation::Open(std::move(rows), std::move(onComplete));
        rt.StepFrames(2);
    }
    // One press and one release, each followed by a frame of 0.06 s. Two calls in a row therefore
    // put their releases 0.12 s apart, just beyond the dialog's tenth of a second throttle, so
    // every Tap can count.
    void Tap() {
        input.Press({270, 480});
        rt.StepFrame(0.06f);
        input.Release({270, 480});
        rt.StepFrame(0.06f);
    }

    testing::StreamRuntime rt;
    engine::ScriptedInput input;
    // Built from input, so it must stay declared after it; members are constructed in declaration
    // order.
    engine::InputSystem inputSystem{input};
    ConversationScene scene;
    TransitionManager* transitions = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(Conversation, NLinesNeedNTapsAndTheCallbackRunsAQuarterSecondAfterTheLast) {
    int completed = 0;
    Open({Row(1, 1), Row(2, 2), Row(3, 3)}, [&] { ++completed; });
    // An assertion rather than an expectation, because the lines below dereference the controller
    // that the scene's builder sets.
    ASSERT_TRUE(transitions->Exists(GameScenes::Conversation));
    EXPECT_EQ(scene.blueFaces, std::vector<std::string>{"Normal"});  // the first line at once, no sound
    EXPECT_EQ(sound->SESources().size(), 0u);

    Tap();
    EXPECT_EQ(scene.controller->TapCount(), 1);
    EXPECT_EQ(sound->SESources().size(), 1u);
    EXPECT_EQ(sound->SESources()[0].Name(), "se_ButtonTap");
    Tap();
    // Three lines are on record although pink is silent in the first: each line sends a trigger to
    // both brothers, and the silent one gets "Normal".
    EXPECT_EQ(scene.pinkFaces.size(), 3u);
    EXPECT_TRUE(scene.background.empty());
    Tap();  // the third tap closes
    EXPECT_EQ(scene.background, std::vector<std::string>{"CloseTrigger"});
    EXPECT_EQ(scene.controller->transform().localScale(), engine::Vector3::zero());
    EXPECT_EQ(completed, 0);
    // The callback had not run by the end of the tap's own frame. Five steps of 0.05 s make up the
    // quarter second.
    rt.StepSeconds(0.25f, 0.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(LocalCacheManager::Exists(BrotherConversation::CallbackTag));
    EXPECT_TRUE(LocalCacheManager::Exists(BrotherConversation::ScriptDataTag));  // the lines stay
    rt.StepFrames(3);
    EXPECT_FALSE(transitions->Exists(GameScenes::Conversation));
    // With the scene gone, a further tap must not reach the dialog or run the callback again.
    Tap();
    EXPECT_EQ(completed, 1);
}

TEST_F(Conversation, ReleasesWithinATenthOfASecondAdvanceOneLineAndAHeldFingerCountsWhenLifted) {
    // The finger goes down before the dialog exists, so the dialog sees only the release. Four
    // lines are used so that the counted taps never reach the closing one.
    input.Press({10, 10});
    rt.StepFrame();
    Open({Row(1, 1), Row(2, 1), Row(3, 1), Row(4, 1)});
    rt.StepFrames(5);
    EXPECT_EQ(scene.controller->TapCount(), 0);  // held: nothing yet
    input.Release({10, 10});
    rt.StepFrame(0.02f);
    EXPECT_EQ(scene.controller->TapCount(), 1);
    input.Press({10, 10});
    rt.StepFrame(0.02f);
    input.Release({10, 10});
    rt.StepFrame(0.02f);  // 0.04 s after the first release
    EXPECT_EQ(scene.controller->TapCount(), 1);
    // Four frames of 0.02 s and the two frames of Tap bring the next release to 0.24 s after the
    // counted one and 0.20 s after the ignored one, past the throttle whichever of the two it is
    // measured from.
    rt.StepFrames(4, 0.02f);
    Tap();
    EXPECT_EQ(scene.controller->TapCount(), 2);
}

TEST_F(Conversation, AClickWhosePressAndReleaseComeInOneFrameCountsAsATap) {
    Open({Row(1, 1), Row(2, 1)});
    // Both events are queued before a frame runs. A count of exactly 1 means that the click is
    // neither lost nor taken twice.
    input.Press({270, 480}).Release({270, 480});  // a touchpad's tap-to-click
    rt.StepFrames(2, 0.06f);
    EXPECT_EQ(scene.controller->TapCount(), 1);
}

TEST_F(Conversation, EachSpeakerShowsHisFigureFacesAndNamePlate) {
    struct Case {
        // The faces given are the row's own; the wanted triggers differ where a brother is silent.
        // In the first case pink's face 4 is ignored and he shows "Normal" at scale 0, which hides
        // him.
        int brother, blueFace, pinkFace;
        std::string wantBlue, wantPink;
        float blueX, pinkX, blueScale, pinkScale;
        bool blueName, pinkName, bothName;
    };
    const Case cases[] = {
        {1, 3, 4, "Happy", "Normal", -1, 0, 1, 0, true, false, false},
        {2, 3, 4, "Normal", "Cheer", 0, 1, 0, 1, false, true, false},
        {3, 8, 7, "Tired", "Surprise", -2, 2, 1, 1, false, false, true},
        {1, 12, 1, "12", "Normal", -1, 0, 1, 0, true, false, false},  // not a face: no trigger matches
    };
    Open({Row(1, 1)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brother);
        // Both figures go back to the origin before each case, so a 0 in the table means that the
        // figure was not moved, rather than left over from the previous case.
        scene.blue->SetLocalPosition({});
        scene.pink->SetLocalPosition({});
        scene.controller->SetData(Row(5, c.brother, c.blueFace, c.pinkFace));
        EXPECT_EQ(scene.blueFaces.back(), c.wantBlue);
        EXPECT_EQ(scene.pinkFaces.back(), c.wantPink);
        EXPECT_FLOAT_EQ(scene.blue->localPosition().x, c.blueX);
        EXPECT_FLOAT_EQ(scene.pink->localPosition().x, c.pinkX);
        EXPECT_FLOAT_EQ(scene.blue->localScale().x, c.blueScale);
        EXPECT_FLOAT_EQ(scene.pink->localScale().x, c.pinkScale);
        EXPECT_EQ(scene.blueName->activeSelf(), c.blueName);
        EXPECT_EQ(scene.pinkName->activeSelf(), c.pinkName);
        EXPECT_EQ(scene.bothName->activeSelf(), c.bothName);
    }
    // A speaker outside 1 to 3 throws, unlike an unknown face number, which is passed on as its
    // own text.
    EXPECT_THROW(scene.controller->SetData(Row(5, 4)), std::out_of_range);
    EXPECT_THROW(scene.controller->SetData(Row(5, 0)), std::out_of_range);
}

TEST_F(Conversation, WithoutLinesItFailsClearlyAndLeavesNoDialogBehind) {
    // Saves an empty list and loads the scene directly instead of going through Open, which
    // reproduces a dialog started with nothing to say.
    LocalCacheManager::Save<std::vector<BrotherScriptData>>(BrotherConversation::ScriptDataTag, {});
    // Has to exist before the load, since the error is logged while the scene starts.
    engine::LogCapture log;
    transitions->LoadSceneAdditive(GameScenes::Conversation);
    rt.StepFrames(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "opened without lines under \"BrotherConversationScriptData\""));
    EXPECT_FALSE(transitions->Exists(GameScenes::Conversation));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Conversation"), nullptr);
}

TEST_F(Conversation, AnOpenerWithoutACallbackClearsAStaleOne) {
    int stale = 0;
    // Puts a callback in the cache as if an earlier conversation had left it there. Open must
    // remove it even though it has none of its own to store.
    LocalCacheManager::Save<std::function<void()>>(BrotherConversation::CallbackTag, [&] { ++stale; });
    Open({Row(1, 1)});
    Tap();
    rt.StepSeconds(0.5f);
    EXPECT_EQ(stale, 0);
}

TEST_F(Conversation, ACallbackThatOpensTheNextConversationKeepsItsOwnCallback) {
    int second = 0;
    // The second Open runs inside the first dialog's callback and saves under the same tag. The
    // closing dialog must therefore drop its own entry before it calls; removing it afterwards
    // would delete the new callback and leave second at 0.
    Open({Row(1, 1)}, [&] { BrotherConversation::Open({Row(2, 2)}, [&] { ++second; }); });
    Tap();
    rt.StepSeconds(0.3f);
    rt.StepFrames(3);
    ASSERT_TRUE(transitions->Exists(GameScenes::Conversation));
    Tap();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(second, 1);
}

// Adds the sheet data and the tutorial manager to the conversation fixture, so conversations come
// from the sheet rows rather than from hand-made ones.
class Tutorials : public Conversation {
protected:
    void SetUp() override {
        previousRoot = engine::Resources::root();
        // Set before the managers are added, so that they read from this folder. The root is
        // global, and TearDown puts the previous one back once the base fixture is down.
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        Conversation::SetUp();
        transitions->gameObject().AddComponent<SpreadsheetDataManager>();
        tutorials = &transitions->gameObject().AddComponent<TutorialManager>();
        rt.StepFrame();
    }
    void TearDown() override {
        Conversation::TearDown();
        engine::Resources::SetRoot(previousRoot);
    }
    std::filesystem::path previousRoot;
    TutorialManager* tutorials = nullptr;
};

TEST_F(Tutorials, AConversationIdPlaysItsRowsInSheetOrderAndAnUnknownIdOpensNothing) {
    int done = 0;
    // Both calls raise the same counter, so the final count of 1 also proves that the unknown id
    // never ran its callback.
    tutorials->ShowTutorialConversation(9999, [&] { ++done; });
    rt.StepFrames(2);
    EXPECT_EQ(tutorials->Index(), 0);
    EXPECT_FALSE(transitions->Exists(GameScenes::Conversation));

    // The expected order is taken from the loaded list itself, so the test does not depend on
    // which lines the sheet holds. At least two are required, or the order would prove nothing.
    std::vector<int> want;
    for (const auto& row : tutorials->ScriptList())
        if (row->id == 1) want.push_back(row->scriptId);
    ASSERT_GE(want.size(), 2u);
    tutorials->ShowTutorialConversation(1, [&] { ++done; });
    rt.StepFrames(2);
    EXPECT_EQ(tutorials->Index(), 1);
    auto rows = LocalCacheManager::Load<std::vector<BrotherScriptData>>(BrotherConversation::ScriptDataTag);
    std::vector<int> got;
    for (const auto& row : rows) got.push_back(row.scriptId);
    EXPECT_EQ(got, want);
    // One tap per line, the last of which closes the dialog and starts the callback's delay.
    for (std::size_t i = 0; i < want.size(); ++i) Tap();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(done, 1);
    tutorials->ResetTutorial();
    EXPECT_EQ(tutorials->Index(), 0);
}

}  // namespace
}  // namespace popshop
