#include <Adaptor3d_CurveOnSurface.hxx>

#include <Adaptor3d_Differences.pxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <GeomAdaptor_CurveTools.pxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

namespace
{
  [[noreturn]] void notKind(const char* theKind)
  {
    throw Standard_NoSuchObject(std::string("Adaptor3d_CurveOnSurface: not a ") + theKind);
  }

  //! theH, which an adaptor made empty does not have.
  template <class Handle>
  const Handle& loaded(const Handle& theH)
  {
    if (theH.IsNull())
      throw Standard_NoSuchObject("Adaptor3d_CurveOnSurface: no curve or surface loaded");
    return theH;
  }

  //! The weaker of two continuity classes.
  GeomAbs_Shape weaker(const GeomAbs_Shape theA, const GeomAbs_Shape theB)
  {
    return GeomAdaptor_Tools::Order(theA) <= GeomAdaptor_Tools::Order(theB) ? theA : theB;
  }

  //! The interior values of the bounds of intervals (first and last left out).
  std::vector<Standard_Real> innerBounds(const Standard_Integer theNb,
                                         const std::function<void(TColStd_Array1OfReal&)>& theFill)
  {
    TColStd_Array1OfReal aT(1, theNb + 1);
    theFill(aT);
    return std::vector<Standard_Real>(aT.begin() + 1, aT.end() - 1);
  }

  //! A 3D circle given by its centre, radius and the unit vectors at
  //! parameter 0 (theX) and of the direction of motion (theY): the circle
  //! whose parameter is the plane curve's.
  gp_Circ circleOf(const gp_XYZ& theCentre, const Standard_Real theRadius, const gp_XYZ& theX, const gp_XYZ& theY)
  {
    return gp_Circ(gp_Ax2(gp_Pnt(theCentre), gp_Dir(theX ^ theY), gp_Dir(theX)), theRadius);
  }

  //! Lines and circles of the surface kinds whose iso curves are such:
  //! a plane curve that is a line along u or v (any line or circle on a
  //! plane) gives a 3D line or circle with the same parameter.
  GeomAbs_CurveType recognise(const Adaptor3d_CurveOnSurface& theCOS, gp_Lin& theLin, gp_Circ& theCirc)
  {
    const quorvane::handle<Adaptor2d_HCurve2d>& aCurve = theCOS.GetCurve();
    const quorvane::handle<Adaptor3d_HSurface>& aSurface = theCOS.GetSurface();
    if (aCurve.IsNull() || aSurface.IsNull())
      return GeomAbs_OtherCurve;
    const GeomAbs_CurveType aType2d = aCurve->GetType();
    const GeomAbs_SurfaceType aType3d = aSurface->GetType();
    if (aType2d == GeomAbs_Circle && aType3d == GeomAbs_Plane)
    {
      const gp_Circ2d aC = aCurve->Circle();
      const gp_Ax3 aPos = aSurface->Plane().Position();
      auto aMap = [&aPos](const gp_XY& theV) {
        return aPos.XDirection().XYZ() * theV.X() + aPos.YDirection().XYZ() * theV.Y();
      };
      theCirc = circleOf(aPos.Location().XYZ() + aMap(aC.Location().XY()), aC.Radius(),
                         aMap(aC.XAxis().Direction().XY()), aMap(aC.YAxis().Direction().XY()));
      return GeomAbs_Circle;
    }
    if (aType2d != GeomAbs_Line)
      return GeomAbs_OtherCurve;
    const gp_Lin2d aL = aCurve->Line();
    const Standard_Real u0 = aL.Location().X(), v0 = aL.Location().Y();
    const Standard_Real du = aL.Direction().X(), dv = aL.Direction().Y();
    // The point and the unit tangent at the plane line's parameter 0.
    gp_Pnt aP;
    gp_Vec aSu, aSv;
    aSurface->D1(u0, v0, aP, aSu, aSv);
    const gp_XYZ aTangent = aSu.XYZ() * du + aSv.XYZ() * dv;
    if (aType3d == GeomAbs_Plane)
    {
      theLin = gp_Lin(aP, gp_Dir(aTangent));
      return GeomAbs_Line;
    }
    const Standard_Boolean isUIso = std::fabs(du) <= Precision::Angular();
    const Standard_Boolean isVIso = std::fabs(dv) <= Precision::Angular();
    if (!isUIso && !isVIso)
      return GeomAbs_OtherCurve;
    gp_Ax3 aPos;
    switch (aType3d)
    {
      case GeomAbs_Cylinder: aPos = aSurface->Cylinder().Position(); break;
      case GeomAbs_Cone: aPos = aSurface->Cone().Position(); break;
      case GeomAbs_Sphere: aPos = aSurface->Sphere().Position(); break;
      case GeomAbs_Torus: aPos = aSurface->Torus().Position(); break;
      default: return GeomAbs_OtherCurve;
    }
    const gp_XYZ aO = aPos.Location().XYZ(), aZ = aPos.Direction().XYZ();
    const gp_XYZ aRadial = aPos.XDirection().XYZ() * std::cos(u0) + aPos.YDirection().XYZ() * std::sin(u0);
    // Centre and radius of the circle through aP; a line for the generators.
    gp_XYZ aCentre;
    Standard_Real aRadius = 0.0;
    switch (aType3d)
    {
      case GeomAbs_Cylinder:
      case GeomAbs_Cone:
        if (isUIso)
        {
          theLin = gp_Lin(aP, gp_Dir(aTangent));
          return GeomAbs_Line;
        }
        aCentre = aO + aZ * ((aP.XYZ() - aO) * aZ);
        break;
      case GeomAbs_Sphere:
        aCentre = isUIso ? aO : aO + aZ * ((aP.XYZ() - aO) * aZ);
        break;
      default: {
        const gp_Torus aTorus = aSurface->Torus();
        aCentre = isUIso ? aO + aRadial * aTorus.MajorRadius() : aO + aZ * ((aP.XYZ() - aO) * aZ);
        break;
      }
    }
    aRadius = (aP.XYZ() - aCentre).Modulus();
    // A circle shrunk to a point (apex, pole) is no circle to draw.
    if (aRadius <= Precision::Confusion())
      return GeomAbs_OtherCurve;
    theCirc = circleOf(aCentre, aRadius, (aP.XYZ() - aCentre) / aRadius, aTangent / aRadius);
    return GeomAbs_Circle;
  }

  //! The plane curve's breaks for theS, and the parameters where it crosses
  //! the surface's own breaks (found on 50 samples per interval, refined by bisection).
  std::vector<Standard_Real> breaks(const Adaptor3d_CurveOnSurface& theCOS, const GeomAbs_Shape theS)
  {
    const quorvane::handle<Adaptor2d_HCurve2d>& aCurve = loaded(theCOS.GetCurve());
    const quorvane::handle<Adaptor3d_HSurface>& aSurface = loaded(theCOS.GetSurface());
    std::vector<Standard_Real> aBreaks =
      innerBounds(aCurve->NbIntervals(theS), [&](TColStd_Array1OfReal& theT) { aCurve->Intervals(theT, theS); });
    const Standard_Integer aNbU = aSurface->NbUIntervals(theS), aNbV = aSurface->NbVIntervals(theS);
    if (aNbU <= 1 && aNbV <= 1)
      return aBreaks;
    const std::vector<Standard_Real> aUs =
      innerBounds(aNbU, [&](TColStd_Array1OfReal& theT) { aSurface->UIntervals(theT, theS); });
    const std::vector<Standard_Real> aVs =
      innerBounds(aNbV, [&](TColStd_Array1OfReal& theT) { aSurface->VIntervals(theT, theS); });
    std::vector<Standard_Real> aBounds = aBreaks;
    aBounds.insert(aBounds.begin(), aCurve->FirstParameter());
    aBounds.push_back(aCurve->LastParameter());
    const Standard_Integer aNbSamples = 50;
    for (size_t k = 0; k + 1 < aBounds.size(); ++k)
    {
      const Standard_Real aLo = aBounds[k], aHi = aBounds[k + 1];
      for (const Standard_Boolean isU : { Standard_True, Standard_False })
        for (const Standard_Real aBreak : isU ? aUs : aVs)
        {
          auto anOffset = [&](const Standard_Real t) {
            const gp_Pnt2d aP = aCurve->Value(t);
            return (isU ? aP.X() : aP.Y()) - aBreak;
          };
          Standard_Real aT0 = aLo, aF0 = anOffset(aLo);
          for (Standard_Integer i = 1; i <= aNbSamples; ++i)
          {
            const Standard_Real aT1 = aLo + (aHi - aLo) * i / aNbSamples, aF1 = anOffset(aT1);
            if (aF1 == 0.0)
              aBreaks.push_back(aT1);
            else if ((aF0 < 0.0 && aF1 > 0.0) || (aF0 > 0.0 && aF1 < 0.0))
            {
              Standard_Real a = aT0, b = aT1, fa = aF0;
              for (Standard_Integer j = 0; j < 60; ++j)
              {
                const Standard_Real m = 0.5 * (a + b), fm = anOffset(m);
                if ((fm < 0.0) == (fa < 0.0))
                {
                  a = m;
                  fa = fm;
                }
                else
                  b = m;
              }
              aBreaks.push_back(0.5 * (a + b));
            }
            aT0 = aT1;
            aF0 = aF1;
          }
        }
    }
    return aBreaks;
  }
}

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface() = default;

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface(const quorvane::handle<Adaptor3d_HSurface>& theS)
: mySurface(theS)
{
}

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface(const quorvane::handle<Adaptor2d_HCurve2d>& theC,
                                                   const quorvane::handle<Adaptor3d_HSurface>& theS)
: myCurve(theC),
  mySurface(theS)
{
}

void Adaptor3d_CurveOnSurface::Load(const quorvane::handle<Adaptor3d_HSurface>& theS)
{
  mySurface = theS;
}

void Adaptor3d_CurveOnSurface::Load(const quorvane::handle<Adaptor2d_HCurve2d>& theC)
{
  myCurve = theC;
}

void Adaptor3d_CurveOnSurface::Load(const quorvane::handle<Adaptor2d_HCurve2d>& theC,
                                    const quorvane::handle<Adaptor3d_HSurface>& theS)
{
  myCurve = theC;
  mySurface = theS;
}

Standard_Real Adaptor3d_CurveOnSurface::FirstParameter() const
{
  return loaded(myCurve)->FirstParameter();
}

Standard_Real Adaptor3d_CurveOnSurface::LastParameter() const
{
  return loaded(myCurve)->LastParameter();
}

GeomAbs_Shape Adaptor3d_CurveOnSurface::Continuity() const
{
  const quorvane::handle<Adaptor3d_HSurface>& aSurface = loaded(mySurface);
  return weaker(loaded(myCurve)->Continuity(), weaker(aSurface->UContinuity(), aSurface->VContinuity()));
}

Standard_Integer Adaptor3d_CurveOnSurface::NbIntervals(const GeomAbs_Shape theS) const
{
  return GeomAdaptor_Tools::Intervals(breaks(*this, theS), FirstParameter(), LastParameter(), nullptr);
}

void Adaptor3d_CurveOnSurface::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  GeomAdaptor_Tools::Intervals(breaks(*this, theS), FirstParameter(), LastParameter(), &theT);
}

quorvane::handle<Adaptor3d_HCurve> Adaptor3d_CurveOnSurface::Trim(const Standard_Real theFirst,
                                                                  const Standard_Real theLast,
                                                                  const Standard_Real theTol) const
{
  return new Adaptor3d_HCurveOnSurface(
    Adaptor3d_CurveOnSurface(loaded(myCurve)->Trim(theFirst, theLast, theTol), mySurface));
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsClosed() const
{
  return Adaptor3d_Curve::IsClosed();
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsPeriodic() const
{
  return loaded(myCurve)->IsPeriodic();
}

Standard_Real Adaptor3d_CurveOnSurface::Period() const
{
  return loaded(myCurve)->Period();
}

gp_Pnt Adaptor3d_CurveOnSurface::Value(const Standard_Real theU) const
{
  gp_Pnt aP;
  D0(theU, aP);
  return aP;
}

void Adaptor3d_CurveOnSurface::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  const gp_Pnt2d aUV = loaded(myCurve)->Value(theU);
  loaded(mySurface)->D0(aUV.X(), aUV.Y(), theP);
}

void Adaptor3d_CurveOnSurface::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  gp_Pnt2d aUV;
  gp_Vec2d aT;
  loaded(myCurve)->D1(theU, aUV, aT);
  gp_Vec aSu, aSv;
  loaded(mySurface)->D1(aUV.X(), aUV.Y(), theP, aSu, aSv);
  theV = aSu * aT.X() + aSv * aT.Y();
}

void Adaptor3d_CurveOnSurface::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  gp_Pnt2d aUV;
  gp_Vec2d aT, aT2;
  loaded(myCurve)->D2(theU, aUV, aT, aT2);
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
  loaded(mySurface)->D2(aUV.X(), aUV.Y(), theP, aSu, aSv, aSuu, aSvv, aSuv);
  const Standard_Real du = aT.X(), dv = aT.Y();
  theV1 = aSu * du + aSv * dv;
  theV2 = aSuu * (du * du) + aSuv * (2.0 * du * dv) + aSvv * (dv * dv) + aSu * aT2.X() + aSv * aT2.Y();
}

void Adaptor3d_CurveOnSurface::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                                  gp_Vec& theV3) const
{
  gp_Pnt2d aUV;
  gp_Vec2d aT, aT2, aT3;
  loaded(myCurve)->D3(theU, aUV, aT, aT2, aT3);
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv, aSuuu, aSvvv, aSuuv, aSuvv;
  loaded(mySurface)->Surface().D3(aUV.X(), aUV.Y(), theP, aSu, aSv, aSuu, aSvv, aSuv, aSuuu, aSvvv, aSuuv, aSuvv);
  const Standard_Real du = aT.X(), dv = aT.Y(), ddu = aT2.X(), ddv = aT2.Y();
  theV1 = aSu * du + aSv * dv;
  theV2 = aSuu * (du * du) + aSuv * (2.0 * du * dv) + aSvv * (dv * dv) + aSu * ddu + aSv * ddv;
  theV3 = aSuuu * (du * du * du) + aSuuv * (3.0 * du * du * dv) + aSuvv * (3.0 * du * dv * dv)
        + aSvvv * (dv * dv * dv) + aSuu * (3.0 * du * ddu) + aSuv * (3.0 * (du * ddv + ddu * dv))
        + aSvv * (3.0 * dv * ddv) + aSu * aT3.X() + aSv * aT3.Y();
}

gp_Vec Adaptor3d_CurveOnSurface::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Adaptor3d_Differences::CheckOrder(theN, "Adaptor3d_CurveOnSurface::DN() - order below 1");
  gp_Pnt aP;
  gp_Vec aV1, aV2, aV3;
  switch (theN)
  {
    case 1: D1(theU, aP, aV1); return aV1;
    case 2: D2(theU, aP, aV1, aV2); return aV2;
    case 3: D3(theU, aP, aV1, aV2, aV3); return aV3;
    default: break;
  }
  // Higher orders: differences of the exact third derivative.
  const Adaptor3d_Differences::Stencil aSt =
    Adaptor3d_Differences::Make(theU, theN - 3, FirstParameter(), LastParameter());
  gp_Vec aSum;
  for (size_t j = 0; j < aSt.T.size(); ++j)
  {
    D3(aSt.T[j], aP, aV1, aV2, aV3);
    aSum += aV3 * aSt.C[j];
  }
  return aSum;
}

Standard_Real Adaptor3d_CurveOnSurface::Resolution(const Standard_Real theR3d) const
{
  // Points closer than theR3d come from plane points closer than the
  // surface's resolutions.
  const quorvane::handle<Adaptor3d_HSurface>& aSurface = loaded(mySurface);
  return loaded(myCurve)->Resolution(std::min(aSurface->UResolution(theR3d), aSurface->VResolution(theR3d)));
}

GeomAbs_CurveType Adaptor3d_CurveOnSurface::GetType() const
{
  gp_Lin aLin;
  gp_Circ aCirc;
  return recognise(*this, aLin, aCirc);
}

gp_Lin Adaptor3d_CurveOnSurface::Line() const
{
  gp_Lin aLin;
  gp_Circ aCirc;
  if (recognise(*this, aLin, aCirc) != GeomAbs_Line)
    notKind("line");
  return aLin;
}

gp_Circ Adaptor3d_CurveOnSurface::Circle() const
{
  gp_Lin aLin;
  gp_Circ aCirc;
  if (recognise(*this, aLin, aCirc) != GeomAbs_Circle)
    notKind("circle");
  return aCirc;
}

gp_Elips Adaptor3d_CurveOnSurface::Ellipse() const
{
  notKind("ellipse");
}

gp_Hypr Adaptor3d_CurveOnSurface::Hyperbola() const
{
  notKind("hyperbola");
}

gp_Parab Adaptor3d_CurveOnSurface::Parabola() const
{
  notKind("parabola");
}

Standard_Integer Adaptor3d_CurveOnSurface::Degree() const
{
  notKind("Bezier or B-spline curve");
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsRational() const
{
  notKind("Bezier or B-spline curve");
}

Standard_Integer Adaptor3d_CurveOnSurface::NbPoles() const
{
  notKind("Bezier or B-spline curve");
}

Standard_Integer Adaptor3d_CurveOnSurface::NbKnots() const
{
  notKind("Bezier or B-spline curve");
}

quorvane::handle<Geom_BezierCurve> Adaptor3d_CurveOnSurface::Bezier() const
{
  notKind("Bezier curve");
}

quorvane::handle<Geom_BSplineCurve> Adaptor3d_CurveOnSurface::BSpline() const
{
  notKind("B-spline curve");
}

quorvane::handle<Geom_OffsetCurve> Adaptor3d_CurveOnSurface::OffsetCurve() const
{
  notKind("offset curve");
}
