#include <BRepAlgoAPI_Cut.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>
#include <vector>

namespace
{
  //! Points closer than this to a cutting plane are taken as on it.
  constexpr Standard_Real THE_ON_PLANE = 1.0e-9;

  //! The half-space n.x <= d holds the tool's matter.
  struct HalfSpace
  {
    gp_XYZ Normal;
    Standard_Real D = 0.0;
    Standard_Real Side(const gp_XYZ& p) const { return Normal.Dot(p) - D; }
  };

  using Polygon = std::vector<gp_XYZ>;

  //! The part of thePolygon on the side of thePlane where Side has the sign
  //! of theSign (inside: -1, outside: +1), cut points computed exactly.
  Polygon clip(const Polygon& thePolygon, const HalfSpace& thePlane, const Standard_Real theSign)
  {
    Polygon aResult;
    const size_t n = thePolygon.size();
    for (size_t i = 0; i < n; ++i)
    {
      const gp_XYZ& a = thePolygon[i];
      const gp_XYZ& b = thePolygon[(i + 1) % n];
      const Standard_Real sa = theSign * thePlane.Side(a), sb = theSign * thePlane.Side(b);
      if (sa >= -THE_ON_PLANE)
        aResult.push_back(a);
      if ((sa > THE_ON_PLANE && sb < -THE_ON_PLANE) || (sa < -THE_ON_PLANE && sb > THE_ON_PLANE))
        aResult.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return aResult;
  }

  Standard_Real area(const Polygon& thePolygon)
  {
    gp_XYZ aSum(0, 0, 0);
    for (size_t i = 0; i < thePolygon.size(); ++i)
      aSum += thePolygon[i].Crossed(thePolygon[(i + 1) % thePolygon.size()]);
    return 0.5 * aSum.Modulus();
  }

  bool planeOf(const TopoDS_Face& theFace, gp_Pln& thePlane)
  {
    const auto aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFace));
    if (aPlane.IsNull())
      return false;
    thePlane = aPlane->Pln();
    return true;
  }

  //! The outward half-space of a tool face: its plane, normal turned with
  //! the face's orientation.
  HalfSpace halfSpaceOf(const TopoDS_Face& theFace, const gp_Pln& thePlane)
  {
    gp_XYZ aNormal = thePlane.Axis().Direction().XYZ();
    if (theFace.Orientation() == TopAbs_REVERSED)
      aNormal.Reverse();
    return {aNormal, aNormal.Dot(thePlane.Location().XYZ())};
  }

  //! The corners of theFace's one wire of line edges, in wire order; false
  //! for other faces.
  bool cornersOf(const TopoDS_Face& theFace, Polygon& theCorners)
  {
    int aWires = 0;
    for (TopoDS_Iterator aWire(theFace); aWire.More(); aWire.Next())
    {
      if (++aWires > 1)
        return false;
      std::vector<TopoDS_Edge> anEdges;
      for (TopoDS_Iterator anIt(aWire.Value()); anIt.More(); anIt.Next())
        anEdges.push_back(TopoDS::Edge(anIt.Value()));
      if (aWire.Value().Orientation() == TopAbs_REVERSED)
        std::reverse(anEdges.begin(), anEdges.end());
      for (const TopoDS_Edge& anEdge : anEdges)
      {
        Standard_Real f = 0.0, l = 0.0;
        if (quorvane::handle<Geom_Line>::DownCast(BRep_Tool::Curve(anEdge, f, l)).IsNull())
          return false;
        const TopoDS_Vertex aFirst = ShapeAnalysis_Edge::FirstVertex(anEdge);
        if (aFirst.IsNull())
          return false;
        theCorners.push_back(BRep_Tool::Pnt(aFirst).XYZ());
      }
    }
    return theCorners.size() >= 3;
  }
}

BRepAlgoAPI_Cut::BRepAlgoAPI_Cut(const TopoDS_Shape& theObject, const TopoDS_Shape& theTool)
{
  myDone = Standard_True;
  try
  {
    if (theObject.IsNull() || theTool.IsNull())
    {
      myError = "BRepAlgoAPI_Cut: null operand";
      return;
    }
    // The tool: a half-space (one unbounded planar face) or a convex solid
    // of planar faces (every face's plane leaves all vertices behind it).
    std::vector<HalfSpace> aTool;
    if (theTool.ShapeType() == TopAbs_FACE)
    {
      gp_Pln aPlane;
      const TopoDS_Face& aFace = TopoDS::Face(theTool);
      if (!planeOf(aFace, aPlane) || TopoDS_Iterator(aFace).More())
      {
        myError = "BRepAlgoAPI_Cut: the tool face is not an unbounded plane";
        return;
      }
      aTool.push_back(halfSpaceOf(aFace, aPlane));
    }
    else if (theTool.ShapeType() == TopAbs_SOLID)
    {
      for (TopExp_Explorer anExp(theTool, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        gp_Pln aPlane;
        if (!planeOf(TopoDS::Face(anExp.Current()), aPlane))
        {
          myError = "BRepAlgoAPI_Cut: the tool solid has a face that is not planar";
          return;
        }
        aTool.push_back(halfSpaceOf(TopoDS::Face(anExp.Current()), aPlane));
      }
      for (TopExp_Explorer anExp(theTool, TopAbs_VERTEX); anExp.More(); anExp.Next())
      {
        const gp_XYZ p = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())).XYZ();
        for (const HalfSpace& aSide : aTool)
          if (aSide.Side(p) > 1.0e-7 * (1.0 + p.Modulus()))
          {
            myError = "BRepAlgoAPI_Cut: the tool solid is not convex or points inwards";
            return;
          }
      }
    }
    if (aTool.empty())
    {
      myError = "BRepAlgoAPI_Cut: the tool is neither a planar half-space nor a solid of planar faces";
      return;
    }

    BRep_Builder aB;
    TopoDS_Compound aResult;
    aB.MakeCompound(aResult);
    int aNbPieces = 0;
    TopoDS_Shape aLast;
    for (TopExp_Explorer anExp(theObject, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      gp_Pln aPlane;
      Polygon aCorners;
      if (!planeOf(aFace, aPlane) || !cornersOf(aFace, aCorners))
      {
        myError = "BRepAlgoAPI_Cut: the object is not a planar face bounded by one wire of lines";
        return;
      }
      // Outside a convex tool: outside its first plane, or inside it and
      // outside the second, and so on (pieces that do not overlap).
      Polygon aRest = aCorners;
      for (const HalfSpace& aSide : aTool)
      {
        const Polygon aPiece = clip(aRest, aSide, 1.0);
        aRest = clip(aRest, aSide, -1.0);
        if (aPiece.size() < 3 || area(aPiece) <= THE_ON_PLANE)
          continue;
        BRepBuilderAPI_MakePolygon aWire;
        for (const gp_XYZ& p : aPiece)
          aWire.Add(gp_Pnt(p));
        aWire.Close();
        if (!aWire.IsDone())
          continue;
        BRepBuilderAPI_MakeFace aMaker(BRep_Tool::Surface(aFace), aWire.Wire(), Standard_True);
        if (!aMaker.IsDone())
          continue;
        aLast = aMaker.Face().Oriented(aFace.Orientation());
        aB.Add(aResult, aLast);
        ++aNbPieces;
        if (aRest.size() < 3)
          break;
      }
    }
    myShape = aNbPieces == 1 ? aLast : TopoDS_Shape(aResult);
  }
  catch (const Standard_Failure& theFailure)
  {
    myError = TCollection_AsciiString("BRepAlgoAPI_Cut: ") + theFailure.GetMessageString();
    myShape.Nullify();
  }
}
