#include "XCAF_TestTools.hxx"

#include <Standard_OutOfRange.hxx>
#include <TDataStd_RealArray.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <gtest/gtest.h>

#include <limits>

using namespace XCAF_TestTools;

TEST(XCAFDoc_ViewTool, ViewsReferToWhatTheyShow)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(aDocument->Main());
  const quorvane::handle<XCAFDoc_ClippingPlaneTool> aPlanes = XCAFDoc_DocumentTool::ClippingPlaneTool(aDocument->Main());
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
  const TDF_Label aShape = aShapes->AddShape(MakeSolid());
  const TDF_Label aGDT = XCAFDoc_DocumentTool::DGTsLabel(aDocument->Main()).NewChild();
  const TDF_Label aPlane = aPlanes->AddClippingPlane(gp_Pln(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), "cut", true);

  const TDF_Label aView = aViews->AddView();
  EXPECT_TRUE(aViews->IsView(aView));
  TDF_LabelSequence aShapeSeq, aGDTSeq, aPlaneSeq;
  aShapeSeq.Append(aShape);
  aGDTSeq.Append(aGDT);
  aPlaneSeq.Append(aPlane);
  aViews->SetView(aShapeSeq, aGDTSeq, aPlaneSeq, aView);

  TDF_LabelSequence aRead;
  ASSERT_TRUE(aViews->GetRefGDTLabel(aView, aRead));
  EXPECT_EQ(aRead(1), aGDT);
  aRead.Clear();
  ASSERT_TRUE(aViews->GetRefClippingPlaneLabel(aView, aRead));
  EXPECT_EQ(aRead(1), aPlane);
  aRead.Clear();
  ASSERT_TRUE(aViews->GetViewLabelsForShape(aShape, aRead));
  EXPECT_EQ(aRead(1), aView);
  EXPECT_FALSE(aPlanes->RemoveClippingPlane(aPlane)) << "a view uses it";

  // Setting again replaces the references.
  aViews->SetView(TDF_LabelSequence(), aGDTSeq, aView);
  aRead.Clear();
  EXPECT_FALSE(aViews->GetRefShapeLabel(aView, aRead));
  EXPECT_FALSE(aViews->GetRefClippingPlaneLabel(aView, aRead));
  EXPECT_TRUE(aPlanes->RemoveClippingPlane(aPlane));

  // The camera of the view.
  quorvane::handle<XCAFDoc_View> aViewAttr;
  ASSERT_TRUE(aView.FindAttribute(XCAFDoc_View::GetID(), aViewAttr));
  EXPECT_TRUE(aViewAttr->GetObject().IsNull());
  quorvane::handle<XCAFView_Object> aCamera = new XCAFView_Object();
  aCamera->SetType(XCAFView_ProjectionType_Parallel);
  aCamera->SetProjectionPoint(gp_Pnt(0, 0, 100));
  aCamera->SetWindowHorizontalSize(200);
  aCamera->SetWindowVerticalSize(100);
  aCamera->SetBackPlaneDistance(50);
  aCamera->CreateGDTPoints(2);
  aCamera->SetGDTPoint(2, gp_Pnt(1, 1, 1));
  EXPECT_THROW(aCamera->SetGDTPoint(3, gp_Pnt()), Standard_OutOfRange);
  aViewAttr->SetObject(aCamera);
  const quorvane::handle<XCAFView_Object> aCameraRead = aViewAttr->GetObject();
  EXPECT_EQ(aCameraRead->Type(), XCAFView_ProjectionType_Parallel);
  EXPECT_DOUBLE_EQ(aCameraRead->WindowHorizontalSize(), 200.0);
  EXPECT_TRUE(aCameraRead->HasBackPlaneClipping());
  EXPECT_FALSE(aCameraRead->HasFrontPlaneClipping());
  ASSERT_EQ(aCameraRead->NbGDTPoints(), 2);
  EXPECT_TRUE(aCameraRead->GDTPoint(2).IsEqual(gp_Pnt(1, 1, 1), 0.0));

  aViews->RemoveView(aView);
  TDF_LabelSequence aAll;
  aViews->GetViewLabels(aAll);
  EXPECT_EQ(aAll.Length(), 0);
  aRead.Clear();
  EXPECT_FALSE(aViews->GetViewLabelsForGDT(aGDT, aRead)) << "links go with the view";
}

TEST(XCAFDoc_ClippingPlaneTool, PlanesNamesAndCapping)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  const quorvane::handle<XCAFDoc_ClippingPlaneTool> aPlanes = XCAFDoc_DocumentTool::ClippingPlaneTool(aDocument->Main());
  const gp_Pln aPlane(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)));
  const TDF_Label aLabel = aPlanes->AddClippingPlane(aPlane, "A", false);
  EXPECT_EQ(aPlanes->AddClippingPlane(aPlane, "A", true), aLabel) << "the same plane and name";
  EXPECT_NE(aPlanes->AddClippingPlane(aPlane, "B"), aLabel);

  gp_Pln aRead;
  TCollection_ExtendedString aName;
  Standard_Boolean isCapping = Standard_False;
  ASSERT_TRUE(aPlanes->GetClippingPlane(aLabel, aRead, aName, isCapping));
  EXPECT_TRUE(aRead.Location().IsEqual(gp_Pnt(1, 2, 3), 1e-12));
  EXPECT_TRUE(aRead.Axis().Direction().IsEqual(gp_Dir(0, 1, 0), 1e-12));
  EXPECT_TRUE(aRead.Position().XDirection().IsEqual(gp_Dir(0, 0, 1), 1e-12));
  EXPECT_EQ(TCollection_AsciiString(aName), TCollection_AsciiString("A"));
  EXPECT_TRUE(isCapping) << "updated by the second addition";

  aPlanes->UpdateClippingPlane(aLabel, gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), "C");
  quorvane::handle<TCollection_HAsciiString> anAsciiName;
  ASSERT_TRUE(aPlanes->GetClippingPlane(aLabel, aRead, anAsciiName, isCapping));
  EXPECT_STREQ(anAsciiName->ToCString(), "C");
  aPlanes->SetCapping(aLabel, false);
  EXPECT_FALSE(aPlanes->GetCapping(aLabel));

  TDF_LabelSequence aLabels;
  aPlanes->GetClippingPlanes(aLabels);
  EXPECT_EQ(aLabels.Length(), 2);
  EXPECT_FALSE(aPlanes->GetClippingPlane(aDocument->Main(), aRead, aName, isCapping));
}

// A stored placement that makes no axes is no plane: reading it answers
// false, and adding another plane beside it still works.
TEST(XCAFDoc_ClippingPlaneTool, StoredPlacementsThatMakeNoPlane)
{
  const double aNan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* Name;
    double Values[9];
  } aCases[] = {
    {"not finite", {0, 0, 0, 0, aNan, 1, 1, 0, 0}},
    {"zero normal", {0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"normal along the X direction", {0, 0, 0, 0, 0, 2, 0, 0, -5}},
    {"parallel once normalised", {0, 0, 0, 1e300, 1e300, 0, 1, 1, 1e-300}},
    {"axes below the smallest real", {0, 0, 0, 1e300, 1e300, 0, 1, 1, 1e-310}},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
    const quorvane::handle<XCAFDoc_ClippingPlaneTool> aPlanes =
      XCAFDoc_DocumentTool::ClippingPlaneTool(aDocument->Main());
    const TDF_Label aLabel = aPlanes->AddClippingPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), "stored", true);
    quorvane::handle<TDataStd_RealArray> anArray;
    ASSERT_TRUE(aLabel.FindAttribute(TDataStd_RealArray::GetID(), anArray));
    for (int anIndex = 0; anIndex < 9; ++anIndex)
      anArray->SetValue(anArray->Lower() + anIndex, aCase.Values[anIndex]);

    gp_Pln aRead;
    TCollection_ExtendedString aName;
    Standard_Boolean isCapping = Standard_False;
    EXPECT_FALSE(aPlanes->GetClippingPlane(aLabel, aRead, aName, isCapping));
    const TDF_Label anOther = aPlanes->AddClippingPlane(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 0)), "other", false);
    EXPECT_NE(anOther, aLabel);
    EXPECT_TRUE(aPlanes->GetClippingPlane(anOther, aRead, aName, isCapping));
  }
}

TEST(XCAFDoc_ValidationProperties, CentroidAreaVolume)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  aDocument->SetUndoLimit(3);
  const TDF_Label aLabel = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(MakeSolid());
  Standard_Real aValue = -1.0;
  EXPECT_FALSE(XCAFDoc_Area::Get(aLabel, aValue));
  XCAFDoc_Area::Set(aLabel, 12.5);
  XCAFDoc_Volume::Set(aLabel, 3.0);
  XCAFDoc_Centroid::Set(aLabel, gp_Pnt(1, 2, 3));
  ASSERT_TRUE(XCAFDoc_Area::Get(aLabel, aValue));
  EXPECT_DOUBLE_EQ(aValue, 12.5);
  ASSERT_TRUE(XCAFDoc_Volume::Get(aLabel, aValue));
  EXPECT_DOUBLE_EQ(aValue, 3.0);
  gp_Pnt aCentroid;
  ASSERT_TRUE(XCAFDoc_Centroid::Get(aLabel, aCentroid));
  EXPECT_TRUE(aCentroid.IsEqual(gp_Pnt(1, 2, 3), 0.0));

  aDocument->OpenCommand();
  XCAFDoc_Area::Set(aLabel, 20.0);
  aDocument->AbortCommand();
  ASSERT_TRUE(XCAFDoc_Area::Get(aLabel, aValue));
  EXPECT_DOUBLE_EQ(aValue, 12.5);
}
