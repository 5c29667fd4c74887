/*
 * Checks the XML form of the progress record in both directions. Writing is compared with exact
 * text pieces, and reading with the fields it fills. A record passes through PreSerialize before
 * it is written and OnDeserialized after it is read, since the XML carries the saved arrays and
 * not all of the lists the game works with. Input that cannot be read ends in GameDataFormatError,
 * while a bad value on the writing side is a logic error.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/GameDataXml.h"
#include "game/TestZone.h"

using namespace popshop;
using popshop::testing::PinnedClock;
using popshop::testing::ScopedTimeZone;
using popshop::testing::Utc;

namespace {

GameData FreshRecord() {
    GameData data = GameData::Create();
    data.OnDeserialized();
    return data;
}

// A record with every list filled and every enumeration off its default.
GameData FilledRecord() {
    GameData data = FreshRecord();
    data.SetCoin(1234);
    data.AddSalesCount(7, 3, ProductRarity::Gold);
    data.AddSalesCount(2, 1, ProductRarity::Rainbow);
    data.PlantLineDataList = {{PlantLineType::Center, CornFieldRank::Rank2}, {PlantLineType::Bottom, CornFieldRank::Rank1}};
    SeedlingProgressData line;
    line.type = PlantLineType::Center;
    // The two plantings cover both date forms: a local time with a fraction, which needs an
    // offset, and the smallest date, which is written without one.
    line.Seedlings = {{engine::DateTime(2026, 5, 1, 9, 30, 15, 250, engine::DateTimeKind::Local), 60, CornFieldRank::Rank2},
                      {engine::DateTime::MinValue(), 45, CornFieldRank::Rank1}};
    data.SeedlingDataList = {line};
    data.Material = {{2, 5}, {3, 0}};
    data.ShopStock = {{1, ProductRarity::Copper, 1}, {4, ProductRarity::Normal, 0}};
    data.StorageTanks[0].FlavorId = 4;
    data.StorageTanks[0].AddStock(ProductRarity::Silver, 6);
    data.dailyMissionIdArray = {101, 102};
    data.dailyMissionCompleted = true;
    data.RefillMode = ProductRefillMode::TankByTank;
    data.AchievedMission = {7, 9};
    data.DeliveredOrder = {12};
    data.CompletedProductList = {{1, ProductRarity::Yellow}, {3, ProductRarity::Gold}};
    data.FinishedFlags = TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::ScrollGame;
    data.WaitAddStock = {5, ProductRarity::Silver, 8};
    data.AutoCookProducts = {3, 3, 5};
    data.ShopCustomizeSettings = {11, 12, 13, 14, 15};
    data.ScrollGamePlaceScoreList = {{1, 300}};
    data.ScrollGameStageScoreList = {{2, 150}, {3, 90}};
    data.lastPlayedVersion = "1.0.0 <&>\r\n\x01\t";  // markup and control characters
    // Copies AchievedMission and DeliveredOrder into their saved arrays. Without it the XML would
    // miss them and the record would not read back equal.
    data.PreSerialize();
    return data;
}

GameData RoundTrip(const GameData& data) {
    GameData back = XmlToGameData(GameDataToXml(data));
    // Rebuilds the working lists, which the comparison with the original includes.
    back.OnDeserialized();
    return back;
}

// Wraps the given members in a root with the usual namespaces; the prefix i is needed for
// documents that mark a member as nil.
std::string Document(const std::string& members) {
    return "<GameData xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns=\"http://schemas.datacontract.org/2004/07/\">" +
           members + "</GameData>";
}

}  // namespace

TEST(GameDataXml, MembersAreWrittenInOrdinalOrderOfTheirNames) {
    const std::string xml = GameDataToXml(FreshRecord());
    std::vector<std::string> names;
    // Matches opening tags only, since a closing tag has a slash right after the bracket. The last
    // set allows for attributes and empty elements.
    const std::regex member("<(Data[0-9]+)[ >/]");
    for (std::sregex_iterator it(xml.begin(), xml.end(), member), end; it != end; ++it) names.push_back((*it)[1]);
    ASSERT_EQ(names.size(), 78u);
    // Names sort as text, not by number: Data1001 comes before Data12 because 0 is less than 2,
    // and Data7 comes last although far larger numbers exist. A new member must be written at its
    // place in this order, because the reader skips members that come too late.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << xml;
    EXPECT_LT(xml.find("<Data1001>"), xml.find("<Data12>"));
    EXPECT_LT(xml.find("<Data2>"), xml.find("<Data20>"));
    EXPECT_EQ(names.front(), "Data0");
    EXPECT_EQ(names.back(), "Data7");
}

TEST(GameDataXml, ValuesTakeTheirContractForms) {
    // Pinned before the record is created, so the time stamp expected in Data0 is known.
    PinnedClock clock(Utc(2026, 5, 1, 10));
    const std::string xml = GameDataToXml(FilledRecord());
    // Inside an element the children are ordered by name, not as they are set in code: the
    // settings 11 to 15 come out as Cart 13, Decoration1 12, Decoration2 15, SignBoard 11, Stock
    // 14. Combined flags are names separated by spaces. The carriage return is written as a
    // character reference, because an XML reader would otherwise turn it and the newline into a
    // single newline.
    for (const char* piece : {
             "<GameData xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"http://schemas.datacontract.org/2004/07/\">",
             "<Data1005><ProductStockData><FlavorId>7</FlavorId><Rarity>Gold</Rarity><Stock>3</Stock></ProductStockData>",
             "<Data17 xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><d2p1:int>1</d2p1:int></Data17>",
             "<Data18><MaterialData><Amount>5</Amount><Id>2</Id></MaterialData>",
             "<StorageTank><Capacity>20</Capacity><FlavorId>4</FlavorId><Stocks><ProductStockData><FlavorId>4</FlavorId>",
             "<Data12><PlantLineData><Level>Rank2</Level><Type>Center</Type></PlantLineData>",
             "<SeedlingData><FirstTime>0001-01-01T00:00:00</FirstTime><Level>Rank1</Level><Period>45</Period></SeedlingData>",
             "</Seedlings><type>Center</type></SeedlingProgressData>",
             "<Data2004>true</Data2004>",
             "<Data24>TankByTank</Data24>",
             "<Data33><BulkOrderResultData><Number>1</Number><Rarity>Yellow</Rarity></BulkOrderResultData>",
             "<Data38>FirstPlay CornField ScrollGame</Data38>",
             "<Data61><Cart>13</Cart><Decoration1>12</Decoration1><Decoration2>15</Decoration2><SignBoard>11</SignBoard><Stock>14</Stock></Data61>",
             "<Data64><ScrollGameScoreData><Id>1</Id><Score>300</Score></ScrollGameScoreData></Data64>",
             "<Data1>1.0.0 &lt;&amp;&gt;&#13;\n&#1;\t</Data1>",
             "<Data2001>0</Data2001>",
         })
        EXPECT_NE(xml.find(piece), std::string::npos) << piece << "\n" << xml;
    EXPECT_NE(xml.find("<Data0>" + std::to_string(Utc(2026, 5, 1, 10).ToBinary()) + "</Data0>"), std::string::npos);
    // A flag value with no bit set still gets a name and is not left empty.
    EXPECT_NE(GameDataToXml(FreshRecord()).find("<Data38>None</Data38>"), std::string::npos);
}

TEST(GameDataXml, RecordsReadBackEqual) {
    // Fixes the zone, so the local planting time has a known offset in the text.
    ScopedTimeZone zone("Asia/Tokyo");
    const GameData filled = FilledRecord();
    EXPECT_EQ(RoundTrip(filled), filled);
    const GameData fresh = FreshRecord();
    EXPECT_EQ(RoundTrip(fresh), fresh);
    // The planting time comes back as the same local reading with its +09:00 offset.
    const std::string xml = GameDataToXml(filled);
    // The 250 milliseconds appear as .25, without trailing zeros.
    EXPECT_NE(xml.find("<FirstTime>2026-05-01T09:30:15.25+09:00</FirstTime>"), std::string::npos) << xml;
}

TEST(GameDataXml, AbsentMembersReadAsZeroThenGetTheFixUps) {
    GameData data = XmlToGameData(Document("<Data17 xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"/>"
                                           "<Data42 i:nil=\"true\"/><Data53>-3</Data53>"));
    // Reading does not apply new-game defaults: a missing stage is 0 here, whereas a new game
    // starts at 1. The defaults checked further down appear only after OnDeserialized.
    EXPECT_EQ(data.stage, 0);
    EXPECT_EQ(data.MachineLevel, 0);
    EXPECT_EQ(data.lastPlayedVersion, "");
    EXPECT_TRUE(data.PlantLineDataList.empty());
    data.OnDeserialized();
    EXPECT_EQ(data.MyRecipes, std::vector<int>{1});
    EXPECT_EQ(data.AutoCookLevel, 1);
    EXPECT_EQ(data.WaitAddStock, (ProductStockData{0, ProductRarity::Normal, 0}));
    EXPECT_EQ(data.ShopCustomizeSettings, ShopCustomizeSettings{});
    // A record without any tank gets one, so later code can rely on the first entry.
    EXPECT_EQ(data.StorageTanks.size(), 1u);
}

TEST(GameDataXml, SavedArraysRebuildTheWorkingLists) {
    GameData data = XmlToGameData(Document(
        "<Data25 xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><d2p1:int>7</d2p1:int>"
        "<d2p1:int>9</d2p1:int></Data25><Data7>55</Data7>"));
    // The numbers are in the saved array at this point; this call copies them to the list checked
    // next.
    data.OnDeserialized();
    EXPECT_EQ(data.AchievedMission, (std::vector<int>{7, 9}));
    EXPECT_EQ(data.coin, 55);
}

TEST(GameDataXml, OutOfOrderAndUnknownElementsAreSkipped) {
    // Data7 before Data5: the reader has passed Data5's place when it meets it, as the contract
    // reader does.
    GameData data = XmlToGameData(Document("<Extra>1</Extra><Data7>5</Data7><Data5>3</Data5>"));
    // The unknown element in front does not stop the reader from taking Data7.
    EXPECT_EQ(data.coin, 5);
    EXPECT_EQ(data.stage, 0);
}

TEST(GameDataXml, MalformedOrHostileDocumentsAreRefused) {
    // The cases go from broken markup through a wrong root and an entity declaration to values
    // that do not fit their member. Numbers have to match as a whole, so 12abc is not read as 12,
    // and 99999999999 is refused because it exceeds the 32-bit limit of 2147483647. Enumerations
    // are accepted by name only, which is why a Rarity of 0 fails.
    const char* cases[] = {
        "",
        "<GameData",
        "<Other/>",
        "<!DOCTYPE GameData [<!ENTITY x \"1\">]><GameData><Data7>&x;</Data7></GameData>",
        "<GameData><Data7>12abc</Data7></GameData>",
        "<GameData><Data7>99999999999</Data7></GameData>",
        "<GameData><Data0>7767064994427387904</Data0></GameData>",  // UTC past the largest date
        "<GameData><Data24>Sideways</Data24></GameData>",
        "<GameData><Data38>FirstPlay Flying</Data38></GameData>",
        "<GameData><Data2004>maybe</Data2004></GameData>",
        "<GameData><Data19><ProductStockData><Rarity>0</Rarity></ProductStockData></Data19></GameData>",
        "<GameData><Data19><Cake/></Data19></GameData>",
        "<GameData><Data17><long>1</long></Data17></GameData>",
        "<GameData><Data15><SeedlingProgressData><Seedlings><SeedlingData><FirstTime>yesterday</FirstTime>"
        "</SeedlingData></Seedlings></SeedlingProgressData></Data15></GameData>",
    };
    // All of these end in one exception type, so a caller can catch that alone to tell an
    // unreadable record.
    for (const char* xml : cases) EXPECT_THROW(XmlToGameData(xml), GameDataFormatError) << xml;
}

TEST(GameDataXml, WritingAValueOutsideItsEnumerationIsABug) {
    GameData data = FreshRecord();
    // Zero has no name among the rarities, and names are what the XML stores. Throwing here keeps
    // a record from being saved that the reader would later refuse.
    data.ShopStock = {{1, static_cast<ProductRarity>(0), 1}};
    EXPECT_THROW(GameDataToXml(data), std::logic_error);
}
