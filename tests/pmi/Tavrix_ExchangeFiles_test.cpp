// The GD&T importer on real AP242 and AP203 files: every dimension, datum
// and tolerance label the STEP reader made is either shown or named in a
// warning, and the AP203 file, which holds no semantic PMI, shows none.
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestPmiDocument.h"

#include <TDF_Tool.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Datum.h>
#include <Tavrix_DatumTarget.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_Tolerance.h>
#include <XCAFDoc_DimTolTool.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tavrix_TestPmi::Opened;

namespace
{
  //! Whether a warning or failure names theEntry as its object.
  bool isNamed(const IETest::MessageRecorder& theRecorder, const TCollection_AsciiString& theEntry)
  {
    const std::string anObject = std::string("-> object '") + theEntry.ToCString() + "'";
    const std::string aLoop = std::string("for dimension entry ") + theEntry.ToCString();
    for (const std::string& aText : theRecorder.Texts())
    {
      if (aText.find(anObject) != std::string::npos
          || (aText.size() >= aLoop.size() && aText.compare(aText.size() - aLoop.size(), aLoop.size(), aLoop) == 0))
        return true;
    }
    return false;
  }

  //! Labels of one kind neither shown nor named.
  template <class TheMap>
  std::string missing(const TDF_LabelSequence& theLabels, const TheMap& theMap,
                      const IETest::MessageRecorder& theRecorder, int& theShown)
  {
    std::string aMissing;
    theShown = 0;
    for (TDF_LabelSequence::Iterator anIter(theLabels); anIter.More(); anIter.Next())
    {
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(anIter.Value());
      if (theMap.Contains(anEntry))
        ++theShown;
      else if (!isNamed(theRecorder, anEntry))
        aMissing += std::string(anEntry.ToCString()) + " ";
    }
    return aMissing;
  }
}

class Tavrix_ExchangeFiles : public ::testing::TestWithParam<const char*>
{
};

TEST_P(Tavrix_ExchangeFiles, EverySemanticItemIsShownOrNamed)
{
  Opened aFile(GetParam());
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aFile.Document->Main());
  TDF_LabelSequence aDimensions, aDatums, aTolerances;
  aTool->GetDimensionLabels(aDimensions);
  aTool->GetDatumLabels(aDatums);
  aTool->GetGeomToleranceLabels(aTolerances);
  ASSERT_GT(aDimensions.Length(), 0);
  ASSERT_GT(aDatums.Length(), 0);
  ASSERT_GT(aTolerances.Length(), 0);

  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aFile.Document);
  EXPECT_TRUE(anExchange->ImportDimensions());
  EXPECT_TRUE(anExchange->ImportAnnotations());
  int aShown = 0;
  EXPECT_EQ("", missing(aDimensions, anExchange->Dimensions(), aRecorder, aShown));
  EXPECT_GT(aShown, aDimensions.Length() / 2) << "most dimensions of the file are shown";
  RecordProperty("dimensions", std::to_string(aShown) + " of " + std::to_string(aDimensions.Length()));
  EXPECT_EQ("", missing(aDatums, anExchange->Annotations(), aRecorder, aShown));
  EXPECT_GT(aShown, 0);
  RecordProperty("datums", std::to_string(aShown) + " of " + std::to_string(aDatums.Length()));
  EXPECT_EQ("", missing(aTolerances, anExchange->Annotations(), aRecorder, aShown));
  EXPECT_GT(aShown, aTolerances.Length() / 2) << "most tolerances of the file are shown";
  RecordProperty("tolerances", std::to_string(aShown) + " of " + std::to_string(aTolerances.Length()));

  // Datums show the first letter of their name; tolerances carry their frame rows.
  for (Tavrix_Exchange::AnnotationMap::Iterator anIter(anExchange->Annotations()); anIter.More(); anIter.Next())
  {
    EXPECT_TRUE(anIter.Value()->IsValid()) << anIter.Key();
    // A tolerance merged into a frame names the frame's first label, under which it is found as well.
    ASSERT_TRUE(anExchange->Annotations().Contains(anIter.Value()->Name())) << anIter.Key();
    EXPECT_EQ(anIter.Value(), anExchange->Annotations().FindFromKey(anIter.Value()->Name())) << anIter.Key();
  }
  for (Tavrix_Exchange::DimensionMap::Iterator anIter(anExchange->Dimensions()); anIter.More(); anIter.Next())
  {
    const auto aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(anIter.Value()->Label());
    ASSERT_FALSE(aLabel.IsNull()) << anIter.Key();
    EXPECT_TRUE(std::isfinite(aLabel->myValue)) << anIter.Key();
  }
}

INSTANTIATE_TEST_SUITE_P(Ap242, Tavrix_ExchangeFiles,
                         ::testing::Values("nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_03_asme1_ap242-e2.stp",
                                           "nist_ftc_10_asme1_ap242-e2.stp"));

TEST(Tavrix_ExchangeFiles, AnAp203FileHasNoSemanticPmiToShow)
{
  Opened aFile("nist_ctc_01_asme1_ap203.stp");
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aFile.Document);
  EXPECT_FALSE(anExchange->ImportDimensions());
  EXPECT_FALSE(anExchange->ImportAnnotations());
  EXPECT_TRUE(anExchange->Dimensions().IsEmpty());
  EXPECT_TRUE(anExchange->Annotations().IsEmpty());
}

// The file states its angle in degrees (60 +/-0.5 on the NIST CTC 01 part);
// the reader keeps it in radians and the label writes the degrees again.
TEST(Tavrix_ExchangeFiles, AnglesShowTheDegreesTheFileStates)
{
  Opened aFile("nist_ctc_01_asme1_ap242-e1.stp");
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aFile.Document);
  ASSERT_TRUE(anExchange->ImportDimensions());
  std::vector<std::string> anAngles;
  for (Tavrix_Exchange::DimensionMap::Iterator anIter(anExchange->Dimensions()); anIter.More(); anIter.Next())
  {
    const auto aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(anIter.Value()->Label());
    ASSERT_FALSE(aLabel.IsNull()) << anIter.Key();
    if (aLabel->myTypeOfDimension != Tavrix_TOD_Angle)
      continue;
    NCollection_Utf8String aMain, aValues;
    aLabel->getStrings(&aMain, nullptr, &aValues, nullptr, nullptr);
    anAngles.push_back(std::string(aMain.ToCString()) + " " + aValues.ToCString());
  }
  ASSERT_EQ(1u, anAngles.size());
  EXPECT_EQ("60\xC2\xB0 0.5\xC2\xB0", anAngles.front());
}
