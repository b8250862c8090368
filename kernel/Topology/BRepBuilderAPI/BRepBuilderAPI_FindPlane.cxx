#include <BRepBuilderAPI_FindPlane.hxx>

#include <BRepBuilderAPI.hxx>
#include <BRepBuilderAPI_PlaneTools.pxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_OBB.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <NCollection_Array1.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  quorvane::handle<Geom_Curve> basisOf(const quorvane::handle<Geom_Curve>& theC)
  {
    const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC);
    return aTrimmed.IsNull() ? theC : aTrimmed->BasisCurve();
  }

  //! Points that span the edge's curve: its vertices, the poles of a
  //! spline, 23 samples of another curve over a finite range.
  void addPoints(const TopoDS_Edge& theEdge, std::vector<gp_Pnt>& thePoints)
  {
    for (TopExp_Explorer anExp(theEdge, TopAbs_VERTEX); anExp.More(); anExp.Next())
      thePoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (aCurve.IsNull())
      return;
    const quorvane::handle<Geom_Curve> aBasis = basisOf(aCurve);
    if (const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(aBasis))
    {
      // An unbounded line still fixes a direction.
      thePoints.push_back(aLine->Position().Location());
      thePoints.push_back(aLine->Position().Location().Translated(gp_Vec(aLine->Position().Direction())));
    }
    else if (const quorvane::handle<Geom_BSplineCurve> aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aBasis))
    {
      for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
        thePoints.push_back(aSpline->Pole(i));
    }
    else if (const quorvane::handle<Geom_BezierCurve> aBezier = quorvane::handle<Geom_BezierCurve>::DownCast(aBasis))
    {
      for (Standard_Integer i = 1; i <= aBezier->NbPoles(); ++i)
        thePoints.push_back(aBezier->Pole(i));
    }
    else if (!Precision::IsInfinite(aFirst) && !Precision::IsInfinite(aLast))
    {
      const int aNbSamples = 23;
      for (int i = 0; i < aNbSamples; ++i)
        thePoints.push_back(aCurve->Value(aFirst + (aLast - aFirst) * i / (aNbSamples - 1)));
    }
  }

  //! The edges of the first wire in walking order (or of the shape, in its
  //! order, when it has no wire) and points along them in that sense.
  void chainPoints(const TopoDS_Shape& theS, std::vector<gp_Pnt>& thePoints, TopoDS_Edge& theFirstConic,
                   Standard_Boolean& theIsClosed)
  {
    std::vector<TopoDS_Edge> anEdges;
    TopExp_Explorer aWireExp(theS, TopAbs_WIRE);
    if (aWireExp.More())
    {
      for (BRepTools_WireExplorer anExp(TopoDS::Wire(aWireExp.Current())); anExp.More(); anExp.Next())
        anEdges.push_back(anExp.Current());
    }
    else
    {
      for (TopExp_Explorer anExp(theS, TopAbs_EDGE); anExp.More(); anExp.Next())
        anEdges.push_back(TopoDS::Edge(anExp.Current()));
    }
    theIsClosed = !anEdges.empty();
    TopoDS_Vertex aPrevEnd;
    for (const TopoDS_Edge& anEdge : anEdges)
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
      if (aCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
      {
        theIsClosed = Standard_False;
        continue;
      }
      if (theFirstConic.IsNull() && basisOf(aCurve)->IsKind(QRV_TYPE(Geom_Conic)))
        theFirstConic = anEdge;
      const int aNbSamples = basisOf(aCurve)->IsKind(QRV_TYPE(Geom_Line)) ? 1 : 32;
      const Standard_Boolean isReversed = anEdge.Orientation() == TopAbs_REVERSED;
      for (int i = 0; i < aNbSamples; ++i)
      {
        const Standard_Real aT = Standard_Real(isReversed ? aNbSamples - i : i) / aNbSamples;
        thePoints.push_back(aCurve->Value(aFirst + (aLast - aFirst) * aT));
      }
      const TopoDS_Vertex aStart = TopExp::FirstVertex(anEdge, Standard_True);
      if (!aPrevEnd.IsNull() && !aPrevEnd.IsSame(aStart))
        theIsClosed = Standard_False;
      aPrevEnd = TopExp::LastVertex(anEdge, Standard_True);
    }
    const TopoDS_Vertex aFirstStart =
      anEdges.empty() ? TopoDS_Vertex() : TopExp::FirstVertex(anEdges.front(), Standard_True);
    theIsClosed = theIsClosed && !aFirstStart.IsNull() && aFirstStart.IsSame(aPrevEnd);
    if (!theIsClosed && !anEdges.empty())
    {
      // The end point of an open chain.
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdges.back(), aFirst, aLast);
      if (!aCurve.IsNull() && !Precision::IsInfinite(aFirst) && !Precision::IsInfinite(aLast))
        thePoints.push_back(aCurve->Value(anEdges.back().Orientation() == TopAbs_REVERSED ? aFirst : aLast));
    }
  }

  //! +1 or -1: the sense of theNormal that sees the chain of theS turning
  //! counter-clockwise; 0 when nothing tells.
  int chainSense(const TopoDS_Shape& theS, const gp_Dir& theNormal)
  {
    std::vector<gp_Pnt> aPoints;
    TopoDS_Edge aConic;
    Standard_Boolean isClosed = Standard_False;
    chainPoints(theS, aPoints, aConic, isClosed);
    if (isClosed && aPoints.size() >= 3)
    {
      gp_Vec anArea;
      for (size_t i = 0; i < aPoints.size(); ++i)
        anArea += gp_Vec(aPoints[0], aPoints[i]).Crossed(gp_Vec(aPoints[0], aPoints[(i + 1) % aPoints.size()]));
      const Standard_Real aDot = anArea.Dot(gp_Vec(theNormal));
      if (aDot != 0.0)
        return aDot > 0.0 ? 1 : -1;
    }
    if (!aConic.IsNull())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Conic> aCurve =
        quorvane::handle<Geom_Conic>::DownCast(basisOf(BRep_Tool::Curve(aConic, aFirst, aLast)));
      const Standard_Real aDot = gp_Vec(aCurve->Axis().Direction()).Dot(gp_Vec(theNormal))
                               * (aConic.Orientation() == TopAbs_REVERSED ? -1.0 : 1.0);
      if (aDot != 0.0)
        return aDot > 0.0 ? 1 : -1;
    }
    for (size_t i = 0; i + 2 < aPoints.size(); ++i)
    {
      const gp_Vec aTurn = gp_Vec(aPoints[i], aPoints[i + 1]).Crossed(gp_Vec(aPoints[i + 1], aPoints[i + 2]));
      const Standard_Real aDot = aTurn.Dot(gp_Vec(theNormal));
      if (std::fabs(aDot) > gp::Resolution())
        return aDot > 0.0 ? 1 : -1;
    }
    return 0;
  }
}

BRepBuilderAPI_FindPlane::BRepBuilderAPI_FindPlane(const TopoDS_Shape& theS, const Standard_Real theTol)
{
  Init(theS, theTol);
}

void BRepBuilderAPI_FindPlane::Init(const TopoDS_Shape& theS, const Standard_Real theTol)
{
  myPlane.Nullify();
  if (theS.IsNull())
    return;
  std::vector<TopoDS_Edge> anEdges;
  Standard_Real aTol = theTol;
  if (!(aTol > 0.0))
  {
    aTol = BRepBuilderAPI::Precision();
    for (TopExp_Explorer anExp(theS, TopAbs_EDGE); anExp.More(); anExp.Next())
      aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())));
  }
  std::vector<gp_Pnt> aPoints;
  quorvane::handle<Geom_Conic> aConic;
  for (TopExp_Explorer anExp(theS, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    anEdges.push_back(anEdge);
    addPoints(anEdge, aPoints);
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
    if (aConic.IsNull() && !aCurve.IsNull())
      aConic = quorvane::handle<Geom_Conic>::DownCast(basisOf(aCurve));
  }
  if (anEdges.empty() || aPoints.size() < 2 || !std::isfinite(aTol))
    return;
  gp_XYZ aCentroid;
  for (const gp_Pnt& aP : aPoints)
  {
    if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
      return;
    aCentroid += aP.XYZ();
  }
  aCentroid /= Standard_Real(aPoints.size());

  gp_Dir aNormal;
  if (!aConic.IsNull())
  {
    // A conic fixes the plane.
    aNormal = aConic->Axis().Direction();
  }
  else
  {
    // The thinnest side of the points' oriented box is the plane's normal;
    // points spread along one line only (straight collinear edges) have none.
    NCollection_Array1<gp_Pnt> anArray(1, Standard_Integer(aPoints.size()));
    for (size_t i = 0; i < aPoints.size(); ++i)
      anArray(Standard_Integer(i) + 1) = aPoints[i];
    Bnd_OBB aBox;
    aBox.ReBuild(anArray);
    const Standard_Real aSizes[3] = { aBox.XHSize(), aBox.YHSize(), aBox.ZHSize() };
    const gp_XYZ aDirs[3] = { aBox.XDirection(), aBox.YDirection(), aBox.ZDirection() };
    const int aThin = int(std::min_element(aSizes, aSizes + 3) - aSizes);
    const Standard_Real aMiddle = std::max(std::min(aSizes[0], aSizes[1]),
                                           std::min(std::max(aSizes[0], aSizes[1]), aSizes[2]));
    if (aBox.IsVoid() || aMiddle <= aTol || aDirs[aThin].Modulus() <= gp::Resolution())
      return;
    aNormal = gp_Dir(aDirs[aThin]);
  }
  const gp_Pln aPln(gp_Pnt(aCentroid), aNormal);
  for (const TopoDS_Edge& anEdge : anEdges)
  {
    if (!BRepBuilderAPI_PlaneTools::IsOnPlane(anEdge, aPln, aTol))
      return;
  }
  if (chainSense(theS, aNormal) < 0)
    aNormal.Reverse();
  myPlane = new Geom_Plane(gp_Pnt(aCentroid), aNormal);
}
