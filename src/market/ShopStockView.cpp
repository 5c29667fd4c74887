// The stock gauge's fill height from the tanks' contents.
#include "market/ShopStockView.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace popshop {

void ShopStockView::Awake() { SetTextActive(false); }

float ShopStockView::FillRatio(const std::vector<StorageTank>& tanks) {
    int capacity = 0, stock = 0;
    for (const StorageTank& tank : tanks) {
        capacity += tank.Capacity;
        stock += tank.Stock();
    }
    if (capacity <= 0) return 0.f;  // no room at all reads as empty, not as a division by zero
    return std::clamp(static_cast<float>(stock) / static_cast<float>(capacity), 0.f, 1.f);
}

void ShopStockView::SetStock(const std::vector<StorageTank>& tanks) {
    engine::Transform* image = popcornImage.get();
    if (!image) return;
    engine::Vector3 position = image->localPosition();
    position.y = minPosision + (maxPosision - minPosision) * FillRatio(tanks);
    image->SetLocalPosition(position);
}

void ShopStockView::SetTextActive(bool active) {
    if (auto* text = textObject.get()) text->SetActive(active);
}

}  // namespace popshop
