// The publisher layer's two hot paths: a whole-number remote parameter is read from the stored
// remote text on every use (decrypt, find, parse the 24-key object), and every design event of
// the game goes through the fan-out to the analytics journal on disk. Goals: under 20 µs for the
// read, under 50 µs for the event.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/LogTool.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorSDKAdapter.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"
#include "services/bridge/AnalyticsJournal.h"
#include "services/bridge/DesktopAdBridge.h"

namespace {

using namespace popshop;

// A remote text with every parameter, as the bridge delivers it.
std::string FullRemoteText() {
    nlohmann::ordered_json remote;
    for (const QuenlorOnlineParam* param : StaticOnlineParams::All()) remote[param->Key] = param->DefaultValue;
    remote["SwitchPage"] = "120";
    return remote.dump();
}

void BM_IntegerRemoteRead(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::PlayerPrefs::Use(nullptr);
    QuenlorUtils::SetExtraData(FullRemoteText());
    for (auto _ : state)
        benchmark::DoNotOptimize(QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::SwitchPage));
}
BENCHMARK(BM_IntegerRemoteRead)->Unit(benchmark::kMicrosecond);

void BM_DesignEventThroughTheFileSink(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "popshop-publisher-bench";
    std::filesystem::create_directories(folder);
    engine::DataFolder::Use(folder);
    engine::PlayerPrefs::Use(nullptr);
    engine::TestRuntime runtime;
    UseAdBridge(std::make_shared<DesktopAdBridge>());
    QuenlorAnalyticsManager::Instance().Init();
    QuenlorSDKAdapter::Instance().Init();
    for (auto _ : state) QuenlorAnalyticsManager::DesignEvent("Ad", "Click", "Coin");
    QuenlorSDKAdapter::Instance().Reset();
    UseAdBridge(nullptr);
    AnalyticsJournal::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DesignEventThroughTheFileSink)->Unit(benchmark::kMicrosecond);

}  // namespace
