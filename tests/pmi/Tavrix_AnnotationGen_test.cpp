// Datums, datum targets and tolerances built as shapes: their compounds,
// the placement they refuse, sizes kept in their own settings, the
// tolerance leader's attachment, and what a negative font height does.
#include "Tavrix_TestShapes.h"
#include "Tavrix_TestXbf.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_DatumArrow.h>
#include <Tavrix_DatumGen.h>
#include <Tavrix_DatumTargetGen.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceGen.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
  quorvane::handle<Tavrix_BRepTextManagerGen> dejaVu()
  {
    return new Tavrix_BRepTextManagerGen("DejaVu Sans", Font_FontAspect_Regular, 10.0, 72);
  }

  std::vector<TopoDS_Shape> childrenOf(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aChildren;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      aChildren.push_back(anIter.Value());
    return aChildren;
  }

  Tavrix_LabelItem row(Tavrix_TypeOfTolerance theKind, double theValue)
  {
    quorvane::handle<Tavrix_StringArray> aParts;
    Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString("A"), "|");
    return Tavrix_LabelItem(theKind, Tavrix_TOD_None, theValue, aParts, Tavrix_LabelItem::Frames(), '.');
  }

  quorvane::handle<Tavrix_SingleSegments> leaderOf(const Tavrix_PrsBase& theObject)
  {
    return quorvane::handle<Tavrix_SingleSegments>::DownCast(theObject.Segments());
  }
}

TEST(Tavrix_AnnotationGen, CompoundsOfFrameAndLeader)
{
  // A datum: the frame with its letter, then the leader with its triangle.
  quorvane::handle<Tavrix_DatumGen> aDatum = new Tavrix_DatumGen("d", gp::Origin(), gp_Pnt(0, 30, 0), "A", gp::XOY(), dejaVu());
  EXPECT_TRUE(aDatum->Label()->IsShapeMode());
  EXPECT_TRUE(aDatum->Segments()->IsShapeMode());
  // No drawer: the triangle's length is the settings' own.
  EXPECT_TRUE(aDatum->Settings()->myDrawer.IsNull());
  EXPECT_DOUBLE_EQ(10.0, aDatum->Settings()->myArrowLength);
  const TopoDS_Shape aShape = aDatum->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  const std::vector<TopoDS_Shape> aChildren = childrenOf(aShape);
  ASSERT_EQ(2u, aChildren.size());
  EXPECT_TRUE(TopExp_Explorer(aChildren[0], TopAbs_FACE).More());
  EXPECT_TRUE(TopExp_Explorer(aChildren[1], TopAbs_EDGE).More());
  EXPECT_TRUE(leaderOf(*aDatum)->Arrow()->IsKind(QRV_TYPE(Tavrix_DatumArrow)));
  // A shape keeps the reference segment: the font height.
  EXPECT_DOUBLE_EQ(10.0, leaderOf(*aDatum)->ReferenceSegmentLength());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);

  // A target on a face, a tolerance with one row.
  const TopoDS_Face aFace = Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), -5.0, 5.0, -5.0, 5.0);
  quorvane::handle<Tavrix_DatumTargetGen> aTarget = new Tavrix_DatumTargetGen("t", aFace, "A1", gp::XOY(), dejaVu());
  const TopoDS_Shape aTargetShape = aTarget->BuildShape();
  ASSERT_FALSE(aTargetShape.IsNull());
  EXPECT_EQ(2u, childrenOf(aTargetShape).size());
  EXPECT_TRUE(BRepCheck_Analyzer(aTargetShape).IsValid());

  quorvane::handle<Tavrix_ToleranceGen> aTolerance = new Tavrix_ToleranceGen("g", gp_Pnt(1, 1, 0), dejaVu());
  EXPECT_TRUE(aTolerance->BuildShape().IsNull());
  ASSERT_TRUE(aTolerance->AddTolerance(row(Tavrix_TOT_Position, 0.1)));
  aTolerance->SetTypeOfMarker(Tavrix_TOM_AllAround);
  const TopoDS_Shape aToleranceShape = aTolerance->BuildShape();
  ASSERT_FALSE(aToleranceShape.IsNull());
  EXPECT_EQ(2u, childrenOf(aToleranceShape).size());
  EXPECT_TRUE(BRepCheck_Analyzer(aToleranceShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aToleranceShape);
  // The shape's leader leaves the frame's sides, the view's the first row.
  EXPECT_EQ(Tavrix_TOLA_LeftRight, leaderOf(*aTolerance)->TypeOfLineAttachment());
  EXPECT_EQ(Tavrix_TOM_AllAround, leaderOf(*aTolerance)->TypeOfMarker());
  quorvane::handle<Tavrix_Tolerance> aViewTolerance = new Tavrix_Tolerance("v", gp_Pnt(1, 1, 0));
  EXPECT_EQ(Tavrix_TOLA_FirstRow, aViewTolerance->TypeOfLineAttachment());

  std::string aThrown;
  try
  {
    aTolerance->ToleranceType(1);
  }
  catch (const Standard_ProgramError& theError)
  {
    aThrown = theError.GetMessageString();
  }
  EXPECT_EQ("Tavrix_Tolerance::Type: input item index is out of bounds.", aThrown);
}

TEST(Tavrix_AnnotationGen, PlacementAndHostileInput)
{
  quorvane::handle<Tavrix_DatumGen> aDatum = new Tavrix_DatumGen("d", gp_Pnt(1, 2, 3), "A", dejaVu());
  // One shape is not a placement of the shapes: false, nothing changed.
  EXPECT_FALSE(aDatum->SetPosition(BRepBuilderAPI_MakeVertex(gp_Pnt(7, 7, 7)).Vertex()));
  EXPECT_TRUE(aDatum->Position().IsEqual(gp_Pnt(1, 2, 3), 0.0));
  // A point moves leader and frame.
  aDatum->SetPosition(gp_Pnt(2, 2, 3));
  EXPECT_TRUE(aDatum->Position().IsEqual(gp_Pnt(2, 2, 3), 0.0));
  EXPECT_LT(aDatum->TextPosition().Distance(gp_Pnt(2, 2 + 1e-7, 3)), 1e-12);

  // Between two faces the lines of a linear dimension place the frame.
  const TopoDS_Face aLow = Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0.0, 4.0, 0.0, 4.0);
  const TopoDS_Face aHigh = Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Pnt(0, 0, 5), gp::DZ()), 0.0, 4.0, 0.0, 4.0);
  EXPECT_TRUE(aDatum->SetPosition(aLow, aHigh));
  EXPECT_TRUE(aDatum->Settings()->myIsTwoAttachment);
  const TopoDS_Shape aBetween = aDatum->BuildShape();
  ASSERT_FALSE(aBetween.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aBetween).IsValid());

  // A negative font height is refused when the shape is built.
  quorvane::handle<Tavrix_DatumTargetGen> aTarget = new Tavrix_DatumTargetGen("t", gp::Origin(), "A1", dejaVu());
  aTarget->Settings()->myFontHeight = -1.0;
  EXPECT_THROW(aTarget->BuildShape(), Standard_OutOfRange);

  // A null shape: an invalid object, no shape.
  quorvane::handle<Tavrix_ToleranceGen> aNull = new Tavrix_ToleranceGen("n", TopoDS_Shape(), gp::XOY(), dejaVu());
  aNull->AddTolerance(row(Tavrix_TOT_Flatness, 0.1));
  EXPECT_FALSE(aNull->IsValid());
  EXPECT_TRUE(aNull->BuildShape().IsNull());
}
