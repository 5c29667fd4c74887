// The owned pans and the arrows between them.
#include "kitchen/PanSelector.h"

#include <algorithm>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "kitchen/RecipeMaterials.h"
#include "shell/UiStreams.h"

namespace popshop {

// Lists the owned pans and lets two arrows step through them in a circle. An arrow changes
// selectedIndex_, which sets selectedPanData_, whose subscriber shows the pan and writes its id
// into the game data.
void PanSelector::Start() {
    const GameData& data = GameDataManager::GameData();
    for (const auto& pan : SpreadsheetDataManager::Instance().GetBaseDataList<PanData>(Const::PanDataSheet))
        if (std::find(data.Pans.begin(), data.Pans.end(), pan->id) != data.Pans.end()) panList_.push_back(pan);
    const int n = static_cast<int>(panList_.size());
    if (n == 0) return;  // the record always holds the default pan; a worksheet without it shows none
    // Stays 0 when the recorded pan is not in the list, so the first owned pan is selected
    // instead.
    int start = 0;
    for (int i = 0; i < n; ++i)
        if (panList_[static_cast<std::size_t>(i)]->id == data.SelectedPanId) start = i;

    selectedIndex_.AddTo(*this);
    selectedPanData_.AddTo(*this);
    selectedPanData_.AsObservable()
        .Where([](const std::shared_ptr<PanData>& pan) { return pan != nullptr; })
        .Subscribe([this](const std::shared_ptr<PanData>& pan) {
            SetData(*pan);
            GameDataManager::GameData().SelectedPanId = pan->id;
        })
        .AddTo(*this);
    selectedIndex_.AsObservable()
        .Where([n](int index) { return index >= 0 && index < n; })
        .Subscribe([this](int index) { selectedPanData_.SetValue(panList_[static_cast<std::size_t>(index)]); })
        .AddTo(*this);
    // Set after both subscriptions, so the starting pan takes the same path as a click.
    selectedIndex_.SetValue(start);

    // Going back is a step of n - 1, which avoids a negative remainder: with three pans, index 0
    // goes to (0 + 2) % 3 = 2.
    for (auto [button, step] : {std::pair{prevPanButton.get(), n - 1}, std::pair{nextPanButton.get(), 1}}) {
        if (!button) continue;
        button->gameObject().SetActive(n > 1);
        OnClickAsObservable(*button)
            .Subscribe([this, n, step = step](engine::Unit) { selectedIndex_.SetValue((selectedIndex_.Value() + step) % n); })
            .AddTo(*this);
    }
}

void PanSelector::SetData(const PanData& data) {
    if (auto* t = panName.get()) t->SetText(data.Name());
    if (auto* t = panText.get()) t->SetText(data.Text());
    RecipeMaterials::ShowIcon(panIconTarget.get(), data.GetIconPrefab());
}

}  // namespace popshop
