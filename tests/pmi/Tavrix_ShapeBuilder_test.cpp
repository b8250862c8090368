// The PMI shape builder: the GD&T of a document built as B-Rep shapes with
// one look and stored as the presentations of their labels, which a reader
// of the saved document finds again as tessellated PMI.
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestPmiDocument.h"
#include "Tavrix_TestShapes.h"

#include <BRepCheck_Analyzer.hxx>
#include <BinXCAFDrivers.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_ShapeBuilder.h>
#include <Tavrix_Tessellated.h>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <sstream>

using namespace Tavrix_TestPmi;

namespace
{
  //! Faces, edges and vertices of a built PMI shape: it has some, and it is valid.
  void expectValidPmiShape(const TopoDS_Shape& theShape)
  {
    ASSERT_FALSE(theShape.IsNull());
    EXPECT_EQ(TopAbs_COMPOUND, theShape.ShapeType());
    EXPECT_TRUE(TopExp_Explorer(theShape, TopAbs_EDGE).More()) << "lines and glyph outlines";
    EXPECT_TRUE(BRepCheck_Analyzer(theShape).IsValid());
  }

  //! A document with one linear dimension between two boxes and one datum and one tolerance on a face.
  struct SmallPmi
  {
    PmiDocument Doc;
    TDF_Label Face, Dimension, Datum, Tolerance;

    SmallPmi()
    {
      const TDF_Label aBox1 = Doc.Shape(box(0)), aBox2 = Doc.Shape(box(5));
      Face = Doc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
      Datum = Doc.Datum(labels({Face}), "A");
      Dimension = Doc.Dimension(labels({aBox1}), labels({aBox2}),
                                dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0));
      Tolerance = Doc.Tolerance(labels({Face}));
    }
  };
}

TEST(Tavrix_ShapeBuilder, BuildsEachItemOnceDimensionsFirst)
{
  {
    PmiDocument anEmpty;
    quorvane::handle<Tavrix_ShapeBuilder> aBuilder = new Tavrix_ShapeBuilder(anEmpty.Document());
    Tavrix_ShapeBuilder::ShapeMap aShapes;
    EXPECT_FALSE(aBuilder->BuildAllPMIAsShapes(aShapes)) << "a document without PMI";
    EXPECT_TRUE(aShapes.IsEmpty());
  }
  SmallPmi aPmi;
  quorvane::handle<Tavrix_ShapeBuilder> aBuilder = new Tavrix_ShapeBuilder(aPmi.Doc.Document());
  Tavrix_ShapeBuilder::ShapeMap aShapes;
  ASSERT_TRUE(aBuilder->BuildAllPMIAsShapes(aShapes));
  ASSERT_EQ(3, aShapes.Extent());
  EXPECT_EQ(aPmi.Dimension, aShapes.FindKey(1)) << "dimensions come first";
  EXPECT_EQ(aPmi.Datum, aShapes.FindKey(2));
  EXPECT_EQ(aPmi.Tolerance, aShapes.FindKey(3));
  for (int anIndex = 1; anIndex <= aShapes.Extent(); ++anIndex)
  {
    SCOPED_TRACE(TDF_Tool::Entry(aShapes.FindKey(anIndex)).ToCString());
    expectValidPmiShape(aShapes.FindFromIndex(anIndex));
  }
  // Every twin shares the builder's glyph builder.
  EXPECT_EQ(aBuilder->TextBuilder(),
            aBuilder->Exchange()->DimensionsGen().FindFromKey(aPmi.Dimension)->Settings()->myTextBuilder);
  EXPECT_EQ(aBuilder->TextBuilder(),
            aBuilder->Exchange()->AnnotationsGen().FindFromKey(aPmi.Tolerance)->Settings()->myTextBuilder);

  // A second build into the same map adds nothing and still answers true.
  const TopoDS_Shape aFirst = aShapes.FindFromIndex(1);
  ASSERT_TRUE(aBuilder->BuildAllPMIAsShapes(aShapes));
  EXPECT_EQ(3, aShapes.Extent());
  EXPECT_TRUE(aFirst.IsSame(aShapes.FindFromIndex(1)));
}

TEST(Tavrix_ShapeBuilder, SelectedLabelsTakeTheirShapeAndTheLookOfTheBuilder)
{
  SmallPmi aPmi;
  quorvane::handle<Tavrix_ShapeBuilder> aBuilder = new Tavrix_ShapeBuilder(aPmi.Doc.Document());
  const TopoDS_Shape aMarker = box(100);
  const struct
  {
    const char* Name;
    TDF_Label Label;
    bool IsBuilt;
  } aCases[] = {
    {"a shape label holds no PMI", aPmi.Face, false},
    {"a tolerance", aPmi.Tolerance, true},
    {"a dimension", aPmi.Dimension, true},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Tavrix_ShapeBuilder::ShapeMap aShapes;
    aShapes.Add(aCase.Label, aMarker);
    EXPECT_TRUE(aBuilder->BuildSelectedPMIAsShapes(aShapes));
    ASSERT_EQ(1, aShapes.Extent());
    EXPECT_EQ(!aCase.IsBuilt, aMarker.IsSame(aShapes.FindFromIndex(1)));
    if (aCase.IsBuilt)
      expectValidPmiShape(aShapes.FindFromIndex(1));
    if (aCase.Label == aPmi.Tolerance)
    {
      // built with the builder's look
      ASSERT_TRUE(aBuilder->Exchange()->AnnotationsGen().Contains(aPmi.Tolerance));
      const quorvane::handle<Tavrix_AnnotationGen> aTolerance =
        aBuilder->Exchange()->AnnotationsGen().FindFromKey(aPmi.Tolerance);
      EXPECT_DOUBLE_EQ(10.0, aTolerance->Settings()->myFontHeight);
      EXPECT_DOUBLE_EQ(2.0, aTolerance->Settings()->ArrowLength());
      EXPECT_NEAR(10.0 * M_PI / 180.0, aTolerance->Settings()->ArrowAngle(), 1e-15);
    }
  }

  // Without a document nothing is built nor stored.
  quorvane::handle<Tavrix_ShapeBuilder> aNone = new Tavrix_ShapeBuilder(quorvane::handle<TDocStd_Document>());
  Tavrix_ShapeBuilder::ShapeMap aShapes;
  aShapes.Add(aPmi.Tolerance, aMarker);
  EXPECT_FALSE(aNone->BuildSelectedPMIAsShapes(aShapes));
  EXPECT_FALSE(aNone->BuildAllPMIAsShapes(aShapes));
  EXPECT_TRUE(aMarker.IsSame(aShapes.FindFromIndex(1)));
  aNone->BuildAndSetAllPMI();

  // The stored selection keeps a null shape for a label that built none.
  aBuilder->BuildAndSetSelectedPMI(labels({aPmi.Face, aPmi.Dimension, aPmi.Dimension}));
  Tavrix_ShapeBuilder::ShapeMap aStored;
  aPmi.Doc.Tool()->GetGDTPresentations(aStored);
  ASSERT_EQ(1, aStored.Extent());
  EXPECT_EQ(aPmi.Dimension, aStored.FindKey(1));
}

class Tavrix_ShapeBuilderFiles : public ::testing::TestWithParam<const char*>
{
};

// One valid shape per item the view shows, stored as the GD&T
// presentations, found again as tessellated PMI in the saved document.
TEST_P(Tavrix_ShapeBuilderFiles, OneStoredShapePerShownItemFoundAgainAfterSaving)
{
  Opened aFile(GetParam());
  quorvane::handle<Tavrix_Exchange> aView = new Tavrix_Exchange(aFile.Document);
  aView->ImportDimensions();
  aView->ImportAnnotations();
  NCollection_Map<TCollection_AsciiString> aShown;
  for (int anIndex = 1; anIndex <= aView->Dimensions().Extent(); ++anIndex)
    aShown.Add(aView->Dimensions().FindKey(anIndex));
  for (int anIndex = 1; anIndex <= aView->Annotations().Extent(); ++anIndex)
    aShown.Add(aView->Annotations().FindKey(anIndex));
  ASSERT_GT(aShown.Extent(), 0);

  // The file's own presentations (graphical PMI of the STEP file) stay
  // where nothing is built.
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aFile.Document->Main());
  Tavrix_ShapeBuilder::ShapeMap aBefore, aStored;
  aTool->GetGDTPresentations(aBefore);
  quorvane::handle<Tavrix_ShapeBuilder> aBuilder = new Tavrix_ShapeBuilder(aFile.Document);
  aBuilder->BuildAndSetAllPMI();
  aTool->GetGDTPresentations(aStored);
  int aBuilt = 0;
  for (int anIndex = 1; anIndex <= aStored.Extent(); ++anIndex)
  {
    const TDF_Label& aLabel = aStored.FindKey(anIndex);
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aLabel);
    SCOPED_TRACE(anEntry.ToCString());
    const TopoDS_Shape* anOld = aBefore.Seek(aLabel);
    if (anOld != nullptr && anOld->IsSame(aStored.FindFromIndex(anIndex)))
    {
      EXPECT_FALSE(aShown.Contains(anEntry)) << "a shown item gets a shape built";
      continue;
    }
    ++aBuilt;
    EXPECT_TRUE(aShown.Contains(anEntry)) << "only shown items are built";
    expectValidPmiShape(aStored.FindFromIndex(anIndex));
  }
  EXPECT_EQ(aShown.Extent(), aBuilt);

  BinXCAFDrivers::DefineFormat(aFile.App);
  std::ostringstream anOut;
  TCollection_ExtendedString aMessage;
  ASSERT_EQ(PCDM_SS_OK, aFile.App->SaveAs(aFile.Document, anOut, aMessage)) << TCollection_AsciiString(aMessage);
  std::istringstream anIn(anOut.str());
  quorvane::handle<TDocStd_Document> aRead;
  ASSERT_EQ(PCDM_RS_OK, aFile.App->Open(anIn, aRead));
  quorvane::handle<Tavrix_Exchange> aReader = new Tavrix_Exchange(aRead);
  EXPECT_TRUE(aReader->ImportTessellated());
  for (NCollection_Map<TCollection_AsciiString>::Iterator anIter(aShown); anIter.More(); anIter.Next())
    EXPECT_TRUE(aReader->TessellatedPMI().IsBound(anIter.Value())) << anIter.Value();
  aFile.App->Close(aRead);
}

INSTANTIATE_TEST_SUITE_P(Ap242, Tavrix_ShapeBuilderFiles,
                         ::testing::Values("nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_03_asme1_ap242-e2.stp",
                                           "nist_ftc_10_asme1_ap242-e2.stp"));
