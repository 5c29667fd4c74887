// The timeline director: clip behaviours hear when their clip starts and stops, through holds,
// loops, short clips jumped over in one frame, and stops.
#include "engine/anim/PlayableDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// The sound clip of a timeline: its behaviour notes its file name when the clip starts.
struct ChimeAsset : PlayableAsset {
    ChimeAsset(std::string n, Lines* l) : name(std::move(n)), lines(l) {}
    std::string name;
    Lines* lines;
    struct Behaviour : PlayableBehaviour {
        std::string name;
        Lines* lines;
        void OnGraphStart() override { lines->push_back("graph " + name); }
        void OnBehaviourPlay() override { lines->push_back("play " + name); }
        void OnBehaviourPause() override { lines->push_back("pause " + name); }
    };
    std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject&) const override {
        auto b = std::make_unique<Behaviour>();
        b->name = name;
        b->lines = lines;
        return b;
    }
};

class PlayableDirectorTest : public ::testing::Test {
protected:
    PlayableDirector& Director(DirectorWrapMode wrap) {
        auto timeline = std::make_shared<TimelineAsset>();
        timeline->AddTrack("SE")
            .AddClip(0.0, 0.3, std::make_shared<ChimeAsset>("a", &lines))
            .AddClip(0.5, 0.01, std::make_shared<ChimeAsset>("blip", &lines));
        timeline->AddTrack("Voice").AddClip(0.6, 0.4, std::make_shared<ChimeAsset>("v", &lines));
        GameObject& object = GameObject::Create("timeline");
        object.SetActive(false);
        auto& director = object.AddComponent<PlayableDirector>();
        director.SetExtrapolationMode(wrap);
        director.SetPlayableAsset(timeline);
        object.SetActive(true);  // plays on awake
        return director;
    }
    Lines Take() {
        Lines taken;
        taken.swap(lines);
        return taken;
    }
    TestRuntime rt;
    Lines lines;
};

TEST_F(PlayableDirectorTest, ClipsStartAndStopAsThePlayHeadPasses) {
    PlayableDirector& d = Director(DirectorWrapMode::None);
    EXPECT_EQ(Take(), (Lines{"graph a", "graph blip", "graph v", "play a"}));
    EXPECT_EQ(d.state(), PlayState::Playing);
    rt.StepFrames(4, 0.1f);  // 0.4: a ended
    EXPECT_EQ(Take(), (Lines{"pause a"}));
    rt.StepFrames(2, 0.1f);  // 0.6: the 10 ms blip was jumped over, v starts
    EXPECT_EQ(Take(), (Lines{"play blip", "pause blip", "play v"}));
    rt.StepFrames(5, 0.1f);  // past the end: stops
    EXPECT_EQ(Take(), (Lines{"pause v"}));
    EXPECT_EQ(d.state(), PlayState::Paused);
    EXPECT_EQ(d.time(), 0.0);
}

TEST_F(PlayableDirectorTest, LoopingStartsClipsAgainAndHoldKeepsTheLastOnePlaying) {
    PlayableDirector& looping = Director(DirectorWrapMode::Loop);
    rt.StepFrames(11, 0.1f);  // 1.1 wraps to 0.1
    EXPECT_EQ(Take(), (Lines{"graph a", "graph blip", "graph v", "play a", "pause a", "play blip", "pause blip",
                             "play v", "pause v", "play a"}));
    EXPECT_NEAR(looping.time(), 0.1, 1e-6);
    Object::DestroyImmediate(looping.gameObject());
    EXPECT_EQ(Take(), (Lines{"pause a"}));

    PlayableDirector& holding = Director(DirectorWrapMode::Hold);
    rt.StepFrames(20, 0.1f);
    EXPECT_EQ(holding.state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(holding.time(), 1.0);
    EXPECT_EQ(Take().back(), "play v");  // still under the held play head
    holding.Stop();
    EXPECT_EQ(Take(), (Lines{"pause v"}));
}

}  // namespace
}  // namespace engine
