#include <GeomConvert.hxx>

#include <Convert_CurveToBSpline.pxx>
#include <GeomConvert_Traits.pxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <functional>

quorvane::handle<Geom_BSplineCurve>
GeomConvert::CurveToBSplineCurve(const quorvane::handle<Geom_Curve>& theC,
                                 const Convert_ParameterisationType theParameterisation)
{
  return Convert_CurveToBSpline<GeomConvert_Traits>::Convert(theC, theParameterisation);
}

namespace
{
  [[noreturn]] void noForm(const quorvane::handle<Geom_Surface>& theS)
  {
    throw Standard_DomainError(std::string("GeomConvert: ") + theS->DynamicType()->Name() + " has no B-spline form");
  }

  //! One direction of a tensor-product spline: poles given by the caller,
  //! weights (empty when polynomial), knots and multiplicities.
  struct Direction
  {
    Standard_Integer Degree = 1;
    Standard_Boolean Periodic = Standard_False;
    std::vector<Standard_Real> W;
    std::vector<Standard_Real> Knots;
    std::vector<Standard_Integer> Mults;
    Standard_Integer NbPoles = 0;
  };

  //! The direction of an arc [theU1, theU2] of the unit circle (the
  //! Convert_TgtThetaOver2 rule; periodic over a whole turn); theX, theY get
  //! its poles.
  Direction arcDirection(const Standard_Real theU1, const Standard_Real theU2, std::vector<Standard_Real>& theX,
                         std::vector<Standard_Real>& theY)
  {
    const Standard_Boolean isWhole = std::fabs(theU2 - theU1 - 2.0 * M_PI) <= Precision::PConfusion();
    const Convert_PlaneSpline aLocal =
      Convert_ConicToBSpline::Ellipse(theU1, theU2, isWhole, Convert_TgtThetaOver2, 1.0, "GeomConvert");
    theX = aLocal.X;
    theY = aLocal.Y;
    return Direction{
      aLocal.Degree, aLocal.Periodic, aLocal.W, aLocal.Knots, aLocal.Mults, Standard_Integer(aLocal.X.size())
    };
  }

  //! The linear direction [theV1, theV2].
  Direction lineDirection(const Standard_Real theV1, const Standard_Real theV2)
  {
    return Direction{ 1, Standard_False, {}, { theV1, theV2 }, { 2, 2 }, 2 };
  }

  //! The direction of a curve's B-spline form; theCurve gets it.
  Direction curveDirection(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                           const Standard_Real theLast, quorvane::handle<Geom_BSplineCurve>& theSpline)
  {
    const Standard_Boolean isWhole = std::fabs(theFirst - theCurve->FirstParameter()) <= Precision::PConfusion()
                                  && std::fabs(theLast - theCurve->LastParameter()) <= Precision::PConfusion();
    theSpline = GeomConvert::CurveToBSplineCurve(
      isWhole ? theCurve : quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(theCurve, theFirst, theLast)));
    Direction aDir;
    aDir.Degree = theSpline->Degree();
    aDir.Periodic = theSpline->IsPeriodic();
    aDir.NbPoles = theSpline->NbPoles();
    for (Standard_Integer i = 1; i <= theSpline->NbKnots(); ++i)
    {
      aDir.Knots.push_back(theSpline->Knot(i));
      aDir.Mults.push_back(theSpline->Multiplicity(i));
    }
    if (theSpline->IsRational())
      for (Standard_Integer i = 1; i <= aDir.NbPoles; ++i)
        aDir.W.push_back(theSpline->Weight(i));
    return aDir;
  }

  //! The tensor product of theU and theV whose pole (i, j) (0-based) is thePole(i, j).
  quorvane::handle<Geom_BSplineSurface> tensor(const Direction& theU, const Direction& theV,
                                               const std::function<gp_Pnt(int, int)>& thePole)
  {
    TColgp_Array2OfPnt aPoles(1, theU.NbPoles, 1, theV.NbPoles);
    TColStd_Array2OfReal aWeights(1, theU.NbPoles, 1, theV.NbPoles);
    for (int i = 0; i < theU.NbPoles; ++i)
      for (int j = 0; j < theV.NbPoles; ++j)
      {
        aPoles(i + 1, j + 1) = thePole(i, j);
        aWeights(i + 1, j + 1) =
          (theU.W.empty() ? 1.0 : theU.W[size_t(i)]) * (theV.W.empty() ? 1.0 : theV.W[size_t(j)]);
      }
    auto aReals = [](const std::vector<Standard_Real>& theValues) {
      TColStd_Array1OfReal anArr(1, Standard_Integer(theValues.size()));
      for (size_t i = 0; i < theValues.size(); ++i)
        anArr(Standard_Integer(i) + 1) = theValues[i];
      return anArr;
    };
    auto anInts = [](const std::vector<Standard_Integer>& theValues) {
      TColStd_Array1OfInteger anArr(1, Standard_Integer(theValues.size()));
      for (size_t i = 0; i < theValues.size(); ++i)
        anArr(Standard_Integer(i) + 1) = theValues[i];
      return anArr;
    };
    if (theU.W.empty() && theV.W.empty())
      return new Geom_BSplineSurface(aPoles, aReals(theU.Knots), aReals(theV.Knots), anInts(theU.Mults),
                                     anInts(theV.Mults), theU.Degree, theV.Degree, theU.Periodic, theV.Periodic);
    return new Geom_BSplineSurface(aPoles, aWeights, aReals(theU.Knots), aReals(theV.Knots), anInts(theU.Mults),
                                   anInts(theV.Mults), theU.Degree, theV.Degree, theU.Periodic, theV.Periodic);
  }

  //! theS over [theU1, theU2] x [theV1, theV2] of its parameters.
  quorvane::handle<Geom_BSplineSurface> convert(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theU1,
                                                const Standard_Real theU2, const Standard_Real theV1,
                                                const Standard_Real theV2)
  {
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theS))
      return convert(aTrimmed->BasisSurface(), theU1, theU2, theV1, theV2);
    if (const auto anOffset = quorvane::handle<Geom_OffsetSurface>::DownCast(theS))
    {
      const quorvane::handle<Geom_Surface> anEquivalent = anOffset->Surface();
      if (anEquivalent.IsNull())
        noForm(theS);
      return convert(anEquivalent, theU1, theU2, theV1, theV2);
    }
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theS->Bounds(aU1, aU2, aV1, aV2);
    if (const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(theS))
    {
      quorvane::handle<Geom_BSplineSurface> aCopy = quorvane::handle<Geom_BSplineSurface>::DownCast(aSpline->Copy());
      aCopy->CheckAndSegment(theU1, theU2, theV1, theV2);
      return aCopy;
    }
    if (const auto aBezier = quorvane::handle<Geom_BezierSurface>::DownCast(theS))
    {
      quorvane::handle<Geom_BezierSurface> aCopy = quorvane::handle<Geom_BezierSurface>::DownCast(aBezier->Copy());
      aCopy->Segment(theU1, theU2, theV1, theV2);
      // Segment maps the part onto [0, 1]^2: the knots map it back.
      const Standard_Integer aDu = aCopy->UDegree(), aDv = aCopy->VDegree();
      TColStd_Array1OfReal aUKnots(1, 2), aVKnots(1, 2);
      TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
      aUKnots(1) = theU1;
      aUKnots(2) = theU2;
      aVKnots(1) = theV1;
      aVKnots(2) = theV2;
      aUMults.Init(aDu + 1);
      aVMults.Init(aDv + 1);
      if (aCopy->Weights() == nullptr)
        return new Geom_BSplineSurface(aCopy->Poles(), aUKnots, aVKnots, aUMults, aVMults, aDu, aDv);
      return new Geom_BSplineSurface(aCopy->Poles(), *aCopy->Weights(), aUKnots, aVKnots, aUMults, aVMults, aDu, aDv);
    }
    if (Precision::IsInfinite(theU1) || Precision::IsInfinite(theU2) || Precision::IsInfinite(theV1)
        || Precision::IsInfinite(theV2))
      noForm(theS);

    std::vector<Standard_Real> aX, aY, aCv, aSv;
    if (const auto aPlane = quorvane::handle<Geom_Plane>::DownCast(theS))
    {
      const Standard_Real aU[2] = { theU1, theU2 }, aV[2] = { theV1, theV2 };
      return tensor(lineDirection(theU1, theU2), lineDirection(theV1, theV2),
                    [&](int i, int j) { return aPlane->Value(aU[i], aV[j]); });
    }
    if (const auto anElementary = quorvane::handle<Geom_ElementarySurface>::DownCast(theS))
    {
      const gp_Ax3& aPos = anElementary->Position();
      const gp_XYZ aO = aPos.Location().XYZ(), aX3 = aPos.XDirection().XYZ(), aY3 = aPos.YDirection().XYZ(),
                   aZ3 = aPos.Direction().XYZ();
      const Direction aU = arcDirection(theU1, theU2, aX, aY);
      auto aRadial = [&](int i) { return aX3 * aX[size_t(i)] + aY3 * aY[size_t(i)]; };
      const Standard_Real aV[2] = { theV1, theV2 };
      if (const auto aCyl = quorvane::handle<Geom_CylindricalSurface>::DownCast(theS))
        return tensor(aU, lineDirection(theV1, theV2), [&](int i, int j) {
          return gp_Pnt(aO + aZ3 * aV[j] + aRadial(i) * aCyl->Radius());
        });
      if (const auto aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(theS))
      {
        const Standard_Real aSin = std::sin(aCone->SemiAngle()), aCos = std::cos(aCone->SemiAngle());
        return tensor(aU, lineDirection(theV1, theV2), [&](int i, int j) {
          return gp_Pnt(aO + aZ3 * (aV[j] * aCos) + aRadial(i) * (aCone->RefRadius() + aV[j] * aSin));
        });
      }
      // Spheres and tori: the v direction is an arc of the unit circle too.
      const Direction aVDir = arcDirection(theV1, theV2, aCv, aSv);
      if (const auto aSphere = quorvane::handle<Geom_SphericalSurface>::DownCast(theS))
        return tensor(aU, aVDir, [&](int i, int j) {
          return gp_Pnt(aO + (aRadial(i) * aCv[size_t(j)] + aZ3 * aSv[size_t(j)]) * aSphere->Radius());
        });
      if (const auto aTorus = quorvane::handle<Geom_ToroidalSurface>::DownCast(theS))
        return tensor(aU, aVDir, [&](int i, int j) {
          return gp_Pnt(aO + aRadial(i) * (aTorus->MajorRadius() + aTorus->MinorRadius() * aCv[size_t(j)])
                        + aZ3 * (aTorus->MinorRadius() * aSv[size_t(j)]));
        });
      noForm(theS);
    }
    if (const auto aRevolution = quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(theS))
    {
      quorvane::handle<Geom_BSplineCurve> aProfile;
      const Direction aVDir = curveDirection(aRevolution->BasisCurve(), theV1, theV2, aProfile);
      const Direction aU = arcDirection(theU1, theU2, aX, aY);
      const gp_XYZ aO = aRevolution->Location().XYZ(), aD = aRevolution->Direction().XYZ();
      // For a fixed angle the point is affine in the profile point: the
      // homogeneous poles of the profile turn with the circle's.
      return tensor(aU, aVDir, [&](int i, int j) {
        const gp_XYZ aQ = aProfile->Pole(j + 1).XYZ() - aO;
        const gp_XYZ anAxial = aD * (aQ * aD);
        return gp_Pnt(aO + anAxial + (aQ - anAxial) * aX[size_t(i)] + (aD ^ aQ) * aY[size_t(i)]);
      });
    }
    if (const auto anExtrusion = quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(theS))
    {
      quorvane::handle<Geom_BSplineCurve> aProfile;
      const Direction aU = curveDirection(anExtrusion->BasisCurve(), theU1, theU2, aProfile);
      const gp_XYZ aD = anExtrusion->Direction().XYZ();
      const Standard_Real aV[2] = { theV1, theV2 };
      return tensor(aU, lineDirection(theV1, theV2),
                    [&](int i, int j) { return gp_Pnt(aProfile->Pole(i + 1).XYZ() + aD * aV[j]); });
    }
    noForm(theS);
  }
}

quorvane::handle<Geom_BSplineSurface> GeomConvert::SurfaceToBSplineSurface(const quorvane::handle<Geom_Surface>& theS)
{
  if (theS.IsNull())
    throw Standard_NullObject("GeomConvert: null surface");
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS->Bounds(aU1, aU2, aV1, aV2);
  return convert(theS, aU1, aU2, aV1, aV2);
}
