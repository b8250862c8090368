#include <BRepLib_MakeEdge.hxx>

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <functional>

//! One end: a parameter, a point or a vertex, or a vertex (or point) with
//! its parameter. Nothing given means the curve's own end.
struct BRepLib_MakeEdge::End
{
  Standard_Boolean HasParam = Standard_False;
  Standard_Real Param = 0.0;
  Standard_Boolean HasPoint = Standard_False;
  gp_Pnt Point;
  TopoDS_Vertex Vertex;

  static End OfParam(const Standard_Real theP)
  {
    End anEnd;
    anEnd.HasParam = Standard_True;
    anEnd.Param = theP;
    return anEnd;
  }
  static End OfPoint(const gp_Pnt& theP)
  {
    End anEnd;
    anEnd.HasPoint = Standard_True;
    anEnd.Point = theP;
    return anEnd;
  }
  static End OfVertex(const TopoDS_Vertex& theV)
  {
    End anEnd;
    anEnd.Vertex = theV;
    return anEnd;
  }
  End& With(const Standard_Real theP)
  {
    HasParam = Standard_True;
    Param = theP;
    return *this;
  }
  Standard_Boolean HasGeometry() const { return HasPoint || !Vertex.IsNull(); }
};

namespace
{
  Standard_Boolean isFinite(const gp_Pnt& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  //! The parameter of the point of theC nearest to theP within [theFirst,
  //! theLast], and the distance; false when none is found. Lines and circles
  //! in closed form, the other curves by the general projection.
  Standard_Boolean project(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP, Standard_Real& theU,
                           Standard_Real& theDist)
  {
    Standard_Real aFirst = theC->FirstParameter(), aLast = theC->LastParameter();
    quorvane::handle<Geom_Curve> aBasis = theC;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC))
      aBasis = aTrimmed->BasisCurve();
    if (const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(aBasis))
    {
      theU = std::min(aLast, std::max(aFirst, ElCLib::Parameter(aLine->Lin(), theP)));
    }
    else if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aBasis))
    {
      // A point on the axis projects anywhere: its parameter is the start's.
      const gp_Circ aCirc = aCircle->Circ();
      const gp_Vec aRadial(aCirc.Location(), theP);
      const gp_Vec anInPlane = aRadial - gp_Vec(aCirc.Axis().Direction()) * aRadial.Dot(aCirc.Axis().Direction());
      const Standard_Real anAngle =
        anInPlane.Magnitude() <= gp::Resolution() ? aFirst : ElCLib::Parameter(aCirc, theP);
      theU = ElCLib::InPeriod(anAngle, aFirst, aFirst + 2.0 * M_PI);
      if (theU > aLast)
        theU = theP.Distance(theC->Value(aFirst)) <= theP.Distance(theC->Value(aLast)) ? aFirst : aLast;
    }
    else
    {
      GeomAPI_ProjectPointOnCurve aProj(theP, theC, aFirst, aLast);
      if (aProj.NbPoints() == 0)
        return Standard_False;
      theU = aProj.LowerDistanceParameter();
    }
    theDist = theP.Distance(theC->Value(theU));
    return std::isfinite(theU) && std::isfinite(theDist);
  }
}

//! The edge-making rules shared by the 3D curve and the curve on a surface:
//! Eval gives the 3D point at a parameter, Project the parameter of a point
//! (none for curves on surfaces, which take no points), Make the bare edge.
struct BRepLib_MakeEdge::Rules
{
  Standard_Real First = 0.0;
  Standard_Real Last = 0.0;
  Standard_Boolean IsPeriodic = Standard_False;
  Standard_Real Period = 0.0;
  std::function<gp_Pnt(Standard_Real)> Eval;
  std::function<Standard_Boolean(const gp_Pnt&, Standard_Real&, Standard_Real&)> Project;
  std::function<void(TopoDS_Edge&, Standard_Real)> Make;
};

BRepLib_EdgeError BRepLib_MakeEdge::make(const Rules& theRules, const End& theE1, const End& theE2)
{
  const Standard_Real aPrec = BRepLib::Precision();
  const Standard_Real aPTol = Precision::PConfusion();
  const End* anEnds[2] = { &theE1, &theE2 };
  Standard_Real aParams[2] = { theRules.First, theRules.Last };
  Standard_Real aTols[2] = { aPrec, aPrec };
  gp_Pnt aGiven[2];
  Standard_Boolean isProjected[2] = { Standard_False, Standard_False };
  for (int i = 0; i < 2; ++i)
  {
    const End& anEnd = *anEnds[i];
    if (!anEnd.Vertex.IsNull())
    {
      aGiven[i] = BRep_Tool::Pnt(anEnd.Vertex);
      aTols[i] = std::max(aPrec, BRep_Tool::Tolerance(anEnd.Vertex));
    }
    else if (anEnd.HasPoint)
      aGiven[i] = anEnd.Point;
    if (anEnd.HasGeometry() && !isFinite(aGiven[i]))
      return BRepLib_PointProjectionFailed;
    if (anEnd.HasParam)
    {
      if (std::isnan(anEnd.Param))
        return BRepLib_ParameterOutOfRange;
      aParams[i] = anEnd.Param;
    }
    else if (anEnd.HasGeometry())
    {
      Standard_Real aDist = 0.0;
      if (!theRules.Project || !theRules.Project(aGiven[i], aParams[i], aDist) || aDist > aTols[i])
        return BRepLib_PointProjectionFailed;
      isProjected[i] = Standard_True;
    }
  }

  if (theRules.IsPeriodic)
  {
    if (!Precision::IsInfinite(aParams[0]) && !Precision::IsInfinite(aParams[1]))
    {
      // p2 in (p1, p1 + period]: equal ends make the whole period.
      const Standard_Real T = theRules.Period;
      const Standard_Real aDelta = aParams[1] - aParams[0];
      aParams[1] = aParams[0] + aDelta - std::floor((aDelta - aPTol) / T) * T;
    }
  }
  else
  {
    // Projected ends of a closed curve may land on the wrong end.
    if (!Precision::IsInfinite(theRules.First) && !Precision::IsInfinite(theRules.Last)
        && theRules.Eval(theRules.First).Distance(theRules.Eval(theRules.Last)) <= aPrec)
    {
      if (isProjected[0] && std::fabs(aParams[0] - theRules.Last) <= aPTol)
        aParams[0] = theRules.First;
      if (isProjected[1] && std::fabs(aParams[1] - theRules.First) <= aPTol)
        aParams[1] = theRules.Last;
    }
    if (aParams[0] < theRules.First - aPTol || aParams[1] > theRules.Last + aPTol || !(aParams[0] < aParams[1]))
      return BRepLib_ParameterOutOfRange;
  }

  gp_Pnt aPoints[2];
  Standard_Boolean isInfinite[2];
  for (int i = 0; i < 2; ++i)
  {
    isInfinite[i] = Precision::IsInfinite(aParams[i]);
    if (isInfinite[i])
    {
      if (anEnds[i]->HasGeometry())
        return BRepLib_PointWithInfiniteParameter;
      continue;
    }
    aPoints[i] = theRules.Eval(aParams[i]);
    if (!isFinite(aPoints[i]))
      return BRepLib_ParameterOutOfRange;
    if (anEnds[i]->HasGeometry() && anEnds[i]->HasParam && aPoints[i].Distance(aGiven[i]) > aTols[i])
      return BRepLib_DifferentsPointAndParameter;
  }

  const BRep_Builder aBuilder;
  const TopoDS_Vertex& aGivenV1 = theE1.Vertex;
  const TopoDS_Vertex& aGivenV2 = theE2.Vertex;
  TopoDS_Vertex aV[2];
  // A vertex given is kept, its tolerance raised to reach the curve.
  const auto useVertex = [&](const TopoDS_Vertex& theV, const gp_Pnt& theOnCurve) {
    const Standard_Real aDist = BRep_Tool::Pnt(theV).Distance(theOnCurve);
    if (aDist > BRep_Tool::Tolerance(theV))
      aBuilder.UpdateVertex(theV, aDist);
    return TopoDS::Vertex(theV.Oriented(TopAbs_FORWARD));
  };
  const auto newVertex = [&](const gp_Pnt& thePoint) {
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex(aVertex, thePoint, aPrec);
    return aVertex;
  };
  const Standard_Boolean isClosed =
    !isInfinite[0] && !isInfinite[1] && aPoints[0].Distance(aPoints[1]) <= aPrec;
  if (isClosed)
  {
    if (!aGivenV1.IsNull() && !aGivenV2.IsNull() && !aGivenV1.IsSame(aGivenV2))
      return BRepLib_DifferentPointsOnClosedCurve;
    const TopoDS_Vertex& aGivenV = aGivenV1.IsNull() ? aGivenV2 : aGivenV1;
    if (!aGivenV.IsNull())
    {
      useVertex(aGivenV, aPoints[0]);
      aV[0] = useVertex(aGivenV, aPoints[1]);
    }
    else
      aV[0] = newVertex(aPoints[0]);
    aV[1] = aV[0];
  }
  else
  {
    for (int i = 0; i < 2; ++i)
    {
      if (isInfinite[i])
        continue;
      aV[i] = anEnds[i]->Vertex.IsNull() ? newVertex(aPoints[i]) : useVertex(anEnds[i]->Vertex, aPoints[i]);
    }
  }

  TopoDS_Edge anEdge;
  theRules.Make(anEdge, aPrec);
  if (!aV[0].IsNull())
    aBuilder.Add(anEdge, aV[0].Oriented(TopAbs_FORWARD));
  if (!aV[1].IsNull())
    aBuilder.Add(anEdge, aV[1].Oriented(TopAbs_REVERSED));
  aBuilder.Range(anEdge, aParams[0], aParams[1]);
  myShape = anEdge;
  myVertex1 = aV[0];
  myVertex2 = aV[1];
  return BRepLib_EdgeDone;
}

void BRepLib_MakeEdge::reset()
{
  myDone = Standard_False;
  myShape.Nullify();
  myVertex1.Nullify();
  myVertex2.Nullify();
  myError = BRepLib_EdgeDone;
}

void BRepLib_MakeEdge::fail(const BRepLib_EdgeError theError)
{
  reset();
  myError = theError;
}

void BRepLib_MakeEdge::finish(const BRepLib_EdgeError theError)
{
  if (theError != BRepLib_EdgeDone)
    fail(theError);
  else
    myDone = Standard_True;
}

void BRepLib_MakeEdge::build(const quorvane::handle<Geom_Curve>& theC, const End& theE1, const End& theE2)
{
  reset();
  if (theC.IsNull())
  {
    fail(BRepLib_ParameterOutOfRange);
    return;
  }
  Rules aRules;
  aRules.First = theC->FirstParameter();
  aRules.Last = theC->LastParameter();
  aRules.IsPeriodic = theC->IsPeriodic();
  aRules.Period = aRules.IsPeriodic ? theC->Period() : 0.0;
  aRules.Eval = [&](const Standard_Real theU) { return theC->Value(theU); };
  aRules.Project = [&](const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theDist) {
    return project(theC, theP, theU, theDist);
  };
  aRules.Make = [&](TopoDS_Edge& theEdge, const Standard_Real theTol) {
    BRep_Builder().MakeEdge(theEdge, theC, theTol);
  };
  finish(make(aRules, theE1, theE2));
}

void BRepLib_MakeEdge::build(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                             const End& theE1, const End& theE2)
{
  reset();
  if (theC.IsNull() || theS.IsNull())
  {
    fail(BRepLib_ParameterOutOfRange);
    return;
  }
  Rules aRules;
  aRules.First = theC->FirstParameter();
  aRules.Last = theC->LastParameter();
  aRules.IsPeriodic = theC->IsPeriodic();
  aRules.Period = aRules.IsPeriodic ? theC->Period() : 0.0;
  aRules.Eval = [&](const Standard_Real theU) {
    const gp_Pnt2d aUV = theC->Value(theU);
    return theS->Value(aUV.X(), aUV.Y());
  };
  aRules.Make = [&](TopoDS_Edge& theEdge, const Standard_Real theTol) {
    const BRep_Builder aBuilder;
    aBuilder.MakeEdge(theEdge);
    aBuilder.UpdateEdge(theEdge, theC, theS, TopLoc_Location(), theTol);
  };
  finish(make(aRules, theE1, theE2));
}

void BRepLib_MakeEdge::segment(const gp_Pnt& theP1, const gp_Pnt& theP2, const TopoDS_Vertex& theV1,
                               const TopoDS_Vertex& theV2)
{
  if (!isFinite(theP1) || !isFinite(theP2))
  {
    fail(BRepLib_PointProjectionFailed);
    return;
  }
  const Standard_Real aDist = theP1.Distance(theP2);
  if (aDist <= BRepLib::Precision())
  {
    fail(BRepLib_LineThroughIdenticPoints);
    return;
  }
  const quorvane::handle<Geom_Line> aLine = new Geom_Line(theP1, gp_Dir(gp_Vec(theP1, theP2)));
  build(aLine, theV1.IsNull() ? End::OfParam(0.0) : End::OfVertex(theV1).With(0.0),
        theV2.IsNull() ? End::OfParam(aDist) : End::OfVertex(theV2).With(aDist));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  if (theV1.IsNull() || theV2.IsNull())
    fail(BRepLib_LineThroughIdenticPoints);
  else
    segment(BRep_Tool::Pnt(theV1), BRep_Tool::Pnt(theV2), theV1, theV2);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  segment(theP1, theP2, TopoDS_Vertex(), TopoDS_Vertex());
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL)
{
  build(new Geom_Line(theL), End(), End());
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL, const Standard_Real theP1, const Standard_Real theP2)
{
  build(new Geom_Line(theL), End::OfParam(theP1), End::OfParam(theP2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  build(new Geom_Line(theL), End::OfPoint(theP1), End::OfPoint(theP2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  build(new Geom_Line(theL), End::OfVertex(theV1), End::OfVertex(theV2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC)
{
  build(new Geom_Circle(theC), End(), End());
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC, const Standard_Real theP1, const Standard_Real theP2)
{
  build(new Geom_Circle(theC), End::OfParam(theP1), End::OfParam(theP2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  build(new Geom_Circle(theC), End::OfPoint(theP1), End::OfPoint(theP2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  build(new Geom_Circle(theC), End::OfVertex(theV1), End::OfVertex(theV2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC)
{
  Init(theC);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                                   const Standard_Real theP2)
{
  Init(theC, theP1, theP2);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  build(theC, End::OfPoint(theP1), End::OfPoint(theP2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2)
{
  Init(theC, theV1, theV2);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                   const Standard_Real theP1Param, const Standard_Real theP2Param)
{
  build(theC, End::OfPoint(theP1).With(theP1Param), End::OfPoint(theP2).With(theP2Param));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  Init(theC, theV1, theV2, theP1, theP2);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                   const quorvane::handle<Geom_Surface>& theS)
{
  Init(theC, theS);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                   const quorvane::handle<Geom_Surface>& theS, const Standard_Real theP1,
                                   const Standard_Real theP2)
{
  build(theC, theS, End::OfParam(theP1), End::OfParam(theP2));
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                   const quorvane::handle<Geom_Surface>& theS, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  Init(theC, theS, theV1, theV2, theP1, theP2);
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC)
{
  build(theC, End(), End());
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                            const Standard_Real theP2)
{
  build(theC, End::OfParam(theP1), End::OfParam(theP2));
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                            const TopoDS_Vertex& theV2)
{
  build(theC, End::OfVertex(theV1), End::OfVertex(theV2));
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                            const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  build(theC, End::OfVertex(theV1).With(theP1), End::OfVertex(theV2).With(theP2));
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS)
{
  build(theC, theS, End(), End());
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                            const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const Standard_Real theP1,
                            const Standard_Real theP2)
{
  build(theC, theS, End::OfVertex(theV1).With(theP1), End::OfVertex(theV2).With(theP2));
}

const TopoDS_Edge& BRepLib_MakeEdge::Edge() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepLib_MakeEdge::Edge() - not done");
  return TopoDS::Edge(myShape);
}

const TopoDS_Vertex& BRepLib_MakeEdge::Vertex1() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepLib_MakeEdge::Vertex1() - not done");
  return myVertex1;
}

const TopoDS_Vertex& BRepLib_MakeEdge::Vertex2() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepLib_MakeEdge::Vertex2() - not done");
  return myVertex2;
}
