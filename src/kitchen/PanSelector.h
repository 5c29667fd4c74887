// The pan choice of the recipe detail: the owned pans in worksheet order, stepped through with
// two arrows (shown only with more than one pan) and starting at the pan chosen last. The pan
// chosen becomes GameData.SelectedPanId (kept with the next save).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kitchen/PanData.h"

namespace popshop {

class PanSelector : public engine::Component {
public:
    engine::Handle<engine::ui::Button> prevPanButton, nextPanButton;
    engine::Handle<engine::ui::Text> panName, panText;
    engine::Handle<engine::Transform> panIconTarget;

    engine::ReadOnlyReactiveProperty<std::shared_ptr<PanData>> SelectedPanData() const {
        return selectedPanData_.AsReadOnly();
    }
    int SelectedIndex() const { return selectedIndex_.Value(); }
    const std::vector<std::shared_ptr<PanData>>& PanList() const { return panList_; }
    void SetData(const PanData& data);

protected:
    void Start() override;

private:
    std::vector<std::shared_ptr<PanData>> panList_;
    engine::ReactiveProperty<std::shared_ptr<PanData>> selectedPanData_{nullptr};
    engine::ReactiveProperty<int> selectedIndex_{-1};
};

}  // namespace popshop
