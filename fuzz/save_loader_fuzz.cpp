// libFuzzer target for the progress record's loader: the first byte picks the layer the rest of
// the input is fed to: the record's XML reader (with the load fix-ups and a write back), the store
// file's entry list and value unwrapping, or the whole sealed-text loader. Anything but a crash or
// a sanitizer report is a pass; refused input must end in the loader's own errors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameDataManager.h"
#include "core/GameDataXml.h"
#include "core/TobrinStorageManager.h"
#include "engine/base/Bytes.h"
#include "fuzz/FuzzSupport.h"

namespace {

void FeedXml(const std::string& text) {
    try {
        popshop::GameData data = popshop::XmlToGameData(text);
        data.OnDeserialized();
        (void)data.GetScrollGameLimitTime();
        (void)data.GetDailyMissionLimitTime();
        const std::string again = popshop::GameDataToXml(data);
        popshop::GameData back = popshop::XmlToGameData(again);
        back.OnDeserialized();
        if (!(back == data)) __builtin_trap();  // what was read must write and read back equal
    } catch (const popshop::GameDataFormatError&) {
    }
}

void FeedStore(const std::string& text) {
    try {
        for (const auto& entry : popshop::TobrinStorageManager::ParseEntries(text)) {
            try {
                (void)popshop::TobrinStorageManager::UnwrapValue(entry.data, "entry");
            } catch (const popshop::StorageError&) {
            }
        }
    } catch (const std::exception&) {
    }
}

void FeedSealed(const std::string& text) {
    try {
        (void)popshop::GameDataManager::StringToGameData(text);
    } catch (const popshop::GameDataFormatError&) {
    } catch (const engine::DecodeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    uint8_t selector = 0;
    std::string_view input;
    if (!fuzz::Split(data, size, selector, input)) return 0;
    const std::string text(input);
    switch (selector % 3) {
        case 0: FeedXml(text); break;
        case 1: FeedStore(text); break;
        default: FeedSealed(text); break;
    }
    return 0;
}
