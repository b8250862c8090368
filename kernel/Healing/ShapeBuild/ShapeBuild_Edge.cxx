#include <ShapeBuild_Edge.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib.hxx>
#include <Geom_Plane.hxx>
#include <GeomAPI.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>

namespace
{
  quorvane::handle<BRep_TEdge> tedgeOf(const TopoDS_Edge& theEdge)
  {
    return theEdge.IsNull() ? quorvane::handle<BRep_TEdge>() : quorvane::handle<BRep_TEdge>::DownCast(theEdge.TShape());
  }
}

Standard_Boolean ShapeBuild_Edge::BuildCurve3d(const TopoDS_Edge& theEdge)
{
  const quorvane::handle<BRep_TEdge> aTEdge = tedgeOf(theEdge);
  if (aTEdge.IsNull())
    return Standard_False;
  if (!aTEdge->Curve3D().IsNull())
    return Standard_True;
  for (const BRep_TEdge::CurveOnSurface& aRep : aTEdge->CurvesOnSurface())
  {
    if (aRep.PCurve.IsNull() || aRep.Surface.IsNull() || !(aRep.First < aRep.Last))
      continue;
    // Built in the edge's own frame, where its representations live: the
    // surface placed by the representation's location.
    quorvane::handle<Geom_Surface> aSurface = aRep.Surface;
    if (!aRep.Location.IsIdentity())
      aSurface = quorvane::handle<Geom_Surface>::DownCast(aSurface->Transformed(aRep.Location.Transformation()));
    Adaptor3d_CurveOnSurface aCOnS(new Geom2dAdaptor_HCurve(aRep.PCurve, aRep.First, aRep.Last),
                                   new GeomAdaptor_HSurface(aSurface));
    quorvane::handle<Geom_Curve> aCurve;
    Standard_Real aMaxDev = 0.0, anAvgDev = 0.0;
    try
    {
      // On a plane the pcurve placed in it is the curve, exactly.
      if (const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aSurface))
        aCurve = GeomAPI::To3d(aRep.PCurve, aPlane->Pln());
      else
        GeomLib::BuildCurve3d(aTEdge->Tolerance(), aCOnS, aRep.First, aRep.Last, aCurve, aMaxDev, anAvgDev,
                              GeomAbs_C1, 14, 30);
    }
    catch (const Standard_Failure&)
    {
      aCurve.Nullify();
    }
    if (aCurve.IsNull() || !std::isfinite(aMaxDev))
      continue;
    aTEdge->Curve3D(aCurve, TopLoc_Location());
    aTEdge->Range(aRep.First, aRep.Last);
    aTEdge->UpdateTolerance(aMaxDev);
    aTEdge->Modified(Standard_True);
    return Standard_True;
  }
  return Standard_False;
}

void ShapeBuild_Edge::RemovePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  const quorvane::handle<BRep_TEdge> aTEdge = tedgeOf(theEdge);
  if (aTEdge.IsNull() || theFace.IsNull())
    return;
  TopLoc_Location aFaceLoc;
  const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aFaceLoc);
  // Representations are kept relative to the edge's frame.
  const TopLoc_Location aLoc = aFaceLoc.Predivided(theEdge.Location());
  NCollection_List<BRep_TEdge::CurveOnSurface>& aReps = aTEdge->ChangeCurvesOnSurface();
  for (NCollection_List<BRep_TEdge::CurveOnSurface>::Iterator anIt(aReps); anIt.More();)
  {
    if (anIt.Value().Surface == aSurface && anIt.Value().Location == aLoc)
      aReps.Remove(anIt);
    else
      anIt.Next();
  }
  aTEdge->Modified(Standard_True);
}

void ShapeBuild_Edge::RemoveCurve3d(const TopoDS_Edge& theEdge)
{
  const quorvane::handle<BRep_TEdge> aTEdge = tedgeOf(theEdge);
  if (aTEdge.IsNull())
    return;
  aTEdge->Curve3D(nullptr, TopLoc_Location());
  aTEdge->Modified(Standard_True);
}

quorvane::handle<Geom2d_Curve> ShapeBuild_Edge::TransformPCurve(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                                              const gp_Trsf2d& theTrsf, const Standard_Real theUFact,
                                                              Standard_Real& theFirst, Standard_Real& theLast)
{
  if (thePCurve.IsNull() || !(theUFact > 0.0) || !std::isfinite(theUFact))
    return thePCurve;
  quorvane::handle<Geom2d_Curve> aCurve = quorvane::handle<Geom2d_Curve>::DownCast(thePCurve->Transformed(theTrsf));
  Standard_Real aFirst = thePCurve->TransformedParameter(theFirst, theTrsf);
  Standard_Real aLast = thePCurve->TransformedParameter(theLast, theTrsf);
  if (theUFact != 1.0)
  {
    // Scaling u alone is an affinity: a line stays a line (its unit speed
    // changes the parameters), anything else goes through its B-spline
    // form, whose poles take the affinity exactly.
    if (const quorvane::handle<Geom2d_Line> aLine = quorvane::handle<Geom2d_Line>::DownCast(aCurve))
    {
      const gp_Pnt2d aP = aLine->Lin2d().Location();
      const gp_Dir2d aD = aLine->Lin2d().Direction();
      const gp_Vec2d aNewD(aD.X() * theUFact, aD.Y());
      const Standard_Real aSpeed = aNewD.Magnitude();
      aCurve = new Geom2d_Line(gp_Pnt2d(aP.X() * theUFact, aP.Y()), gp_Dir2d(aNewD));
      aFirst *= aSpeed;
      aLast *= aSpeed;
    }
    else
    {
      quorvane::handle<Geom2d_BSplineCurve> aSpline;
      try
      {
        aSpline = Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(aCurve, aFirst, aLast));
      }
      catch (const Standard_Failure&)
      {
        return thePCurve;
      }
      if (aSpline.IsNull())
        return thePCurve;
      for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
      {
        const gp_Pnt2d aPole = aSpline->Pole(i);
        aSpline->SetPole(i, gp_Pnt2d(aPole.X() * theUFact, aPole.Y()));
      }
      aCurve = aSpline;
      aFirst = aSpline->FirstParameter();
      aLast = aSpline->LastParameter();
    }
  }
  theFirst = aFirst;
  theLast = aLast;
  return aCurve;
}

TopoDS_Edge ShapeBuild_Edge::CopyReplaceVertices(const TopoDS_Edge& theEdge, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
{
  if (theEdge.IsNull())
    return theEdge;
  // Vertices are read from the FORWARD unplaced edge, so they replace the
  // same ends whatever the use given.
  const TopoDS_Edge aBody = TopoDS::Edge(theEdge.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
  TopoDS_Vertex aV1, aV2;
  for (TopoDS_Iterator anIt(aBody, Standard_False, Standard_False); anIt.More(); anIt.Next())
  {
    if (anIt.Value().Orientation() == TopAbs_FORWARD && aV1.IsNull())
      aV1 = TopoDS::Vertex(anIt.Value());
    else if (anIt.Value().Orientation() == TopAbs_REVERSED && aV2.IsNull())
      aV2 = TopoDS::Vertex(anIt.Value());
  }
  // New vertices are given as placed with the edge; inside its body they
  // sit relative to the edge's own placement.
  const TopLoc_Location anInverse = theEdge.Location().Inverted();
  if (!theV1.IsNull())
    aV1 = TopoDS::Vertex(theV1.Oriented(TopAbs_FORWARD).Moved(anInverse));
  if (!theV2.IsNull())
    aV2 = TopoDS::Vertex(theV2.Oriented(TopAbs_REVERSED).Moved(anInverse));
  TopoDS_Edge aNew = TopoDS::Edge(aBody.EmptyCopied());
  aNew.Free(Standard_True);
  TopoDS_Builder aBuilder;
  if (!aV1.IsNull())
    aBuilder.Add(aNew, aV1);
  if (!aV2.IsNull())
    aBuilder.Add(aNew, aV2);
  aNew.Location(theEdge.Location());
  aNew.Orientation(theEdge.Orientation());
  return aNew;
}
