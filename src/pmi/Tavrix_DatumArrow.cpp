#include <Tavrix_DatumArrow.h>

#include <cmath>

namespace
{
  //! tan 30 degrees: with the apex one length from the base, the triangle is equilateral.
  const double THE_HALF_BASE = 0.5773502691896256;
}

Tavrix_DatumArrow::Tavrix_DatumArrow(const gp_Pnt& thePoint, const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                     const gp_Dir& theDirection)
: Tavrix_Arrow(thePoint, theSettings),
  myDirection(theDirection),
  myIsDirectionSet(true)
{
}

gp_Dir Tavrix_DatumArrow::getDirection(const gp_Ax2& thePlane, const gp_Dir& theDirection) const
{
  if (myIsDirectionSet && std::abs(M_PI / 2.0 - myDirection.Angle(thePlane.Direction())) <= 1e-12)
    return myDirection;
  // The plane axis nearest the leader.
  const double anAlongX = std::abs(theDirection.Dot(thePlane.XDirection()));
  const double anAlongY = std::abs(theDirection.Dot(thePlane.YDirection()));
  return anAlongX >= anAlongY ? thePlane.XDirection() : thePlane.YDirection();
}

gp_Pnt Tavrix_DatumArrow::LineAttachPoint(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection) const
{
  gp_Dir anAxis = getDirection(thePlane, theDirection);
  if (anAxis.Dot(theDirection) < 1e-5)
    anAxis.Reverse();
  return gp_Pnt(thePoint.XYZ() + anAxis.XYZ() * ArrowLength());
}

void Tavrix_DatumArrow::computeDatumArrowProp(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection,
                                              gp_Pnt& theFirst, gp_Pnt& theSecond, gp_Pnt& theApex)
{
  const gp_Dir anAxis = getDirection(thePlane, theDirection);
  const gp_Dir aSide = anAxis.Crossed(thePlane.Direction());
  const double aHalfBase = ArrowLength() * THE_HALF_BASE;
  theFirst.SetXYZ(thePoint.XYZ() + aSide.XYZ() * aHalfBase);
  theSecond.SetXYZ(thePoint.XYZ() - aSide.XYZ() * aHalfBase);
  theApex = LineAttachPoint(thePlane, thePoint, theDirection);
}

TopoDS_Shape Tavrix_DatumArrow::BuildShape(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection)
{
  gp_Pnt aFirst, aSecond, anApex;
  computeDatumArrowProp(thePlane, thePoint, theDirection, aFirst, aSecond, anApex);
  return closedPolygon(aFirst, anApex, aSecond);
}

void Tavrix_DatumArrow::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane,
                               const gp_Pnt& thePoint, const gp_Dir& theDirection,
                               const NCollection_Mat4<float>& theMatrix,
                               const quorvane::handle<Tavrix_SelectionGeometry>& theSelection, bool)
{
  gp_Pnt aFirst, aSecond, anApex;
  computeDatumArrowProp(thePlane, thePoint, theDirection, aFirst, aSecond, anApex);
  renderTriangle(theWorkspace, aFirst, anApex, aSecond, theMatrix, theSelection);
}
