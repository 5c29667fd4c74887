// libFuzzer target for the master-data worksheet reader: the input is the opened text of a
// worksheet (what SpreadsheetDataManager parses once the resource is decrypted), read as the rows
// of one of the game's worksheet row classes (the first byte picks which). Anything but a crash or
// a sanitizer report is a pass; refused text must end in a WorksheetFormatError.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/JsonHelper.h"
#include "core/ProductData.h"
#include "field/FieldUpgradeData.h"
#include "fuzz/FuzzSupport.h"
#include "kitchen/PanData.h"
#include "market/ShopCustomizeData.h"
#include "shell/BrotherScriptData.h"
#include "shop/MissionData.h"
#include "shop/ShopData.h"
#include "shop/ShopLevelData.h"

namespace {

template <class Row>
void Read(std::string_view text) {
    try {
        (void)popshop::JsonHelper::JsonToArray<Row>(text);
    } catch (const popshop::WorksheetFormatError&) {
    }
}

// One reader per row class of a worksheet the game ships.
constexpr void (*kReaders[])(std::string_view) = {
    Read<popshop::ProductData>, Read<popshop::RarityData>,   Read<popshop::FieldUpgradeData>,
    Read<popshop::BrotherScriptData>, Read<popshop::ShopData>,   Read<popshop::ShopLevelData>,
    Read<popshop::PanData>, Read<popshop::ShopCustomizeData>, Read<popshop::ShopCustomizeLevelData>,
    Read<popshop::ShopCustomizeBonusData>, Read<popshop::MissionData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    uint8_t selector = 0;
    std::string_view text;
    if (fuzz::Split(data, size, selector, text)) kReaders[selector % std::size(kReaders)](text);
    return 0;
}
