/*
 * Turns a progress record into XML text and back, driven by one table of saved members that pairs
 * each element name with a write and a read function. The type of a field picks its codec at
 * compile time: plain values, enums by name, int arrays, nested records and lists of records, each
 * building on the simpler ones. Writing walks the table and appends to one string; reading parses
 * the text into a tree and walks it with the same table, moving forward only. The names in the
 * table and in each record's field list must therefore stay in ordinal (byte by byte) order. Text
 * that cannot be read ends in GameDataFormatError, while a value that has no saved name stops the
 * write with std::logic_error.
 */
#include "core/GameDataXml.h"

#include <charconv>
#include <cstring>
#include <sstream>
#include <algorithm>
#include <span>
#include <type_traits>

#include <pugixml.hpp>

namespace popshop {

namespace {

constexpr const char* kContractNamespace = "http://schemas.datacontract.org/2004/07/";
constexpr const char* kInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// Codecs report bad text through here, so a caller of the reader has one exception type to handle
// for it. The writers throw std::logic_error instead, since there the record is at fault and not
// the text.
[[noreturn]] void Fail(const std::string& what) { throw GameDataFormatError(what); }

// Drops a namespace prefix, so "d2p1:int" and "int" both give "int". Elements are matched on this
// alone; the namespace a prefix stands for is not looked up. The view points into the parsed
// document and must not outlive it.
std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// True when the element carries a nil attribute under any prefix, such as "i:nil", with the exact
// value "true". The first attribute of that local name decides.
bool IsNil(const pugi::xml_node& node) {
    for (auto attribute : node.attributes()) {
        std::string_view name = attribute.name();
        const size_t colon = name.find(':');
        if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) == "nil")
            return std::string_view(attribute.value()) == "true";
    }
    return false;
}

// The element's text without blanks at either end. An element with no text gives an empty view,
// which the number, truth-value and enum codecs then refuse. The view borrows from the document,
// like LocalName's.
std::string_view Trimmed(const pugi::xml_node& node) {
    std::string_view text = node.text().get();
    while (!text.empty() && std::strchr(" \t\r\n", text.front())) text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
    return text;
}

// Walks an element's children in document order, the way the data-contract reader does: each
// element is matched against the members after the last one read, so a member that turns up
// behind a later one is skipped, as are unknown elements. `known` lists the member names in
// ordinal order.
class ChildReader {
public:
    // Keeps only a view of the name list, so the list must outlive the reader. It must also be
    // sorted, because Take searches it by halving. An element without children simply makes every
    // Take come back empty.
    ChildReader(pugi::xml_node parent, std::span<const std::string_view> known)
        : next_(parent.first_child()), known_(known) {}

    // Returns the element called name, or an empty node when it is absent or nil. Calls must ask
    // for names in ascending order, because the position never moves back. Of two elements with
    // the same name the first is read; the second is passed over by a later call, since it sorts
    // before the name then wanted.
    pugi::xml_node Take(std::string_view name) {
        for (auto node = next_; node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element) continue;
            const std::string_view local = LocalName(node);
            if (local == name) {
                // The position moves past a nil element too, so it counts as used up although the
                // caller is told it is absent.
                next_ = node.next_sibling();
                return IsNil(node) ? pugi::xml_node() : node;
            }
            // Both tests are needed. A known name that sorts before the wanted one is out of place
            // and is skipped, and an unknown name is skipped wherever it sorts. Only a known later
            // name proves that the wanted one is missing, and it has to stay in place for its own
            // call.
            if (local > name && std::binary_search(known_.begin(), known_.end(), local)) {
                next_ = node;  // a later member: this one is absent
                return {};
            }
        }
        // The end was reached without meeting a known later name, so nothing that remains could
        // serve a later call either.
        next_ = {};
        return {};
    }

private:
    // The first sibling that has been neither read nor ruled out; empty once the children are used
    // up.
    pugi::xml_node next_;
    std::span<const std::string_view> known_;
};

// Maps each enum value to the name used in the saved text. Renaming an entry makes records that
// hold the old name fail to load, while renumbering the enum does no harm, since the numbers are
// not saved.
template <class E>
struct EnumNames;

template <>
struct EnumNames<ProductRarity> {
    static constexpr std::pair<ProductRarity, const char*> values[] = {
        {ProductRarity::Normal, "Normal"}, {ProductRarity::Yellow, "Yellow"}, {ProductRarity::Copper, "Copper"},
        {ProductRarity::Silver, "Silver"}, {ProductRarity::Gold, "Gold"},     {ProductRarity::Rainbow, "Rainbow"}};
};
template <>
struct EnumNames<PlantLineType> {
    static constexpr std::pair<PlantLineType, const char*> values[] = {
        {PlantLineType::Top, "Top"}, {PlantLineType::Center, "Center"}, {PlantLineType::Bottom, "Bottom"}};
};
template <>
struct EnumNames<CornFieldRank> {
    static constexpr std::pair<CornFieldRank, const char*> values[] = {
        {CornFieldRank::Rank1, "Rank1"}, {CornFieldRank::Rank2, "Rank2"}, {CornFieldRank::Rank3, "Rank3"}};
};
template <>
struct EnumNames<ProductRefillMode> {
    static constexpr std::pair<ProductRefillMode, const char*> values[] = {
        {ProductRefillMode::OneByOne, "OneByOne"}, {ProductRefillMode::TankByTank, "TankByTank"}};
};
// Flags are written in this order but read in any order. A flag bit without an entry here makes
// the write throw.
constexpr std::pair<TutorialFlag, const char*> kTutorialFlags[] = {
    {TutorialFlag::FirstPlay, "FirstPlay"}, {TutorialFlag::CornField, "CornField"},
    {TutorialFlag::Shopping, "Shopping"},   {TutorialFlag::Management, "Management"},
    {TutorialFlag::AutoCook, "AutoCook"},   {TutorialFlag::ShopCustomize, "ShopCustomize"},
    {TutorialFlag::ScrollGame, "ScrollGame"}};

// An enum needs both a table above and a true here to be matched by the codec for named enums.
// Without the true no codec fits it and the code does not compile. TutorialFlag stays out because
// it is a set of flags with a codec of its own.
template <class T>
constexpr bool kIsNamedEnum = false;
template <>
constexpr bool kIsNamedEnum<ProductRarity> = true;
template <>
constexpr bool kIsNamedEnum<PlantLineType> = true;
template <>
constexpr bool kIsNamedEnum<CornFieldRank> = true;
template <>
constexpr bool kIsNamedEnum<ProductRefillMode> = true;

template <class T>
T ParseInteger(const pugi::xml_node& node) {
    const std::string_view text = Trimmed(node);
    std::string_view digits = text;
    // std::from_chars accepts a minus sign but not a plus, so "+12" is cut to "12" first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be used up: "12.5" stops at the point and is refused. 2147483648 read
    // as an int is refused as out of range, not wrapped. The message quotes at most 40 characters
    // of the text.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Fail(std::string(LocalName(node)) + ": \"" + std::string(text.substr(0, 40)) + "\" is not an integer that fits");
    return value;
}

// The document text, written straight into one string (the save runs after every change).
class XmlOut {
public:
    // Borrowed from the caller, so the string must outlive the writer.
    std::string& text;

    // Appends without escaping, so it suits fixed markup and names from the tables. Free text has
    // to go through Text.
    void Raw(std::string_view piece) { text.append(piece); }
    // The attributes follow the name directly, so a non-empty piece must start with its own space.
    void Open(std::string_view name, std::string_view attributes = {}) {
        text += '<';
        text.append(name);
        text.append(attributes);
        text += '>';
    }
    void Close(std::string_view name) {
        text += "</";
        text.append(name);
        text += '>';
    }
    template <class I>
    void Number(I value) {
        // Room for the longest 64-bit value, which takes 20 characters with its sign.
        // std::to_chars adds no terminator, so the length comes from the end pointer.
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text.append(digits, end);
    }
    // Character data with markup escaped; control characters (carriage returns included) as
    // character references so that reading gives back exactly the same text.
    void Text(std::string_view value) {
        for (char c : value) {
            switch (c) {
                case '&': text += "&amp;"; break;
                case '<': text += "&lt;"; break;
                case '>': text += "&gt;"; break;
                default:
                    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8
                    // character would be negative there and would be taken for control characters.
                    // A carriage return becomes the reference for 13; written raw, the parser's
                    // line-end handling would turn it into a newline. Quotes need no escape
                    // because this text never goes inside an attribute.
                    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                        text += "&#";
                        Number(static_cast<int>(c));
                        text += ';';
                    } else {
                        text += c;
                    }
            }
        }
    }
};

// Writing and reading one member value.
template <class T>
struct Codec;

// Attributes a member's element carries (the arrays namespace of an int array).
template <class T>
constexpr const char* AttributesOf() {
    // A codec without kAttributes yields an empty string, so its element opens with a bare name.
    if constexpr (requires { Codec<T>::kAttributes; }) return Codec<T>::kAttributes;
    else return "";
}

template <>
struct Codec<int> {
    static void Write(XmlOut& out, int value) { out.Number(value); }
    static void Read(pugi::xml_node node, int& value) { value = ParseInteger<int>(node); }
};
template <>
struct Codec<int64_t> {
    static void Write(XmlOut& out, int64_t value) { out.Number(value); }
    // Every long of the record is a date-time in binary form: one that cannot be decoded would
    // fail later inside a feature, so it fails the load here.
    static void Read(pugi::xml_node node, int64_t& value) {
        value = ParseInteger<int64_t>(node);
        try {
            // Called only for the exception it may throw. The decoded date is dropped and the
            // record keeps the integer.
            engine::DateTime::FromBinary(value);
        } catch (const std::exception&) {
            Fail(std::string(LocalName(node)) + ": not a date-time in binary form");
        }
    }
};
template <>
struct Codec<bool> {
    static void Write(XmlOut& out, bool value) { out.Raw(value ? "true" : "false"); }
    static void Read(pugi::xml_node node, bool& value) {
        const auto text = Trimmed(node);
        if (text == "true" || text == "1") value = true;
        else if (text == "false" || text == "0") value = false;
        else Fail(std::string(LocalName(node)) + ": not a truth value");
    }
};
template <>
struct Codec<std::string> {
    static void Write(XmlOut& out, const std::string& value) { out.Text(value); }
    // Not trimmed, unlike the other codecs, because blanks next to the text belong to the value.
    static void Read(pugi::xml_node node, std::string& value) { value = node.text().get(); }
};
template <>
struct Codec<engine::DateTime> {
    static void Write(XmlOut& out, engine::DateTime value) { out.Raw(value.ToXmlString()); }
    static void Read(pugi::xml_node node, engine::DateTime& value) {
        auto parsed = engine::DateTime::FromXmlString(Trimmed(node));
        if (!parsed) Fail(std::string(LocalName(node)) + ": not an xs:dateTime");
        value = *parsed;
    }
};
template <class E>
    requires kIsNamedEnum<E>
struct Codec<E> {
    static void Write(XmlOut& out, E value) {
        for (auto [member, name] : EnumNames<E>::values) {
            if (member == value) {
                out.Raw(name);
                return;
            }
        }
        // Stops the save instead of writing a name that the reader below would refuse.
        throw std::logic_error("value " + std::to_string(static_cast<int>(value)) +
                               " is not a member of its enumeration");
    }
    // Names are matched exactly, upper and lower case included. An unknown name fails the whole
    // load instead of falling back to a default.
    static void Read(pugi::xml_node node, E& value) {
        const auto text = Trimmed(node);
        for (auto [member, name] : EnumNames<E>::values) {
            if (text == name) {
                value = member;
                return;
            }
        }
        Fail(std::string(LocalName(node)) + ": \"" + std::string(text.substr(0, 40)) + "\" is not a member name");
    }
};
template <>
struct Codec<TutorialFlag> {
    static void Write(XmlOut& out, TutorialFlag value) {
        // Holds the bits not yet named. Each flag found is cleared from it, so whatever is left at
        // the end has no name and would be lost without a word. FirstPlay and Shopping together
        // give "FirstPlay Shopping" and leave 0.
        uint32_t rest = static_cast<uint32_t>(value);
        std::string text;
        for (auto [flag, name] : kTutorialFlags) {
            if (HasFlag(value, flag)) {
                if (!text.empty()) text += ' ';
                text += name;
                rest &= ~static_cast<uint32_t>(flag);
            }
        }
        if (rest != 0) throw std::logic_error("FinishedFlags: holds bits that are not tutorial flags");
        out.Raw(text.empty() ? "None" : text);
    }
    static void Read(pugi::xml_node node, TutorialFlag& value) {
        std::istringstream words{std::string(Trimmed(node))};
        // Starting from None means that an empty element and the word "None" both read as no
        // flags.
        TutorialFlag flags = TutorialFlag::None;
        std::string word;
        while (words >> word) {
            if (word == "None") continue;
            bool known = false;
            for (auto [flag, name] : kTutorialFlags) {
                if (word == name) {
                    flags = flags | flag;
                    known = true;
                }
            }
            if (!known) Fail("FinishedFlags: \"" + word.substr(0, 40) + "\" is not a tutorial flag");
        }
        // Assigned only once every word is known, so a failure leaves the caller's value as it
        // was.
        value = flags;
    }
};

// An int array: "int" items in the arrays namespace.
template <>
struct Codec<std::vector<int>> {
    static constexpr const char* kAttributes = " xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"";
    static void Write(XmlOut& out, const std::vector<int>& values) {
        for (int value : values) {
            // The d2p1 prefix is bound by kAttributes on the enclosing element, so the two must
            // change together.
            out.Raw("<d2p1:int>");
            out.Number(value);
            out.Raw("</d2p1:int>");
        }
    }
    // Replaces the old contents. Any other child element, or an item without a number, fails the
    // load; comments between items are skipped.
    static void Read(pugi::xml_node node, std::vector<int>& values) {
        values.clear();
        for (auto item : node.children()) {
            if (item.type() != pugi::node_element) continue;
            if (LocalName(item) != "int") Fail(std::string(LocalName(node)) + ": an array item that is not an int");
            values.push_back(ParseInteger<int>(item));
        }
    }
};

// Records: their fields in ordinal order of the field names.
template <class R>
struct RecordCodec;

// Writes the element even for zero or empty values, so text made here has no missing fields. The
// type of the field selects both the codec and the attributes.
template <class T>
void WriteField(XmlOut& out, const char* name, const T& value) {
    out.Open(name, AttributesOf<T>());
    Codec<T>::Write(out, value);
    out.Close(name);
}
// An absent or nil field leaves value untouched, so the caller's starting value is what remains.
// Codec<R>::Read zeroes the record first for this reason.
template <class T>
void ReadField(ChildReader& fields, const char* name, T& value) {
    if (auto node = fields.Take(name)) Codec<T>::Read(node, value);
}

template <>
struct RecordCodec<ProductStockData> {
    // This list and the calls in Read must name the same fields in the same order. If Rarity were
    // left out here, a record without FlavorId would lose its Rarity too: the search for FlavorId
    // would pass over it as unknown and stop at Stock.
    static constexpr std::string_view kFields[] = {"FlavorId", "Rarity", "Stock"};
    static constexpr const char* kName = "ProductStockData";
    static void Write(XmlOut& n, const ProductStockData& r) {
        WriteField(n, "FlavorId", r.FlavorId);
        WriteField(n, "Rarity", r.Rarity);
        WriteField(n, "Stock", r.Stock);
    }
    static void Read(ChildReader& f, ProductStockData& r) {
        ReadField(f, "FlavorId", r.FlavorId);
        ReadField(f, "Rarity", r.Rarity);
        ReadField(f, "Stock", r.Stock);
    }
};
template <>
struct RecordCodec<StorageTank> {
    static constexpr std::string_view kFields[] = {"Capacity", "FlavorId", "Stocks"};
    static constexpr const char* kName = "StorageTank";
    static void Write(XmlOut& n, const StorageTank& r) {
        WriteField(n, "Capacity", r.Capacity);
        WriteField(n, "FlavorId", r.FlavorId);
        WriteField(n, "Stocks", r.Stocks);
    }
    static void Read(ChildReader& f, StorageTank& r) {
        ReadField(f, "Capacity", r.Capacity);
        ReadField(f, "FlavorId", r.FlavorId);
        ReadField(f, "Stocks", r.Stocks);
    }
};
template <>
struct RecordCodec<PlantLineData> {
    static constexpr std::string_view kFields[] = {"Level", "Type"};
    static constexpr const char* kName = "PlantLineData";
    static void Write(XmlOut& n, const PlantLineData& r) {
        WriteField(n, "Level", r.Level);
        WriteField(n, "Type", r.Type);
    }
    static void Read(ChildReader& f, PlantLineData& r) {
        ReadField(f, "Level", r.Level);
        ReadField(f, "Type", r.Type);
    }
};
template <>
struct RecordCodec<SeedlingData> {
    static constexpr std::string_view kFields[] = {"FirstTime", "Level", "Period"};
    static constexpr const char* kName = "SeedlingData";
    static void Write(XmlOut& n, const SeedlingData& r) {
        WriteField(n, "FirstTime", r.FirstTime);
        WriteField(n, "Level", r.Level);
        WriteField(n, "Period", r.Period);
    }
    static void Read(ChildReader& f, SeedlingData& r) {
        ReadField(f, "FirstTime", r.FirstTime);
        ReadField(f, "Level", r.Level);
        ReadField(f, "Period", r.Period);
    }
};
template <>
struct RecordCodec<SeedlingProgressData> {
    // Matching is case-sensitive, so this field is "type" while PlantLineData has "Type"; an
    // element spelt the other way is skipped as unknown.
    static constexpr std::string_view kFields[] = {"Seedlings", "type"};
    static constexpr const char* kName = "SeedlingProgressData";
    static void Write(XmlOut& n, const SeedlingProgressData& r) {
        WriteField(n, "Seedlings", r.Seedlings);
        WriteField(n, "type", r.type);
    }
    static void Read(ChildReader& f, SeedlingProgressData& r) {
        ReadField(f, "Seedlings", r.Seedlings);
        ReadField(f, "type", r.type);
    }
};
template <>
struct RecordCodec<MaterialData> {
    static constexpr std::string_view kFields[] = {"Amount", "Id"};
    static constexpr const char* kName = "MaterialData";
    static void Write(XmlOut& n, const MaterialData& r) {
        WriteField(n, "Amount", r.Amount);
        WriteField(n, "Id", r.Id);
    }
    // The struct declares Id first, but Amount comes first here because it sorts first. If a text
    // has Id before Amount, the search for Amount stops at Id and reports Amount absent. Id is
    // then read, the Amount behind it is never reached, and Amount stays 0.
    static void Read(ChildReader& f, MaterialData& r) {
        ReadField(f, "Amount", r.Amount);
        ReadField(f, "Id", r.Id);
    }
};
// The rarity goes out as its name: slot 2 cooked at Gold is saved as "2" and "Gold".
template <>
struct RecordCodec<BulkOrderResultData> {
    static constexpr std::string_view kFields[] = {"Number", "Rarity"};
    static constexpr const char* kName = "BulkOrderResultData";
    static void Write(XmlOut& n, const BulkOrderResultData& r) {
        WriteField(n, "Number", r.Number);
        WriteField(n, "Rarity", r.Rarity);
    }
    static void Read(ChildReader& f, BulkOrderResultData& r) {
        ReadField(f, "Number", r.Number);
        ReadField(f, "Rarity", r.Rarity);
    }
};
template <>
struct RecordCodec<ScrollGameScoreData> {
    static constexpr std::string_view kFields[] = {"Id", "Score"};
    static constexpr const char* kName = "ScrollGameScoreData";
    static void Write(XmlOut& n, const ScrollGameScoreData& r) {
        WriteField(n, "Id", r.Id);
        WriteField(n, "Score", r.Score);
    }
    static void Read(ChildReader& f, ScrollGameScoreData& r) {
        ReadField(f, "Id", r.Id);
        ReadField(f, "Score", r.Score);
    }
};
template <>
struct RecordCodec<ShopCustomizeSettings> {
    // Sorted by name, unlike the struct, which starts with SignBoard. There is no kName because
    // the settings are saved as a single element; a list of them would need one.
    static constexpr std::string_view kFields[] = {"Cart", "Decoration1", "Decoration2", "SignBoard", "Stock"};
    static void Write(XmlOut& n, const ShopCustomizeSettings& r) {
        WriteField(n, "Cart", r.Cart);
        WriteField(n, "Decoration1", r.Decoration1);
        WriteField(n, "Decoration2", r.Decoration2);
        WriteField(n, "SignBoard", r.SignBoard);
        WriteField(n, "Stock", r.Stock);
    }
    static void Read(ChildReader& f, ShopCustomizeSettings& r) {
        ReadField(f, "Cart", r.Cart);
        ReadField(f, "Decoration1", r.Decoration1);
        ReadField(f, "Decoration2", r.Decoration2);
        ReadField(f, "SignBoard", r.SignBoard);
        ReadField(f, "Stock", r.Stock);
    }
};

// A type counts as a record when RecordCodec is specialised for it. A new specialisation belongs
// above this point, so that it is known before the codecs below are chosen.
template <class R>
concept Record = requires { RecordCodec<R>::Write; };

// A single nested record; a present element starts from zeroed fields, as the reader creates
// records without running their constructors.
template <Record R>
struct Codec<R> {
    static void Write(XmlOut& out, const R& value) { RecordCodec<R>::Write(out, value); }
    static void Read(pugi::xml_node node, R& value) {
        value = Zero();
        ChildReader fields(node, RecordCodec<R>::kFields);
        RecordCodec<R>::Read(fields, value);
    }
    // R{} runs the field initialisers, and those of the customisation settings are the default
    // items, so their zeros are spelt out. A settings element without Cart thus reads Cart as 0,
    // while a text with no settings element at all keeps the default items. A new record type with
    // non-zero initialisers needs a branch of its own.
    static R Zero() {
        if constexpr (std::is_same_v<R, ShopCustomizeSettings>) return ShopCustomizeSettings{0, 0, 0, 0, 0};
        else return R{};
    }
};

// A list of records: one element per record, named by its type.
template <Record R>
struct Codec<std::vector<R>> {
    static void Write(XmlOut& out, const std::vector<R>& values) {
        for (const auto& value : values) {
            out.Open(RecordCodec<R>::kName);
            RecordCodec<R>::Write(out, value);
            out.Close(RecordCodec<R>::kName);
        }
    }
    static void Read(pugi::xml_node node, std::vector<R>& values) {
        values.clear();
        for (auto item : node.children()) {
            if (item.type() != pugi::node_element) continue;
            // One item of another type fails the whole load instead of being dropped from the
            // list.
            if (LocalName(item) != RecordCodec<R>::kName)
                Fail(std::string(LocalName(node)) + ": an item that is not a " + RecordCodec<R>::kName);
            R value{};
            // A nil item is still added, as a default-constructed record, so the list keeps its
            // length and the items after it keep their positions.
            if (!IsNil(item)) Codec<R>::Read(item, value);
            values.push_back(std::move(value));
        }
    }
};

// One row of the member table. The plain function pointers hide the type of the field, so members
// of different types fit in one list.
struct Member {
    const char* name;
    const char* attributes;
    void (*write)(XmlOut&, const GameData&);
    void (*read)(pugi::xml_node, GameData&);
};

// Builds the row for one field of GameData. The field is a template argument, so the lambdas
// capture nothing and can turn into the function pointers Member holds.
template <auto Field>
Member M(const char* name) {
    using T = std::remove_cvref_t<decltype(std::declval<GameData&>().*Field)>;
    return {name, AttributesOf<T>(), [](XmlOut& out, const GameData& data) { Codec<T>::Write(out, data.*Field); },
            [](pugi::xml_node node, GameData& data) { Codec<T>::Read(node, data.*Field); }};
}

// Every saved member in the ordinal order of its element name.
const std::vector<Member>& Members() {
    // Ordinal order compares character by character, so "Data1001" comes before "Data12", and
    // "Data12" before "Data2". In numeric order, the search for "Data2" would pass over "Data12"
    // in an existing text and that member would be lost. A new member has to go where its name
    // sorts, not at the end.
    static const std::vector<Member> members{
        M<&GameData::beginPlayTime>("Data0"),
        M<&GameData::lastPlayedVersion>("Data1"),
        M<&GameData::TotalAddCoin>("Data1001"),
        M<&GameData::TotalSubCoin>("Data1002"),
        M<&GameData::TotalAddCornSeed>("Data1003"),
        M<&GameData::TotalCustomerCount>("Data1004"),
        M<&GameData::TotalSalesList>("Data1005"),
        M<&GameData::BulkOrderDeliveredCount>("Data1006"),
        M<&GameData::TotalVipCustomer>("Data1007"),
        M<&GameData::TotalUseFertiliser>("Data1008"),
        M<&GameData::TotalUseAdWalker>("Data1009"),
        M<&GameData::TotalUseAutoCook>("Data1010"),
        M<&GameData::PlantLineDataList>("Data12"),
        M<&GameData::MachineLevel>("Data14"),
        M<&GameData::SeedlingDataList>("Data15"),
        M<&GameData::cornSeed>("Data16"),
        M<&GameData::MyRecipes>("Data17"),
        M<&GameData::Material>("Data18"),
        M<&GameData::ShopStock>("Data19"),
        M<&GameData::lastPlayTime>("Data2"),
        M<&GameData::StorageTanks>("Data20"),
        M<&GameData::lastDailyMissionSetTime>("Data2001"),
        M<&GameData::dailyMissionIdArray>("Data2002"),
        M<&GameData::dailyMissionAchievedIdArray>("Data2003"),
        M<&GameData::dailyMissionCompleted>("Data2004"),
        M<&GameData::Heart>("Data21"),
        M<&GameData::DailyTotalAddCoin>("Data2101"),
        M<&GameData::DailyTotalSubCoin>("Data2102"),
        M<&GameData::DailyTotalAddCornSeed>("Data2103"),
        M<&GameData::DailyTotalCustomerCount>("Data2104"),
        M<&GameData::DailyTotalSalesList>("Data2105"),
        M<&GameData::DailyRecipeGetCount>("Data2106"),
        M<&GameData::DailyBulkOrderDeliveredCount>("Data2107"),
        M<&GameData::DailyVipCustomer>("Data2108"),
        M<&GameData::DailyWatchVideo>("Data2109"),
        M<&GameData::DailyUseFertiliser>("Data2110"),
        M<&GameData::DailyUseAdWalker>("Data2111"),
        M<&GameData::DailyUseAutoCook>("Data2112"),
        M<&GameData::Pans>("Data22"),
        M<&GameData::ViewedShopLevel>("Data23"),
        M<&GameData::RefillMode>("Data24"),
        M<&GameData::achievedMission>("Data25"),
        M<&GameData::TastingCount>("Data26"),
        M<&GameData::OrderIconIndex>("Data27"),
        M<&GameData::OrderIdInProgress>("Data28"),
        M<&GameData::OrderTextId>("Data29"),
        M<&GameData::dailyLoginCount>("Data3"),
        M<&GameData::OrderConditionCount>("Data30"),
        M<&GameData::CancelOrderId>("Data31"),
        M<&GameData::AchievedOrderLevel>("Data32"),
        M<&GameData::CompletedProductList>("Data33"),
        M<&GameData::deliveredOrder>("Data34"),
        M<&GameData::fertilizerTime>("Data35"),
        M<&GameData::increaseCustomerTime>("Data36"),
        M<&GameData::kitchenRefreshTime>("Data37"),
        M<&GameData::FinishedFlags>("Data38"),
        M<&GameData::SelectedPanId>("Data39"),
        M<&GameData::adCount>("Data4"),
        M<&GameData::WaitAddCoin>("Data40"),
        M<&GameData::WaitAddHeart>("Data41"),
        M<&GameData::WaitAddStock>("Data42"),
        M<&GameData::stage>("Data5"),
        M<&GameData::vipCustomerLimitTime>("Data51"),
        M<&GameData::vipCustomerFirstOpen>("Data52"),
        M<&GameData::AutoCookLevel>("Data53"),
        M<&GameData::AutoCookUsesCount>("Data54"),
        M<&GameData::AutoCookFinishTime>("Data55"),
        M<&GameData::AutoCookProducts>("Data56"),
        M<&GameData::ShopCustomizeCoin>("Data57"),
        M<&GameData::ShopCustomizePoint>("Data58"),
        M<&GameData::ShopCustomizeLevel>("Data59"),
        M<&GameData::ShopCustomizeMyItems>("Data60"),
        M<&GameData::ShopCustomizeSettings>("Data61"),
        M<&GameData::ScrollGameTodayPlayCount>("Data62"),
        M<&GameData::ScrollGameLastPlayTime>("Data63"),
        M<&GameData::ScrollGamePlaceScoreList>("Data64"),
        M<&GameData::ScrollGameStageScoreList>("Data65"),
        M<&GameData::coin>("Data7"),
    };
    return members;
}

// The names alone, in table order, for ChildReader's search. The list is built once and kept,
// because the reader holds only a view of it.
const std::vector<std::string_view>& MemberNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const auto& member : Members()) list.push_back(member.name);
        return list;
    }();
    return names;
}

}  // namespace

// Replaces whatever text held, and a string that is passed in again keeps its capacity. If a codec
// throws, text is left partly written and must not be used.
void GameDataToXml(const GameData& data, std::string& text) {
    text.clear();
    text.reserve(128 * 1024);  // a full record is about 75 kB
    XmlOut out{text};
    out.Raw("<GameData xmlns:i=\"");
    out.Raw(kInstanceNamespace);
    out.Raw("\" xmlns=\"");
    out.Raw(kContractNamespace);
    out.Raw("\">");
    // Each member gets its element, an empty list as an opening and closing tag with nothing
    // between. The order of the table becomes the order of the document, which is what the reader
    // relies on.
    for (const auto& member : Members()) {
        out.Open(member.name, member.attributes);
        member.write(out, data);
        out.Close(member.name);
    }
    out.Raw("</GameData>");
}

std::string GameDataToXml(const GameData& data) {
    std::string text;
    GameDataToXml(data, text);
    return text;
}

// Either returns a complete record or throws: an exception from any codec leaves before the
// half-filled record can reach the caller. Members missing from the text keep the value they have
// in the zeroed record, apart from the customisation settings.
GameData XmlToGameData(std::string_view xml) {
    pugi::xml_document document;
    // pugixml drops a DOCTYPE silently by default; parse_doctype keeps it as a node so that the
    // check below can find it. load_buffer works on its own copy, so xml is not modified and needs
    // no terminator. The encoding is fixed as UTF-8 and not guessed from the bytes.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result) Fail(std::string("not well-formed XML: ") + result.description());
    for (auto node : document.children())
        if (node.type() == pugi::node_doctype) Fail("a DOCTYPE is not allowed in a progress record");
    auto root = document.document_element();
    if (LocalName(root) != "GameData") Fail("the root element is not GameData");
    GameData data = GameData::Zeroed();
    data.ShopCustomizeSettings = ShopCustomizeSettings{};  // absent: a new one with the default items
    ChildReader fields(root, MemberNames());
    // Asks for the members in table order, as Take requires. A member whose element is absent or
    // nil is passed by without an error.
    for (const auto& member : Members())
        if (auto node = fields.Take(member.name)) member.read(node, data);
    return data;
}

}  // namespace popshop
