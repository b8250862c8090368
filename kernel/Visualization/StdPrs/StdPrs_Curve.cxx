#include <StdPrs_Curve.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Precision.hxx>
#include <Prs3d.hxx>
#include <StdPrs_DeflectionCurve.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The curve's range, an unbounded end cut at the drawer's maximal parameter value.
  void limitedRange(const quorvane::handle<Geom_Curve>& theCurve, const quorvane::handle<Prs3d_Drawer>& theDrawer,
                    Standard_Real& theU1, Standard_Real& theU2)
  {
    const Standard_Real aLimit = theDrawer->MaximalParameterValue();
    theU1 = theCurve->FirstParameter();
    theU2 = theCurve->LastParameter();
    if (Precision::IsNegativeInfinite(theU1))
      theU1 = std::min(-aLimit, theU2);
    if (Precision::IsPositiveInfinite(theU2))
      theU2 = std::max(aLimit, theU1);
  }
}

void StdPrs_Curve::DrawPolyline(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                const TColgp_SequenceOfPnt& thePoints,
                                const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (thePoints.Length() < 2)
    return;
  quorvane::handle<Graphic3d_ArrayOfPolylines> aPolyline = new Graphic3d_ArrayOfPolylines(thePoints.Length());
  for (TColgp_SequenceOfPnt::Iterator aPntIter(thePoints); aPntIter.More(); aPntIter.Next())
    aPolyline->AddVertex(aPntIter.Value());
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(theDrawer->LineAspect()->Aspect());
  aGroup->AddPrimitiveArray(aPolyline);
}

void StdPrs_Curve::Sample(const quorvane::handle<Geom_Curve>& theCurve,
                          Standard_Real theU1, Standard_Real theU2,
                          Standard_Integer theNbPoints,
                          TColgp_SequenceOfPnt& theCurvePoints)
{
  if (theCurve.IsNull() || !(theU1 <= theU2))
    return;
  const Standard_Integer aNbPoints = std::max(theNbPoints, 2);
  for (Standard_Integer aPntIter = 0; aPntIter < aNbPoints; ++aPntIter)
  {
    const Standard_Real aParam = theU1 + (theU2 - theU1) * aPntIter / (aNbPoints - 1);
    gp_Pnt aPnt;
    theCurve->D0(aParam, aPnt);
    theCurvePoints.Append(aPnt);
  }
}

void StdPrs_Curve::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                       const quorvane::handle<Geom_Curve>& theCurve,
                       Standard_Real theU1, Standard_Real theU2,
                       const quorvane::handle<Prs3d_Drawer>& theDrawer,
                       TColgp_SequenceOfPnt& theCurvePoints,
                       Standard_Boolean theDrawCurve)
{
  Sample(theCurve, theU1, theU2, theDrawer->Discretisation(), theCurvePoints);
  if (theDrawCurve)
    DrawPolyline(thePrs, theCurvePoints, theDrawer);
}

void StdPrs_Curve::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                       const quorvane::handle<Geom_Curve>& theCurve,
                       const quorvane::handle<Prs3d_Drawer>& theDrawer,
                       Standard_Boolean theDrawCurve)
{
  if (theCurve.IsNull())
    return;
  Standard_Real aU1 = 0.0, aU2 = 0.0;
  limitedRange(theCurve, theDrawer, aU1, aU2);
  TColgp_SequenceOfPnt aPoints;
  Add(thePrs, theCurve, aU1, aU2, theDrawer, aPoints, theDrawCurve);
}

void StdPrs_Curve::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                       const quorvane::handle<Poly_Polygon3D>& thePolygon,
                       const TopLoc_Location& theLocation,
                       const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (thePolygon.IsNull())
    return;
  TColgp_SequenceOfPnt aPoints;
  const gp_Trsf& aTrsf = theLocation.Transformation();
  for (NCollection_Array1<gp_Pnt>::Iterator aNodeIter(thePolygon->Nodes()); aNodeIter.More(); aNodeIter.Next())
    aPoints.Append(aNodeIter.Value().Transformed(aTrsf));
  DrawPolyline(thePrs, aPoints, theDrawer);
}

Standard_Real StdPrs_DeflectionCurve::Deflection(const quorvane::handle<Geom_Curve>& theCurve,
                                                 Standard_Real theU1, Standard_Real theU2,
                                                 const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (theDrawer->TypeOfDeflection() != Aspect_TOD_RELATIVE)
    return theDrawer->MaximalChordialDeviation();
  // Relative to the size of the curve, measured on a coarse sampling.
  TColgp_SequenceOfPnt aCoarse;
  StdPrs_Curve::Sample(theCurve, theU1, theU2, 17, aCoarse);
  Bnd_Box aBox;
  for (TColgp_SequenceOfPnt::Iterator aPntIter(aCoarse); aPntIter.More(); aPntIter.Next())
    aBox.Add(aPntIter.Value());
  return Prs3d::GetDeflection(aBox, theDrawer->DeviationCoefficient(), theDrawer->MaximalChordialDeviation());
}

void StdPrs_DeflectionCurve::Sample(const quorvane::handle<Geom_Curve>& theCurve,
                                    Standard_Real theU1, Standard_Real theU2,
                                    Standard_Real theDeflection, Standard_Real theAngle,
                                    TColgp_SequenceOfPnt& theCurvePoints)
{
  if (theCurve.IsNull() || !(theU1 <= theU2))
    return;
  const Standard_Real aDeflection = std::max(theDeflection, Precision::Confusion());
  const Standard_Real aCosAngle = std::cos(std::clamp(theAngle, 1.0e-3, M_PI / 2.0));
  // Intervals are split until their chord is flat enough; the cap keeps a
  // wild curve (or a tiny deflection) from producing unbounded output.
  const Standard_Integer aMaxPoints = 20000;
  const Standard_Integer aNbStart = 8;

  struct Interval
  {
    Standard_Real U1, U2;
    gp_Pnt P1, P2;
  };
  NCollection_Sequence<Interval> aStack;
  gp_Pnt aFirst, aPrev;
  theCurve->D0(theU1, aFirst);
  theCurvePoints.Append(aFirst);
  aPrev = aFirst;
  for (Standard_Integer anIter = aNbStart; anIter >= 1; --anIter)
  {
    Interval anInterval;
    anInterval.U1 = theU1 + (theU2 - theU1) * (anIter - 1) / aNbStart;
    anInterval.U2 = theU1 + (theU2 - theU1) * anIter / aNbStart;
    theCurve->D0(anInterval.U1, anInterval.P1);
    theCurve->D0(anInterval.U2, anInterval.P2);
    aStack.Append(anInterval);
  }
  while (!aStack.IsEmpty())
  {
    const Interval anInterval = aStack.Last();
    aStack.Remove(aStack.Length());
    const Standard_Real aMidU = (anInterval.U1 + anInterval.U2) * 0.5;
    gp_Pnt aMid;
    theCurve->D0(aMidU, aMid);
    const gp_XYZ aChordMid = (anInterval.P1.XYZ() + anInterval.P2.XYZ()) * 0.5;
    const Standard_Boolean isFlat = (aMid.XYZ() - aChordMid).Modulus() <= aDeflection;
    const gp_Vec aV1(anInterval.P1, aMid), aV2(aMid, anInterval.P2);
    const Standard_Boolean isStraight = aV1.Magnitude() <= Precision::Confusion() || aV2.Magnitude() <= Precision::Confusion()
                                     || aV1.Normalized().Dot(aV2.Normalized()) >= aCosAngle;
    if ((isFlat && isStraight) || theCurvePoints.Length() + aStack.Length() >= aMaxPoints
     || anInterval.U2 - anInterval.U1 <= Precision::PConfusion())
    {
      theCurvePoints.Append(anInterval.P2);
      continue;
    }
    aStack.Append(Interval{ aMidU, anInterval.U2, aMid, anInterval.P2 });
    aStack.Append(Interval{ anInterval.U1, aMidU, anInterval.P1, aMid });
  }
}

void StdPrs_DeflectionCurve::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                 const quorvane::handle<Geom_Curve>& theCurve,
                                 Standard_Real theU1, Standard_Real theU2,
                                 const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                 TColgp_SequenceOfPnt& theCurvePoints,
                                 Standard_Boolean theDrawCurve)
{
  Sample(theCurve, theU1, theU2, Deflection(theCurve, theU1, theU2, theDrawer), theDrawer->DeviationAngle(), theCurvePoints);
  if (theDrawCurve)
    StdPrs_Curve::DrawPolyline(thePrs, theCurvePoints, theDrawer);
}

void StdPrs_DeflectionCurve::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                 const quorvane::handle<Geom_Curve>& theCurve,
                                 const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                 TColgp_SequenceOfPnt& theCurvePoints,
                                 Standard_Boolean theDrawCurve)
{
  if (theCurve.IsNull())
    return;
  Standard_Real aU1 = 0.0, aU2 = 0.0;
  limitedRange(theCurve, theDrawer, aU1, aU2);
  Add(thePrs, theCurve, aU1, aU2, theDrawer, theCurvePoints, theDrawCurve);
}

void StdPrs_DeflectionCurve::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                 const quorvane::handle<Geom_Curve>& theCurve,
                                 const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                 Standard_Boolean theDrawCurve)
{
  TColgp_SequenceOfPnt aPoints;
  Add(thePrs, theCurve, theDrawer, aPoints, theDrawCurve);
}
