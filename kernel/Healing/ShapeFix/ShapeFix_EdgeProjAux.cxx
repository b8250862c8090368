#include <ShapeFix_EdgeProjAux.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The parameter on an unbounded 2D line of the point of theSurface
  //! nearest theP: its (u, v) found on the surface, brought by whole
  //! periods next to the line, then projected on the line.
  //! A line along a periodic direction meets each point once per period:
  //! the parameter is the one nearest theNear.
  Standard_Real onLine(const gp_Lin2d& theLine, ShapeAnalysis_Surface& theSurface, const gp_Pnt& theP,
                       const Standard_Real thePreci, const Standard_Real theNear)
  {
    gp_Pnt2d aUV = theSurface.ValueOfUV(theP, thePreci);
    const quorvane::handle<Geom_Surface>& aS = theSurface.Surface();
    const auto aParam = [&theLine](const gp_Pnt2d& theUV) {
      return gp_Vec2d(theLine.Location(), theUV).Dot(gp_Vec2d(theLine.Direction()));
    };
    // Twice: the foot moves with the shift.
    for (int anIter = 0; anIter < 2; ++anIter)
    {
      const gp_Pnt2d aFoot = theLine.Location().Translated(gp_Vec2d(theLine.Direction()) * aParam(aUV));
      if (aS->IsUPeriodic())
        aUV.SetX(aUV.X() + ShapeAnalysis::AdjustByPeriod(aUV.X(), aFoot.X(), aS->UPeriod()));
      if (aS->IsVPeriodic())
        aUV.SetY(aUV.Y() + ShapeAnalysis::AdjustByPeriod(aUV.Y(), aFoot.Y(), aS->VPeriod()));
    }
    Standard_Real aT = aParam(aUV);
    const gp_Dir2d& aDir = theLine.Direction();
    if (aS->IsUPeriodic() && std::fabs(aDir.Y()) < 1.0e-12)
      aT += ShapeAnalysis::AdjustByPeriod(aT, theNear, aS->UPeriod() / std::fabs(aDir.X()));
    else if (aS->IsVPeriodic() && std::fabs(aDir.X()) < 1.0e-12)
      aT += ShapeAnalysis::AdjustByPeriod(aT, theNear, aS->VPeriod() / std::fabs(aDir.Y()));
    return aT;
  }
}

void ShapeFix_EdgeProjAux::Init(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
{
  myFace = theFace;
  myEdge = theEdge;
  myFirst = myLast = 0.0;
  myFirstDone = myLastDone = Standard_False;
}

void ShapeFix_EdgeProjAux::Compute(const Standard_Real thePreci)
{
  myFirstDone = myLastDone = Standard_False;
  if (myFace.IsNull() || myEdge.IsNull())
    return;
  const Standard_Real aPreci = thePreci > 0.0 ? thePreci : 1.0e-7;
  try
  {
    Standard_Real aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(myEdge, myFace, aF, aL);
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(myFace);
    if (aPCurve.IsNull() || aSurface.IsNull())
      return;
    // The vertices as stored: the FORWARD one starts the pcurve.
    const TopoDS_Vertex aVertices[2] = {TopExp::FirstVertex(myEdge), TopExp::LastVertex(myEdge)};
    const Standard_Real aCF = aPCurve->FirstParameter(), aCL = aPCurve->LastParameter();
    const bool isBounded = !Precision::IsInfinite(aCF) && !Precision::IsInfinite(aCL);
    const quorvane::handle<Geom2d_Line> aLine = quorvane::handle<Geom2d_Line>::DownCast(aPCurve);
    if (!isBounded && aLine.IsNull())
      return;
    ShapeAnalysis_Surface anInverse(aSurface);
    Standard_Real aParams[2] = {0.0, 0.0};
    Standard_Boolean isDone[2] = {Standard_False, Standard_False};
    for (int k = 0; k < 2; ++k)
    {
      if (aVertices[k].IsNull())
        continue;
      const gp_Pnt aP = BRep_Tool::Pnt(aVertices[k]);
      Standard_Real aT = 0.0;
      if (isBounded)
      {
        const Adaptor3d_CurveOnSurface aCOnS(new Geom2dAdaptor_HCurve(aPCurve, aCF, aCL),
                                             new GeomAdaptor_HSurface(aSurface));
        gp_Pnt aProj;
        ShapeAnalysis_Curve::Project(aCOnS, aP, aPreci, aProj, aT, Standard_True);
      }
      else
        aT = onLine(aLine->Lin2d(), anInverse, aP, aPreci, k == 0 ? aF : aL);
      if (!std::isfinite(aT))
        continue;
      const gp_Pnt2d aUV = aPCurve->Value(aT);
      const Standard_Real aReach = std::max(aPreci, BRep_Tool::Tolerance(aVertices[k]));
      if (aSurface->Value(aUV.X(), aUV.Y()).Distance(aP) <= aReach)
      {
        aParams[k] = aT;
        isDone[k] = Standard_True;
      }
    }
    // On a closed pcurve the last parameter comes after the first.
    if (isDone[0] && isDone[1] && aParams[1] <= aParams[0] + Precision::PConfusion())
    {
      if (aPCurve->IsPeriodic())
        aParams[1] += aPCurve->Period() * std::max(1.0, std::ceil((aParams[0] - aParams[1]) / aPCurve->Period()));
      else if (isBounded && aPCurve->IsClosed())
      {
        aParams[0] = aCF;
        aParams[1] = aCL;
      }
    }
    myFirst = aParams[0];
    myLast = aParams[1];
    myFirstDone = isDone[0];
    myLastDone = isDone[1];
  }
  catch (const Standard_Failure&)
  {
    myFirstDone = myLastDone = Standard_False;
  }
}
