// The master-data worksheets: each "Data/<Name>" resource is a sealed JSON array of rows, read,
// opened and parsed the first time a feature asks for it and kept for the rest of the run. The
// rows are shared by every caller (a field written into a row is seen by later readers); each
// request gets its own list. A worksheet that fails to load is not cached, so the next request
// tries again. A scene singleton of the persistent root object.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/JsonHelper.h"
#include "core/SingletonBehaviour.h"

namespace popshop {

// A worksheet resource that is missing, does not open, or does not parse.
struct WorksheetLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A cached worksheet asked for with another row class than it was loaded with.
struct WorksheetTypeError : std::logic_error {
    using std::logic_error::logic_error;
};

class SpreadsheetDataManager : public SingletonBehaviour<SpreadsheetDataManager> {
public:
    template <class T>
    using RowList = std::vector<std::shared_ptr<T>>;

    template <class T>
    RowList<T> GetBaseDataList(const std::string& name) {
        if (!ExistsDataList(name)) LoadAndCache<T>(name);
        const Sheet& sheet = dataDictionary_.at(name);
        if (sheet.rowType != std::type_index(typeid(T)))
            throw WorksheetTypeError("worksheet " + name + " was loaded with another row class");
        return std::any_cast<const RowList<T>&>(sheet.rows);
    }

    // The same, for a screen that shows what it can: a worksheet that does not load gives no
    // rows, with a warning naming it.
    template <class T>
    RowList<T> GetBaseDataListOrEmpty(const std::string& name) {
        try {
            return GetBaseDataList<T>(name);
        } catch (const WorksheetLoadError& e) {
            WarnMissing(e.what());
            return {};
        }
    }

    template <class T>
    bool LoadAndCache(const std::string& name) {
        std::vector<T> rows;
        try {
            rows = JsonHelper::JsonToArray<T>(LoadData(name));
        } catch (const WorksheetFormatError& e) {
            throw WorksheetLoadError("worksheet " + name + ": " + e.what());
        }
        RowList<T> shared;
        shared.reserve(rows.size());
        for (auto& row : rows) shared.push_back(std::make_shared<T>(std::move(row)));
        dataDictionary_[name] = Sheet{std::type_index(typeid(T)), std::move(shared)};
        return true;
    }

    // Puts rows in the cache as if the worksheet had loaded them (tests that need rows of their own).
    template <class T>
    void CacheRows(const std::string& name, RowList<T> rows) {
        dataDictionary_[name] = Sheet{std::type_index(typeid(T)), std::move(rows)};
    }
    bool ExistsDataList(const std::string& name) const { return dataDictionary_.count(name) != 0; }
    // The opened text of "Data/<name>"; WorksheetLoadError when missing or unreadable.
    std::string LoadData(const std::string& name);
    const std::string& DownloadDateString() const { return downloadDate_; }
    static void WarnMissing(const std::string& what);
    // How many worksheet resources were read (tests see the cache work).
    int ResourceReads() const { return resourceReads_; }

protected:
    void Awake() override;

private:
    struct Sheet {
        std::type_index rowType = std::type_index(typeid(void));
        std::any rows;
    };
    std::map<std::string, Sheet> dataDictionary_;
    std::string downloadDate_;
    int resourceReads_ = 0;
};

}  // namespace popshop
