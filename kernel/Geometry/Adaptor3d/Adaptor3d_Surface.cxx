#include <Adaptor3d_Surface.hxx>

#include <Adaptor3d_Differences.pxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>

#include <string>

namespace
{
  [[noreturn]] void notImplemented(const char* theWhat)
  {
    throw Standard_NotImplemented(std::string("Adaptor3d_Surface::") + theWhat + " - not implemented by this adaptor");
  }

  [[noreturn]] void noSuchObject(const char* theWhat)
  {
    throw Standard_NoSuchObject(std::string("Adaptor3d_Surface::") + theWhat + " - not a surface of that kind");
  }

  //! The derivative of order (theKu, theKv) of D1U (theAlongU) or D1V at
  //! (theU, theV): the tensor product of the differences in each direction.
  gp_Vec derivativeOfD1(const Adaptor3d_Surface& theS, const Standard_Real theU, const Standard_Real theV,
                        const Standard_Integer theKu, const Standard_Integer theKv, const Standard_Boolean theAlongU)
  {
    const Adaptor3d_Differences::Stencil aSu =
      Adaptor3d_Differences::Make(theU, theKu, theS.FirstUParameter(), theS.LastUParameter());
    const Adaptor3d_Differences::Stencil aSv =
      Adaptor3d_Differences::Make(theV, theKv, theS.FirstVParameter(), theS.LastVParameter());
    gp_Vec aSum;
    for (size_t i = 0; i < aSu.T.size(); ++i)
      for (size_t j = 0; j < aSv.T.size(); ++j)
      {
        gp_Pnt aP;
        gp_Vec aDu, aDv;
        theS.D1(aSu.T[i], aSv.T[j], aP, aDu, aDv);
        aSum += (theAlongU ? aDu : aDv) * (aSu.C[i] * aSv.C[j]);
      }
    return aSum;
  }

  //! Whether the boundary theAlongU (u = first and u = last, or likewise in
  //! v) meets itself at three points along the other direction.
  Standard_Boolean isClosed(const Adaptor3d_Surface& theS, const Standard_Boolean theAlongU)
  {
    const Standard_Real aFirst = theAlongU ? theS.FirstUParameter() : theS.FirstVParameter();
    const Standard_Real aLast = theAlongU ? theS.LastUParameter() : theS.LastVParameter();
    if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
      return Standard_False;
    Standard_Real aLo = 0.0, aHi = 0.0;
    if (theAlongU)
      Adaptor3d_Differences::SampleRange(theS.FirstVParameter(), theS.LastVParameter(), aLo, aHi);
    else
      Adaptor3d_Differences::SampleRange(theS.FirstUParameter(), theS.LastUParameter(), aLo, aHi);
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      const Standard_Real t = Adaptor3d_Differences::Sample(aLo, aHi, i, 3);
      gp_Pnt aP1, aP2;
      if (theAlongU)
      {
        theS.D0(aFirst, t, aP1);
        theS.D0(aLast, t, aP2);
      }
      else
      {
        theS.D0(t, aFirst, aP1);
        theS.D0(t, aLast, aP2);
      }
      if (aP1.Distance(aP2) > Precision::Confusion())
        return Standard_False;
    }
    return Standard_True;
  }

  //! theR3d divided by the largest |D1U| (|D1V|) over 33 samples in that
  //! direction at the first, middle and last parameters of the other.
  Standard_Real resolution(const Adaptor3d_Surface& theS, const Standard_Real theR3d, const Standard_Boolean theAlongU)
  {
    Standard_Real aLo = 0.0, aHi = 0.0;
    if (theAlongU)
      Adaptor3d_Differences::SampleRange(theS.FirstVParameter(), theS.LastVParameter(), aLo, aHi);
    else
      Adaptor3d_Differences::SampleRange(theS.FirstUParameter(), theS.LastUParameter(), aLo, aHi);
    Standard_Real aRes = Precision::Infinite();
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      const Standard_Real anOther = Adaptor3d_Differences::Sample(aLo, aHi, i, 3);
      auto aSpeed = [&theS, anOther, theAlongU](const Standard_Real theT) {
        gp_Pnt aP;
        gp_Vec aDu, aDv;
        if (theAlongU)
          theS.D1(theT, anOther, aP, aDu, aDv);
        else
          theS.D1(anOther, theT, aP, aDu, aDv);
        return (theAlongU ? aDu : aDv).Magnitude();
      };
      aRes = std::min(aRes, theAlongU ? Adaptor3d_Differences::Resolution(theR3d, theS.FirstUParameter(),
                                                                          theS.LastUParameter(), aSpeed)
                                      : Adaptor3d_Differences::Resolution(theR3d, theS.FirstVParameter(),
                                                                          theS.LastVParameter(), aSpeed));
    }
    return aRes;
  }
}

Adaptor3d_Surface::~Adaptor3d_Surface() = default;

Standard_Real Adaptor3d_Surface::FirstUParameter() const
{
  notImplemented("FirstUParameter()");
}

Standard_Real Adaptor3d_Surface::LastUParameter() const
{
  notImplemented("LastUParameter()");
}

Standard_Real Adaptor3d_Surface::FirstVParameter() const
{
  notImplemented("FirstVParameter()");
}

Standard_Real Adaptor3d_Surface::LastVParameter() const
{
  notImplemented("LastVParameter()");
}

GeomAbs_Shape Adaptor3d_Surface::UContinuity() const
{
  return GeomAbs_C0;
}

GeomAbs_Shape Adaptor3d_Surface::VContinuity() const
{
  return GeomAbs_C0;
}

Standard_Integer Adaptor3d_Surface::NbUIntervals(const GeomAbs_Shape) const
{
  return 1;
}

Standard_Integer Adaptor3d_Surface::NbVIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void Adaptor3d_Surface::UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
  theT(theT.Lower()) = FirstUParameter();
  theT(theT.Lower() + 1) = LastUParameter();
}

void Adaptor3d_Surface::VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
  theT(theT.Lower()) = FirstVParameter();
  theT(theT.Lower() + 1) = LastVParameter();
}

quorvane::handle<Adaptor3d_HSurface> Adaptor3d_Surface::UTrim(const Standard_Real, const Standard_Real,
                                                              const Standard_Real) const
{
  notImplemented("UTrim()");
}

quorvane::handle<Adaptor3d_HSurface> Adaptor3d_Surface::VTrim(const Standard_Real, const Standard_Real,
                                                              const Standard_Real) const
{
  notImplemented("VTrim()");
}

Standard_Boolean Adaptor3d_Surface::IsUClosed() const
{
  return isClosed(*this, Standard_True);
}

Standard_Boolean Adaptor3d_Surface::IsVClosed() const
{
  return isClosed(*this, Standard_False);
}

Standard_Boolean Adaptor3d_Surface::IsUPeriodic() const
{
  return Standard_False;
}

Standard_Real Adaptor3d_Surface::UPeriod() const
{
  throw Standard_NoSuchObject("Adaptor3d_Surface::UPeriod() - the surface is not periodic in u");
}

Standard_Boolean Adaptor3d_Surface::IsVPeriodic() const
{
  return Standard_False;
}

Standard_Real Adaptor3d_Surface::VPeriod() const
{
  throw Standard_NoSuchObject("Adaptor3d_Surface::VPeriod() - the surface is not periodic in v");
}

gp_Pnt Adaptor3d_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  gp_Pnt aP;
  D0(theU, theV, aP);
  return aP;
}

void Adaptor3d_Surface::D0(const Standard_Real, const Standard_Real, gp_Pnt&) const
{
  notImplemented("D0()");
}

void Adaptor3d_Surface::D1(const Standard_Real, const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&) const
{
  notImplemented("D1()");
}

void Adaptor3d_Surface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  D1(theU, theV, theP, theD1U, theD1V);
  theD2U = derivativeOfD1(*this, theU, theV, 1, 0, Standard_True);
  theD2V = derivativeOfD1(*this, theU, theV, 0, 1, Standard_False);
  theD2UV = derivativeOfD1(*this, theU, theV, 0, 1, Standard_True);
}

void Adaptor3d_Surface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                           gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
  theD3U = derivativeOfD1(*this, theU, theV, 2, 0, Standard_True);
  theD3V = derivativeOfD1(*this, theU, theV, 0, 2, Standard_False);
  theD3UUV = derivativeOfD1(*this, theU, theV, 1, 1, Standard_True);
  theD3UVV = derivativeOfD1(*this, theU, theV, 0, 2, Standard_True);
}

gp_Vec Adaptor3d_Surface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                             const Standard_Integer theNv) const
{
  if (theNu < 0 || theNv < 0 || theNu + theNv < 1)
    throw Standard_RangeError("Adaptor3d_Surface::DN() - orders out of range");
  if (theNu > 0)
    return derivativeOfD1(*this, theU, theV, theNu - 1, theNv, Standard_True);
  return derivativeOfD1(*this, theU, theV, 0, theNv - 1, Standard_False);
}

Standard_Real Adaptor3d_Surface::UResolution(const Standard_Real theR3d) const
{
  return resolution(*this, theR3d, Standard_True);
}

Standard_Real Adaptor3d_Surface::VResolution(const Standard_Real theR3d) const
{
  return resolution(*this, theR3d, Standard_False);
}

GeomAbs_SurfaceType Adaptor3d_Surface::GetType() const
{
  return GeomAbs_OtherSurface;
}

gp_Pln Adaptor3d_Surface::Plane() const
{
  noSuchObject("Plane()");
}

gp_Cylinder Adaptor3d_Surface::Cylinder() const
{
  noSuchObject("Cylinder()");
}

gp_Cone Adaptor3d_Surface::Cone() const
{
  noSuchObject("Cone()");
}

gp_Sphere Adaptor3d_Surface::Sphere() const
{
  noSuchObject("Sphere()");
}

gp_Torus Adaptor3d_Surface::Torus() const
{
  noSuchObject("Torus()");
}

Standard_Integer Adaptor3d_Surface::UDegree() const
{
  noSuchObject("UDegree()");
}

Standard_Integer Adaptor3d_Surface::NbUPoles() const
{
  noSuchObject("NbUPoles()");
}

Standard_Integer Adaptor3d_Surface::VDegree() const
{
  noSuchObject("VDegree()");
}

Standard_Integer Adaptor3d_Surface::NbVPoles() const
{
  noSuchObject("NbVPoles()");
}

Standard_Integer Adaptor3d_Surface::NbUKnots() const
{
  noSuchObject("NbUKnots()");
}

Standard_Integer Adaptor3d_Surface::NbVKnots() const
{
  noSuchObject("NbVKnots()");
}

Standard_Boolean Adaptor3d_Surface::IsURational() const
{
  noSuchObject("IsURational()");
}

Standard_Boolean Adaptor3d_Surface::IsVRational() const
{
  noSuchObject("IsVRational()");
}

quorvane::handle<Geom_BezierSurface> Adaptor3d_Surface::Bezier() const
{
  noSuchObject("Bezier()");
}

quorvane::handle<Geom_BSplineSurface> Adaptor3d_Surface::BSpline() const
{
  noSuchObject("BSpline()");
}

gp_Ax1 Adaptor3d_Surface::AxeOfRevolution() const
{
  noSuchObject("AxeOfRevolution()");
}

gp_Dir Adaptor3d_Surface::Direction() const
{
  noSuchObject("Direction()");
}

quorvane::handle<Adaptor3d_HCurve> Adaptor3d_Surface::BasisCurve() const
{
  noSuchObject("BasisCurve()");
}

quorvane::handle<Adaptor3d_HSurface> Adaptor3d_Surface::BasisSurface() const
{
  noSuchObject("BasisSurface()");
}

Standard_Real Adaptor3d_Surface::OffsetValue() const
{
  noSuchObject("OffsetValue()");
}
