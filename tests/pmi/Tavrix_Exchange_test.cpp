// The GD&T importer: binding to a document, places, attachment choice,
// shared selection shapes, and the dimension import from XCAF labels.
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestPmiDocument.h"
#include "Tavrix_TestShapes.h"
#include "Tavrix_TestXbf.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Tool.hxx>
#include <Geom_ConicalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Precision.hxx>
#include <Standard_Type.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_AngularSegments.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_Info.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceLabel.h>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <limits>

using namespace Tavrix_TestPmi;

namespace
{
  quorvane::handle<Tavrix_DimensionLabel> valueLabel(const quorvane::handle<Tavrix_Dimension>& theDimension)
  {
    return quorvane::handle<Tavrix_DimensionLabel>::DownCast(theDimension->Label());
  }
}

TEST(Tavrix_Exchange, InitForgetsWhatWasImportedFromThePreviousDocument)
{
  PmiDocument aFirst, aSecond;
  const TDF_Label aShape1 = aFirst.Shape(box(0)), aShape2 = aFirst.Shape(box(5));
  aFirst.Dimension(labels({aShape1}), labels({aShape2}),
                   dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0));
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aFirst.Document());
  ASSERT_TRUE(anExchange->ImportDimensions());
  EXPECT_EQ(1, anExchange->Dimensions().Extent());

  anExchange->Init(aSecond.Document());
  EXPECT_EQ(aSecond.Document(), anExchange->Document());
  EXPECT_TRUE(anExchange->Dimensions().IsEmpty());
  EXPECT_TRUE(anExchange->Annotations().IsEmpty());
  EXPECT_TRUE(anExchange->Notes().IsEmpty());
  EXPECT_TRUE(anExchange->Views().IsEmpty());
  EXPECT_TRUE(anExchange->TessellatedPMI().IsEmpty());
  EXPECT_FALSE(anExchange->ImportDimensions()) << "the new document holds no dimension";
}

TEST(Tavrix_Exchange, NumberOfPlacesCountsClustersOfTouchingBoxesInOnePass)
{
  PmiDocument aDoc;
  // A and C apart, B touching both: met in the order A, C, B they make two places.
  const TDF_Label aA = aDoc.Shape(box(0)), aB = aDoc.Shape(box(1)), aC = aDoc.Shape(box(2));
  const TDF_Label aFar = aDoc.Shape(box(10));
  const auto anObject = dimension(XCAFDimTolObjects_DimensionType_Size_CurveLength, 1.0);
  const struct
  {
    TDF_LabelSequence Shapes;
    int Places;
  } aCases[] = {{TDF_LabelSequence(), 1},
                {labels({aA}), 1},
                {labels({aA, aC, aB}), 2},
                {labels({aA, aB, aC}), 1},
                {labels({aA, aC, aFar}), 3}};
  for (const auto& aCase : aCases)
  {
    const TDF_Label aLabel = aDoc.Dimension(aCase.Shapes, TDF_LabelSequence(), anObject);
    EXPECT_EQ(aCase.Places, Tavrix_Exchange::NumberOfPlaces(aDoc.Tool(), aLabel)) << TDF_Tool::Entry(aLabel);
  }
}

TEST(Tavrix_Exchange, AttachmentShapeIsTheSmallestOfOverlappingBoxes)
{
  PmiDocument aDoc;
  const TopoDS_Shape aBig = box(0, 4.0), aSmall = box(1, 1.0), aTwin = box(0, 4.0);
  const TDF_Label aBigLabel = aDoc.Shape(aBig), aSmallLabel = aDoc.Shape(aSmall), aTwinLabel = aDoc.Shape(aTwin);
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  EXPECT_TRUE(anExchange->attachmentShape(TDF_LabelSequence()).IsNull());
  EXPECT_TRUE(anExchange->attachmentShape(labels({aBigLabel})).IsSame(aBig));
  EXPECT_TRUE(anExchange->attachmentShape(labels({aBigLabel, aSmallLabel})).IsSame(aSmall));
  EXPECT_TRUE(anExchange->attachmentShape(labels({aSmallLabel, aBigLabel})).IsSame(aSmall));
  EXPECT_TRUE(anExchange->attachmentShape(labels({aBigLabel, aTwinLabel})).IsSame(aBig)) << "equal boxes: the first";
}

TEST(Tavrix_Exchange, ObjectsOnOneShapeShareASelectionShapeUntilTheNextInit)
{
  PmiDocument aDoc;
  const TopoDS_Shape aFace = Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10);
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  quorvane::handle<Tavrix_Dimension> aFirst = new Tavrix_LinearDimension("1", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), Tavrix_TOD_Linear);
  quorvane::handle<Tavrix_Dimension> aSecond = new Tavrix_LinearDimension("2", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), Tavrix_TOD_Linear);
  quorvane::handle<Tavrix_Dimension> aThird = new Tavrix_LinearDimension("3", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), Tavrix_TOD_Linear);
  anExchange->AddForSelection(aFirst, Tavrix_TypeOfShapes(0), aFace);
  anExchange->AddForSelection(aSecond, Tavrix_TypeOfShapes(0), aFace);
  anExchange->AddForSelection(aSecond, Tavrix_TypeOfShapes(0), TopoDS_Shape());
  ASSERT_EQ(1, aFirst->AttachmentShapes(Tavrix_TypeOfShapes(0)).Length());
  ASSERT_EQ(1, aSecond->AttachmentShapes(Tavrix_TypeOfShapes(0)).Length()) << "an empty shape adds nothing";
  EXPECT_EQ(aFirst->AttachmentShapes(Tavrix_TypeOfShapes(0)).First(),
            aSecond->AttachmentShapes(Tavrix_TypeOfShapes(0)).First());
  anExchange->Init(aDoc.Document());
  anExchange->AddForSelection(aThird, Tavrix_TypeOfShapes(0), aFace);
  EXPECT_NE(aFirst->AttachmentShapes(Tavrix_TypeOfShapes(0)).First(),
            aThird->AttachmentShapes(Tavrix_TypeOfShapes(0)).First());
}

TEST(Tavrix_Exchange, DimensionsOfEachKindAreBuiltFromTheirLabels)
{
  PmiDocument aDoc;
  const TDF_Label aCircle1 = aDoc.Shape(circle(gp_Pnt(0, 0, 0), 5.0));
  const TDF_Label aCircle2 = aDoc.Shape(circle(gp_Pnt(20, 0, 0), 5.0));
  const TDF_Label aFace1 = aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
  const TDF_Label aFace2 = aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Ax3(gp_Pnt(0, 0, 0), gp::DX())), 0, 10, 0, 10));
  const TDF_Label aVertex1 = aDoc.Shape(vertex(gp_Pnt(0, 0, 0)));
  const TDF_Label aVertex2 = aDoc.Shape(vertex(gp_Pnt(10, 0, 0)));
  const TDF_Label aVertex3 = aDoc.Shape(vertex(gp_Pnt(0, 10, 0)));

  // Inner of shape 1, centre of shape 2: from (5,0,0) to (20,0,0).
  const TDF_Label aLocation = aDoc.Dimension(
    labels({aCircle1}), labels({aCircle2}),
    dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToCenter, 15.0));
  const TDF_Label aDiameter =
    aDoc.Dimension(labels({aCircle1}), TDF_LabelSequence(), dimension(XCAFDimTolObjects_DimensionType_Size_Diameter, 10.0));
  TopoDS_Shape aConeFace;
  for (TopExp_Explorer anExp(BRepPrimAPI_MakeCone(5.0, 2.0, 10.0).Shape(), TopAbs_FACE); anExp.More(); anExp.Next())
  {
    if (BRep_Tool::Surface(TopoDS::Face(anExp.Current()))->IsKind(QRV_TYPE(Geom_ConicalSurface)))
      aConeFace = anExp.Current();
  }
  ASSERT_FALSE(aConeFace.IsNull());
  const TDF_Label aConeLabel = aDoc.Shape(aConeFace);
  const TDF_Label aCone = aDoc.Dimension(labels({aConeLabel}), labels({aConeLabel}),
                                         dimension(XCAFDimTolObjects_DimensionType_Size_Angular, 30.0));
  const TDF_Label aThreePoints = aDoc.Dimension(labels({aVertex1, aVertex2, aVertex3}), TDF_LabelSequence(),
                                                dimension(XCAFDimTolObjects_DimensionType_Location_Angular, 90.0));
  const TDF_Label aTwoFaces = aDoc.Dimension(labels({aFace1}), labels({aFace2}),
                                             dimension(XCAFDimTolObjects_DimensionType_Size_Angular, 90.0));

  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportDimensions());
  const Tavrix_Exchange::DimensionMap& aMap = anExchange->Dimensions();

  const auto aLinear = quorvane::handle<Tavrix_LinearDimension>::DownCast(aMap.FindFromKey(TDF_Tool::Entry(aLocation)));
  ASSERT_FALSE(aLinear.IsNull());
  const auto aSegments = quorvane::handle<Tavrix_LinearSegments>::DownCast(aLinear->Segments());
  ASSERT_FALSE(aSegments.IsNull());
  EXPECT_NEAR(15.0, aSegments->FirstPoint().Distance(aSegments->SecondPoint()), 1e-6);

  const auto aRadial = quorvane::handle<Tavrix_RadialDimension>::DownCast(aMap.FindFromKey(TDF_Tool::Entry(aDiameter)));
  ASSERT_FALSE(aRadial.IsNull());
  EXPECT_EQ(Tavrix_TOD_Diameter, aRadial->TypeOfDimension());
  EXPECT_TRUE(aRadial->Plane().Direction().IsParallel(gp::DZ(), 1e-12)) << "no plane in the object: XOY";

  ASSERT_TRUE(aMap.Contains(TDF_Tool::Entry(aThreePoints)));
  const auto anAngle = quorvane::handle<Tavrix_AngularDimension>::DownCast(aMap.FindFromKey(TDF_Tool::Entry(aThreePoints)));
  ASSERT_FALSE(anAngle.IsNull());
  const auto anAngleSegments = quorvane::handle<Tavrix_AngularSegments>::DownCast(anAngle->Segments());
  ASSERT_FALSE(anAngleSegments.IsNull());
  EXPECT_TRUE(anAngleSegments->Center().IsEqual(gp_Pnt(0, 0, 0), 1e-9)) << "the first vertex is the angle's vertex";
  EXPECT_TRUE(aMap.Contains(TDF_Tool::Entry(aTwoFaces)));
  // One face for both references is the angle of that one conical face.
  EXPECT_TRUE(aMap.Contains(TDF_Tool::Entry(aCone)));
}

TEST(Tavrix_Exchange, BadDimensionsAreSkippedWithAMessageNamingTheirEntry)
{
  PmiDocument aDoc;
  const TDF_Label aFace = aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
  const TDF_Label aVertex1 = aDoc.Shape(vertex(gp_Pnt(0, 0, 0)));
  const TDF_Label aVertex2 = aDoc.Shape(vertex(gp_Pnt(10, 0, 0)));
  const TDF_Label aBox1 = aDoc.Shape(box(0)), aBox2 = aDoc.Shape(box(5));

  auto aFirstPointOnly = dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 2.0);
  aFirstPointOnly->SetPoint(gp_Pnt(1, 1, 1));
  auto aNaN = dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 2.0);
  aNaN->SetPoint(gp_Pnt(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  aNaN->SetPoint2(gp_Pnt(1, 0, 0));
  auto aHuge = dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 1e308);
  const struct
  {
    TDF_Label Label;
    const char* Text;
    Message_Gravity Gravity;
  } aCases[] = {
    {aDoc.Dimension(labels({aFace}), TDF_LabelSequence(), dimension(XCAFDimTolObjects_DimensionType_CommonLabel, 1.0)),
     "document object does not contain semantic information. Skipping object for display.", Message_Warning},
    {aDoc.Dimension(labels({aFace}), TDF_LabelSequence(), aFirstPointOnly),
     "inconsistent or incomplete information in document object. Skipping object for display.", Message_Warning},
    {aDoc.Dimension(labels({aFace}), TDF_LabelSequence(), dimension(XCAFDimTolObjects_DimensionType_Size_ToroidalMinorRadius, 1.0)),
     "unsupported type of document object. Skipping object for display.", Message_Warning},
    // Three shapes of which the second is no vertex: a kernel failure, this item only.
    {aDoc.Dimension(labels({aVertex1, aFace, aVertex2}), TDF_LabelSequence(),
                    dimension(XCAFDimTolObjects_DimensionType_Location_Angular, 90.0)),
     "TopoDS::Vertex", Message_Warning},
    {aDoc.Dimension(labels({aBox1}), labels({aBox2}), aNaN), "non-finite or out-of-range", Message_Warning},
    {aDoc.Dimension(labels({aBox1}), labels({aBox2}), aHuge), "non-finite or out-of-range", Message_Warning},
    // Nothing is left out silently, not even a label without shapes.
    {aDoc.Dimension(TDF_LabelSequence(), TDF_LabelSequence(), dimension(XCAFDimTolObjects_DimensionType_CommonLabel, 1.0)),
     "no attachment shapes in document object.", Message_Warning},
  };
  const TDF_Label aTwoVertices = aDoc.Dimension(labels({aVertex1, aVertex2}), TDF_LabelSequence(),
                                                dimension(XCAFDimTolObjects_DimensionType_Location_Angular, 90.0));
  const TDF_Label aGood = aDoc.Dimension(labels({aBox1}), labels({aBox2}),
                                         dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0));

  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportDimensions());
  EXPECT_EQ(1, anExchange->Dimensions().Extent());
  EXPECT_TRUE(anExchange->Dimensions().Contains(TDF_Tool::Entry(aGood)));
  for (const auto& aCase : aCases)
  {
    const std::string aName = std::string("PMI dimension import -> object '") + TDF_Tool::Entry(aCase.Label).ToCString() + "'";
    int aCount = 0;
    for (size_t anIndex = 0; anIndex < aRecorder.Texts().size(); ++anIndex)
    {
      const std::string& aText = aRecorder.Texts()[anIndex];
      if (aText.find(aName) != std::string::npos && aText.find(aCase.Text) != std::string::npos
          && aRecorder.Gravities()[anIndex] == aCase.Gravity)
        ++aCount;
    }
    EXPECT_EQ(1, aCount) << aName << " " << aCase.Text;
  }
  EXPECT_EQ(1, aRecorder.Count("PMI dimension import : cannot to import angular dimension on two vertices.", Message_Fail))
    << TDF_Tool::Entry(aTwoVertices);
}

TEST(Tavrix_Exchange, ValuesPlacesAndTheLabelListFormKeepWhatTheFileSays)
{
  PmiDocument aDoc;
  const TDF_Label aA = aDoc.Shape(box(0)), aB = aDoc.Shape(box(5)), aC = aDoc.Shape(box(10));
  auto aRange = dimension(XCAFDimTolObjects_DimensionType_Size_CurveLength, 10.0);
  aRange->SetLowerBound(10.0);
  aRange->SetUpperBound(10.2);
  auto aPlusMinus = dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 5.0);
  aPlusMinus->SetLowerTolValue(-0.1);
  aPlusMinus->SetUpperTolValue(0.2);
  auto aMax = dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 7.0);
  aMax->SetQualifier(XCAFDimTolObjects_DimensionQualifier_Max);
  const TDF_Label aRangeLabel = aDoc.Dimension(labels({aA, aB}), TDF_LabelSequence(), aRange);
  const TDF_Label aPlusMinusLabel = aDoc.Dimension(labels({aA}), labels({aB}), aPlusMinus);
  const TDF_Label aMaxLabel = aDoc.Dimension(labels({aA}), labels({aC}), aMax);
  const TDF_Label aPlacesLabel = aDoc.Dimension(labels({aA, aB, aC}), TDF_LabelSequence(),
                                                dimension(XCAFDimTolObjects_DimensionType_Size_CurveLength, 3.0));

  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportDimensions());
  const Tavrix_Exchange::DimensionMap& aMap = anExchange->Dimensions();
  ASSERT_EQ(4, aMap.Extent());
  const auto aRangeValues = valueLabel(aMap.FindFromKey(TDF_Tool::Entry(aRangeLabel)));
  EXPECT_EQ(2, aRangeValues->myValueKind);
  EXPECT_DOUBLE_EQ(10.0, aRangeValues->myValue);
  EXPECT_DOUBLE_EQ(10.2, aRangeValues->myUpperValue);
  EXPECT_EQ(TCollection_ExtendedString("2X"), aRangeValues->myPlaces) << "two boxes apart";
  const auto aPlusMinusValues = valueLabel(aMap.FindFromKey(TDF_Tool::Entry(aPlusMinusLabel)));
  EXPECT_EQ(1, aPlusMinusValues->myValueKind);
  EXPECT_DOUBLE_EQ(5.0, aPlusMinusValues->myValue);
  EXPECT_DOUBLE_EQ(-0.1, aPlusMinusValues->myLowerTolerance);
  EXPECT_DOUBLE_EQ(0.2, aPlusMinusValues->myUpperTolerance);
  EXPECT_EQ(TCollection_ExtendedString(), aPlusMinusValues->myPlaces) << "one place";
  const auto aMaxValues = valueLabel(aMap.FindFromKey(TDF_Tool::Entry(aMaxLabel)));
  EXPECT_EQ(4, aMaxValues->myValueKind);
  EXPECT_DOUBLE_EQ(7.0, aMaxValues->myUpperValue);
  EXPECT_EQ(TCollection_ExtendedString("3X"), valueLabel(aMap.FindFromKey(TDF_Tool::Entry(aPlacesLabel)))->myPlaces);

  // Importing again gives the same map; the label-list form keeps the objects it has.
  const quorvane::handle<Tavrix_Dimension> aKept = aMap.FindFromIndex(1);
  ASSERT_TRUE(anExchange->ImportDimensions());
  EXPECT_EQ(4, anExchange->Dimensions().Extent());
  EXPECT_NE(aKept, anExchange->Dimensions().FindFromIndex(1));
  const quorvane::handle<Tavrix_Dimension> aSecondRun = anExchange->Dimensions().FindFromIndex(1);
  anExchange->internalImportDimensions(labels({aRangeLabel}));
  EXPECT_EQ(aSecondRun, anExchange->Dimensions().FindFromKey(TDF_Tool::Entry(aRangeLabel)));
}

TEST(Tavrix_Exchange, AToleranceJoinsAFrameOnlyWhenItsRowsAndMarkerAreTheFrames)
{
  PmiDocument aDoc;
  const TDF_Label aFace = aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
  const TDF_Label aPlain1 = aDoc.Tolerance(labels({aFace}));
  const TDF_Label aPlain2 = aDoc.Tolerance(labels({aFace}), {}, 0.2);
  // A row above the frame (any cross-section), one below (common zone), an all-around marker.
  const TDF_Label aTop = aDoc.Tolerance(labels({aFace}), {XCAFDimTolObjects_GeomToleranceModif_Any_Cross_Section});
  const TDF_Label aBottom = aDoc.Tolerance(labels({aFace}), {XCAFDimTolObjects_GeomToleranceModif_Common_Zone});
  const TDF_Label aMarked = aDoc.Tolerance(labels({aFace}), {XCAFDimTolObjects_GeomToleranceModif_All_Around});
  const TDF_Label aTop2 = aDoc.Tolerance(labels({aFace}), {XCAFDimTolObjects_GeomToleranceModif_Any_Cross_Section});

  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportAnnotations());
  const Tavrix_Exchange::AnnotationMap& aMap = anExchange->Annotations();
  const auto anObject = [&aMap](const TDF_Label& theLabel) {
    return quorvane::handle<Tavrix_Tolerance>::DownCast(aMap.FindFromKey(TDF_Tool::Entry(theLabel)));
  };
  ASSERT_EQ(6, aMap.Extent());
  EXPECT_EQ(anObject(aPlain1), anObject(aPlain2));
  EXPECT_EQ(2, anObject(aPlain1)->Label()->NbItems());
  EXPECT_EQ(anObject(aTop), anObject(aTop2));
  for (const TDF_Label& aLabel : {aTop, aBottom, aMarked})
    EXPECT_NE(anObject(aPlain1), anObject(aLabel)) << TDF_Tool::Entry(aLabel);
  EXPECT_NE(anObject(aTop), anObject(aBottom));
  EXPECT_EQ(1, anObject(aBottom)->Label()->NbItems()) << "its modifiers below the frame are kept";
  EXPECT_EQ(Tavrix_TOM_AllAround, anObject(aMarked)->TypeOfMarker());
}

TEST(Tavrix_Exchange, EveryDatumOfAShapeIsShownOncePerNameAndItsTolerancesWhatever)
{
  PmiDocument aDoc;
  const TDF_Label aFace1 = aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
  const TDF_Label aFace2 =
    aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Ax3(gp_Pnt(0, 0, 5), gp::DZ())), 0, 10, 0, 10));
  const TDF_Label aA = aDoc.Datum(labels({aFace1}), "AB");
  const TDF_Label aB = aDoc.Datum(labels({aFace1}), "B");
  const TDF_Label aSecondA = aDoc.Datum(labels({aFace2}), "AB");
  // The first datum of the second face cannot be shown: its tolerance still is.
  const TDF_Label aBroken = aDoc.Datum(labels({aFace2}), "C", 17);
  const TDF_Label aTolerance = aDoc.Tolerance(labels({aFace2}));
  const TDF_Label aLoose = aDoc.Tolerance(TDF_LabelSequence());

  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportAnnotations());
  const Tavrix_Exchange::AnnotationMap& aMap = anExchange->Annotations();
  EXPECT_TRUE(aMap.Contains(TDF_Tool::Entry(aA)));
  EXPECT_TRUE(aMap.Contains(TDF_Tool::Entry(aB)));
  EXPECT_TRUE(aMap.Contains(TDF_Tool::Entry(aTolerance)));
  EXPECT_FALSE(aMap.Contains(TDF_Tool::Entry(aSecondA)));
  EXPECT_FALSE(aMap.Contains(TDF_Tool::Entry(aBroken)));
  EXPECT_FALSE(aMap.Contains(TDF_Tool::Entry(aLoose)));
  const struct
  {
    TDF_Label Label;
    const char* Context;
  } aNamed[] = {{aSecondA, "PMI datum import"}, {aBroken, "PMI datum import"}, {aLoose, "PMI tolerance import"}};
  for (const auto& aCase : aNamed)
  {
    const std::string aName =
      std::string(aCase.Context) + " -> object '" + TDF_Tool::Entry(aCase.Label).ToCString() + "'";
    EXPECT_EQ(1, aRecorder.Count(aName, Message_Warning)) << aName;
  }
}

TEST(Tavrix_Exchange, NotesTakeTheirFrameFromWhatTheyReferTo)
{
  PmiDocument aDoc;
  const TDF_Label aFace = aDoc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
  const TDF_Label aTolerance = aDoc.Tolerance(labels({aFace}));
  const TDF_Label aDropped = aDoc.Tolerance(TDF_LabelSequence());
  const TDF_Label aOnFace = aDoc.Note("on the face", {aFace});
  const TDF_Label aOnTolerance1 = aDoc.Note("first", {aTolerance});
  const TDF_Label aOnTolerance2 = aDoc.Note("second", {aTolerance});
  const TDF_Label aOnDropped = aDoc.Note("alone", {aDropped});
  const TDF_Label aBalloon = aDoc.Note("7", {aTolerance}, true);
  const TDF_Label aNowhere = aDoc.Note("nowhere", {});

  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportAnnotations());
  ASSERT_TRUE(anExchange->ImportNotes());
  const Tavrix_Exchange::NoteMap& aNotes = anExchange->Notes();
  const auto aNote = [&aNotes](const TDF_Label& theLabel) { return aNotes.FindFromKey(TDF_Tool::Entry(theLabel)); };
  EXPECT_FALSE(aNotes.Contains(TDF_Tool::Entry(aNowhere)));
  EXPECT_EQ(TDF_Tool::Entry(aOnFace), aNote(aOnFace)->Name());
  EXPECT_EQ(TCollection_ExtendedString("on the face"), aNote(aOnFace)->Text());
  const struct
  {
    TDF_Label Label;
    Tavrix_TypeOfBorder Border;
    bool HasLine;
  } aCases[] = {{aOnFace, Tavrix_TOB_Rectangle, true},
                {aOnTolerance1, Tavrix_TOB_None, false},
                {aOnDropped, Tavrix_TOB_Rectangle, true},
                {aBalloon, Tavrix_TOB_Circle, false}};
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aCase.Border, aNote(aCase.Label)->Border()) << TDF_Tool::Entry(aCase.Label);
    EXPECT_EQ(aCase.HasLine, aNote(aCase.Label)->ToDrawLine()) << TDF_Tool::Entry(aCase.Label);
  }
  const auto aFrame = anExchange->Annotations().FindFromKey(TDF_Tool::Entry(aTolerance));
  ASSERT_TRUE(aFrame->HasChild(Tavrix_TOP_TopLeft));
  ASSERT_TRUE(aFrame->HasChild(Tavrix_TOP_Left));
  EXPECT_EQ(Tavrix_TOP_TopLeft, aFrame->ChildMap().Find1(aNote(aOnTolerance1)));
  EXPECT_EQ(Tavrix_TOP_Left, aFrame->ChildMap().Find1(aNote(aBalloon))) << "the third takes the second's place";
  EXPECT_FALSE(aFrame->ChildMap().IsBound1(aNote(aOnTolerance2)));
}

TEST(Tavrix_Exchange, SavedViewsKeepTheirCameraAndPlanesUntilTheNextDocument)
{
  PmiDocument aDoc;
  const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(aDoc.Document()->Main());
  const quorvane::handle<XCAFDoc_ClippingPlaneTool> aPlanes =
    XCAFDoc_DocumentTool::ClippingPlaneTool(aDoc.Document()->Main());
  const TDF_Label aPlane = aPlanes->AddClippingPlane(gp_Pln(gp_Pnt(0, 0, 3), gp::DZ()), "cut", Standard_True);
  TDF_Label aLabels[2];
  for (int anIndex = 0; anIndex < 2; ++anIndex)
  {
    aLabels[anIndex] = aViews->AddView();
    quorvane::handle<XCAFView_Object> aView = new XCAFView_Object();
    aView->SetType(anIndex == 0 ? XCAFView_ProjectionType_Parallel : XCAFView_ProjectionType_NoCamera);
    aView->SetViewDirection(gp::DX());
    aView->SetZoomFactor(2.5);
    quorvane::handle<XCAFDoc_View> anAttribute;
    aLabels[anIndex].FindAttribute(XCAFDoc_View::GetID(), anAttribute);
    anAttribute->SetObject(aView);
  }
  aViews->SetClippingPlanes(labels({aPlane}), aLabels[0]);

  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportViews());
  ASSERT_EQ(2, anExchange->Views().Extent());
  const Tavrix_ViewParameters& aParallel = anExchange->Views().FindFromKey(TDF_Tool::Entry(aLabels[0]));
  EXPECT_EQ(2, aParallel.ProjectionType);
  EXPECT_TRUE(aParallel.ViewDirection.IsEqual(gp::DX(), 1e-12));
  EXPECT_DOUBLE_EQ(2.5, aParallel.ZoomFactor);
  ASSERT_EQ(1, aParallel.ClippingPlanes.Length());
  EXPECT_NEAR(3.0, aParallel.ClippingPlanes.First().Plane.Location().Z(), 1e-12);
  EXPECT_TRUE(aParallel.ClippingPlanes.First().Capping);
  const Tavrix_ViewParameters& aNoCamera = anExchange->Views().FindFromKey(TDF_Tool::Entry(aLabels[1]));
  EXPECT_EQ(0, aNoCamera.ProjectionType);
  EXPECT_EQ(0, aNoCamera.ClippingPlanes.Length());

  PmiDocument anOther;
  anExchange->Init(anOther.Document());
  EXPECT_TRUE(anExchange->Views().IsEmpty()) << "views of the previous document are not offered";
}

TEST(Tavrix_Exchange, PlacesReadAsOneRowInTheWalkAndTwoForOneLabel)
{
  PmiDocument aDoc;
  const TDF_Label aTolerance = aDoc.Tolerance(labels({aDoc.Shape(box(0)), aDoc.Shape(box(5)), aDoc.Shape(box(10))}),
                                              {XCAFDimTolObjects_GeomToleranceModif_Any_Cross_Section});
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportAnnotations());
  const auto aWalked = quorvane::handle<Tavrix_ToleranceLabel>::DownCast(
    anExchange->Annotations().FindFromKey(TDF_Tool::Entry(aTolerance))->Label());
  ASSERT_EQ(1, aWalked->TopLabels().Length());
  EXPECT_EQ(TCollection_AsciiString("3XACS"), aWalked->TopLabels().First());

  const quorvane::handle<Tavrix_Tolerance> aSingle = anExchange->ParseTolerance(aTolerance);
  ASSERT_FALSE(aSingle.IsNull());
  const auto aSingleLabel = quorvane::handle<Tavrix_ToleranceLabel>::DownCast(aSingle->Label());
  ASSERT_EQ(2, aSingleLabel->TopLabels().Length());
  EXPECT_EQ(TCollection_AsciiString("ACS"), aSingleLabel->TopLabels().First());
  EXPECT_EQ(TCollection_AsciiString("3x"), aSingleLabel->TopLabels().Last());
}
