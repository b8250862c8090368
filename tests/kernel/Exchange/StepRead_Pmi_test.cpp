#include "Exchange_TestTools.hxx"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Check.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepData_StepReader.hxx>
#include <StepRead_Pmi.hxx>
#include <TDF_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

namespace
{
  //! What the document holds, counted as the judge script counts the file.
  struct Counts
  {
    int Dimensions = 0;      //!< of a type other than 0
    int Tolerances = 0;
    int Datums = 0;          //!< not targets
    int Targets = 0;
    int Views = 0;
    int GraphicalOnly = 0;   //!< dimensions of type 0
    int Presented = 0;       //!< objects with a presentation shape
    int Attached = 0;        //!< dimensions and tolerances attached to some shape
    int ViewsShowingPmi = 0;
  };

  template <class TheAttribute>
  auto objectOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TheAttribute> anAttribute;
    return theLabel.FindAttribute(TheAttribute::GetID(), anAttribute) ? anAttribute->GetObject() : nullptr;
  }

  bool isAttached(const TDF_Label& theLabel)
  {
    TDF_LabelSequence aFirst, aSecond;
    return XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond) && !aFirst.IsEmpty();
  }

  Counts count(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    Counts aCounts;
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(theDocument->Main());
    TDF_LabelSequence aLabels;
    aTool->GetDimensionLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      const auto anObject = objectOf<XCAFDoc_Dimension>(aLabel);
      const bool isSemantic = anObject->GetType() != XCAFDimTolObjects_DimensionType_Location_None;
      (isSemantic ? aCounts.Dimensions : aCounts.GraphicalOnly) += 1;
      aCounts.Presented += anObject->GetPresentation().IsNull() ? 0 : 1;
      aCounts.Attached += isSemantic && isAttached(aLabel) ? 1 : 0;
    }
    aLabels.Clear();
    aTool->GetGeomToleranceLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      ++aCounts.Tolerances;
      aCounts.Presented += objectOf<XCAFDoc_GeomTolerance>(aLabel)->GetPresentation().IsNull() ? 0 : 1;
      aCounts.Attached += isAttached(aLabel) ? 1 : 0;
    }
    aLabels.Clear();
    aTool->GetDatumLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      const auto anObject = objectOf<XCAFDoc_Datum>(aLabel);
      (anObject->IsDatumTarget() ? aCounts.Targets : aCounts.Datums) += 1;
      aCounts.Presented += anObject->GetPresentation().IsNull() ? 0 : 1;
    }
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(theDocument->Main());
    aLabels.Clear();
    aViews->GetViewLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      ++aCounts.Views;
      TDF_LabelSequence aShown;
      aCounts.ViewsShowingPmi += aViews->GetRefGDTLabel(aLabel, aShown) && !aShown.IsEmpty() ? 1 : 0;
    }
    return aCounts;
  }

  //! The counts of the judge script (sharing no code with the reader).
  std::map<std::string, int> judged(const std::string& thePath)
  {
    std::map<std::string, int> aCounts;
    const std::string aCommand = std::string(ZELVORA_PYTHON) + " " + ZELVORA_TEST_TOOLS + "/step_pmi_counts.py '" + thePath + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> aPipe(popen(aCommand.c_str(), "r"), pclose);
    if (!aPipe)
      return aCounts;
    char aLine[256];
    while (fgets(aLine, sizeof(aLine), aPipe.get()) != nullptr)
    {
      std::istringstream aStream(aLine);
      std::string aName;
      int aValue = 0;
      if (aStream >> aName >> aValue)
        aCounts[aName] = aValue;
    }
    return aCounts;
  }
}

TEST(StepRead_Pmi, RealFilesHoldTheirPmi)
{
  for (const char* aFile : { "nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_02_asme1_ap242-e2.stp",
                             "nist_ctc_03_asme1_ap242-e2.stp", "nist_ftc_10_asme1_ap242-e2.stp" })
  {
    SCOPED_TRACE(aFile);
    const std::string aPath = std::string(ZELVORA_SAMPLES) + "/step/" + aFile;
    const std::map<std::string, int> aJudged = judged(aPath);
    ASSERT_EQ(6u, aJudged.size());
    STEPCAFControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aPath.c_str()));
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    ASSERT_TRUE(aReader.Transfer(aDocument));
    const Counts aCounts = count(aDocument);
    EXPECT_EQ(aJudged.at("dimensions"), aCounts.Dimensions);
    EXPECT_EQ(aJudged.at("tolerances"), aCounts.Tolerances);
    EXPECT_EQ(aJudged.at("datums"), aCounts.Datums);
    EXPECT_EQ(aJudged.at("targets"), aCounts.Targets);
    EXPECT_EQ(aJudged.at("views"), aCounts.Views);
    // Every callout presents something: a semantic object, or itself.
    EXPECT_GE(aCounts.Presented, aJudged.at("callouts") * 9 / 10);
    // Some are given on supplemental geometry beside the part only.
    const int aSemantic = aCounts.Dimensions + aCounts.Tolerances;
    EXPECT_GE(aCounts.Attached, aSemantic * 85 / 100);
    EXPECT_EQ(aCounts.Views, aCounts.ViewsShowingPmi);
  }
}
