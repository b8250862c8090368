// Checker: sound shapes from the makers pass; each kind of broken shape
// gives its fault on the sub-shape that carries it.

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <GeomAPI.hxx>
#include <Geom_Line.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
  TopoDS_Shape box() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

  template <class T>
  T nth(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind, int theIndex)
  {
    TopExp_Explorer anExp(theShape, theKind);
    for (; theIndex > 0; --theIndex)
      anExp.Next();
    return T(anExp.Current());
  }
  TopoDS_Edge edgeOf(const TopoDS_Shape& s, int i) { return TopoDS::Edge(nth<TopoDS_Shape>(s, TopAbs_EDGE, i)); }
  TopoDS_Face faceOf(const TopoDS_Shape& s, int i) { return TopoDS::Face(nth<TopoDS_Shape>(s, TopAbs_FACE, i)); }

  //! A new shell of the box's faces, face theIndex reversed.
  TopoDS_Shape boxShellWithReversedFace(int theIndex)
  {
    const TopoDS_Shape aBox = box();
    TopoDS_Shell aShell;
    BRep_Builder aB;
    aB.MakeShell(aShell);
    int i = 0;
    for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next(), ++i)
      aB.Add(aShell, i == theIndex ? anExp.Current().Reversed() : anExp.Current());
    return aShell;
  }

  //! A face of the box rebuilt with its wire's edges in another order.
  TopoDS_Shape shuffledWire()
  {
    const TopoDS_Face aFace = faceOf(box(), 0);
    const TopoDS_Wire aWire = TopoDS::Wire(TopoDS_Iterator(aFace).Value());
    std::vector<TopoDS_Shape> anEdges;
    for (TopoDS_Iterator anIt(aWire); anIt.More(); anIt.Next())
      anEdges.push_back(anIt.Value());
    BRep_Builder aB;
    TopoDS_Wire aNew;
    aB.MakeWire(aNew);
    for (int i : {0, 2, 1, 3})
      aB.Add(aNew, anEdges[i]);
    TopoDS_Face aResult = TopoDS::Face(aFace.EmptyCopied());
    aB.Add(aResult, aNew);
    return aResult;
  }

  //! A square 10 x 10 in z = 0 with a 3 x 3 square hole at theCorner run
  //! counter-clockwise (wrong) or clockwise.
  TopoDS_Shape squareWithHole(const bool theClockwise, const gp_XY& theCorner = gp_XY(3, 3))
  {
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(
      gp_Pln(), BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true));
    const Standard_Real x = theCorner.X(), y = theCorner.Y();
    std::vector<gp_Pnt> aCorners{gp_Pnt(x, y, 0), gp_Pnt(x + 3, y, 0), gp_Pnt(x + 3, y + 3, 0), gp_Pnt(x, y + 3, 0)};
    if (theClockwise)
      std::swap(aCorners[1], aCorners[3]);
    const TopoDS_Wire aHole = BRepBuilderAPI_MakePolygon(aCorners[0], aCorners[1], aCorners[2], aCorners[3], true);
    BRep_Builder aB;
    for (TopoDS_Iterator anIt(aHole); anIt.More(); anIt.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const auto aLine = quorvane::handle<Geom_Line>::DownCast(BRep_Tool::Curve(anEdge, aFirst, aLast));
      const gp_Ax1 anAxis = aLine->Position();
      aB.UpdateEdge(anEdge,
                    new Geom2d_Line(gp_Pnt2d(anAxis.Location().X(), anAxis.Location().Y()),
                                    gp_Dir2d(anAxis.Direction().X(), anAxis.Direction().Y())),
                    aFace, 1.0e-7);
    }
    aFace.Free(Standard_True);
    aB.Add(aFace, aHole);
    return aFace;
  }
}

namespace
{
  //! An edge of z = 0 along the polyline theXY (a degree-1 B-spline in
  //! space and on theFace, a knot at each corner).
  TopoDS_Edge polylineEdge(const std::vector<gp_XY>& theXY, const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast,
                           const TopoDS_Face& theFace)
  {
    const int aNb = static_cast<int>(theXY.size());
    TColgp_Array1OfPnt aPoles(1, aNb);
    TColgp_Array1OfPnt2d aPoles2d(1, aNb);
    TColStd_Array1OfReal aKnots(1, aNb);
    TColStd_Array1OfInteger aMults(1, aNb);
    for (int i = 1; i <= aNb; ++i)
    {
      aPoles(i) = gp_Pnt(theXY[i - 1].X(), theXY[i - 1].Y(), 0.0);
      aPoles2d(i) = gp_Pnt2d(theXY[i - 1]);
      aKnots(i) = i - 1;
      aMults(i) = (i == 1 || i == aNb) ? 2 : 1;
    }
    BRep_Builder aB;
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, new Geom_BSplineCurve(aPoles, aKnots, aMults, 1), 1.0e-7);
    aB.UpdateEdge(anEdge, new Geom2d_BSplineCurve(aPoles2d, aKnots, aMults, 1), theFace, 1.0e-7);
    aB.Add(anEdge, theFirst.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, theLast.Oriented(TopAbs_REVERSED));
    aB.Range(anEdge, 0.0, aNb - 1);
    return anEdge;
  }

  //! A face of z = 0 bounded by two polyline edges, A then B.
  TopoDS_Face polylineFace(const std::vector<gp_XY>& theA, const std::vector<gp_XY>& theB)
  {
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(gp_Pln()).Face();
    BRep_Builder aB;
    TopoDS_Vertex aStart, aMiddle;
    aB.MakeVertex(aStart, gp_Pnt(theA.front().X(), theA.front().Y(), 0.0), 1.0e-7);
    aB.MakeVertex(aMiddle, gp_Pnt(theA.back().X(), theA.back().Y(), 0.0), 1.0e-7);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, polylineEdge(theA, aStart, aMiddle, aFace));
    aB.Add(aWire, polylineEdge(theB, aMiddle, aStart, aFace));
    aFace.Free(Standard_True);
    aB.Add(aFace, aWire);
    return aFace;
  }

  //! A face of z = 0 bounded by sides through theCorners (tolerance
  //! theTol), each side along its 2D curve (the same curve in space) over
  //! the parameters of its corners on it.
  TopoDS_Face sidesFace(const std::vector<gp_XY>& theCorners, const std::vector<quorvane::handle<Geom2d_Curve>>& theSides,
                        const double theTol)
  {
    const gp_Pln aPlane;
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(aPlane).Face();
    BRep_Builder aB;
    std::vector<TopoDS_Vertex> aVertices(theCorners.size());
    for (size_t i = 0; i < theCorners.size(); ++i)
      aB.MakeVertex(aVertices[i], gp_Pnt(theCorners[i].X(), theCorners[i].Y(), 0.0), theTol);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    for (size_t i = 0; i < theSides.size(); ++i)
    {
      const size_t j = (i + 1) % theCorners.size();
      // Lines from their origin; B-splines run from corner to corner.
      const auto aLine = quorvane::handle<Geom2d_Line>::DownCast(theSides[i]);
      const auto paramOf = [&](const gp_XY& theP, const bool theFirst) {
        if (aLine.IsNull())
          return theFirst ? theSides[i]->FirstParameter() : theSides[i]->LastParameter();
        return (theP - aLine->Location().XY()).Dot(aLine->Direction().XY());
      };
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge, GeomAPI::To3d(theSides[i], aPlane), theTol);
      aB.UpdateEdge(anEdge, theSides[i], aFace, theTol);
      aB.Add(anEdge, aVertices[i].Oriented(TopAbs_FORWARD));
      aB.Add(anEdge, aVertices[j].Oriented(TopAbs_REVERSED));
      aB.Range(anEdge, paramOf(theCorners[i], true), paramOf(theCorners[j], false));
      aB.Add(aWire, anEdge);
    }
    aFace.Free(Standard_True);
    aB.Add(aFace, aWire);
    return aFace;
  }

  //! A line of the plane from theFrom towards theTo.
  quorvane::handle<Geom2d_Curve> side(const gp_XY& theFrom, const gp_XY& theTo)
  {
    return new Geom2d_Line(gp_Pnt2d(theFrom), gp_Dir2d(theTo - theFrom));
  }

  //! A degree-3 B-spline from theFrom to theTo through poles off the
  //! straight line by +-theNoise: a side projected along a line.
  quorvane::handle<Geom2d_Curve> wavySide(const gp_XY& theFrom, const gp_XY& theTo, const double theNoise)
  {
    const int aNb = 9;
    TColgp_Array1OfPnt2d aPoles(1, aNb);
    const gp_XY aNormal(-(theTo - theFrom).Y(), (theTo - theFrom).X());
    for (int i = 0; i < aNb; ++i)
    {
      const double aShare = double(i) / (aNb - 1);
      const double anOffset = (i == 0 || i == aNb - 1) ? 0.0 : (i % 2 == 0 ? theNoise : -theNoise);
      aPoles(i + 1) = gp_Pnt2d(theFrom + (theTo - theFrom) * aShare + aNormal.Normalized() * anOffset);
    }
    TColStd_Array1OfReal aKnots(1, aNb - 2);
    TColStd_Array1OfInteger aMults(1, aNb - 2);
    for (int i = 1; i <= aNb - 2; ++i)
    {
      aKnots(i) = i - 1.0;
      aMults(i) = (i == 1 || i == aNb - 2) ? 4 : 1;
    }
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
  }
}

TEST(BRepCheck_Analyzer, SoundShapesAreValid)
{
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
  } aCases[] = {
    {"Box", box()},
    {"BoxInsideAShell", boxShellWithReversedFace(-1)},
    {"Cylinder", BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape()},
    {"Sphere", BRepPrimAPI_MakeSphere(3.0).Shape()},
    {"Cone", BRepPrimAPI_MakeCone(3.0, 1.0, 4.0).Shape()},
    {"HoleClockwise", squareWithHole(true)},
    {"PolylinesCounterClockwise", polylineFace({{0, 0}, {10, 0}, {10, 10}}, {{10, 10}, {0, 10}, {0, 0}})},
    // A thin strip whose top runs 3e-6 below its corners (tolerance 1e-3):
    // the left side passes the top's end, within the corner's tolerance.
    {"SidesMeetingWithinTheCornerTolerance",
     sidesFace({{0, 0}, {15, 0}, {15, 0.8}, {0, 0.8}},
               {side({0, 0}, {15, 0}), side({15, 0}, {15, 0.8}), side({15, 0.8 - 3.0e-6}, {0, 0.8 - 3.0e-6}),
                side({0, 0.8}, {0, 0})},
               1.0e-3)},
    // A strip whose sides wave about their lines by 1e-9, as projected
    // pcurves do: pieces of one side in line do not cross.
    {"SidesAlongLinesNotQuiteStraight",
     sidesFace({{0, 0}, {1, 0}, {1, 0.033}, {0, 0.033}},
               {wavySide({0, 0}, {1, 0}, 1.0e-9), side({1, 0}, {1, 0.033}), wavySide({1, 0.033}, {0, 0.033}, 1.0e-9),
                side({0, 0.033}, {0, 0})},
               1.0e-7)},
  };
  for (const auto& aCase : aCases)
  {
    BRepCheck_Analyzer aCheck(aCase.Shape);
    EXPECT_TRUE(aCheck.IsValid()) << aCase.Name;
    for (NCollection_Vector<BRepCheck_Analyzer::Fault>::Iterator anIt(aCheck.Faults()); anIt.More(); anIt.Next())
      ADD_FAILURE() << aCase.Name << ": fault " << anIt.Value().Status << " on kind "
                    << anIt.Value().Shape.ShapeType();
  }
  EXPECT_FALSE(BRepCheck_Analyzer(TopoDS_Shape()).IsValid());
}

TEST(BRepCheck_Analyzer, EachFaultOnItsSubShape)
{
  BRep_Builder aB;
  struct Case
  {
    const char* Name;
    std::function<TopoDS_Shape(TopoDS_Shape&)> Make; //!< sets the faulty sub-shape
    BRepCheck_Status Status;
    bool TopologyOnly; //!< found with geometric checks off too
  };
  const Case aCases[] = {
    {"PCurveRemoved",
     [&](TopoDS_Shape& theBad) {
       TopoDS_Shape aBox = box();
       theBad = edgeOf(aBox, 0);
       aB.UpdateEdge(TopoDS::Edge(theBad), quorvane::handle<Geom2d_Curve>(), faceOf(aBox, 0), 1.0e-7);
       return aBox;
     },
     BRepCheck_NoCurveOnSurface, true},
    {"NotSameParameter",
     [&](TopoDS_Shape& theBad) {
       TopoDS_Shape aBox = box();
       theBad = edgeOf(aBox, 3);
       aB.SameParameter(TopoDS::Edge(theBad), Standard_False);
       return aBox;
     },
     BRepCheck_InvalidSameParameterFlag, true},
    {"CurveMovedOffItsPCurves",
     [&](TopoDS_Shape& theBad) {
       TopoDS_Shape aBox = box();
       const TopoDS_Edge anEdge = edgeOf(aBox, 5);
       theBad = anEdge;
       Standard_Real aFirst = 0.0, aLast = 0.0;
       const auto aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
       aB.UpdateEdge(anEdge, quorvane::handle<Geom_Curve>::DownCast(aCurve->Translated(gp_Vec(0.0, 0.0, 0.01))), 1.0e-7);
       return aBox;
     },
     BRepCheck_InvalidCurveOnSurface, false},
    {"VertexOffItsCurves",
     [&](TopoDS_Shape& theBad) {
       TopoDS_Shape aBox = box();
       const TopoDS_Vertex aVertex = TopoDS::Vertex(nth<TopoDS_Shape>(aBox, TopAbs_VERTEX, 0));
       theBad = aVertex;
       aB.UpdateVertex(aVertex, BRep_Tool::Pnt(aVertex).Translated(gp_Vec(0.05, 0.0, 0.0)), 1.0e-7);
       return aBox;
     },
     BRepCheck_InvalidPointOnCurve, false},
    {"ShuffledWire",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Shape aFace = shuffledWire();
       theBad = TopoDS_Iterator(aFace).Value();
       return aFace;
     },
     BRepCheck_NotConnected, true},
    {"HoleCounterClockwise",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Shape aFace = squareWithHole(false);
       TopoDS_Iterator anIt(aFace);
       anIt.Next();
       theBad = anIt.Value();
       return aFace;
     },
     BRepCheck_BadOrientationOfSubshape, false},
    {"HoleAcrossTheOuterWire",
     [&](TopoDS_Shape& theBad) { return theBad = squareWithHole(true, gp_XY(8, 3)); },
     BRepCheck_IntersectingWires, false},
    {"BowTie",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Face aFace = BRepBuilderAPI_MakeFace(
         BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), true));
       theBad = TopoDS_Iterator(aFace).Value();
       return aFace;
     },
     BRepCheck_SelfIntersectingWire, false},
    {"BowTieOfPolylines",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Face aFace = polylineFace({{0, 0}, {10, 10}, {10, 0}}, {{10, 0}, {0, 10}, {0, 0}});
       theBad = TopoDS_Iterator(aFace).Value();
       return aFace;
     },
     BRepCheck_SelfIntersectingWire, false},
    {"PolylinesClockwise",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Face aFace = polylineFace({{0, 0}, {0, 10}, {10, 10}}, {{10, 10}, {10, 0}, {0, 0}});
       theBad = TopoDS_Iterator(aFace).Value();
       return aFace;
     },
     BRepCheck_BadOrientationOfSubshape, false},
    {"OuterWireClockwise",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Face aFace = faceOf(box(), 1);
       const TopoDS_Shape aWire = TopoDS_Iterator(aFace).Value();
       TopoDS_Face aNew = TopoDS::Face(aFace.EmptyCopied());
       aB.Add(aNew, aWire.Reversed());
       theBad = aWire;
       return aNew;
     },
     BRepCheck_BadOrientationOfSubshape, false},
    {"ShellWithReversedFace",
     [&](TopoDS_Shape& theBad) { return theBad = boxShellWithReversedFace(2); },
     BRepCheck_BadOrientation, true},
    {"SolidInsideOut",
     [&](TopoDS_Shape& theBad) {
       TopoDS_Solid aSolid;
       aB.MakeSolid(aSolid);
       aB.Add(aSolid, nth<TopoDS_Shape>(box(), TopAbs_SHELL, 0).Reversed());
       return theBad = aSolid;
     },
     BRepCheck_BadOrientation, false},
    {"OpenShell",
     [&](TopoDS_Shape& theBad) {
       const TopoDS_Shape aBox = box();
       TopoDS_Shell aShell;
       aB.MakeShell(aShell);
       for (int i = 1; i < 6; ++i)
         aB.Add(aShell, faceOf(aBox, i));
       return theBad = aShell;
     },
     BRepCheck_NotClosed, true},
  };
  for (const Case& aCase : aCases)
  {
    for (const bool isGeom : {true, false})
    {
      if (!isGeom && !aCase.TopologyOnly)
        continue;
      TopoDS_Shape aBad;
      const TopoDS_Shape aShape = aCase.Make(aBad);
      BRepCheck_Analyzer aCheck(aShape, isGeom);
      EXPECT_FALSE(aCheck.IsValid()) << aCase.Name;
      EXPECT_FALSE(aCheck.IsValid(aBad)) << aCase.Name;
      bool isFound = false;
      for (NCollection_Vector<BRepCheck_Analyzer::Fault>::Iterator anIt(aCheck.Faults()); anIt.More(); anIt.Next())
        isFound = isFound || (anIt.Value().Status == aCase.Status && anIt.Value().Shape.IsSame(aBad));
      EXPECT_TRUE(isFound) << aCase.Name << (isGeom ? "" : " (topology only)");
    }
  }
}

TEST(BRepCheck_Analyzer, VerticesComeFirstAndEachSubShapeOnce)
{
  // One vertex moved: it is off the three edges that meet there, reported once.
  TopoDS_Shape aBox = box();
  const TopoDS_Vertex aVertex = TopoDS::Vertex(nth<TopoDS_Shape>(aBox, TopAbs_VERTEX, 0));
  BRep_Builder().UpdateVertex(aVertex, BRep_Tool::Pnt(aVertex).Translated(gp_Vec(0.0, 0.5, 0.0)), 1.0e-7);
  BRepCheck_Analyzer aCheck(aBox);
  ASSERT_FALSE(aCheck.Faults().IsEmpty());
  int aVertexFaults = 0;
  TopAbs_ShapeEnum aPrevious = TopAbs_VERTEX;
  for (NCollection_Vector<BRepCheck_Analyzer::Fault>::Iterator anIt(aCheck.Faults()); anIt.More(); anIt.Next())
  {
    const TopoDS_Shape& aShape = anIt.Value().Shape;
    EXPECT_GE(aPrevious, aShape.ShapeType()) << "faults not ordered vertices first";
    aPrevious = aShape.ShapeType();
    if (aShape.IsSame(aVertex) && anIt.Value().Status == BRepCheck_InvalidPointOnCurve)
      ++aVertexFaults;
  }
  EXPECT_EQ(aVertexFaults, 1);
  // Faces away from the vertex keep their validity.
  int aFarFaces = 0;
  for (TopExp_Explorer aFaces(aBox, TopAbs_FACE); aFaces.More(); aFaces.Next())
  {
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes(aFaces.Current(), TopAbs_VERTEX, aVertices);
    if (aVertices.Contains(aVertex))
      continue;
    ++aFarFaces;
    EXPECT_TRUE(aCheck.IsValid(aFaces.Current()));
  }
  EXPECT_EQ(aFarFaces, 3);
}
