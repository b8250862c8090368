#include <BndLib_AddSurface.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <BndLib_Extent.pxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_Failure.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <memory>

using namespace BndLib_Extent;

namespace
{
  void addSurface(const Adaptor3d_Surface& theS, double theU1, double theU2, double theV1, double theV2,
                  Extent& theE);
  //! The finite bounds of a range, or 0 for a range unbounded both ways.
  std::vector<double> finiteEnds(const double theT1, const double theT2)
  {
    std::vector<double> anEnds;
    if (!IsInfinite(theT1))
      anEnds.push_back(theT1);
    if (!IsInfinite(theT2))
      anEnds.push_back(theT2);
    if (anEnds.empty())
      anEnds.push_back(0.0);
    return anEnds;
  }

  void put(const gp_XYZ& theV, double* theD)
  {
    theD[0] = theV.X();
    theD[1] = theV.Y();
    theD[2] = theV.Z();
  }

  //! Linear in each parameter: the boundary lines.
  void addPlane(const gp_Pln& thePln, const double theU1, const double theU2, const double theV1, const double theV2,
                Extent& theE)
  {
    const gp_Ax3& aPos = thePln.Position();
    const gp_XYZ aO = aPos.Location().XYZ(), aX = aPos.XDirection().XYZ(), aY = aPos.YDirection().XYZ();
    Conic aLine;
    for (const double v : finiteEnds(theV1, theV2))
    {
      put(aO + aY * v, aLine.C);
      put(aX, aLine.B);
      AddConic(aLine, theU1, theU2, theE);
    }
    for (const double u : finiteEnds(theU1, theU2))
    {
      put(aO + aX * u, aLine.C);
      put(aY, aLine.B);
      AddConic(aLine, theV1, theV2, theE);
    }
  }

  //! (rho, h) as a line or a circle in v: P = O + rho(v) (cos u X + sin u Y) + h(v) Z.
  struct Profile
  {
    ConicKind Kind = Conic_Linear;
    double C[2] = { 0.0, 0.0 }, A[2] = { 0.0, 0.0 }, B[2] = { 0.0, 0.0 };
  };

  //! Quadrics. A coordinate c(u, v) = O + rho(v) g(u) + h(v) Z, with g(u) =
  //! X cos u + Y sin u, has dc/du = rho(v) g'(u): inside the domain its
  //! extremes lie on the meridians where g' = 0 (or on the axis, on every
  //! meridian). So the extremes are those of the boundary circles, the
  //! boundary meridians and these meridians, each a line or a circle.
  void addRevolved(const gp_Ax3& thePos, const Profile& theProf, double theU1, double theU2, double theV1,
                   double theV2, Extent& theE)
  {
    const gp_XYZ aO = thePos.Location().XYZ(), aX = thePos.XDirection().XYZ(), aY = thePos.YDirection().XYZ(),
                 aZ = thePos.Direction().XYZ();
    const bool isFullU = IsInfinite(theU1) || IsInfinite(theU2) || theU2 - theU1 >= 2.0 * M_PI;
    if (isFullU)
    {
      theU1 = 0.0;
      theU2 = 2.0 * M_PI;
    }
    if (theProf.Kind == Conic_Elliptic && (IsInfinite(theV1) || IsInfinite(theV2)))
    {
      theV1 = 0.0;
      theV2 = 2.0 * M_PI;
    }
    std::vector<double> aMeridians;
    if (!isFullU)
    {
      aMeridians.push_back(theU1);
      aMeridians.push_back(theU2);
    }
    for (int i = 1; i <= 3; ++i)
    {
      if (aX.Coord(i) == 0.0 && aY.Coord(i) == 0.0)
        continue;
      const double anAngle = std::atan2(aY.Coord(i), aX.Coord(i));
      for (const double a : { anAngle, anAngle + M_PI })
        if (isFullU || AngleIn(a, theU1, theU2))
          aMeridians.push_back(a);
    }
    Conic aMeridian;
    aMeridian.Kind = theProf.Kind;
    for (const double u : aMeridians)
    {
      const gp_XYZ aR = aX * std::cos(u) + aY * std::sin(u);
      put(aO + aR * theProf.C[0] + aZ * theProf.C[1], aMeridian.C);
      put(aR * theProf.A[0] + aZ * theProf.A[1], aMeridian.A);
      put(aR * theProf.B[0] + aZ * theProf.B[1], aMeridian.B);
      AddConic(aMeridian, theV1, theV2, theE);
    }
    Conic aProfile, aCircle;
    aProfile.Kind = theProf.Kind;
    aProfile.Dim = 2;
    std::copy_n(theProf.C, 2, aProfile.C);
    std::copy_n(theProf.A, 2, aProfile.A);
    std::copy_n(theProf.B, 2, aProfile.B);
    aCircle.Kind = Conic_Elliptic;
    for (const double v : finiteEnds(theV1, theV2))
    {
      double aRH[2];
      aProfile.Value(v, aRH);
      put(aO + aZ * aRH[1], aCircle.C);
      put(aX * aRH[0], aCircle.A);
      put(aY * aRH[0], aCircle.B);
      AddConic(aCircle, theU1, theU2, theE);
    }
  }

  Profile profileOf(const Adaptor3d_Surface& theS, gp_Ax3& thePos)
  {
    Profile aP;
    switch (theS.GetType())
    {
      case GeomAbs_Cylinder:
        thePos = theS.Cylinder().Position();
        aP.C[0] = theS.Cylinder().Radius();
        aP.B[1] = 1.0;
        break;
      case GeomAbs_Cone:
        thePos = theS.Cone().Position();
        aP.C[0] = theS.Cone().RefRadius();
        aP.B[0] = std::sin(theS.Cone().SemiAngle());
        aP.B[1] = std::cos(theS.Cone().SemiAngle());
        break;
      case GeomAbs_Sphere:
        thePos = theS.Sphere().Position();
        aP.Kind = Conic_Elliptic;
        aP.A[0] = aP.B[1] = theS.Sphere().Radius();
        break;
      default:
        thePos = theS.Torus().Position();
        aP.Kind = Conic_Elliptic;
        aP.C[0] = theS.Torus().MajorRadius();
        aP.A[0] = aP.B[1] = theS.Torus().MinorRadius();
        break;
    }
    return aP;
  }

  gp_Pnt profileValue(const gp_Ax3& thePos, const Profile& theProf, const double theU, const double theV)
  {
    Conic aProfile;
    aProfile.Kind = theProf.Kind;
    aProfile.Dim = 2;
    std::copy_n(theProf.C, 2, aProfile.C);
    std::copy_n(theProf.A, 2, aProfile.A);
    std::copy_n(theProf.B, 2, aProfile.B);
    double aRH[2];
    aProfile.Value(theV, aRH);
    const gp_XYZ aR = thePos.XDirection().XYZ() * std::cos(theU) + thePos.YDirection().XYZ() * std::sin(theU);
    return gp_Pnt(thePos.Location().XYZ() + aR * aRH[0] + thePos.Direction().XYZ() * aRH[1]);
  }

  //! Poles (homogeneous with theWeights) row by row.
  void putPoles(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights, std::vector<double>& theOut)
  {
    const size_t aW = theWeights != nullptr ? 4 : 3;
    theOut.resize(size_t(thePoles.RowLength()) * size_t(thePoles.ColLength()) * aW);
    double* anOut = theOut.data();
    for (int i = thePoles.LowerRow(); i <= thePoles.UpperRow(); ++i)
      for (int j = thePoles.LowerCol(); j <= thePoles.UpperCol(); ++j, anOut += aW)
      {
        const gp_Pnt& aP = thePoles(i, j);
        const double w = theWeights != nullptr ? (*theWeights)(i, j) : 1.0;
        anOut[0] = aP.X() * w;
        anOut[1] = aP.Y() * w;
        anOut[2] = aP.Z() * w;
        if (theWeights != nullptr)
          anOut[3] = w;
      }
  }

  //! A B-spline or Bezier surface in flat form (periodic directions unrolled).
  SplineSurface splineOf(const Adaptor3d_Surface& theS)
  {
    SplineSurface aS;
    if (theS.GetType() == GeomAbs_BezierSurface)
    {
      const quorvane::handle<Geom_BezierSurface> aB = theS.Bezier();
      aS.Rational = aB->IsURational() || aB->IsVRational();
      aS.U.Degree = aB->UDegree();
      aS.V.Degree = aB->VDegree();
      for (Spline* aDir : { &aS.U, &aS.V })
      {
        aDir->Knots.assign(size_t(aDir->Degree + 1), 0.0);
        aDir->Knots.resize(size_t(2 * aDir->Degree + 2), 1.0);
      }
      putPoles(aB->Poles(), aS.Rational ? aB->Weights() : nullptr, aS.Poles);
      return aS;
    }
    quorvane::handle<Geom_BSplineSurface> aB = theS.BSpline();
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aB->Bounds(aU1, aU2, aV1, aV2);
    if (aB->IsUPeriodic() || aB->IsVPeriodic())
    {
      aS.U.Period = aB->IsUPeriodic() ? aU2 - aU1 : 0.0;
      aS.V.Period = aB->IsVPeriodic() ? aV2 - aV1 : 0.0;
      aB = quorvane::handle<Geom_BSplineSurface>::DownCast(aB->Copy());
      if (aB->IsUPeriodic())
        aB->SetUNotPeriodic();
      if (aB->IsVPeriodic())
        aB->SetVNotPeriodic();
    }
    aS.Rational = aB->IsURational() || aB->IsVRational();
    aS.U.Degree = aB->UDegree();
    aS.V.Degree = aB->VDegree();
    const TColStd_Array1OfReal& aKu = aB->UKnotSequence();
    for (int i = aKu.Lower(); i <= aKu.Upper(); ++i)
      aS.U.Knots.push_back(aKu(i));
    const TColStd_Array1OfReal& aKv = aB->VKnotSequence();
    for (int i = aKv.Lower(); i <= aKv.Upper(); ++i)
      aS.V.Knots.push_back(aKv(i));
    putPoles(aB->Poles(), aS.Rational ? aB->Weights() : nullptr, aS.Poles);
    return aS;
  }

  bool isValid(const SplineSurface& theS)
  {
    // Each direction checked as a spline of one coordinate per row of poles.
    Spline aU = theS.U, aV = theS.V;
    aU.Dim = aV.Dim = 1;
    aU.Rational = aV.Rational = false;
    aU.Poles.assign(size_t(aU.NbPoles() > 0 ? aU.NbPoles() : 0), 0.0);
    aV.Poles.assign(size_t(aV.NbPoles() > 0 ? aV.NbPoles() : 0), 0.0);
    if (!IsValid(aU) || !IsValid(aV))
      return false;
    if (theS.Poles.size() != size_t(aU.NbPoles()) * size_t(aV.NbPoles()) * size_t(theS.Stride()))
      return false;
    for (size_t i = 0; i < theS.Poles.size(); ++i)
    {
      if (!std::isfinite(theS.Poles[i]))
        return false;
      if (theS.Rational && (i + 1) % 4 == 0 && !(theS.Poles[i] > 0.0))
        return false;
    }
    return true;
  }

  //! True when theS evaluates like theValue at the finite corners and the
  //! centre of the domain: an adaptor may report a kind whose
  //! parametrisation is not the kind's own.
  bool isSame(const Adaptor3d_Surface& theS, const double theU1, const double theU2, const double theV1,
              const double theV2, const std::function<gp_Pnt(double, double)>& theValue)
  {
    const std::vector<double> aUs = finiteEnds(theU1, theU2), aVs = finiteEnds(theV1, theV2);
    std::vector<std::pair<double, double>> aUVs;
    for (const double u : aUs)
      for (const double v : aVs)
        aUVs.emplace_back(u, v);
    aUVs.emplace_back(0.5 * (aUs.front() + aUs.back()) + (aUs.size() == 1 ? 0.5 : 0.0),
                      0.5 * (aVs.front() + aVs.back()) + (aVs.size() == 1 ? 0.5 : 0.0));
    for (const auto& aUV : aUVs)
    {
      const gp_Pnt aP = theS.Value(aUV.first, aUV.second), aQ = theValue(aUV.first, aUV.second);
      const double aScale = 1.0 + std::fabs(aQ.X()) + std::fabs(aQ.Y()) + std::fabs(aQ.Z());
      if (!(aP.Distance(aQ) <= 1.0e-9 * aScale))
        return false;
    }
    return true;
  }

  void addExtrusion(const Adaptor3d_Surface& theS, const double theU1, const double theU2, const double theV1,
                    const double theV2, Extent& theE)
  {
    // C(u) + v D: each coordinate is a sum of a function of u and one of v.
    const quorvane::handle<Adaptor3d_HCurve> aBasis = theS.BasisCurve();
    Extent aCurve(3), aSweep(3);
    AddCurve(aBasis->Curve(), theU1, theU2, aCurve);
    Conic aLine;
    put(theS.Direction().XYZ(), aLine.B);
    AddConic(aLine, theV1, theV2, aSweep);
    aCurve.Sum(aSweep);
    theE.Add(aCurve);
  }

  //! The plane through the axis that holds the basis curve, by the radial
  //! direction theRadial at u = 0; false when the curve is not known to be in one.
  bool meridianPlane(const Adaptor3d_Curve& theC, const gp_Ax1& theAxis, gp_XYZ& theRadial)
  {
    std::vector<gp_XYZ> aPnts;
    switch (theC.GetType())
    {
      case GeomAbs_Line: {
        const gp_Lin aL = theC.Line();
        aPnts.push_back(aL.Location().XYZ());
        aPnts.push_back(aL.Location().XYZ() + aL.Direction().XYZ());
        break;
      }
      case GeomAbs_Circle:
      case GeomAbs_Ellipse:
      case GeomAbs_Hyperbola:
      case GeomAbs_Parabola: {
        // A conic's points span its centre and two axes.
        Conic aC;
        switch (theC.GetType())
        {
          case GeomAbs_Circle: aC = OfCircle(theC.Circle()); break;
          case GeomAbs_Ellipse: aC = OfEllipse(theC.Ellipse()); break;
          case GeomAbs_Hyperbola: aC = OfHyperbola(theC.Hyperbola()); break;
          default: aC = OfParabola(theC.Parabola()); break;
        }
        const gp_XYZ aCentre(aC.C[0], aC.C[1], aC.C[2]);
        aPnts.push_back(aCentre);
        aPnts.push_back(aCentre + gp_XYZ(aC.A[0], aC.A[1], aC.A[2]));
        aPnts.push_back(aCentre + gp_XYZ(aC.B[0], aC.B[1], aC.B[2]));
        break;
      }
      case GeomAbs_BSplineCurve:
      case GeomAbs_BezierCurve: {
        const Spline aS = theC.GetType() == GeomAbs_BSplineCurve ? SplineOf(theC.BSpline(), 3)
                                                                 : BezierOf(theC.Bezier(), 3);
        const int aW = aS.Stride();
        for (size_t i = 0; i + size_t(aW) <= aS.Poles.size(); i += size_t(aW))
        {
          const double w = aS.Rational ? aS.Poles[i + 3] : 1.0;
          aPnts.emplace_back(aS.Poles[i] / w, aS.Poles[i + 1] / w, aS.Poles[i + 2] / w);
        }
        break;
      }
      default: return false;
    }
    const gp_XYZ aA = theAxis.Location().XYZ(), aD = theAxis.Direction().XYZ();
    double aScale = 0.0;
    for (const gp_XYZ& aP : aPnts)
      aScale = std::max(aScale, (aP - aA).Modulus());
    theRadial = gp_XYZ();
    for (const gp_XYZ& aP : aPnts)
    {
      const gp_XYZ aW = (aP - aA) - aD * ((aP - aA) * aD);
      if (aW.Modulus() > 1.0e-9 * aScale)
      {
        theRadial = aW / aW.Modulus();
        break;
      }
    }
    if (theRadial.Modulus() == 0.0)
    {
      // On the axis: any plane through it.
      theRadial = gp_Dir(aD).IsParallel(gp::DX(), 0.1) ? gp_XYZ(0, 1, 0).Crossed(aD) : gp_XYZ(1, 0, 0).Crossed(aD);
      theRadial.Normalize();
      return true;
    }
    const gp_XYZ aN = aD.Crossed(theRadial);
    for (const gp_XYZ& aP : aPnts)
      if (std::fabs((aP - aA) * aN) > 1.0e-12 * (1.0 + aScale))
        return false;
    return true;
  }

  void addRevolution(const Adaptor3d_Surface& theS, double theU1, double theU2, const double theV1,
                     const double theV2, Extent& theE)
  {
    const gp_Ax1 anAxis = theS.AxeOfRevolution();
    const quorvane::handle<Adaptor3d_HCurve> aBasisH = theS.BasisCurve();
    const Adaptor3d_Curve& aBasis = aBasisH->Curve();
    const gp_XYZ aA = anAxis.Location().XYZ(), aD = anAxis.Direction().XYZ();
    const bool isFullU = IsInfinite(theU1) || IsInfinite(theU2) || theU2 - theU1 >= 2.0 * M_PI;
    if (isFullU)
    {
      theU1 = 0.0;
      theU2 = 2.0 * M_PI;
    }
    gp_XYZ aRadial;
    const GeomAdaptor_Curve* aStored = dynamic_cast<const GeomAdaptor_Curve*>(&aBasis);
    if (aStored != nullptr && !aStored->Curve().IsNull() && meridianPlane(aBasis, anAxis, aRadial))
    {
      // A basis in a plane through the axis: the rule of the quadrics, with
      // the basis turned to each meridian.
      const gp_XYZ aNormal = aD.Crossed(aRadial);
      std::vector<double> aMeridians;
      if (!isFullU)
      {
        aMeridians.push_back(theU1);
        aMeridians.push_back(theU2);
      }
      for (int i = 1; i <= 3; ++i)
      {
        if (aRadial.Coord(i) == 0.0 && aNormal.Coord(i) == 0.0)
          continue;
        const double anAngle = std::atan2(aNormal.Coord(i), aRadial.Coord(i));
        for (const double a : { anAngle, anAngle + M_PI })
          if (isFullU || AngleIn(a, theU1, theU2))
            aMeridians.push_back(a);
      }
      for (const double u : aMeridians)
      {
        gp_Trsf aRot;
        aRot.SetRotation(anAxis, u);
        const GeomAdaptor_Curve aTurned(quorvane::handle<Geom_Curve>::DownCast(aStored->Curve()->Transformed(aRot)));
        AddCurve(aTurned, theV1, theV2, theE);
      }
      Conic aCircle;
      aCircle.Kind = Conic_Elliptic;
      for (const double v : finiteEnds(theV1, theV2))
      {
        const gp_XYZ aQ = aBasis.Value(v).XYZ();
        const gp_XYZ aCentre = aA + aD * ((aQ - aA) * aD);
        put(aCentre, aCircle.C);
        put(aQ - aCentre, aCircle.A);
        put(aD.Crossed(aQ - aCentre), aCircle.B);
        AddConic(aCircle, theU1, theU2, theE);
      }
      return;
    }

    // Otherwise the solid cylinder about the axis that holds the basis: the
    // box of its end circles.
    Extent aCurve(3);
    AddCurve(aBasis, theV1, theV2, aCurve);
    if (aCurve.IsBad || aCurve.IsVoid())
    {
      theE.Add(aCurve);
      return;
    }
    bool isOpen = false;
    for (int i = 0; i < 3; ++i)
      isOpen = isOpen || aCurve.OpenLo[i] || aCurve.OpenHi[i];
    double aRho = 0.0, aH1 = RealLast(), aH2 = -RealLast();
    for (int k = 0; k < 8; ++k)
    {
      const gp_XYZ aP((k & 1) ? aCurve.Hi[0] : aCurve.Lo[0], (k & 2) ? aCurve.Hi[1] : aCurve.Lo[1],
                      (k & 4) ? aCurve.Hi[2] : aCurve.Lo[2]);
      const double h = (aP - aA) * aD;
      aH1 = std::min(aH1, h);
      aH2 = std::max(aH2, h);
      aRho = std::max(aRho, ((aP - aA) - aD * h).Modulus());
    }
    const gp_Ax2 aFrame{ gp_Pnt(aA), gp_Dir(aD) };
    Conic aCircle;
    aCircle.Kind = Conic_Elliptic;
    put(aFrame.XDirection().XYZ() * aRho, aCircle.A);
    put(aFrame.YDirection().XYZ() * aRho, aCircle.B);
    for (const double h : { aH1, aH2 })
    {
      put(aA + aD * h, aCircle.C);
      AddConic(aCircle, 0.0, 2.0 * M_PI, theE);
    }
    if (isOpen)
    {
      // An unbounded basis turned about the axis runs off every way it can.
      for (int i = 0; i < 3; ++i)
        theE.OpenLo[i] = theE.OpenHi[i] = true;
    }
  }

  //! A surface known by its points: its boundary curves, and the interior
  //! local extremes of a grid polished by Newton steps.
  void addSampled(const Adaptor3d_Surface& theS, const double theU1, const double theU2, const double theV1,
                  const double theV2, Extent& theE)
  {
    const std::vector<double> aUEnds = finiteEnds(theU1, theU2), aVEnds = finiteEnds(theV1, theV2);
    const double u1 = aUEnds.front(), u2 = aUEnds.back(), v1 = aVEnds.front(), v2 = aVEnds.back();
    auto aD1 = [&theS](const double u, const double v, double* theP, double* theDu, double* theDv) {
      gp_Pnt aP;
      gp_Vec aDu, aDv;
      theS.D1(u, v, aP, aDu, aDv);
      for (int i = 0; i < 3; ++i)
      {
        theP[i] = aP.Coord(i + 1);
        theDu[i] = aDu.Coord(i + 1);
        theDv[i] = aDv.Coord(i + 1);
      }
    };
    double aP[3], aDu[3], aDv[3];
    for (const double v : { v1, v2 })
      AddSampled(
        [&aD1, v](const double u, double* theP, double* theD) {
          double aDv[3];
          aD1(u, v, theP, theD, aDv);
        },
        3, u1, u2, std::vector<double>(), theE);
    for (const double u : { u1, u2 })
      AddSampled(
        [&aD1, u](const double v, double* theP, double* theD) {
          double aDu[3];
          aD1(u, v, theP, aDu, theD);
        },
        3, v1, v2, std::vector<double>(), theE);

    const int aNb = 17;
    std::vector<double> aGrid(size_t(aNb * aNb * 3));
    auto uOf = [&](const int i) { return u1 + (u2 - u1) * i / (aNb - 1); };
    auto vOf = [&](const int j) { return v1 + (v2 - v1) * j / (aNb - 1); };
    for (int i = 0; i < aNb; ++i)
      for (int j = 0; j < aNb; ++j)
      {
        aD1(uOf(i), vOf(j), &aGrid[size_t((i * aNb + j) * 3)], aDu, aDv);
        theE.AddPoint(&aGrid[size_t((i * aNb + j) * 3)]);
      }
    for (int c = 0; c < 3; ++c)
      for (const double aSign : { 1.0, -1.0 })
        for (int i = 1; i + 1 < aNb; ++i)
          for (int j = 1; j + 1 < aNb; ++j)
          {
            const double f = aSign * aGrid[size_t((i * aNb + j) * 3 + c)];
            bool isPeak = true;
            for (int di = -1; di <= 1 && isPeak; ++di)
              for (int dj = -1; dj <= 1 && isPeak; ++dj)
                isPeak = (di == 0 && dj == 0) || aSign * aGrid[size_t(((i + di) * aNb + j + dj) * 3 + c)] <= f;
            if (!isPeak)
              continue;
            double u = uOf(i), v = vOf(j);
            for (int k = 0; k < 20; ++k)
            {
              gp_Pnt aPnt;
              gp_Vec aVu, aVv, aVuu, aVvv, aVuv;
              theS.D2(u, v, aPnt, aVu, aVv, aVuu, aVvv, aVuv);
              const double gu = aVu.Coord(c + 1), gv = aVv.Coord(c + 1);
              const double huu = aVuu.Coord(c + 1), hvv = aVvv.Coord(c + 1), huv = aVuv.Coord(c + 1);
              const double aDet = huu * hvv - huv * huv;
              if (!(std::fabs(aDet) > 0.0))
                break;
              const double du = -(hvv * gu - huv * gv) / aDet, dv = -(huu * gv - huv * gu) / aDet;
              u = std::max(u1, std::min(u2, u + du));
              v = std::max(v1, std::min(v2, v + dv));
              if (std::fabs(du) <= 1.0e-14 * (1.0 + std::fabs(u)) && std::fabs(dv) <= 1.0e-14 * (1.0 + std::fabs(v)))
                break;
            }
            aD1(u, v, aP, aDu, aDv);
            theE.AddPoint(aP);
          }

    // Unbounded sides: along the derivative across the finite edge.
    if (IsInfinite(theU1) || IsInfinite(theU2) || IsInfinite(theV1) || IsInfinite(theV2))
    {
      aD1(u1, v1, aP, aDu, aDv);
      const bool isInf[4] = { IsInfinite(theU1), IsInfinite(theU2), IsInfinite(theV1), IsInfinite(theV2) };
      for (int k = 0; k < 4; ++k)
      {
        if (!isInf[k])
          continue;
        const double* aD = k < 2 ? aDu : aDv;
        double aDir[3];
        for (int i = 0; i < 3; ++i)
          aDir[i] = (k % 2 == 0 ? -1.0 : 1.0) * aD[i];
        theE.OpenTowards(aDir);
      }
    }
  }

  //! The plane, cylinder, sphere or torus that theS, an offset of one of
  //! them, is over [theU1, theU2] x [theV1, theV2], with the same
  //! parameters; null for other bases or when the offset turns the surface
  //! inside out.
  std::unique_ptr<GeomAdaptor_Surface> elementaryOffset(const Adaptor3d_Surface& theS, const double theU1,
                                                        const double theU2, const double theV1, const double theV2)
  {
    const quorvane::handle<Adaptor3d_HSurface> aBasisHandle = theS.BasisSurface();
    if (aBasisHandle.IsNull())
      return nullptr;
    const Adaptor3d_Surface& aBasis = aBasisHandle->Surface();
    const std::vector<double> aUs = finiteEnds(theU1, theU2), aVs = finiteEnds(theV1, theV2);
    const double u = 0.5 * (aUs.front() + aUs.back()), v = 0.5 * (aVs.front() + aVs.back());
    const gp_Pnt aP = theS.Value(u, v);
    quorvane::handle<Geom_Surface> aSurface;
    switch (aBasis.GetType())
    {
      case GeomAbs_Plane: {
        gp_Pln aPln = aBasis.Plane();
        aPln.Translate(gp_Vec(aBasis.Value(u, v), aP));
        aSurface = new Geom_Plane(aPln);
        break;
      }
      case GeomAbs_Cylinder: {
        gp_Cylinder aCyl = aBasis.Cylinder();
        aCyl.SetRadius(gp_Lin(aCyl.Axis()).Distance(aP));
        aSurface = new Geom_CylindricalSurface(aCyl);
        break;
      }
      case GeomAbs_Sphere: {
        gp_Sphere aSphere = aBasis.Sphere();
        aSphere.SetRadius(aSphere.Location().Distance(aP));
        aSurface = new Geom_SphericalSurface(aSphere);
        break;
      }
      case GeomAbs_Torus: {
        gp_Torus aTorus = aBasis.Torus();
        const gp_Ax3& aPos = aTorus.Position();
        const gp_XYZ aD = aP.XYZ() - aPos.Location().XYZ();
        const double aRadial =
          std::hypot(aD.Dot(aPos.XDirection().XYZ()), aD.Dot(aPos.YDirection().XYZ())) - aTorus.MajorRadius();
        aTorus.SetMinorRadius(std::hypot(aRadial, aD.Dot(aPos.Direction().XYZ())));
        aSurface = new Geom_ToroidalSurface(aTorus);
        break;
      }
      default: return nullptr;
    }
    std::unique_ptr<GeomAdaptor_Surface> anElementary(new GeomAdaptor_Surface(aSurface));
    if (!isSame(theS, theU1, theU2, theV1, theV2,
                [&anElementary](const double theU, const double theV) { return anElementary->Value(theU, theV); }))
      return nullptr;
    return anElementary;
  }

  void addSurface(const Adaptor3d_Surface& theS, double theU1, double theU2, double theV1, double theV2,
                  Extent& theE)
  {
    const bool isTrusted = dynamic_cast<const GeomAdaptor_Surface*>(&theS) != nullptr;
    switch (theS.GetType())
    {
      case GeomAbs_Plane: {
        const gp_Pln aPln = theS.Plane();
        if (isTrusted || isSame(theS, theU1, theU2, theV1, theV2, [&aPln](const double u, const double v) {
              return ElSLib::PlaneValue(u, v, aPln.Position());
            }))
        {
          addPlane(aPln, theU1, theU2, theV1, theV2, theE);
          return;
        }
        break;
      }
      case GeomAbs_Cylinder:
      case GeomAbs_Cone:
      case GeomAbs_Sphere:
      case GeomAbs_Torus: {
        gp_Ax3 aPos;
        const Profile aProf = profileOf(theS, aPos);
        if (isTrusted || isSame(theS, theU1, theU2, theV1, theV2, [&aPos, &aProf](const double u, const double v) {
              return profileValue(aPos, aProf, u, v);
            }))
        {
          addRevolved(aPos, aProf, theU1, theU2, theV1, theV2, theE);
          return;
        }
        break;
      }
      case GeomAbs_BezierSurface:
      case GeomAbs_BSplineSurface: {
        const SplineSurface aS = splineOf(theS);
        if (!isValid(aS))
          break;
        const quorvane::handle<Geom_Surface> aGeom = theS.GetType() == GeomAbs_BSplineSurface
                                                     ? quorvane::handle<Geom_Surface>(theS.BSpline())
                                                     : quorvane::handle<Geom_Surface>(theS.Bezier());
        if (isTrusted
            || isSame(theS, theU1, theU2, theV1, theV2, [&aGeom](const double u, const double v) {
                 return aGeom->Value(u, v);
               }))
        {
          AddSpline(aS, theU1, theU2, theV1, theV2, theE);
          return;
        }
        break;
      }
      case GeomAbs_SurfaceOfExtrusion: addExtrusion(theS, theU1, theU2, theV1, theV2, theE); return;
      case GeomAbs_SurfaceOfRevolution: addRevolution(theS, theU1, theU2, theV1, theV2, theE); return;
      case GeomAbs_OffsetSurface: {
        // An offset of a plane, cylinder, sphere or torus is one of them.
        try
        {
          if (const std::unique_ptr<GeomAdaptor_Surface> anElementary =
                elementaryOffset(theS, theU1, theU2, theV1, theV2))
          {
            addSurface(*anElementary, theU1, theU2, theV1, theV2, theE);
            return;
          }
        }
        catch (const Standard_Failure&)
        {
          // a radius the kernel refuses: the enlarged box of the basis
        }
        // The offset point lies at the offset distance from the basis point of the same parameters.
        const quorvane::handle<Adaptor3d_HSurface> aBasis = theS.BasisSurface();
        Extent aBasisExtent(3);
        addSurface(aBasis->Surface(), theU1, theU2, theV1, theV2, aBasisExtent);
        aBasisExtent.Enlarge(std::fabs(theS.OffsetValue()));
        theE.Add(aBasisExtent);
        return;
      }
      default: break;
    }
    addSampled(theS, theU1, theU2, theV1, theV2, theE);
  }
}

void BndLib_AddSurface::Add(const Adaptor3d_Surface& theS, const Standard_Real theTol, Bnd_Box& theB)
{
  Add(theS, theS.FirstUParameter(), theS.LastUParameter(), theS.FirstVParameter(), theS.LastVParameter(), theTol,
      theB);
}

void BndLib_AddSurface::Add(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUMax,
                            const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Real theTol,
                            Bnd_Box& theB)
{
  if (!(theUMin == theUMin) || !(theUMax == theUMax) || !(theVMin == theVMin) || !(theVMax == theVMax))
    return;
  Extent anE(3);
  addSurface(theS, std::min(theUMin, theUMax), std::max(theUMin, theUMax), std::min(theVMin, theVMax),
             std::max(theVMin, theVMax), anE);
  Put(anE, theTol, theB);
}
