// Replacement history: what a recorded shape becomes under any placement
// and orientation, removal, chains and cycles, and application to a shape
// that rebuilds only the containers whose children changed.

#include <BRepPrimAPI_MakeBox.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

namespace
{
  TopLoc_Location shifted(const double theDx)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theDx, 0.0, 0.0));
    return TopLoc_Location(aTrsf);
  }

  //! The faces and edges of theShape that use theEdge's TShape.
  int usesOf(const TopoDS_Shape& theShape, const TopoDS_Shape& theEdge)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      aCount += anExp.Current().IsPartner(theEdge) ? 1 : 0;
    return aCount;
  }
}

TEST(ShapeBuild_ReShape, ValueFollowsPlacementOrientationAndChains)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(aBox, TopAbs_EDGE, anEdges);
  const TopoDS_Shape anOld = anEdges(1), aNew = anEdges(1).EmptyCopied(), aThird = anEdges(2).EmptyCopied();

  ShapeBuild_ReShape aReShape;
  // Recorded through a placed, reversed use: other uses follow suit.
  const TopLoc_Location aPlace = shifted(5.0);
  aReShape.Replace(anOld.Moved(aPlace).Reversed(), aNew.Moved(aPlace).Reversed());
  EXPECT_TRUE(aReShape.IsRecorded(anOld));
  const TopoDS_Shape aUse = anOld.Moved(shifted(-2.0)).Oriented(TopAbs_FORWARD);
  const TopoDS_Shape aValue = aReShape.Value(aUse);
  EXPECT_TRUE(aValue.IsPartner(aNew));
  EXPECT_EQ(aValue.Orientation(), TopAbs_FORWARD);
  EXPECT_NEAR(aValue.Location().Transformation().TranslationPart().X(), -2.0, 1.0e-12);
  EXPECT_EQ(aReShape.Value(aUse.Reversed()).Orientation(), TopAbs_REVERSED);
  EXPECT_TRUE(aReShape.Value(anEdges(3)).IsEqual(anEdges(3)));

  // Chains are followed to their end; a cycle stops instead of hanging.
  aReShape.Replace(aNew, aThird);
  EXPECT_TRUE(aReShape.Value(anOld).IsPartner(aThird));
  aReShape.Replace(aThird, anOld);
  const TopoDS_Shape aCycled = aReShape.Value(anOld);
  EXPECT_FALSE(aCycled.IsNull());

  aReShape.Clear();
  aReShape.Remove(anOld);
  EXPECT_TRUE(aReShape.Value(anOld).IsNull());
  EXPECT_TRUE(aReShape.Value(TopoDS_Shape()).IsNull());
}

TEST(ShapeBuild_ReShape, ApplyRebuildsOnlyTheContainersThatChanged)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  TopTools_IndexedMapOfShape anEdges, aFaces;
  TopExp::MapShapes(aBox, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aBox, TopAbs_FACE, aFaces);
  const TopoDS_Shape anOld = anEdges(1);
  const TopoDS_Shape aNew = anOld.EmptyCopied();

  ShapeBuild_ReShape aReShape;
  aReShape.Replace(anOld, aNew);
  const TopoDS_Shape aResult = aReShape.Apply(aBox);
  ASSERT_FALSE(aResult.IsNull());
  EXPECT_FALSE(aResult.IsPartner(aBox));
  EXPECT_EQ(usesOf(aResult, anOld), 0);
  EXPECT_EQ(usesOf(aResult, aNew), 2); // the two faces that shared it

  TopTools_IndexedMapOfShape aNewFaces;
  TopExp::MapShapes(aResult, TopAbs_FACE, aNewFaces);
  ASSERT_EQ(aNewFaces.Extent(), 6);
  int aKept = 0;
  for (int i = 1; i <= aNewFaces.Extent(); ++i)
    aKept += aFaces.Contains(aNewFaces(i)) ? 1 : 0;
  EXPECT_EQ(aKept, 4);
  // The rebuilt containers are in the history, so a second Apply agrees.
  EXPECT_TRUE(aReShape.Apply(aBox).IsPartner(aResult));

  // Removing a face leaves the shell with five.
  ShapeBuild_ReShape aRemoval;
  aRemoval.Remove(aFaces(2));
  TopTools_IndexedMapOfShape aLeft;
  TopExp::MapShapes(aRemoval.Apply(aBox), TopAbs_FACE, aLeft);
  EXPECT_EQ(aLeft.Extent(), 5);
  EXPECT_FALSE(aLeft.Contains(aFaces(2)));

  // Down to faces only: the edge below them is not looked at.
  ShapeBuild_ReShape aShallow;
  aShallow.Replace(anOld, aNew);
  EXPECT_TRUE(aShallow.Apply(aBox, TopAbs_FACE).IsPartner(aBox));
}
