#include <BRepLProp_SLProps.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>
#include <string>

namespace
{
  constexpr Standard_Integer THE_UNKNOWN = 0;
  constexpr Standard_Integer THE_DEFINED = 1;
  constexpr Standard_Integer THE_UNDEFINED = 2;

  void checkOrder(const Standard_Integer theN)
  {
    if (theN < 0 || theN > 2)
      throw Standard_OutOfRange("BRepLProp_SLProps: derivative order outside 0..2");
  }

  void checkAsked(const Standard_Integer theAsked, const Standard_Integer theNeeded, const char* theWhat)
  {
    if (theAsked < theNeeded)
      throw Standard_DomainError(std::string("BRepLProp_SLProps: ") + theWhat + " needs derivatives of order "
                                 + std::to_string(theNeeded));
  }

  [[noreturn]] void notDefined(const char* theWhat)
  {
    throw Standard_DomainError(std::string("BRepLProp_SLProps: ") + theWhat + " is not defined here");
  }
}

BRepLProp_SLProps::BRepLProp_SLProps(const BRepAdaptor_Surface& theS, const Standard_Real theU,
                                     const Standard_Real theV, const Standard_Integer theN,
                                     const Standard_Real theResolution)
: mySurf(theS),
  myDerOrder(theN),
  myLinTol(theResolution)
{
  checkOrder(theN);
  SetParameters(theU, theV);
}

BRepLProp_SLProps::BRepLProp_SLProps(const BRepAdaptor_Surface& theS, const Standard_Integer theN,
                                     const Standard_Real theResolution)
: mySurf(theS),
  myDerOrder(theN),
  myLinTol(theResolution)
{
  checkOrder(theN);
}

BRepLProp_SLProps::BRepLProp_SLProps(const Standard_Integer theN, const Standard_Real theResolution)
: myDerOrder(theN),
  myLinTol(theResolution)
{
  checkOrder(theN);
}

void BRepLProp_SLProps::SetSurface(const BRepAdaptor_Surface& theS)
{
  mySurf = theS;
  myUTangentStatus = myVTangentStatus = myNormalStatus = myCurvatureStatus = THE_UNKNOWN;
}

void BRepLProp_SLProps::SetParameters(const Standard_Real theU, const Standard_Real theV)
{
  myU = theU;
  myV = theV;
  switch (myDerOrder)
  {
    case 0: mySurf.D0(theU, theV, myPnt); break;
    case 1: mySurf.D1(theU, theV, myPnt, myD1u, myD1v); break;
    default: mySurf.D2(theU, theV, myPnt, myD1u, myD1v, myD2u, myD2v, myDuv); break;
  }
  myCN = myDerOrder;
  myUTangentStatus = myVTangentStatus = myNormalStatus = myCurvatureStatus = THE_UNKNOWN;
}

const gp_Pnt& BRepLProp_SLProps::Value() const
{
  return myPnt;
}

const gp_Vec& BRepLProp_SLProps::D1U()
{
  checkAsked(myDerOrder, 1, "D1U");
  return myD1u;
}

const gp_Vec& BRepLProp_SLProps::D1V()
{
  checkAsked(myDerOrder, 1, "D1V");
  return myD1v;
}

const gp_Vec& BRepLProp_SLProps::D2U()
{
  checkAsked(myDerOrder, 2, "D2U");
  return myD2u;
}

const gp_Vec& BRepLProp_SLProps::D2V()
{
  checkAsked(myDerOrder, 2, "D2V");
  return myD2v;
}

const gp_Vec& BRepLProp_SLProps::DUV()
{
  checkAsked(myDerOrder, 2, "DUV");
  return myDuv;
}

// A tangent is the first derivative along the direction, or the second
// where the first vanishes (a pole's parallel, a collapsed edge).
Standard_Boolean BRepLProp_SLProps::IsTangentUDefined()
{
  checkAsked(myDerOrder, 1, "the tangent");
  if (myUTangentStatus == THE_UNKNOWN)
    myUTangentStatus =
      myD1u.Magnitude() > myLinTol || (myDerOrder >= 2 && myD2u.Magnitude() > myLinTol) ? THE_DEFINED : THE_UNDEFINED;
  return myUTangentStatus == THE_DEFINED;
}

void BRepLProp_SLProps::TangentU(gp_Dir& theD)
{
  if (!IsTangentUDefined())
    notDefined("the tangent in u");
  theD = gp_Dir(myD1u.Magnitude() > myLinTol ? myD1u : myD2u);
}

Standard_Boolean BRepLProp_SLProps::IsTangentVDefined()
{
  checkAsked(myDerOrder, 1, "the tangent");
  if (myVTangentStatus == THE_UNKNOWN)
    myVTangentStatus =
      myD1v.Magnitude() > myLinTol || (myDerOrder >= 2 && myD2v.Magnitude() > myLinTol) ? THE_DEFINED : THE_UNDEFINED;
  return myVTangentStatus == THE_DEFINED;
}

void BRepLProp_SLProps::TangentV(gp_Dir& theD)
{
  if (!IsTangentVDefined())
    notDefined("the tangent in v");
  theD = gp_Dir(myD1v.Magnitude() > myLinTol ? myD1v : myD2v);
}

Standard_Boolean BRepLProp_SLProps::IsNormalDefined()
{
  checkAsked(myDerOrder, 1, "the normal");
  if (myNormalStatus != THE_UNKNOWN)
    return myNormalStatus == THE_DEFINED;
  gp_Vec aN = myD1u.Crossed(myD1v);
  if (aN.Magnitude() <= myLinTol && myDerOrder >= 2)
  {
    // A singular point: one first derivative vanishes along a line of the
    // surface (pole, apex, collapsed edge). Stepping into the surface's
    // bounds by d in the other direction gives that derivative d DUV, so
    // the normals around tend to d DUV ^ D1V (or D1U ^ d DUV).
    const Standard_Boolean isUNull = myD1u.Magnitude() <= myLinTol;
    const Standard_Boolean isVNull = myD1v.Magnitude() <= myLinTol;
    if (isUNull && !isVNull)
    {
      const Standard_Real aSide =
        myV <= 0.5 * (mySurf.FirstVParameter() + mySurf.LastVParameter()) ? 1.0 : -1.0;
      aN = myDuv.Crossed(myD1v) * aSide;
    }
    else if (isVNull && !isUNull)
    {
      const Standard_Real aSide =
        myU <= 0.5 * (mySurf.FirstUParameter() + mySurf.LastUParameter()) ? 1.0 : -1.0;
      aN = myD1u.Crossed(myDuv) * aSide;
    }
  }
  if (aN.Magnitude() > myLinTol)
  {
    myNormal = gp_Dir(aN);
    myNormalStatus = THE_DEFINED;
  }
  else
    myNormalStatus = THE_UNDEFINED;
  return myNormalStatus == THE_DEFINED;
}

const gp_Dir& BRepLProp_SLProps::Normal()
{
  if (!IsNormalDefined())
    notDefined("the normal");
  return myNormal;
}

Standard_Boolean BRepLProp_SLProps::IsCurvatureDefined()
{
  checkAsked(myDerOrder, 2, "the curvature");
  if (myCurvatureStatus != THE_UNKNOWN)
    return myCurvatureStatus == THE_DEFINED;
  myCurvatureStatus = THE_UNDEFINED;
  // At singular points the normal may be defined as a limit, the
  // fundamental forms are not.
  if (!IsNormalDefined() || myD1u.Crossed(myD1v).Magnitude() <= myLinTol)
    return Standard_False;
  const Standard_Real E = myD1u.Dot(myD1u), F = myD1u.Dot(myD1v), G = myD1v.Dot(myD1v);
  const gp_Vec aN(myNormal);
  const Standard_Real e = myD2u.Dot(aN), f = myDuv.Dot(aN), g = myD2v.Dot(aN);
  const Standard_Real aDet = E * G - F * F;
  if (!(aDet > 0.0))
    return Standard_False;
  // Eigenvalues of the shape operator I^-1 II: half its trace plus or minus
  // half the root of (a - d)^2 + 4 b c of its entries, which vanishes at
  // umbilics without the cancellation of H^2 - K (whose rounding the root
  // would blow up to about 1e-8).
  const Standard_Real aMean = (e * G - 2.0 * f * F + g * E) / (2.0 * aDet);
  const Standard_Real aDiag = (G * e - E * g) / aDet;
  const Standard_Real aCross = 4.0 * (G * f - F * g) * (E * f - F * e) / (aDet * aDet);
  const Standard_Real aRoot = 0.5 * std::sqrt(std::max(0.0, aDiag * aDiag + aCross));
  myMaxCurv = aMean + aRoot;
  myMinCurv = aMean - aRoot;
  // The direction of the largest curvature: (du, dv) in the kernel of
  // II - k I, from the better conditioned of its two rows.
  const Standard_Real a1 = e - myMaxCurv * E, b1 = f - myMaxCurv * F;
  const Standard_Real a2 = f - myMaxCurv * F, b2 = g - myMaxCurv * G;
  Standard_Real du = 0.0, dv = 0.0;
  if (a1 * a1 + b1 * b1 >= a2 * a2 + b2 * b2)
  {
    du = -b1;
    dv = a1;
  }
  else
  {
    du = -b2;
    dv = a2;
  }
  gp_Vec aMax = myD1u * du + myD1v * dv;
  if (aMax.Magnitude() <= gp::Resolution())
    aMax = myD1u; // umbilic: every direction is principal
  myDirMaxCurv = gp_Dir(aMax);
  myDirMinCurv = myNormal.Crossed(myDirMaxCurv);
  myCurvatureStatus = THE_DEFINED;
  return Standard_True;
}

Standard_Boolean BRepLProp_SLProps::IsUmbilic()
{
  if (!IsCurvatureDefined())
    notDefined("the curvature");
  return std::fabs(myMaxCurv - myMinCurv) <= 1e-7 * (std::fabs(myMaxCurv) + std::fabs(myMinCurv)) + 1e-12;
}

Standard_Real BRepLProp_SLProps::MaxCurvature()
{
  if (!IsCurvatureDefined())
    notDefined("the curvature");
  return myMaxCurv;
}

Standard_Real BRepLProp_SLProps::MinCurvature()
{
  if (!IsCurvatureDefined())
    notDefined("the curvature");
  return myMinCurv;
}

void BRepLProp_SLProps::CurvatureDirections(gp_Dir& theMax, gp_Dir& theMin)
{
  if (!IsCurvatureDefined())
    notDefined("the curvature");
  theMax = myDirMaxCurv;
  theMin = myDirMinCurv;
}

Standard_Real BRepLProp_SLProps::MeanCurvature()
{
  if (!IsCurvatureDefined())
    notDefined("the curvature");
  return 0.5 * (myMaxCurv + myMinCurv);
}

Standard_Real BRepLProp_SLProps::GaussianCurvature()
{
  if (!IsCurvatureDefined())
    notDefined("the curvature");
  return myMaxCurv * myMinCurv;
}
