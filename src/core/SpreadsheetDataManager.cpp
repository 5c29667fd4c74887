/*
 * Supplies worksheet text: LoadData reads the sealed resource, opens it with SaveCipher and
 * reports path, absence and opening failures alike as WorksheetLoadError. It keeps no text itself;
 * the header's templates parse the result and cache the rows.
 */
#include "core/SpreadsheetDataManager.h"

#include "core/SaveCipher.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace popshop {

void SpreadsheetDataManager::Awake() {
    // A duplicate is already marked for destruction here and must not go on to load.
    if (CheckInstance()) return;
    // A download date that fails to load leaves downloadDate_ empty and the manager still starts.
    try {
        downloadDate_ = LoadData("DownloadDate");
    } catch (const WorksheetLoadError& e) {
        engine::Log::Warning(e.what());
    }
}

void SpreadsheetDataManager::WarnMissing(const std::string& what) { engine::Log::Warning(what); }

std::string SpreadsheetDataManager::LoadData(const std::string& name) {
    // Counted before the read, so failed attempts count too.
    ++resourceReads_;
    const std::string path = "Data/" + name;
    std::optional<std::string> sealed;
    try {
        sealed = engine::Resources::LoadText(path);
    } catch (const engine::ResourcePathError& e) {
        throw WorksheetLoadError("worksheet " + name + ": " + e.what());
    }
    if (!sealed) throw WorksheetLoadError("worksheet resource " + path + " does not exist");
    try {
        return SaveCipher::Open(*sealed);
    } catch (const std::exception& e) {
        throw WorksheetLoadError("worksheet resource " + path + " does not open: " + e.what());
    }
}

}  // namespace popshop
