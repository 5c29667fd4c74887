// Save and load of a full progress record (every list filled as after months of play): the text
// pipeline alone (XML, seal, open, parse), the CPU part of a save (the text and both file bodies,
// nothing written) and the whole SaveGameData with its two atomic writes, whose difference is the
// I/O. The game saves after every change, so a save must stay well under a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/GameDataManager.h"
#include "core/GameDataXml.h"
#include "core/TobrinStorageManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

using namespace popshop;

GameData FullRecord() {
    GameData data = GameData::Create();
    data.OnDeserialized();
    for (int flavor = 1; flavor <= 24; ++flavor)
        for (int grade = 1; grade <= 6; ++grade) data.AddSalesCount(flavor, 37 * grade, static_cast<ProductRarity>(grade));
    for (int i = 0; i < 20; ++i) data.ShopStock.push_back({1 + i % 24, static_cast<ProductRarity>(1 + i % 6), 1});
    data.StorageTanks.clear();
    for (int t = 0; t < 30; ++t) {
        StorageTank tank;
        tank.Capacity = 20;
        tank.FlavorId = 1 + t % 24;
        for (int grade = 1; grade <= 6; ++grade) tank.AddStock(static_cast<ProductRarity>(grade), 3);
        data.StorageTanks.push_back(tank);
    }
    for (auto line : {PlantLineType::Top, PlantLineType::Center, PlantLineType::Bottom}) {
        data.PlantLineDataList.push_back({line, CornFieldRank::Rank3});
        SeedlingProgressData seedlings;
        seedlings.type = line;
        for (int s = 0; s < 12; ++s)
            seedlings.Seedlings.push_back(
                {engine::DateTime(2026, 5, 1, 9, s, 0, 0, engine::DateTimeKind::Local), 60 + s, CornFieldRank::Rank3});
        data.SeedlingDataList.push_back(seedlings);
    }
    for (int m = 1; m <= 26; ++m) data.Material.push_back({m, 10 * m});
    for (int r = 1; r <= 24; ++r) data.MyRecipes.push_back(r);
    for (int p = 1; p <= 8; ++p) data.Pans.push_back(p);
    for (int id = 1; id <= 200; ++id) data.AchievedMission.push_back(id);
    for (int id = 1; id <= 100; ++id) data.DeliveredOrder.push_back(id);
    for (int i = 1; i <= 3; ++i) data.CompletedProductList.push_back({i, ProductRarity::Gold});
    for (int id = 1; id <= 30; ++id) {
        data.ScrollGamePlaceScoreList.push_back({id, id * 100});
        data.ScrollGameStageScoreList.push_back({id, id * 50});
    }
    data.dailyMissionIdArray = {1, 2, 3, 4, 5};
    data.FinishedFlags = TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::Shopping;
    return data;
}

void BM_GameDataToString(benchmark::State& state) {
    GameData data = FullRecord();
    size_t bytes = 0;
    for (auto _ : state) bytes = GameDataManager::GameDataToString(data).size();
    state.counters["saved_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GameDataToString)->Unit(benchmark::kMicrosecond);

void BM_StringToGameData(benchmark::State& state) {
    GameData data = FullRecord();
    const std::string text = GameDataManager::GameDataToString(data);
    for (auto _ : state) benchmark::DoNotOptimize(GameDataManager::StringToGameData(text));
}
BENCHMARK(BM_StringToGameData)->Unit(benchmark::kMicrosecond);

void BM_XmlOnly(benchmark::State& state) {
    GameData data = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(XmlToGameData(GameDataToXml(data)));
}
BENCHMARK(BM_XmlOnly)->Unit(benchmark::kMicrosecond);

// The CPU part of a save: the save text, the main file's body and the preference file's body,
// built as SaveGameData builds them but not written.
void BM_SaveGameDataWithoutWrites(benchmark::State& state) {
    GameData data = FullRecord();
    engine::PreferenceStore preferences;
    const std::string key = TobrinStorageManager::BackupKey(TobrinStorageFilename::Main_Data, "GameData");
    size_t bytes = 0;
    for (auto _ : state) {
        ++data.coin;
        const std::string text = GameDataManager::GameDataToString(data);
        const std::string file = TobrinStorageManager::SerializeEntries({{"GameData", TobrinStorageManager::WrapText(text)}});
        preferences.SetString(key, text);
        bytes = file.size() + preferences.Serialize().size();
    }
    state.counters["written_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveGameDataWithoutWrites)->Unit(benchmark::kMicrosecond);

// The whole save: text, main file and preference file, each written atomically with fsync.
void BM_SaveGameData(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "popshop-save-bench";
    std::filesystem::create_directories(folder);
    engine::DataFolder::Use(folder);
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferenceStore>(folder / "preferences.json"));
    TobrinStorageManager::Reset();
    GameDataManager::ResetForTesting();
    GameDataManager::GameData() = FullRecord();
    int coin = 0;
    for (auto _ : state) {
        GameDataManager::GameData().coin = ++coin;  // a change, so the preference store really writes
        GameDataManager::SaveGameData();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

void BM_XmlWrite(benchmark::State& state) {
    popshop::GameData data = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(popshop::GameDataToXml(data));
}
BENCHMARK(BM_XmlWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
