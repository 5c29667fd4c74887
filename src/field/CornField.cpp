// The corn field: start, saved field data, the field build, the upgrade badge and the tutorial.
#include "field/CornField.h"

#include <algorithm>

#include "core/Const.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "engine/rx/Rx.h"
#include "field/CornFieldReinforcement.h"
#include "shell/SoundManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/GetRewardDialog.h"
#include "shop/MainScreenProgress.h"

namespace popshop {

namespace {

// Null means the line is not owned. The pointer goes into the saved list and holds until that list
// changes.
const PlantLineData* LineData(const GameData& data, PlantLineType type) {
    for (const auto& line : data.PlantLineDataList)
        if (line.Type == type) return &line;
    return nullptr;
}

// Gives write access to the saved entry; adding to SeedlingDataList can invalidate a pointer
// obtained earlier.
SeedlingProgressData* SavedSeedlings(GameData& data, PlantLineType type) {
    for (auto& line : data.SeedlingDataList)
        if (line.type == type) return &line;
    return nullptr;
}

}  // namespace

// ---- start ---------------------------------------------------------------------------------

void CornField::Start() {
    compositeDisposable_.AddTo(*this);
    resetFertilizerTimer_.AddTo(*this);
    isFertilizing_.AddTo(*this);
    fertilizerCountdown_.AddTo(*this);

    SoundManager::Instance().PlayBGM("bgm_Main", 1.f, true);

    GameData& data = GameDataManager::GameData();
    if (HasFlag(data.FinishedFlags, TutorialFlag::CornField)) {
        if (auto* mask = cornFieldMask.get()) mask->gameObject().SetActive(false);
    } else {
        // Until the tutorial is done, the promote-growth button stays hidden and the mask waits
        // for the opening conversation's callback. The callback holds a handle because the mask
        // may be gone by then.
        if (auto* button = promoteGrowthButton.get()) button->gameObject().SetActive(false);
        if (auto* mask = cornFieldMask.get()) mask->gameObject().SetActive(false);
        engine::Handle<TutorialObjectMask> mask = cornFieldMask;
        TutorialManager::Instance().ShowTutorialConversation(fieldTutorialStart, [mask] {
            if (auto* shown = mask.get()) shown->gameObject().SetActive(true);
        });
    }

    // The level-up waits while the fertiliser fever runs.
    LevelUpOffer offer;
    offer.delaySeconds = levelUpWatchDelay;
    offer.busy = isFertilizing_.AsObservable();
    MainScreenProgress::Wire(*this, std::move(offer));

    if (auto* counter = counterView.get()) counter->Initialize(data.cornSeed);
    if (auto* addition = additionView.get()) addition->Initialize(0);

    // The order matters: SetData supplies the first line and machine level that SetCornField
    // reads, and the lines are hidden beforehand because SetCornField turns on owned lines but
    // does not hide the others.
    SetData();
    for (const auto& line : plantLines)
        if (auto* shown = line.get()) shown->gameObject().SetActive(false);
    SetCornField(false);

    engine::Handle<CornField> self(*this);
    // Further taps within 0.3 s of an accepted one are dropped. The dialog's callback rebuilds the
    // field with normal growth periods, through a handle since the field may be gone by then.
    if (auto* button = upgradeButton.get())
        OnClickAsObservable(*button)
            .ThrottleFirst(buttonThrottle)
            .Subscribe([self](engine::Unit) {
                CornFieldReinforcement::ShowDialog([self] {
                    if (auto* field = self.get()) field->SetCornField(false);
                });
            })
            .AddTo(*this);
    if (auto* button = promoteGrowthButton.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { PromoteGrowth(); }).AddTo(*this);
    if (auto* view = fertilizerButtonView.get()) {
        view->RewardButton()
            .ThrottleFirst(buttonThrottle)
            .Subscribe([self](engine::Unit) {
                GetRewardDialog::ShowCornFieldDialog(
                    [self] {
                        if (auto* field = self.get()) field->StartFertilizer();
                    },
                    {});
            })
            .AddTo(*this);
        engine::Handle<FertilizerButtonView> button(*view);
        // This subscription has to exist before PushFertilizerRest runs below, because a subject
        // does not replay earlier values to late subscribers.
        resetFertilizerTimer_
            .Subscribe([button](int seconds) {
                if (auto* shown = button.get()) shown->ResetTimer(seconds);
            })
            .AddTo(*this);
    }
    PushFertilizerRest();

    // The total starts at the saved amount and then grows as the addition view reports its end, so
    // the displayed count follows the animation rather than the moment of harvest.
    cornSeedTotal_ = data.cornSeed;
    if (auto* harvester = cornHarvester.get())
        harvester->FinishHarvested()
            .BufferUntilQuiet(countThrottle)
            .Subscribe([this](const std::vector<CornHarvester::Finished>& runs) {
                if (IsDestroying()) return;  // the scene is going: its loose corn goes with it
                Delivery delivery;
                for (const auto& [amount, colliders] : runs) {
                    delivery.amount += amount;
                    delivery.colliders.insert(delivery.colliders.end(), colliders.begin(), colliders.end());
                }
                Collect(delivery);
            })
            .AddTo(*this);
    if (auto* addition = additionView.get())
        addition->EndObservable()
            .Subscribe([this](int amount) {
                // The total is raised before the counter is updated, so the counter receives the
                // new sum and not the increment.
                cornSeedTotal_ += amount;
                if (auto* counter = counterView.get()) {
                    counter->PlayEffect();
                    counter->SetHarvestedCount(cornSeedTotal_);
                }
            })
            .AddTo(*this);
}

// ---- saved field data ----------------------------------------------------------------------

void CornField::SetData() {
    // Defaults go in only where the record has no line or a machine level of 0, so running this on
    // a record in use keeps its progress.
    GameData& data = GameDataManager::GameData();
    if (data.PlantLineDataList.empty()) data.PlantLineDataList = {PlantLineData(PlantLineType::Center, CornFieldRank::Rank1)};
    if (data.MachineLevel == 0) data.MachineLevel = Const::DefaultMachineLevel;
    GameDataManager::SaveGameData();
}

SeedlingData CornField::GenerateSeedlingGene(CornFieldRank level) {
    // The + 1 makes maxPeriod itself reachable, as the integer range leaves out its upper end:
    // periods run from 45 to 60.
    return SeedlingData(GameClock::LocalNow(), engine::Random::Range(minPeriod, maxPeriod + 1), level);
}

// Returns the first scene line of the type, or null when the scene has none.
PlantLine* CornField::SceneLine(PlantLineType type) const {
    for (const auto& line : plantLines)
        if (auto* scene = line.get(); scene && scene->LineName() == type) return scene;
    return nullptr;
}

// ---- the field build -----------------------------------------------------------------------

void CornField::SetCornField(bool useFertilizer) {
    // Drops the harvest subscriptions of the previous build; otherwise one harvest would be booked
    // once per build. The tutorial watch and its pending timer share this container, so a rebuild
    // ends them too and the watch below counts from zero again.
    compositeDisposable_.Clear();
    GameData& data = GameDataManager::GameData();
    const Rows rows = FieldUpgradeRows::Load();

    const auto* machine = FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, data.MachineLevel);
    const auto* model = machine ? machine->GetPrefab() : nullptr;
    // A missing machine row or model is logged and the rest of the build carries on.
    if (model) {
        if (auto* harvester = cornHarvester.get()) harvester->SetMachine(*model);
    } else {
        engine::Log::Error("CornField: no machine model for machine level " + std::to_string(data.MachineLevel) +
                           "; the machine keeps its look");
    }

    // Every owned line with a scene line gets a seedling per scene seedling; a saved list that
    // falls short is filled up, longer lists and lines the scene lacks are left as they are.
    for (const auto& line : data.PlantLineDataList) {
        const PlantLine* scene = SceneLine(line.Type);
        if (!scene) continue;
        SeedlingProgressData* saved = SavedSeedlings(data, line.Type);
        // With 6 scene seedlings and 4 saved ones, two new entries are added at the line's present
        // level; the four old ones keep their times and periods.
        if (!saved) {
            data.SeedlingDataList.push_back(SeedlingProgressData{{}, line.Type});
            // The pointer is taken after the push_back, because growing the list may move its
            // entries.
            saved = &data.SeedlingDataList.back();
        }
        while (saved->Seedlings.size() < scene->Seedlings().size()) saved->Seedlings.push_back(GenerateSeedlingGene(line.Level));
    }

    if (!HasFlag(data.FinishedFlags, TutorialFlag::CornField)) {
        // The earliest possible date puts planting so far back that any growth period counted from
        // it is over, so the tutorial need not wait for the centre line to grow.
        if (auto* center = SavedSeedlings(data, PlantLineType::Center))
            for (auto& seedling : center->Seedlings) seedling.FirstTime = engine::DateTime::MinValue();
        WatchFieldTutorial();
    }
    GameDataManager::SaveGameData();

    engine::Handle<CornField> self(*this);
    for (const auto& handle : plantLines) {
        auto* line = handle.get();
        if (!line) continue;
        const PlantLineData* owned = LineData(data, line->LineName());
        // Lines not yet owned are skipped and keep the hidden state that Start gave them.
        if (!owned) continue;
        line->gameObject().SetActive(true);
        line->SetFieldLevel(owned->Level);
        const SeedlingProgressData* saved = SavedSeedlings(data, line->LineName());
        for (std::size_t i = 0; i < line->Seedlings().size(); ++i) {
            auto* seedling = line->Seedlings()[i].get();
            if (!seedling) continue;
            // Neither the pointer nor the index is checked here: the fill loop above has given
            // each owned scene line an entry with enough seedlings. That loop looks at the first
            // scene line of a type, so types must be unique within plantLines.
            const SeedlingData& gene = saved->Seedlings[i];
            seedling->SetSeedlingGene(gene.FirstTime, gene.Period, gene.Level);
            engine::Handle<CornSeedling> target(*seedling);
            const PlantLineType type = line->LineName();
            const int index = static_cast<int>(i);
            // The callback keeps the type and index instead of a reference to the gene, since the
            // saved lists may move before the harvest comes. It also fixes useFertilizer for this
            // build, so changing the replanting mode takes another SetCornField.
            compositeDisposable_.Add(seedling->Harvested().Subscribe([self, target, type, index, useFertilizer](engine::Unit) {
                if (auto* field = self.get()) field->Harvest(target, type, index, useFertilizer);
            }));
        }
    }
    UpdateUpgradeBadge(rows);
}

// ---- the upgrade badge ---------------------------------------------------------------------

int CornField::CheapestUpgrade(const Rows& rows, const std::vector<PlantLineType>& sceneLines) {
    const GameData& data = GameDataManager::GameData();
    const auto* nextMachine = FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, data.MachineLevel + 1);
    int cheapest = nextMachine ? nextMachine->price : INT_MAX;
    for (PlantLineType type : sceneLines) {
        const PlantLineData* owned = LineData(data, type);
        CornFieldRank next = CornFieldRank::Rank1;
        if (owned) {
            if (owned->Level == CornFieldRank::Rank3) continue;
            next = CornFieldReinforcement::GetNextRank(owned->Level);
        }
        const auto* row =
            FieldUpgradeRows::Find(rows, FieldUpgradeData::PlantTypeToUpgradeType(type), static_cast<int>(next));
        if (row) cheapest = std::min(cheapest, row->price);
    }
    return cheapest;
}

void CornField::UpdateUpgradeBadge(const Rows& rows) {
    std::vector<PlantLineType> sceneLines;
    for (const auto& line : plantLines)
        if (auto* scene = line.get()) sceneLines.push_back(scene->LineName());
    const int cheapest = CheapestUpgrade(rows, sceneLines);
    // A balance equal to the price already lights the badge, while the INT_MAX result keeps it
    // dark for any smaller balance.
    if (auto* badge = upgradeButtonBadge.get()) badge->SetActive(cheapest <= CoinManager::Instance().OwnCoin());
}

// ---- the field tutorial --------------------------------------------------------------------

// After the third harvest on any line the mask clears, and 4 s later the closing conversation
// opens; the tutorial counts as done only once that conversation has closed.
void CornField::WatchFieldTutorial() {
    // Harvests of all scene lines go into one stream, so the three that count may come from
    // different lines.
    std::vector<engine::Observable<engine::Unit>> harvests;
    for (const auto& line : plantLines)
        if (auto* scene = line.get())
            for (const auto& seedling : scene->Seedlings())
                if (auto* s = seedling.get()) harvests.push_back(s->Harvested());
    engine::Handle<CornField> self(*this);
    // Skip(2) passes over the first two harvests and Take(1) lets the third through once, so later
    // harvests cannot start the ending again.
    compositeDisposable_.Add(engine::rx::Merge(harvests)
                                 .Skip(fieldTutorialHarvests - 1)
                                 .Take(1)
                                 .Subscribe([self](engine::Unit) {
                                     auto* field = self.get();
                                     if (!field) return;
                                     if (auto* mask = field->cornFieldMask.get()) {
                                         mask->SetBGAlpha(0.f);
                                         mask->SetArrowActive(false);
                                     }
                                     // Held with the current build, so a rebuild within the 4 s
                                     // cancels the wait.
                                     field->compositeDisposable_.Add(
                                         engine::rx::Timer(fieldTutorialWait).Subscribe([self](std::int64_t) {
                                             auto* field = self.get();
                                             if (!field) return;
                                             if (auto* mask = field->cornFieldMask.get()) mask->gameObject().SetActive(false);
                                             TutorialManager::Instance().ShowTutorialConversation(fieldTutorialEnd, [self] {
                                                 if (auto* field = self.get())
                                                     if (auto* button = field->promoteGrowthButton.get())
                                                         button->gameObject().SetActive(true);
                                                 // The flag is written even if the field has gone,
                                                 // because it belongs to the global record and not to
                                                 // this component. Leaving before this point keeps
                                                 // the flag unset, and the next Start runs the
                                                 // tutorial again.
                                                 GameData& data = GameDataManager::GameData();
                                                 data.FinishedFlags = data.FinishedFlags | TutorialFlag::CornField;
                                                 GameDataManager::SaveGameData();
                                             });
                                         }));
                                 }));
}

}  // namespace popshop
