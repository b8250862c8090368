#include "XCAF_TestTools.hxx"

#include <TDataStd_Name.hxx>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

using namespace XCAF_TestTools;

TEST(XCAFDimTolObjects, DimensionValueForms)
{
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> aDim = new XCAFDimTolObjects_DimensionObject();
  EXPECT_EQ(aDim->GetValue(), 0.0);
  EXPECT_FALSE(aDim->SetUpperTolValue(0.1)) << "no value to tolerance yet";

  aDim->SetValue(10.0);
  EXPECT_FALSE(aDim->IsDimWithRange());
  EXPECT_FALSE(aDim->IsDimWithPlusMinusTolerance());

  ASSERT_TRUE(aDim->SetUpperTolValue(0.2));
  EXPECT_TRUE(aDim->IsDimWithPlusMinusTolerance());
  EXPECT_DOUBLE_EQ(aDim->GetValue(), 10.0);
  EXPECT_DOUBLE_EQ(aDim->GetUpperTolValue(), 0.2);
  EXPECT_DOUBLE_EQ(aDim->GetLowerTolValue(), 0.0);
  ASSERT_TRUE(aDim->SetLowerTolValue(-0.1));
  EXPECT_DOUBLE_EQ(aDim->GetLowerTolValue(), -0.1);

  // Limits turn the value into a range around the nominal value.
  aDim->SetValue(10.0);
  aDim->SetUpperBound(10.2);
  EXPECT_TRUE(aDim->IsDimWithRange());
  EXPECT_DOUBLE_EQ(aDim->GetLowerBound(), 10.0);
  EXPECT_DOUBLE_EQ(aDim->GetUpperBound(), 10.2);
  EXPECT_DOUBLE_EQ(aDim->GetValue(), 10.1);
  EXPECT_FALSE(aDim->SetLowerTolValue(0.1)) << "a range takes no tolerance";
  EXPECT_DOUBLE_EQ(aDim->GetUpperTolValue(), 0.0);

  aDim->SetQualifier(XCAFDimTolObjects_DimensionQualifier_Max);
  EXPECT_TRUE(aDim->HasQualifier());
  Standard_Boolean isHole = Standard_False;
  XCAFDimTolObjects_DimensionFormVariance aVariance = XCAFDimTolObjects_DimensionFormVariance_None;
  XCAFDimTolObjects_DimensionGrade aGrade = XCAFDimTolObjects_DimensionGrade_IT01;
  EXPECT_FALSE(aDim->GetClassOfTolerance(isHole, aVariance, aGrade));
  aDim->SetClassOfTolerance(true, XCAFDimTolObjects_DimensionFormVariance_H, XCAFDimTolObjects_DimensionGrade_IT7);
  ASSERT_TRUE(aDim->GetClassOfTolerance(isHole, aVariance, aGrade));
  EXPECT_TRUE(isHole);
  EXPECT_EQ(aVariance, XCAFDimTolObjects_DimensionFormVariance_H);
  EXPECT_EQ(aGrade, XCAFDimTolObjects_DimensionGrade_IT7);
}

TEST(XCAFDimTolObjects, ObjectsRoundTripThroughTheirAttributes)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  aDocument->SetUndoLimit(5);
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aDocument->Main());

  const TDF_Label aDimLabel = aTool->AddDimension();
  quorvane::handle<XCAFDoc_Dimension> aDimAttr;
  ASSERT_TRUE(aDimLabel.FindAttribute(XCAFDoc_Dimension::GetID(), aDimAttr));
  EXPECT_TRUE(aDimAttr->GetObject().IsNull()) << "no object yet";

  const quorvane::handle<XCAFDimTolObjects_DimensionObject> aDim = new XCAFDimTolObjects_DimensionObject();
  aDim->SetType(XCAFDimTolObjects_DimensionType_Size_Diameter);
  aDim->SetValue(24.0);
  aDim->SetPoint(gp_Pnt(1, 2, 3));
  aDim->SetPoint2(gp_Pnt(4, 5, 6));
  aDim->SetPlane(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  aDim->SetPointTextAttach(gp_Pnt(7, 8, 9));
  aDim->AddModifier(XCAFDimTolObjects_DimensionModif_Between);
  aDim->SetSemanticName(new TCollection_HAsciiString("D1"));
  aDimAttr->SetObject(aDim);

  // The stored object is a copy: changing ours changes nothing in the document.
  aDim->SetValue(99.0);
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> aRead = aDimAttr->GetObject();
  ASSERT_FALSE(aRead.IsNull());
  EXPECT_NE(aRead, aDim);
  EXPECT_EQ(aRead->GetType(), XCAFDimTolObjects_DimensionType_Size_Diameter);
  EXPECT_DOUBLE_EQ(aRead->GetValue(), 24.0);
  EXPECT_TRUE(aRead->HasPoint() && aRead->HasPoint2() && aRead->HasPlane() && aRead->HasTextPoint());
  EXPECT_TRUE(aRead->GetPoint2().IsEqual(gp_Pnt(4, 5, 6), 0.0));
  EXPECT_TRUE(aRead->GetPointTextAttach().IsEqual(gp_Pnt(7, 8, 9), 0.0));
  ASSERT_EQ(aRead->GetModifiers().Length(), 1);
  EXPECT_EQ(aRead->GetModifiers().First(), XCAFDimTolObjects_DimensionModif_Between);
  EXPECT_STREQ(aRead->GetSemanticName()->ToCString(), "D1");
  aRead->SetValue(1.0);
  EXPECT_DOUBLE_EQ(aDimAttr->GetObject()->GetValue(), 24.0) << "the copy read is ours too";

  // Changes through SetObject are undone.
  aDocument->OpenCommand();
  aRead->SetValue(30.0);
  aDimAttr->SetObject(aRead);
  aDocument->CommitCommand();
  EXPECT_DOUBLE_EQ(aDimAttr->GetObject()->GetValue(), 30.0);
  aDocument->Undo();
  EXPECT_DOUBLE_EQ(aDimAttr->GetObject()->GetValue(), 24.0);

  // Datum and tolerance objects are stored as copies likewise.
  const TDF_Label aDatumLabel = aTool->AddDatum();
  const quorvane::handle<XCAFDimTolObjects_DatumObject> aDatum = new XCAFDimTolObjects_DatumObject();
  aDatum->SetName(new TCollection_HAsciiString("A"));
  aDatum->IsDatumTarget(true);
  aDatum->SetDatumTargetLength(2.5);
  quorvane::handle<XCAFDoc_Datum> aDatumAttr;
  ASSERT_TRUE(aDatumLabel.FindAttribute(XCAFDoc_Datum::GetID(), aDatumAttr));
  aDatumAttr->SetObject(aDatum);
  aDatum->SetName(new TCollection_HAsciiString("B"));
  const quorvane::handle<XCAFDimTolObjects_DatumObject> aDatumRead = aDatumAttr->GetObject();
  EXPECT_NE(aDatumRead, aDatum);
  EXPECT_STREQ(aDatumRead->GetName()->ToCString(), "A");
  EXPECT_TRUE(aDatumRead->HasDatumTargetParams());
  EXPECT_DOUBLE_EQ(aDatumRead->GetDatumTargetLength(), 2.5);

  const TDF_Label aTolLabel = aTool->AddGeomTolerance();
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> aTol = new XCAFDimTolObjects_GeomToleranceObject();
  aTol->SetType(XCAFDimTolObjects_GeomToleranceType_Position);
  aTol->SetValue(0.05);
  aTol->AddModifier(XCAFDimTolObjects_GeomToleranceModif_All_Around);
  aTol->SetAffectedPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), XCAFDimTolObjects_ToleranceZoneAffectedPlane_Intersection);
  quorvane::handle<XCAFDoc_GeomTolerance> aTolAttr;
  ASSERT_TRUE(aTolLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), aTolAttr));
  aTolAttr->SetObject(aTol);
  aTol->AddModifier(XCAFDimTolObjects_GeomToleranceModif_All_Over);
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> aTolRead = aTolAttr->GetObject();
  EXPECT_NE(aTolRead, aTol);
  EXPECT_EQ(aTolRead->GetType(), XCAFDimTolObjects_GeomToleranceType_Position);
  EXPECT_TRUE(aTolRead->HasAffectedPlane());
  EXPECT_EQ(aTolRead->GetModifiers().Length(), 1) << "a modifier added after storing stays ours";
}

TEST(XCAFDoc_DimTolTool, LinksBetweenShapesDatumsAndTolerances)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aDocument->Main());
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
  const TDF_Label aFirst = aShapes->AddShape(MakeSolid()), aSecond = aShapes->AddShape(MakeSolid());
  EXPECT_EQ(Entry(aTool->BaseLabel()), "0:1:4");

  const TDF_Label aDim = aTool->AddDimension();
  aTool->SetDimension(aFirst, aSecond, aDim);
  EXPECT_TRUE(aTool->IsDimension(aDim));
  TDF_LabelSequence aFirstList, aSecondList;
  ASSERT_TRUE(XCAFDoc_DimTolTool::GetRefShapeLabel(aDim, aFirstList, aSecondList));
  ASSERT_EQ(aFirstList.Length(), 1);
  ASSERT_EQ(aSecondList.Length(), 1);
  EXPECT_EQ(aFirstList(1), aFirst);
  EXPECT_EQ(aSecondList(1), aSecond);
  // Setting again replaces the attachments.
  aTool->SetDimension(aSecond, aDim);
  ASSERT_TRUE(XCAFDoc_DimTolTool::GetRefShapeLabel(aDim, aFirstList, aSecondList));
  ASSERT_EQ(aFirstList.Length(), 1);
  EXPECT_EQ(aFirstList(1), aSecond);
  EXPECT_EQ(aSecondList.Length(), 0);
  TDF_LabelSequence aDims;
  EXPECT_FALSE(aTool->GetRefDimensionLabels(aFirst, aDims));
  EXPECT_TRUE(aTool->GetRefDimensionLabels(aSecond, aDims));

  // Two datums named A (a datum and its target) and one named B for one tolerance.
  const auto addDatum = [&](const char* theName, const TDF_Label& theShape) {
    const TDF_Label aLabel = aTool->AddDatum();
    quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
    anObject->SetName(new TCollection_HAsciiString(theName));
    quorvane::handle<XCAFDoc_Datum> anAttr;
    aLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttr);
    anAttr->SetObject(anObject);
    TDF_LabelSequence aShapesOfDatum;
    aShapesOfDatum.Append(theShape);
    aTool->SetDatum(aShapesOfDatum, aLabel);
    return aLabel;
  };
  const TDF_Label aDatumA = addDatum("A", aFirst), aTargetA = addDatum("A", aSecond), aDatumB = addDatum("B", aSecond);
  const TDF_Label aTol = aTool->AddGeomTolerance();
  aTool->SetGeomTolerance(aFirst, aTol);
  for (const TDF_Label& aDatum : {aDatumA, aTargetA, aDatumB})
    aTool->SetDatumToGeomTol(aDatum, aTol);

  TDF_LabelSequence aDatums;
  ASSERT_TRUE(aTool->GetDatumOfTolerLabels(aTol, aDatums));
  EXPECT_EQ(aDatums.Length(), 3);
  aDatums.Clear();
  ASSERT_TRUE(aTool->GetDatumWithObjectOfTolerLabels(aTol, aDatums));
  ASSERT_EQ(aDatums.Length(), 2) << "one per datum name";
  EXPECT_EQ(aDatums(1), aDatumA);
  EXPECT_EQ(aDatums(2), aDatumB);
  TDF_LabelSequence aTols;
  ASSERT_TRUE(aTool->GetRefGeomToleranceLabels(aFirst, aTols));
  EXPECT_EQ(aTols(1), aTol);
  aTols.Clear();
  ASSERT_TRUE(aTool->GetTolerOfDatumLabels(aDatumB, aTols));
  EXPECT_EQ(aTols(1), aTol);
  aDatums.Clear();
  ASSERT_TRUE(aTool->GetRefDatumLabel(aSecond, aDatums));
  EXPECT_EQ(aDatums.Length(), 2);

  TDF_LabelSequence aLabels;
  aTool->GetDatumLabels(aLabels);
  EXPECT_EQ(aLabels.Length(), 3);

  // Forgetting a datum label removes it from its tolerance.
  aDatumB.ForgetAllAttributes(true);
  aDatums.Clear();
  aTool->GetDatumOfTolerLabels(aTol, aDatums);
  EXPECT_EQ(aDatums.Length(), 2);
}

TEST(XCAFDoc_DimTolTool, PresentationsAreStoredInTheObjects)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aDocument->Main());
  const TDF_Label aDim = aTool->AddDimension();
  const TDF_Label aTol = aTool->AddGeomTolerance();
  TDataStd_Name::Set(aDim, "Distance 12");
  const TopoDS_Shape aDimShape = MakeSolid(), aTolShape = MakeSolid();

  NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher> aMap;
  aMap.Add(aDim, aDimShape);
  aMap.Add(aTol, aTolShape);
  aTool->SetGDTPresentations(aMap);

  quorvane::handle<XCAFDoc_Dimension> aDimAttr;
  aDim.FindAttribute(XCAFDoc_Dimension::GetID(), aDimAttr);
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = aDimAttr->GetObject();
  ASSERT_FALSE(anObject.IsNull());
  EXPECT_TRUE(anObject->GetPresentation().IsSame(aDimShape));
  ASSERT_FALSE(anObject->GetPresentationName().IsNull());
  EXPECT_STREQ(anObject->GetPresentationName()->ToCString(), "Distance 12");

  NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher> aRead;
  aTool->GetGDTPresentations(aRead);
  ASSERT_EQ(aRead.Extent(), 2);
  EXPECT_TRUE(aRead.FindFromKey(aTol).IsSame(aTolShape));
}
