#include <BRepBuilderAPI_FindPlane.hxx>

#include <BRepBuilderAPI.hxx>
#include <BRepBuilderAPI_PlaneTools.pxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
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

  //! Eigenvalues (increasing) and eigenvectors (columns) of the symmetric 3x3 theA, by Jacobi rotations.
  void symmetricEigen(Standard_Real theA[3][3], Standard_Real theValues[3], gp_Vec theVectors[3])
  {
    Standard_Real aV[3][3] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    for (int aSweep = 0; aSweep < 64; ++aSweep)
    {
      const Standard_Real anOff = theA[0][1] * theA[0][1] + theA[0][2] * theA[0][2] + theA[1][2] * theA[1][2];
      const Standard_Real aDiag = theA[0][0] * theA[0][0] + theA[1][1] * theA[1][1] + theA[2][2] * theA[2][2];
      if (anOff <= 1e-30 * aDiag || anOff == 0.0)
        break;
      for (int p = 0; p < 2; ++p)
      {
        for (int q = p + 1; q < 3; ++q)
        {
          if (theA[p][q] == 0.0)
            continue;
          const Standard_Real aTheta = (theA[q][q] - theA[p][p]) / (2.0 * theA[p][q]);
          const Standard_Real aT =
            (aTheta >= 0.0 ? 1.0 : -1.0) / (std::fabs(aTheta) + std::sqrt(aTheta * aTheta + 1.0));
          const Standard_Real aC = 1.0 / std::sqrt(aT * aT + 1.0), aS = aT * aC;
          for (int k = 0; k < 3; ++k)
          {
            const Standard_Real aKP = theA[k][p], aKQ = theA[k][q];
            theA[k][p] = aC * aKP - aS * aKQ;
            theA[k][q] = aS * aKP + aC * aKQ;
          }
          for (int k = 0; k < 3; ++k)
          {
            const Standard_Real aPK = theA[p][k], aQK = theA[q][k];
            theA[p][k] = aC * aPK - aS * aQK;
            theA[q][k] = aS * aPK + aC * aQK;
          }
          for (int k = 0; k < 3; ++k)
          {
            const Standard_Real aKP = aV[k][p], aKQ = aV[k][q];
            aV[k][p] = aC * aKP - aS * aKQ;
            aV[k][q] = aS * aKP + aC * aKQ;
          }
        }
      }
    }
    int anOrder[3] = { 0, 1, 2 };
    std::sort(anOrder, anOrder + 3, [&](int theI, int theJ) { return theA[theI][theI] < theA[theJ][theJ]; });
    for (int i = 0; i < 3; ++i)
    {
      theValues[i] = theA[anOrder[i]][anOrder[i]];
      theVectors[i] = gp_Vec(aV[0][anOrder[i]], aV[1][anOrder[i]], aV[2][anOrder[i]]);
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
    Standard_Real aCov[3][3] = { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } };
    for (const gp_Pnt& aP : aPoints)
    {
      const gp_XYZ aD = aP.XYZ() - aCentroid;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          aCov[i][j] += aD.Coord(i + 1) * aD.Coord(j + 1);
    }
    Standard_Real aValues[3];
    gp_Vec aVectors[3];
    symmetricEigen(aCov, aValues, aVectors);
    // Points spread along one line only: straight collinear edges have no plane.
    if (std::sqrt(std::max(aValues[1], 0.0) / Standard_Real(aPoints.size())) <= aTol
        || aVectors[0].Magnitude() <= gp::Resolution())
      return;
    aNormal = gp_Dir(aVectors[0]);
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
