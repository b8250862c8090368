#include "ZelDocTestTools.h"

#include <Tavrix_Exchange.h>
#include <ZelDocumentApplication.h>

#include <Standard_OutOfRange.hxx>
#include <TDataStd_Name.hxx>
#include <TNaming_NamedShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_ViewTool.hxx>

#include <gtest/gtest.h>

using namespace ZelDocTest;

TEST(ZelDocumentTest, ConstructedWrapperHoldsAnEmptyBinXcafDocument)
{
  const quorvane::handle<TDocStd_Application> anApp = ZelDocument::CreateXCAFApp();
  EXPECT_STREQ(anApp->DynamicType()->Name(), "ZelDocumentApplication");

  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(anApp);
  EXPECT_STREQ(aDoc->DynamicType()->Name(), "ZelDocument");
  ASSERT_FALSE(aDoc->Document().IsNull());
  EXPECT_EQ(aDoc->Application(), anApp);
  EXPECT_EQ(TCollection_AsciiString(aDoc->Document()->StorageFormat()), "BinXCAF");
  EXPECT_EQ(aDoc->Document()->GetUndoLimit(), 10);
  EXPECT_FALSE(aDoc->HasShapes());
  EXPECT_FALSE(aDoc->HasMeshData());
  EXPECT_EQ(aDoc->FileProps()->Extent(), 0);
  EXPECT_EQ(aDoc->PmiExchange()->Document(), aDoc->Document());
  EXPECT_FALSE(aDoc->PmiExchange()->DimTolTool().IsNull());
  EXPECT_TRUE(aDoc->PmiExchange()->BoundingBox().IsVoid());

  const CafShapeStyle& aStyle = aDoc->DefaultStyle();
  ASSERT_TRUE(aStyle.IsSetColorSurf());
  ASSERT_TRUE(aStyle.IsSetColorCurv());
  EXPECT_EQ(aStyle.GetColorSurf(), Quantity_Color(Quantity_NOC_GRAY80));
  EXPECT_EQ(aStyle.GetColorSurfRGBA().Alpha(), 1.0f);
  EXPECT_EQ(aStyle.GetColorCurv(), Quantity_Color(Quantity_NOC_GRAY80));
  EXPECT_TRUE(aStyle.HasCollision);
  EXPECT_FALSE(aStyle.IsDynamic);
}

TEST(ZelDocumentTest, NewDocumentReplacesTheDocumentInPlace)
{
  TwoLevelAssembly anAsm;
  const quorvane::handle<ZelDocument>& aDoc = anAsm.Doc;
  const quorvane::handle<TDocStd_Document> anOld = aDoc->Document();
  aDoc->FileProps()->SetValue(FileProperty::THE_FILENAME_ID, "/tmp/a.xbf");
  aDoc->Lights().Append(new ZelLightsConfig());
  aDoc->Document()->OpenCommand();
  ASSERT_TRUE(aDoc->HasShapes());

  aDoc->NewDocument();
  EXPECT_NE(aDoc->Document(), anOld);
  EXPECT_FALSE(aDoc->HasShapes());
  EXPECT_EQ(aDoc->FileProps()->Extent(), 0);
  EXPECT_EQ(aDoc->Lights().Length(), 0);
  EXPECT_EQ(aDoc->Document()->GetUndoLimit(), 10);
  EXPECT_EQ(aDoc->PmiExchange()->Document(), aDoc->Document());
  EXPECT_FALSE(anOld->HasOpenCommand());
  EXPECT_EQ(anAsm.Doc->Application()->NbDocuments(), 1);
  EXPECT_TRUE(FileProperties::ReadOnlyMap().Contains("File path"));
}

TEST(ZelDocumentTest, FindLabelFromPathId)
{
  TwoLevelAssembly anAsm;
  struct Case
  {
    const char* Name;
    TCollection_AsciiString PathId;
    TDF_Label Expected;
    gp_XYZ ParentOffset;
    gp_XYZ Offset;
  };
  const Case aCases[] = {
    {"free assembly", TwoLevelAssembly::PathId({anAsm.Top}), anAsm.Top, gp_XYZ(), gp_XYZ()},
    {"component of the free assembly", TwoLevelAssembly::PathId({anAsm.Top, anAsm.TopPart}), anAsm.TopPart,
     gp_XYZ(), gp_XYZ(0.0, 0.0, 30.0)},
    {"component of an instance of the sub-assembly",
     TwoLevelAssembly::PathId({anAsm.Top, anAsm.TopSub2, anAsm.SubA}), anAsm.SubA, gp_XYZ(0.0, 20.0, 0.0),
     gp_XYZ(1.0, 20.0, 0.0)},
    {"trailing slash ends after the last item", TwoLevelAssembly::PathId({anAsm.Top, anAsm.TopSub1}) + "/",
     anAsm.TopSub1, gp_XYZ(), gp_XYZ(10.0, 0.0, 0.0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TopLoc_Location aParentLoc, aLoc;
    const TDF_Label aLabel = anAsm.Doc->FindLabelFromPathId(aCase.PathId, aParentLoc, aLoc);
    EXPECT_EQ(aLabel, aCase.Expected) << aCase.PathId.ToCString();
    EXPECT_TRUE(DocumentTest::SameXYZ(aCase.ParentOffset, Offset(aParentLoc), 1e-12));
    EXPECT_TRUE(DocumentTest::SameXYZ(aCase.Offset, Offset(aLoc), 1e-12));
  }
}

TEST(ZelDocumentTest, PathIdsThatNameNothing)
{
  TwoLevelAssembly anAsm;
  const TCollection_AsciiString aTop = TwoLevelAssembly::PathId({anAsm.Top});
  for (const char* aPathId : {"", "0:1:1:999.", "0:1:1:999./0:1:1:1.", "abc.", "0:1:1:1.//0:1:1:2."})
  {
    SCOPED_TRACE(aPathId);
    TopLoc_Location aParentLoc, aLoc;
    EXPECT_TRUE(anAsm.Doc->FindLabelFromPathId(aPathId, aParentLoc, aLoc).IsNull());
    EXPECT_TRUE(anAsm.Doc->FindShapeFromPathId(aPathId).IsNull());
  }
  // An entry cut short to one character is refused by the path iterator itself.
  TopLoc_Location aParentLoc, aLoc;
  EXPECT_THROW(anAsm.Doc->FindLabelFromPathId(aTop + "/0", aParentLoc, aLoc), Standard_OutOfRange);
}

TEST(ZelDocumentTest, FindShapeFromPathIdPlacesTheReferredPart)
{
  TwoLevelAssembly anAsm;
  const TopoDS_Shape aShape =
    anAsm.Doc->FindShapeFromPathId(TwoLevelAssembly::PathId({anAsm.Top, anAsm.TopSub1, anAsm.SubA}));
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(aShape.TShape(), XCAFDoc_ShapeTool::GetShape(anAsm.PartA).TShape());
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(11.0, 0.0, 0.0), Offset(aShape.Location()), 1e-12));

  const TopoDS_Shape aTop = anAsm.Doc->FindShapeFromPathId(TwoLevelAssembly::PathId({anAsm.Top}));
  EXPECT_EQ(aTop.TShape(), XCAFDoc_ShapeTool::GetShape(anAsm.Top).TShape());
  EXPECT_TRUE(aTop.Location().IsIdentity());
}

TEST(ZelDocumentTest, FindLabelFromShape)
{
  TwoLevelAssembly anAsm;
  const TopoDS_Shape aPartShape = XCAFDoc_ShapeTool::GetShape(anAsm.PartA);
  // Placed anywhere, the part's shape leads back to the part.
  EXPECT_EQ(anAsm.Doc->FindLabelFromShape(aPartShape.Located(Translation(5.0, 5.0, 5.0)), false), anAsm.PartA);

  const TopoDS_Face anUnknown = MeshFace(7.0f);
  EXPECT_TRUE(anAsm.Doc->FindLabelFromShape(anUnknown, false).IsNull());
  const TDF_Label anAdded = anAsm.Doc->FindLabelFromShape(anUnknown, true);
  ASSERT_FALSE(anAdded.IsNull());
  EXPECT_EQ(anAsm.Doc->FindLabelFromShape(anUnknown, false), anAdded);
}

TEST(ZelDocumentTest, HasShapesIgnoresPrototypes)
{
  TwoLevelAssembly anAsm;
  EXPECT_TRUE(anAsm.Doc->HasShapes());
  // Without its shape the free assembly no longer counts; the parts and the
  // sub-assembly have shapes but are used, so they do not count either.
  anAsm.Top.ForgetAttribute(TNaming_NamedShape::GetID());
  ASSERT_FALSE(XCAFDoc_ShapeTool::IsFree(anAsm.Sub));
  ASSERT_FALSE(XCAFDoc_ShapeTool::GetShape(anAsm.PartA).IsNull());
  EXPECT_FALSE(anAsm.Doc->HasShapes());
}

TEST(ZelDocumentTest, Relative2AbsoluteDeflection)
{
  struct Case
  {
    const char* Name;
    Bnd_Box Box;
    double Relative;
    double Expected;
  };
  Bnd_Box aVoid;
  Bnd_Box aBox;
  aBox.Update(0.0, 0.0, 0.0, 10.0, 20.0, 30.0);
  Bnd_Box aGapped = aBox;
  aGapped.SetGap(1.0);
  Bnd_Box anOpen = aBox;
  anOpen.OpenXmax();
  Bnd_Box anOnlyOpen;
  anOnlyOpen.SetWhole();
  const Case aCases[] = {
    {"void box gives the relative value", aVoid, 0.25, 0.25},
    {"extents 10, 20, 30", aBox, 0.001, 0.12},
    {"the gap counts", aGapped, 0.001, 4.0 * 0.001 * 32.0},
    {"an open side is dropped", anOpen, 0.001, 0.12},
    {"a box without finite part gives the relative value", anOnlyOpen, 0.5, 0.5},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_NEAR(ZelDocument::Relative2AbsoluteDeflection(aCase.Box, aCase.Relative), aCase.Expected, 1e-12);
  }
  EXPECT_EQ(ZelDocument::Relative2AbsoluteDeflection(TopoDS_Shape(), 0.3), 0.3);
}

TEST(ZelDocumentTest, ShapeListToCompoundAndNames)
{
  TwoLevelAssembly anAsm;
  NCollection_Sequence<TDF_Label> aLabels;
  const TopoDS_Shape anEmpty = ZelDocument::ShapeListToCompound(aLabels);
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_EQ(anEmpty.ShapeType(), TopAbs_COMPOUND);
  EXPECT_FALSE(TopoDS_Iterator(anEmpty).More());

  aLabels.Append(anAsm.PartB);
  aLabels.Append(anAsm.Doc->Document()->Main()); // no shape: skipped
  aLabels.Append(anAsm.PartA);
  int aCount = 0;
  TopoDS_Iterator anIt(ZelDocument::ShapeListToCompound(aLabels));
  ASSERT_TRUE(anIt.More());
  EXPECT_EQ(anIt.Value().TShape(), XCAFDoc_ShapeTool::GetShape(anAsm.PartB).TShape());
  for (; anIt.More(); anIt.Next())
    ++aCount;
  EXPECT_EQ(aCount, 2);

  const TDF_Label aNoName = anAsm.Doc->Document()->Main().FindChild(77);
  EXPECT_TRUE(ZelDocument::ReadNameAttribute(aNoName).IsEmpty());
  TDataStd_Name::Set(anAsm.PartA, TCollection_ExtendedString(L"Gr\u00FC\u00DFe \u4E2D"));
  EXPECT_STREQ(ZelDocument::ReadNameAttribute(anAsm.PartA).ToCString(), "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD");
}

TEST(ZelDocumentTest, BaseLabelsOfPmiData)
{
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  const TDF_Label aMain = aDoc->Document()->Main();
  EXPECT_EQ(aDoc->BaseDimensionLabel(), XCAFDoc_DocumentTool::DimTolTool(aMain)->BaseLabel());
  EXPECT_EQ(aDoc->BaseViewsLabel(), XCAFDoc_DocumentTool::ViewTool(aMain)->BaseLabel());
  EXPECT_EQ(aDoc->BaseDimensionEntryId(), TDF_Tool::Entry(aDoc->BaseDimensionLabel()));
  EXPECT_EQ(aDoc->BaseViewsEntryId(), TDF_Tool::Entry(aDoc->BaseViewsLabel()));
  EXPECT_NE(aDoc->BaseDimensionEntryId(), aDoc->BaseViewsEntryId());
}

TEST(ZelDocumentTest, WithoutApplicationNothingIsHeldAndNothingFails)
{
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(quorvane::handle<TDocStd_Application>());
  EXPECT_TRUE(aDoc->Document().IsNull());
  EXPECT_TRUE(aDoc->PmiExchange()->Document().IsNull());
  EXPECT_FALSE(aDoc->HasShapes());
  TopLoc_Location aParentLoc, aLoc;
  EXPECT_TRUE(aDoc->FindLabelFromPathId("0:1:1:1.", aParentLoc, aLoc).IsNull());
  EXPECT_TRUE(aDoc->FindLabelFromShape(MeshFace(), true).IsNull());
  EXPECT_TRUE(aDoc->BaseDimensionLabel().IsNull());
  aDoc->SetMeshData();
  aDoc->MeshDataToPolyTriangulation();
  aDoc->NewDocument();
  EXPECT_FALSE(aDoc->HasMeshData());
}
