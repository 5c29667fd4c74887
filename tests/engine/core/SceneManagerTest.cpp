// Scene loading: when single and additive loads and unloads take effect, what they destroy,
// the loaded-scene count, the persistent scene, and the find-by-type order across scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Object;
using engine::Scene;
using engine::SceneManager;

// Drives the scene manager through a stepped runtime and checks what each request leaves loaded,
// destroyed and active. The fixture registers four builders, and its constructor and destructor
// share one list of names. Tests make requests, step a frame so that they take effect, then read
// the state back through the manager, name lookups or handles. Requests and their effects are
// separate moments, so an assertion placed before the step checks the pending state and one after
// it checks the result. Tests that need other scenes register and unregister them themselves.
class Marker : public engine::Component {};

// Each registered scene holds one root named after the scene with a Marker on it.
class SceneManagerTest : public ::testing::Test {
protected:
    // The runtime member is built before this body runs. The builder captures nothing and takes
    // the root's name from the scene it is given, so one lambda serves all four names and a test
    // can find a scene's root by the scene's own name.
    SceneManagerTest() {
        for (const char* name : {"Title", "Main", "Mission", "Information"})
            SceneManager::RegisterScene(name, [](Scene& scene) { scene.CreateObject(scene.name()).AddComponent<Marker>(); });
    }
    // Registration goes through static calls rather than the runtime, so it is taken back here,
    // name by name. The list must match the constructor's. The runtime member is destroyed only
    // after this body has run.
    ~SceneManagerTest() override {
        for (const char* name : {"Title", "Main", "Mission", "Information"}) SceneManager::UnregisterScene(name);
    }

    // Keeps the manager's order, so comparisons against it check load order as well as membership.
    // The persistent scene does not appear in it.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::GetLoadedScenes()) names.push_back(s->name());
        return names;
    }

    engine::TestRuntime runtime;
};

// Builds one object of each kind, a scene root, a persistent object and an additive scene's root,
// then lets one single load decide which survive.
TEST_F(SceneManagerTest, SingleLoadTakesEffectNextFrameAndClearsEverythingButThePersistentScene) {
    SceneManager::LoadScene("Title");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled") << "nothing happens inside the call";
    runtime.StepFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");

    auto& keeper = GameObject::Create("DontDestroyObject");
    Object::DontDestroyOnLoad(keeper);
    // Handles rather than raw pointers, because they are tested after their objects are destroyed,
    // when a handle reads false and a raw pointer would dangle.
    Handle<GameObject> title(GameObject::Find("Title"));
    SceneManager::LoadSceneAsync("Mission");
    runtime.StepFrame();
    Handle<GameObject> dialog(GameObject::Find("Mission"));
    // Stops the test unless both objects are alive now; otherwise the false readings further down
    // could come from a failed lookup instead of from destruction.
    ASSERT_TRUE(title && dialog);

    SceneManager::LoadScene("Main");
    runtime.StepFrame();
    EXPECT_FALSE(title);
    EXPECT_FALSE(dialog) << "additive dialogs go too";
    EXPECT_NE(GameObject::Find("DontDestroyObject"), nullptr);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Main"});
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// The pointer is copied into the coroutine, but the vector it names is not, so the caller's log
// has to outlive the routine. Each entry carries the frame count at which the await resumed.
engine::Routine LoadThenUnload(std::vector<std::string>* log) {
    co_await SceneManager::LoadSceneAsync("Mission");
    log->push_back("loaded @" + std::to_string(engine::Time::frameCount()));
    co_await SceneManager::UnloadSceneAsync("Mission");
    log->push_back("unloaded @" + std::to_string(engine::Time::frameCount()));
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnloadCompleteOnALaterFrameAndWakeTheAwaitingRoutine) {
    SceneManager::LoadScene("Main");
    runtime.StepFrame();
    std::vector<std::string> log;
    auto& host = GameObject::Create("TransitionManager").AddComponent<coretest::Host>();
    Object::DontDestroyOnLoad(host.gameObject());
    host.StartCoroutine(LoadThenUnload(&log));
    // The routine has started but is suspended at its first await, so nothing is logged before the
    // next frame.
    EXPECT_TRUE(log.empty());
    runtime.StepFrame();
    // Main's step was frame 1, so the load completes in frame 2. The routine wakes in that same
    // frame and asks for the unload, which completes in frame 3.
    EXPECT_EQ(log, std::vector<std::string>{"loaded @2"});
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "Mission"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main") << "an additive load leaves the active scene";
    runtime.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded @2", "unloaded @3"}));
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Main"});
}

TEST_F(SceneManagerTest, SceneCountCountsARequestedLoadUntilItsUnloadCompletes) {
    SceneManager::LoadScene("Main");
    runtime.StepFrame();
    Object::DontDestroyOnLoad(GameObject::Create("persistent"));
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the persistent scene never counts";

    // The operation is kept so that its done flag can be compared with the count: the count rises
    // to 2 at the request, while the flag turns only after the step.
    engine::AsyncOperation load = SceneManager::LoadSceneAsync("Mission");
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "counts from the request";
    EXPECT_FALSE(load.isDone());
    runtime.StepFrame();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    engine::AsyncOperation unload = SceneManager::UnloadSceneAsync("Mission");
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "still counts until the unload completes";
    runtime.StepFrame();
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// Requests made in one frame are carried out in the order they were made.
TEST_F(SceneManagerTest, RequestsOfOneFrameTakeEffectInOrder) {
    enum Step { Single, Additive, Unload };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, const char*>> requests;
        int countBefore;  // right after the requests
        std::vector<std::string> loaded;
        const char* active;
    };
    // Every row starts with Main and Information loaded, a count of 2. The additive request makes
    // it 3 at once, while a pending single load adds nothing and a pending unload takes nothing
    // off, so all rows expect 3 before the step.
    const Case cases[] = {
        {"a dialog then a single load: the dialog goes too",
         {{Additive, "Mission"}, {Single, "Title"}}, 3, {"Title"}, "Title"},
        {"a single load then a dialog: the dialog stays",
         {{Single, "Title"}, {Additive, "Mission"}}, 3, {"Title", "Mission"}, "Title"},
        {"a dialog loaded and unloaded in one frame",
         {{Additive, "Mission"}, {Unload, "Mission"}}, 3, {"Main", "Information"}, "Main"},
        {"an unload before the load it meant finds nothing yet",
         {{Unload, "Mission"}, {Additive, "Mission"}}, 3, {"Main", "Information", "Mission"}, "Main"},
    };
    // The rows share one runtime. The single load of Main clears what the previous row left
    // behind, and Information gets a frame of its own, so that the row's requests are the only
    // ones pending in the step that follows them.
    for (const auto& c : cases) {
        SceneManager::LoadScene("Main");
        runtime.StepFrame();
        SceneManager::LoadSceneAsync("Information");
        runtime.StepFrame();
        for (const auto& [step, scene] : c.requests) {
            if (step == Single) SceneManager::LoadScene(scene);
            if (step == Additive) SceneManager::LoadSceneAsync(scene);
            if (step == Unload) SceneManager::UnloadSceneAsync(scene);
        }
        EXPECT_EQ(SceneManager::sceneCount(), c.countBefore) << c.name;
        runtime.StepFrame();
        EXPECT_EQ(LoadedNames(), c.loaded) << c.name;
        // With nothing pending any more, the count and the list must agree.
        EXPECT_EQ(SceneManager::sceneCount(), static_cast<int>(c.loaded.size())) << c.name;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), c.active) << c.name;
    }
}

TEST_F(SceneManagerTest, UnloadRemovesTheNewestCopyAndAnUnloadedNameIsANoOp) {
    SceneManager::LoadScene("Main");
    runtime.StepFrame();
    SceneManager::LoadSceneAsync("Mission");
    SceneManager::LoadSceneAsync("Information");
    SceneManager::LoadSceneAsync("Mission");
    runtime.StepFrame();
    EXPECT_EQ(SceneManager::sceneCount(), 4);
    // Holds Main, Mission, Information, Mission in that order, so index 1 is the older Mission.
    // Names can't tell the two copies apart; the pointer can. The last entry must not be
    // dereferenced after the unload.
    std::vector<Scene*> before = SceneManager::GetLoadedScenes();

    engine::AsyncOperation unload = SceneManager::UnloadSceneAsync("Mission");
    runtime.StepFrame();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "Mission", "Information"}));
    EXPECT_EQ(SceneManager::GetLoadedScenes()[1], before[1]) << "the older copy stays";

    int callbacks = 0;
    // Title is registered but not loaded. The operation still completes and calls back once, so
    // code waiting on it is not left hanging.
    engine::AsyncOperation none = SceneManager::UnloadSceneAsync("Title");
    none.OnCompleted([&] { ++callbacks; });
    runtime.StepFrame();
    EXPECT_TRUE(none.isDone());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(SceneManager::sceneCount(), 3);
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndChangesNothing) {
    // Must exist before the request so that the error is caught whenever it is logged.
    engine::LogCapture capture;
    engine::AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
    runtime.StepFrames(2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Nowhere"));
    // Unlike an unload that finds nothing, a load of an unknown name is still not done after two
    // frames. The count of 1 is the scene the runtime started with.
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, SceneObjectsWakeAfterTheWholeSceneIsBuilt) {
    class SeesSibling : public engine::Component {
    public:
        bool sawSibling = false;
    protected:
        // Early is created before Later, so this lookup succeeds only if Awake waits until the
        // builder has returned. Waking inside AddComponent would leave the flag false.
        void Awake() override { sawSibling = GameObject::Find("Later") != nullptr; }
    };
    SceneManager::RegisterScene("CornField", [](Scene& scene) {
        scene.CreateObject("Early").AddComponent<SeesSibling>();
        scene.CreateObject("Later");
    });
    SceneManager::LoadScene("CornField");
    runtime.StepFrame();
    EXPECT_TRUE(GameObject::Find("Early")->GetComponent<SeesSibling>()->sawSibling);
    // The fixture's destructor knows only its own four names.
    SceneManager::UnregisterScene("CornField");
}

TEST_F(SceneManagerTest, ObjectsMadeWhileAnAdditiveSceneLoadsBelongToIt) {
    engine::ObjectTemplates::Register("Effects/Sparkle", nullptr);
    class SpawnsOnAwake : public engine::Component {
    protected:
        void Awake() override { GameObject::Create("spawnedOnAwake"); }
    };
    SceneManager::RegisterScene("CoinGet", [](Scene& scene) {
        scene.CreateObject("CoinGet").AddComponent<SpawnsOnAwake>();
        Object::Instantiate("Effects/Sparkle");
    });
    SceneManager::LoadScene("Main");
    runtime.StepFrame();
    SceneManager::LoadSceneAsync("CoinGet");
    runtime.StepFrame();
    Scene* dialog = SceneManager::GetSceneByName("CoinGet");
    ASSERT_NE(dialog, nullptr);
    // The three roots are the object the builder creates, the template instance it makes without
    // naming a scene, and the object created from Awake.
    EXPECT_EQ(dialog->rootCount(), 3);
    EXPECT_EQ(&GameObject::Find("Sparkle(Clone)")->scene(), dialog);
    SceneManager::UnloadSceneAsync("CoinGet");
    runtime.StepFrame();
    EXPECT_EQ(GameObject::Find("Sparkle(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("spawnedOnAwake"), nullptr);
    // Once the load is over, new objects go to the active scene again, here Main.
    EXPECT_EQ(&GameObject::Create("later").scene(), &SceneManager::GetActiveScene());
    SceneManager::UnregisterScene("CoinGet");
    engine::ObjectTemplates::Unregister("Effects/Sparkle");
}

TEST_F(SceneManagerTest, FindByTypeGoesPersistentSceneFirstThenLoadOrderThenPreOrder) {
    SceneManager::LoadScene("Main");
    runtime.StepFrame();
    SceneManager::LoadSceneAsync("Mission");
    runtime.StepFrame();
    Marker* inMain = GameObject::Find("Main")->GetComponent<Marker>();
    Marker* inMission = GameObject::Find("Mission")->GetComponent<Marker>();
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), inMain);

    // Made this frame, deep inside the persistent root: found first.
    auto& root = GameObject::Create("DontDestroyObject");
    Object::DontDestroyOnLoad(root);
    // Pre-order visits first, then its child deep, then second. A breadth-first walk would reach
    // second's marker before deep's.
    auto& first = GameObject::Create("first", &root.transform());
    auto& second = GameObject::Create("second", &root.transform());
    Marker& deep = GameObject::Create("deep", &first.transform()).AddComponent<Marker>();
    Marker& shallow = second.AddComponent<Marker>();
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), &deep);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(), (std::vector<Marker*>{&deep, &shallow, inMain, inMission}));

    // Only the parent is switched off, yet deep is skipped too; passing true to the search brings
    // it back.
    first.SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), &shallow) << "inactive objects are skipped";
    EXPECT_EQ(Object::FindObjectOfType<Marker>(true), &deep);
    // Puts second ahead of first, so with both active again the search meets shallow before deep.
    second.transform().SetSiblingIndex(0);
    first.SetActive(true);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), &shallow) << "sibling order decides";
}

}  // namespace
