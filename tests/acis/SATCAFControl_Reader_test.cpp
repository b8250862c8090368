#include "AcisTestTools.h"

#include <SATCAFControl_Reader.h>

#include <Message.hxx>
#include <Message_Printer.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_NamedData.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
  //! A SAT 700 file of two sphere bodies: the first's face carries
  //! theFaceColour, the bodies carry theFirstName and theSecondName.
  std::string twoSpheres(const std::string& theFaceColour, const std::string& theFirstName, const std::string& theSecondName)
  {
    const std::string aCount = std::to_string(theFirstName.size());
    std::string aText = "700 0 0 0\n@4 Test @6 ACIS 7 @24 Wed Dec 16 20:00:00 2026\n1 1e-06 1e-10\n";
    const std::string aNameHead = " $-1 -1 $-1 $-1 ";
    const std::string anActions = " keep keep_all apply copy ";
    const std::vector<std::string> aRecords = {
      "body $5 -1 $-1 $1 $-1 $-1 #",                                      // 0
      "lump $-1 -1 $-1 $-1 $2 $0 #",                                      // 1
      "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #",                             // 2
      "face $6 -1 $-1 $-1 $-1 $2 $-1 $4 forward single #",                // 3
      "sphere-surface $-1 -1 $-1 0 0 0 1 1 0 0 0 0 1 forward_v I I I I #", // 4
      "name_attrib-gen-attrib" + aNameHead + "$0" + anActions + "@" + aCount + " " + theFirstName + " #", // 5
      theFaceColour,                                                        // 6
      "body $12 -1 $-1 $8 $-1 $-1 #",                                     // 7
      "lump $-1 -1 $-1 $-1 $9 $7 #",                                      // 8
      "shell $-1 -1 $-1 $-1 $-1 $10 $-1 $8 #",                            // 9
      "face $-1 -1 $-1 $-1 $-1 $9 $-1 $11 forward single #",              // 10
      "sphere-surface $-1 -1 $-1 10 0 0 1 1 0 0 0 0 1 forward_v I I I I #", // 11
      "string_attrib-name_attrib-gen-attrib" + aNameHead + "$7" + anActions + "@" + std::to_string(theSecondName.size())
        + " " + theSecondName + " @5 value #",                            // 12
    };
    for (const std::string& aRecord : aRecords)
      aText += aRecord + "\n";
    return aText + "End-of-ACIS-data\n";
  }
}

// Colours of faces and names of bodies reach the document; a colour out of
// range is skipped with its warning; names are UTF-8 when valid, Latin-1
// otherwise.
TEST(SATCAFControl_Reader, ColoursAndNamesReachTheDocument)
{
  const struct
  {
    const char* Name;
    std::string Colour;
    bool HasColour;
    std::string FirstName;
    std::u16string FirstExpected;
  } THE_ROWS[] = {
    { "rgb", "rgb_color-st-attrib $-1 -1 $-1 $-1 $3 0.2 0.4 0.6 #", true, "Sph\xc3\xa8re", u"Sph\u00e8re" },
    { "rgb out of range", "rgb_color-st-attrib $-1 -1 $-1 $-1 $3 0.2 1.5 0.6 #", false, "Caf\xe9", u"Caf\u00e9" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<AcisTest::Recorder> aRecorder = new AcisTest::Recorder();
    Message::DefaultMessenger()->AddPrinter(aRecorder);
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    SATCAFControl_Reader aReader;
    std::istringstream aStream(twoSpheres(aRow.Colour, aRow.FirstName, "key"));
    const bool isDone = aReader.Perform(aStream, aDocument);
    Message::DefaultMessenger()->RemovePrinter(aRecorder);
    ASSERT_TRUE(isDone);

    TDF_LabelSequence aRoots;
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
    aShapes->GetFreeShapes(aRoots);
    ASSERT_EQ(2, aRoots.Length());
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aRoots.Value(1).FindAttribute(TDataStd_Name::GetID(), aName));
    const TCollection_ExtendedString aExpected(reinterpret_cast<const Standard_ExtString>(aRow.FirstExpected.c_str()));
    EXPECT_TRUE(aName->Get().IsEqual(aExpected));
    quorvane::handle<TDataStd_NamedData> aPairs;
    ASSERT_TRUE(aRoots.Value(2).FindAttribute(TDataStd_NamedData::GetID(), aPairs));
    EXPECT_TRUE(aPairs->HasString("key"));

    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
    TopExp_Explorer aFace(XCAFDoc_ShapeTool::GetShape(aRoots.Value(1)), TopAbs_FACE);
    ASSERT_TRUE(aFace.More());
    Quantity_Color aColour;
    const bool hasColour = aColours->GetColor(aFace.Current(), XCAFDoc_ColorGen, aColour);
    EXPECT_EQ(aRow.HasColour, hasColour);
    if (hasColour)
    {
      double aRgb[3];
      aColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
      EXPECT_NEAR(0.2, aRgb[0], 1e-6);
      EXPECT_NEAR(0.4, aRgb[1], 1e-6);
      EXPECT_NEAR(0.6, aRgb[2], 1e-6);
    }
    bool hasWarning = false;
    for (const std::string& aText : aRecorder->Texts)
      hasWarning = hasWarning || aText == "SATCAFControl_Reader, skipping Out-of-range color";
    EXPECT_EQ(!aRow.HasColour, hasWarning);
  }
}
