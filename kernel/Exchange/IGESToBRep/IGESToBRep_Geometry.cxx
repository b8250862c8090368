#include "IGESToBRep_Geometry.pxx"

#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <set>

namespace IGESToBRep_Geometry
{
  void Raise(const std::string& theText)
  {
    throw Fault{ theText };
  }

  std::string Name(const quorvane::handle<IGESData_IGESModel>& theModel, const Entity& theEntity)
  {
    return "D" + std::to_string(theModel->DirNumber(theEntity)) + " (type " + std::to_string(theEntity->TypeNumber()) +
           ")";
  }

  void Context::Need(const Entity& theEntity, const Standard_Integer theCount) const
  {
    if (theEntity->NbParams() < theCount)
      Raise(NameOf(theEntity) + ": " + std::to_string(theCount) + " parameters needed, " +
            std::to_string(theEntity->NbParams()) + " present");
  }

  Standard_Real Context::Real(const Entity& theEntity, const Standard_Integer theNum) const
  {
    Standard_Real aValue = 0.0;
    if (!theEntity->RealParam(theNum, aValue) || !std::isfinite(aValue))
      Raise(NameOf(theEntity) + ": parameter " + std::to_string(theNum) + " is no number");
    return aValue;
  }

  Standard_Real Context::RealOr(const Entity& theEntity, const Standard_Integer theNum,
                                const Standard_Real theDefault) const
  {
    if (theEntity->ParamKind(theNum) == IGESData_ParamVoid)
      return theDefault;
    return Real(theEntity, theNum);
  }

  Standard_Integer Context::Int(const Entity& theEntity, const Standard_Integer theNum) const
  {
    Standard_Integer aValue = 0;
    if (!theEntity->IntegerParam(theNum, aValue))
    {
      // Some writers put integers with a decimal point.
      Standard_Real aReal = 0.0;
      if (theEntity->RealParam(theNum, aReal) && std::abs(aReal) < 2.0e9 && aReal == std::floor(aReal))
        return static_cast<Standard_Integer>(aReal);
      Raise(NameOf(theEntity) + ": parameter " + std::to_string(theNum) + " is no integer");
    }
    return aValue;
  }

  Standard_Integer Context::IntOr(const Entity& theEntity, const Standard_Integer theNum,
                                  const Standard_Integer theDefault) const
  {
    if (theEntity->ParamKind(theNum) == IGESData_ParamVoid)
      return theDefault;
    return Int(theEntity, theNum);
  }

  Entity Context::Ref(const Entity& theEntity, const Standard_Integer theNum) const
  {
    const Entity aRef = RefOr(theEntity, theNum);
    if (aRef.IsNull())
      Raise(NameOf(theEntity) + ": parameter " + std::to_string(theNum) + " points to no entity");
    return aRef;
  }

  Entity Context::RefOr(const Entity& theEntity, const Standard_Integer theNum) const
  {
    const Standard_Integer aPointer = IntOr(theEntity, theNum, 0);
    if (aPointer == 0)
      return Entity();
    const Entity aRef = Model->EntityByDirNumber(std::abs(aPointer));
    if (aRef.IsNull())
      Raise(NameOf(theEntity) + ": parameter " + std::to_string(theNum) + " points to no entity");
    return aRef;
  }

  Standard_Integer Context::Count(const Entity& theEntity, const Standard_Integer theNum, const Standard_Integer theMin,
                                  const Standard_Integer theFrom, const Standard_Integer thePer) const
  {
    const Standard_Integer aCount = Int(theEntity, theNum);
    const Standard_Integer anAvailable = std::max(0, theEntity->NbParams() - theFrom + 1);
    if (aCount < theMin || (thePer > 0 && aCount > anAvailable / thePer))
      Raise(NameOf(theEntity) + ": count " + std::to_string(aCount) + " in parameter " + std::to_string(theNum) +
            " does not fit the parameters present");
    return aCount;
  }

  gp_Trsf Context::Placement(const Entity& theEntity, const Standard_Real theScale) const
  {
    gp_Trsf aResult;
    std::set<Standard_Integer> aSeen;
    Standard_Integer aPointer = theEntity->Transformation();
    for (Standard_Integer aDepth = 0; aPointer != 0; ++aDepth)
    {
      const Entity aMatrix = Model->EntityByDirNumber(std::abs(aPointer));
      if (aMatrix.IsNull() || aMatrix->TypeNumber() != 124)
        Raise(NameOf(theEntity) + ": its transformation D" + std::to_string(std::abs(aPointer)) +
              " is no transformation matrix");
      if (!aSeen.insert(std::abs(aPointer)).second)
        Raise(NameOf(theEntity) + ": its transformations form a cycle");
      if (aDepth >= THE_MAX_NESTING)
        Raise(NameOf(theEntity) + ": more than 64 transformations in a chain");
      Need(aMatrix, 12);
      Standard_Real a[12];
      for (Standard_Integer i = 0; i < 12; ++i)
        a[i] = Real(aMatrix, i + 1);
      // The rotation part must be orthonormal: shapes cannot carry a shear
      // or an uneven scale.
      const gp_XYZ aC1(a[0], a[4], a[8]), aC2(a[1], a[5], a[9]), aC3(a[2], a[6], a[10]);
      const Standard_Real aTol = 1.0e-6;
      if (std::abs(aC1.Modulus() - 1.0) > aTol || std::abs(aC2.Modulus() - 1.0) > aTol ||
          std::abs(aC3.Modulus() - 1.0) > aTol || std::abs(aC1.Dot(aC2)) > aTol || std::abs(aC1.Dot(aC3)) > aTol ||
          std::abs(aC2.Dot(aC3)) > aTol)
        Raise(NameOf(aMatrix) + ": the matrix is no rotation");
      gp_Trsf aStep;
      try
      {
        aStep.SetValues(a[0], a[1], a[2], a[3] * theScale, a[4], a[5], a[6], a[7] * theScale, a[8], a[9], a[10],
                        a[11] * theScale);
      }
      catch (const Standard_Failure&)
      {
        Raise(NameOf(aMatrix) + ": the matrix is no rotation");
      }
      aResult.PreMultiply(aStep);
      aPointer = aMatrix->Transformation();
    }
    return aResult;
  }

  namespace
  {
    gp_Pnt point3(const Context& theC, const Entity& theE, const Standard_Integer theNum, const Standard_Real theScale)
    {
      return gp_Pnt(theC.Real(theE, theNum) * theScale, theC.Real(theE, theNum + 1) * theScale,
                    theC.Real(theE, theNum + 2) * theScale);
    }

    void checkDegree(const Context& theC, const Entity& theE, const Standard_Integer theDegree)
    {
      if (theDegree < 1 || theDegree > THE_MAX_DEGREE)
        Raise(theC.NameOf(theE) + ": degree " + std::to_string(theDegree) + " outside 1-25");
    }

    //! Knots and multiplicities of the flat sequence theFlat; faults for a
    //! decreasing sequence or a multiplicity the kernel cannot hold.
    void splitKnots(const Context& theC, const Entity& theE, const std::vector<Standard_Real>& theFlat,
                    const Standard_Integer theDegree, std::vector<Standard_Real>& theKnots,
                    std::vector<Standard_Integer>& theMults)
    {
      const Standard_Real aSpan = theFlat.back() - theFlat.front();
      if (!(aSpan > 0.0))
        Raise(theC.NameOf(theE) + ": the knots span no range");
      const Standard_Real aTol = aSpan * 1.0e-12;
      for (size_t i = 0; i < theFlat.size(); ++i)
      {
        if (i > 0 && theFlat[i] < theFlat[i - 1])
          Raise(theC.NameOf(theE) + ": the knots decrease");
        if (i > 0 && theFlat[i] - theKnots.back() <= aTol)
          ++theMults.back();
        else
        {
          theKnots.push_back(theFlat[i]);
          theMults.push_back(1);
        }
      }
      for (size_t i = 0; i < theMults.size(); ++i)
      {
        const Standard_Boolean isEnd = i == 0 || i + 1 == theMults.size();
        if (theMults[i] > theDegree + (isEnd ? 1 : 0))
          Raise(theC.NameOf(theE) + ": a knot is repeated more than the degree allows");
      }
      if (theKnots.size() < 2)
        Raise(theC.NameOf(theE) + ": the knots span no range");
    }

    TColStd_Array1OfReal toArray(const std::vector<Standard_Real>& theValues)
    {
      TColStd_Array1OfReal anArray(1, static_cast<Standard_Integer>(theValues.size()));
      for (size_t i = 0; i < theValues.size(); ++i)
        anArray.SetValue(static_cast<Standard_Integer>(i) + 1, theValues[i]);
      return anArray;
    }

    TColStd_Array1OfInteger toArray(const std::vector<Standard_Integer>& theValues)
    {
      TColStd_Array1OfInteger anArray(1, static_cast<Standard_Integer>(theValues.size()));
      for (size_t i = 0; i < theValues.size(); ++i)
        anArray.SetValue(static_cast<Standard_Integer>(i) + 1, theValues[i]);
      return anArray;
    }

    //! Reads the flat knots of parameters theFrom .. theFrom + theCount - 1.
    std::vector<Standard_Real> flatKnots(const Context& theC, const Entity& theE, const Standard_Integer theFrom,
                                         const Standard_Integer theCount)
    {
      std::vector<Standard_Real> aFlat(static_cast<size_t>(theCount));
      for (Standard_Integer i = 0; i < theCount; ++i)
        aFlat[size_t(i)] = theC.Real(theE, theFrom + i);
      return aFlat;
    }

    Standard_Real weight(const Context& theC, const Entity& theE, const Standard_Integer theNum)
    {
      const Standard_Real aW = theC.Real(theE, theNum);
      if (!(aW > 0.0))
        Raise(theC.NameOf(theE) + ": weight " + std::to_string(aW) + " is not positive");
      return aW;
    }

    quorvane::handle<Geom_Curve> trimmed(const quorvane::handle<Geom_Curve>& theCurve, Standard_Real theU1,
                                         Standard_Real theU2)
    {
      return new Geom_TrimmedCurve(theCurve, theU1, theU2);
    }

    //! A segment whose parameter runs over [0, 1] like the file's.
    quorvane::handle<Geom_Curve> unitSegment(const gp_Pnt& theP1, const gp_Pnt& theP2)
    {
      TColgp_Array1OfPnt aPoles(1, 2);
      aPoles.SetValue(1, theP1);
      aPoles.SetValue(2, theP2);
      TColStd_Array1OfReal aKnots(1, 2);
      aKnots.SetValue(1, 0.0);
      aKnots.SetValue(2, 1.0);
      TColStd_Array1OfInteger aMults(1, 2);
      aMults.SetValue(1, 2);
      aMults.SetValue(2, 2);
      return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
    }

    quorvane::handle<Geom_Curve> polyline(const std::vector<gp_Pnt>& thePoints)
    {
      const Standard_Integer aNb = static_cast<Standard_Integer>(thePoints.size());
      TColgp_Array1OfPnt aPoles(1, aNb);
      TColStd_Array1OfReal aKnots(1, aNb);
      TColStd_Array1OfInteger aMults(1, aNb);
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        aPoles.SetValue(i, thePoints[size_t(i - 1)]);
        aKnots.SetValue(i, Standard_Real(i - 1));
        aMults.SetValue(i, 1);
      }
      aMults.SetValue(1, 2);
      aMults.SetValue(aNb, 2);
      return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
    }

    quorvane::handle<Geom_Curve> circularArc(Context& theC, const Entity& theE, const Standard_Real theScale)
    {
      theC.Need(theE, 7);
      const Standard_Real aZ = theC.Real(theE, 1) * theScale;
      const gp_Pnt aCentre(theC.Real(theE, 2) * theScale, theC.Real(theE, 3) * theScale, aZ);
      const gp_Pnt aStart(theC.Real(theE, 4) * theScale, theC.Real(theE, 5) * theScale, aZ);
      const gp_Pnt anEnd(theC.Real(theE, 6) * theScale, theC.Real(theE, 7) * theScale, aZ);
      const Standard_Real aRadius = aCentre.Distance(aStart);
      if (aRadius <= Precision::Confusion())
        Raise(theC.NameOf(theE) + ": the arc has no radius");
      const Standard_Real anA1 = std::atan2(aStart.Y() - aCentre.Y(), aStart.X() - aCentre.X());
      Standard_Real anA2 = std::atan2(anEnd.Y() - aCentre.Y(), anEnd.X() - aCentre.X());
      quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(aCentre, gp::DZ(), gp::DX()), aRadius);
      const Standard_Real anAngleTol = std::max(Precision::Angular(), theC.Precision / aRadius);
      if (anA2 - anA1 <= anAngleTol)
        anA2 += 2.0 * M_PI;
      if (anA2 - anA1 <= anAngleTol)
        anA2 += 2.0 * M_PI;
      // The circle's parameter is the angle from X, as in the file.
      return trimmed(aCircle, anA1, anA2);
    }

    //! Angle of the conic point (x, y) given in its own frame.
    quorvane::handle<Geom_Curve> conicArc(Context& theC, const Entity& theE, const Standard_Real theScale)
    {
      theC.Need(theE, 11);
      Standard_Real A = theC.Real(theE, 1), B = theC.Real(theE, 2), C = theC.Real(theE, 3);
      Standard_Real D = theC.Real(theE, 4), E = theC.Real(theE, 5), F = theC.Real(theE, 6);
      const Standard_Real aZ = theC.Real(theE, 7);
      const gp_XY aP1(theC.Real(theE, 8), theC.Real(theE, 9)), aP2(theC.Real(theE, 10), theC.Real(theE, 11));
      // Turn the axes so that the xy term vanishes, then complete the squares.
      const Standard_Real anAngle = 0.5 * std::atan2(B, A - C);
      const Standard_Real c = std::cos(anAngle), s = std::sin(anAngle);
      const Standard_Real A2 = A * c * c + B * c * s + C * s * s;
      const Standard_Real C2 = A * s * s - B * c * s + C * c * c;
      const Standard_Real D2 = D * c + E * s;
      const Standard_Real E2 = -D * s + E * c;
      const Standard_Real aScaleOfCoef = std::max({ std::abs(A2), std::abs(C2), 1.0e-300 });
      auto local = [&](const gp_XY& theP) { return gp_XY(c * theP.X() + s * theP.Y(), -s * theP.X() + c * theP.Y()); };
      const gp_Dir aX(c, s, 0.0);
      const gp_Dir aN(0.0, 0.0, 1.0);
      auto frame = [&](const Standard_Real theX0, const Standard_Real theY0, const gp_Dir& theXDir) {
        const gp_Pnt anOrigin((c * theX0 - s * theY0) * theScale, (s * theX0 + c * theY0) * theScale, aZ * theScale);
        return gp_Ax2(anOrigin, aN, theXDir);
      };
      quorvane::handle<Geom_Curve> aCurve;
      Standard_Real aU1 = 0.0, aU2 = 0.0;
      if (std::abs(A2) > 1.0e-12 * aScaleOfCoef && std::abs(C2) > 1.0e-12 * aScaleOfCoef)
      {
        const Standard_Real x0 = -D2 / (2.0 * A2), y0 = -E2 / (2.0 * C2);
        const Standard_Real F2 = F - A2 * x0 * x0 - C2 * y0 * y0;
        const gp_XY aL1 = local(aP1) - gp_XY(x0, y0), aL2 = local(aP2) - gp_XY(x0, y0);
        if (A2 * C2 > 0.0)
        {
          const Standard_Real a2 = -F2 / A2, b2 = -F2 / C2;
          if (!(a2 > 0.0) || !(b2 > 0.0))
            Raise(theC.NameOf(theE) + ": the ellipse is empty");
          Standard_Real a = std::sqrt(a2), b = std::sqrt(b2);
          gp_Dir aMajor = aX;
          Standard_Boolean isSwapped = a < b;
          if (isSwapped)
          {
            std::swap(a, b);
            aMajor = gp_Dir(-s, c, 0.0);
          }
          aCurve = new Geom_Ellipse(frame(x0, y0, aMajor), a * theScale, b * theScale);
          auto param = [&](const gp_XY& theL) {
            const Standard_Real u = isSwapped ? theL.Y() : theL.X(), v = isSwapped ? -theL.X() : theL.Y();
            return std::atan2(v / b, u / a);
          };
          aU1 = param(aL1);
          aU2 = param(aL2);
          if (aU2 <= aU1 + Precision::Angular())
            aU2 += 2.0 * M_PI;
        }
        else
        {
          // Hyperbola: the branch is on the axis where -F2 / coefficient > 0.
          Standard_Boolean onX = -F2 / A2 > 0.0;
          const Standard_Real a = std::sqrt(std::abs(F2 / (onX ? A2 : C2)));
          const Standard_Real b = std::sqrt(std::abs(F2 / (onX ? C2 : A2)));
          if (!(a > 0.0) || !(b > 0.0))
            Raise(theC.NameOf(theE) + ": the hyperbola is degenerate");
          const gp_Dir aMajor = onX ? aX : gp_Dir(-s, c, 0.0);
          aCurve = new Geom_Hyperbola(frame(x0, y0, aMajor), a * theScale, b * theScale);
          auto param = [&](const gp_XY& theL) { return std::asinh((onX ? theL.Y() : -theL.X()) / b); };
          aU1 = param(aL1);
          aU2 = param(aL2);
          if (aU2 < aU1)
            std::swap(aU1, aU2);
        }
      }
      else
      {
        // Parabola: A2 x^2 + D2 x + E2 y + F = 0 (or the same in y).
        const Standard_Boolean inX = std::abs(A2) > std::abs(C2);
        const Standard_Real aQ = inX ? A2 : C2, aLin = inX ? D2 : E2, aOther = inX ? E2 : D2;
        if (std::abs(aOther) <= 1.0e-300)
          Raise(theC.NameOf(theE) + ": the parabola is degenerate");
        const Standard_Real t0 = -aLin / (2.0 * aQ);
        const Standard_Real w0 = -(F - aQ * t0 * t0) / aOther;
        // w = w0 - (aQ / aOther) (t - t0)^2: the axis points where w grows.
        const Standard_Real k = -aQ / aOther;
        const Standard_Real aFocal = 1.0 / (4.0 * std::abs(k));
        const Standard_Real sign = k > 0.0 ? 1.0 : -1.0;
        const gp_Dir aWDir = inX ? gp_Dir(-s, c, 0.0) : aX;
        const gp_Dir anAxis = sign > 0.0 ? aWDir : gp_Dir(aWDir.Reversed());
        const Standard_Real x0 = inX ? t0 : w0, y0 = inX ? w0 : t0;
        gp_Ax2 anAx2 = frame(x0, y0, anAxis);
        aCurve = new Geom_Parabola(anAx2, aFocal * theScale);
        // The parameter is the signed distance along the Y axis of anAx2.
        const gp_Dir aYDir = anAx2.YDirection();
        auto param = [&](const gp_XY& theP) {
          const gp_Vec aV(anAx2.Location(), gp_Pnt(theP.X() * theScale, theP.Y() * theScale, aZ * theScale));
          return aV.Dot(gp_Vec(aYDir));
        };
        aU1 = param(aP1);
        aU2 = param(aP2);
        if (aU2 < aU1)
          std::swap(aU1, aU2);
      }
      if (!(aU2 > aU1))
        Raise(theC.NameOf(theE) + ": the conic arc is empty");
      return trimmed(aCurve, aU1, aU2);
    }

    quorvane::handle<Geom_Curve> copiousData(Context& theC, const Entity& theE, const Standard_Real theScale)
    {
      const Standard_Integer aForm = theE->FormNumber();
      if (aForm != 11 && aForm != 12 && aForm != 13 && aForm != 63)
        Raise(theC.NameOf(theE) + ": form " + std::to_string(aForm) + " gives no curve");
      std::vector<gp_Pnt> aPoints;
      for (const gp_Pnt& aP : CopiousPoints(theC, theE, theScale, 2))
        if (aPoints.empty() || aPoints.back().Distance(aP) > theC.Precision)
          aPoints.push_back(aP);
      if (aForm == 63 && aPoints.size() > 2 && aPoints.front().Distance(aPoints.back()) > theC.Precision)
        aPoints.push_back(aPoints.front());
      if (aPoints.size() < 2)
        Raise(theC.NameOf(theE) + ": the polyline has no length");
      return polyline(aPoints);
    }

    quorvane::handle<Geom_Curve> parametricSpline(Context& theC, const Entity& theE, const Standard_Real theScale)
    {
      theC.Need(theE, 4);
      const Standard_Integer aDim = theC.Int(theE, 3);
      const Standard_Integer aNbSeg = theC.Count(theE, 4, 1, 5, 13);
      if (aDim != 2 && aDim != 3)
        Raise(theC.NameOf(theE) + ": dimension " + std::to_string(aDim) + " is neither 2 nor 3");
      theC.Need(theE, 4 + aNbSeg + 1 + 12 * aNbSeg);
      std::vector<Standard_Real> aBreaks(size_t(aNbSeg) + 1);
      for (Standard_Integer i = 0; i <= aNbSeg; ++i)
      {
        aBreaks[size_t(i)] = theC.Real(theE, 5 + i);
        if (i > 0 && !(aBreaks[size_t(i)] > aBreaks[size_t(i - 1)]))
          Raise(theC.NameOf(theE) + ": the break points do not increase");
      }
      // Each cubic a + b s + c s^2 + d s^3 (s from the segment's start) gives
      // the Bezier poles of its span; the spans join in one B-spline.
      TColgp_Array1OfPnt aPoles(1, 3 * aNbSeg + 1);
      const Standard_Integer aBase = 5 + aNbSeg + 1;
      for (Standard_Integer i = 0; i < aNbSeg; ++i)
      {
        const Standard_Real h = aBreaks[size_t(i + 1)] - aBreaks[size_t(i)];
        gp_XYZ aP[4];
        for (Standard_Integer k = 0; k < 3; ++k)
        {
          const Standard_Integer aNum = aBase + 12 * i + 4 * k;
          const Standard_Real a = k < aDim ? theC.Real(theE, aNum) : 0.0;
          const Standard_Real b = k < aDim ? theC.Real(theE, aNum + 1) * h : 0.0;
          const Standard_Real c = k < aDim ? theC.Real(theE, aNum + 2) * h * h : 0.0;
          const Standard_Real d = k < aDim ? theC.Real(theE, aNum + 3) * h * h * h : 0.0;
          aP[0].SetCoord(k + 1, a);
          aP[1].SetCoord(k + 1, a + b / 3.0);
          aP[2].SetCoord(k + 1, a + 2.0 * b / 3.0 + c / 3.0);
          aP[3].SetCoord(k + 1, a + b + c + d);
        }
        for (Standard_Integer j = (i == 0 ? 0 : 1); j < 4; ++j)
          aPoles.SetValue(3 * i + j + 1, gp_Pnt(aP[j] * theScale));
      }
      TColStd_Array1OfReal aKnots(1, aNbSeg + 1);
      TColStd_Array1OfInteger aMults(1, aNbSeg + 1);
      for (Standard_Integer i = 0; i <= aNbSeg; ++i)
      {
        aKnots.SetValue(i + 1, aBreaks[size_t(i)]);
        aMults.SetValue(i + 1, (i == 0 || i == aNbSeg) ? 4 : 3);
      }
      return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
    }

    quorvane::handle<Geom_Curve> bsplineCurve(Context& theC, const Entity& theE, const Standard_Real theScale)
    {
      theC.Need(theE, 6);
      const Standard_Integer anUpper = theC.Int(theE, 1);
      const Standard_Integer aDegree = theC.Int(theE, 2);
      checkDegree(theC, theE, aDegree);
      // Knots (K + M + 2), weights (K + 1), poles (3 (K + 1)) and the range.
      if (anUpper < aDegree || anUpper > (theE->NbParams() - 6) / 5)
        Raise(theC.NameOf(theE) + ": pole count " + std::to_string(anUpper + 1) +
              " does not fit the degree or the parameters present");
      const Standard_Integer aNbPoles = anUpper + 1;
      const Standard_Integer aNbKnots = anUpper + aDegree + 2;
      theC.Need(theE, 6 + aNbKnots + 4 * aNbPoles + 2);
      std::vector<Standard_Real> aKnots;
      std::vector<Standard_Integer> aMults;
      splitKnots(theC, theE, flatKnots(theC, theE, 7, aNbKnots), aDegree, aKnots, aMults);
      const Standard_Integer aWeightsAt = 7 + aNbKnots;
      const Standard_Integer aPolesAt = aWeightsAt + aNbPoles;
      TColgp_Array1OfPnt aPoles(1, aNbPoles);
      TColStd_Array1OfReal aWeights(1, aNbPoles);
      for (Standard_Integer i = 0; i < aNbPoles; ++i)
      {
        aWeights.SetValue(i + 1, weight(theC, theE, aWeightsAt + i));
        aPoles.SetValue(i + 1, point3(theC, theE, aPolesAt + 3 * i, theScale));
      }
      quorvane::handle<Geom_BSplineCurve> aCurve =
        new Geom_BSplineCurve(aPoles, aWeights, toArray(aKnots), toArray(aMults), aDegree);
      const Standard_Real aV0 = theC.Real(theE, aPolesAt + 3 * aNbPoles);
      const Standard_Real aV1 = theC.Real(theE, aPolesAt + 3 * aNbPoles + 1);
      const Standard_Real aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
      const Standard_Real aTol = (aLast - aFirst) * 1.0e-9;
      if (aV0 < aV1 && aV0 >= aFirst - aTol && aV1 <= aLast + aTol &&
          (aV0 > aFirst + aTol || aV1 < aLast - aTol))
        aCurve->Segment(std::max(aV0, aFirst), std::min(aV1, aLast));
      return aCurve;
    }

    quorvane::handle<Geom_Curve> line(Context& theC, const Entity& theE, const Standard_Real theScale,
                                      const Standard_Boolean theKeepParam)
    {
      theC.Need(theE, 6);
      const gp_Pnt aP1 = point3(theC, theE, 1, theScale), aP2 = point3(theC, theE, 4, theScale);
      if (aP1.Distance(aP2) <= Precision::Confusion() * std::max(1.0, theScale))
        Raise(theC.NameOf(theE) + ": the line has no length");
      if (theE->FormNumber() != 0)
        theC.Warnings.push_back(theC.NameOf(theE) + ": the unbounded line is read as its defining segment");
      if (theKeepParam)
        return unitSegment(aP1, aP2);
      return trimmed(new Geom_Line(aP1, gp_Dir(gp_Vec(aP1, aP2))), 0.0, aP1.Distance(aP2));
    }

    quorvane::handle<Geom_Curve> bspline(const quorvane::handle<Geom_Curve>& theCurve)
    {
      return GeomConvert::CurveToBSplineCurve(theCurve);
    }

    //! The curves of a composite joined into one B-spline.
    quorvane::handle<Geom_Curve> joined(Context& theC, const Entity& theE,
                                        const std::vector<quorvane::handle<Geom_Curve>>& theCurves)
    {
      if (theCurves.size() == 1)
        return theCurves.front();
      GeomConvert_CompCurveToBSplineCurve aJoin(quorvane::handle<Geom_BoundedCurve>::DownCast(bspline(theCurves.front())));
      for (size_t i = 1; i < theCurves.size(); ++i)
        if (!aJoin.Add(quorvane::handle<Geom_BoundedCurve>::DownCast(bspline(theCurves[i])),
                       std::max(theC.Precision, 1.0e-7) * 10.0))
          Raise(theC.NameOf(theE) + ": the curves of the composite do not join");
      return aJoin.BSplineCurve();
    }

    quorvane::handle<Geom_Curve> offsetCurve(Context& theC, const Entity& theE, const Standard_Real theScale)
    {
      // Offsets of offsets: collected in a loop, applied innermost first.
      std::vector<Entity> aChain;
      Entity aCurrent = theE;
      while (aCurrent->TypeNumber() == 130)
      {
        if (aChain.size() >= size_t(THE_MAX_NESTING))
          Raise(theC.NameOf(theE) + ": more than 64 offsets in a chain");
        if (std::find(aChain.begin(), aChain.end(), aCurrent) != aChain.end())
          Raise(theC.NameOf(theE) + ": its offsets form a cycle");
        aChain.push_back(aCurrent);
        theC.Need(aCurrent, 13);
        aCurrent = theC.Ref(aCurrent, 1);
      }
      if (!IsCurveType(aCurrent->TypeNumber()))
        Raise(theC.NameOf(theE) + ": the offset base " + theC.NameOf(aCurrent) + " is no curve");
      quorvane::handle<Geom_Curve> aCurve = joined(theC, aCurrent, Curves(theC, aCurrent, theScale));
      for (auto anIt = aChain.rbegin(); anIt != aChain.rend(); ++anIt)
      {
        const Entity& anOffset = *anIt;
        if (theC.Int(anOffset, 2) != 1)
          Raise(theC.NameOf(anOffset) + ": only offsets of a constant distance are read");
        const Standard_Real aDistance = theC.Real(anOffset, 5) * theScale;
        const gp_Vec aNormal(theC.Real(anOffset, 9), theC.Real(anOffset, 10), theC.Real(anOffset, 11));
        if (aNormal.Magnitude() <= gp::Resolution())
          Raise(theC.NameOf(anOffset) + ": the offset has no plane normal");
        const Standard_Real aT1 = theC.Real(anOffset, 12), aT2 = theC.Real(anOffset, 13);
        quorvane::handle<Geom_Curve> anOffsetCurve = new Geom_OffsetCurve(aCurve, aDistance, gp_Dir(aNormal));
        const Standard_Real aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
        if (aT1 < aT2 && aT1 >= aFirst - Precision::PConfusion() && aT2 <= aLast + Precision::PConfusion() &&
            (aT1 > aFirst || aT2 < aLast))
          anOffsetCurve = trimmed(anOffsetCurve, std::max(aT1, aFirst), std::min(aT2, aLast));
        anOffsetCurve->Transform(theC.Placement(anOffset, theScale));
        aCurve = anOffsetCurve;
      }
      return aCurve;
    }

    //! Raises the continuity of theCurve to C theLevel at its inner knots by
    //! knot removal within the precision; where removal fails the curve is
    //! split there.
    void smoothed(Context& theC, const quorvane::handle<Geom_Curve>& theCurve,
                  std::vector<quorvane::handle<Geom_Curve>>& theOut)
    {
      quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve);
      if (aBSpline.IsNull() || theC.Continuity <= 0)
      {
        theOut.push_back(theCurve);
        return;
      }
      const Standard_Integer aDegree = aBSpline->Degree();
      // C k at a knot allows a multiplicity of degree - k; none left means
      // the knot must go.
      const Standard_Integer aMaxMult = std::max(0, aDegree - theC.Continuity);
      std::vector<Standard_Real> aSplits;
      for (Standard_Integer i = aBSpline->NbKnots() - 1; i >= 2; --i)
      {
        if (aBSpline->Multiplicity(i) <= aMaxMult)
          continue;
        const Standard_Real aKnot = aBSpline->Knot(i);
        if (!aBSpline->RemoveKnot(i, aMaxMult, theC.Precision))
          aSplits.push_back(aKnot);
      }
      if (aSplits.empty())
      {
        theOut.push_back(aBSpline);
        return;
      }
      std::sort(aSplits.begin(), aSplits.end());
      Standard_Real aStart = aBSpline->FirstParameter();
      aSplits.push_back(aBSpline->LastParameter());
      for (const Standard_Real aSplit : aSplits)
      {
        quorvane::handle<Geom_BSplineCurve> aPiece = quorvane::handle<Geom_BSplineCurve>::DownCast(aBSpline->Copy());
        aPiece->Segment(aStart, aSplit);
        theOut.push_back(aPiece);
        aStart = aSplit;
      }
    }
  } // namespace

  std::vector<gp_Pnt> CopiousPoints(const Context& theC, const Entity& theE, const Standard_Real theScale,
                                    const Standard_Integer theMinCount)
  {
    theC.Need(theE, 2);
    const Standard_Integer aKind = theC.Int(theE, 1);
    if (aKind < 1 || aKind > 3)
      Raise(theC.NameOf(theE) + ": data kind " + std::to_string(aKind) + " is unknown");
    // Pairs with a common z, triples, or triples followed by a vector.
    const Standard_Integer aPer = aKind == 1 ? 2 : (aKind == 2 ? 3 : 6);
    const Standard_Integer aFirst = aKind == 1 ? 4 : 3;
    const Standard_Integer aNb = theC.Count(theE, 2, theMinCount, aFirst, aPer);
    const Standard_Real aZ = aKind == 1 ? theC.Real(theE, 3) : 0.0;
    std::vector<gp_Pnt> aPoints;
    aPoints.reserve(size_t(aNb));
    for (Standard_Integer i = 0; i < aNb; ++i)
    {
      const Standard_Integer aNum = aFirst + i * aPer;
      aPoints.push_back(aKind == 1 ? gp_Pnt(theC.Real(theE, aNum) * theScale, theC.Real(theE, aNum + 1) * theScale,
                                            aZ * theScale)
                                   : point3(theC, theE, aNum, theScale));
    }
    return aPoints;
  }

  Standard_Boolean IsCurveType(const Standard_Integer theType)
  {
    switch (theType)
    {
      case 100:
      case 102:
      case 104:
      case 106:
      case 110:
      case 112:
      case 126:
      case 130:
        return Standard_True;
      default:
        return Standard_False;
    }
  }

  quorvane::handle<Geom_Curve> Curve(Context& theContext, const Entity& theEntity, const Standard_Real theScale,
                                     const Standard_Boolean theKeepParam)
  {
    quorvane::handle<Geom_Curve> aCurve;
    try
    {
      switch (theEntity->TypeNumber())
      {
        case 100:
          aCurve = circularArc(theContext, theEntity, theScale);
          break;
        case 102:
          aCurve = joined(theContext, theEntity, Curves(theContext, theEntity, theScale));
          return aCurve; // placed by Curves()
        case 104:
          aCurve = conicArc(theContext, theEntity, theScale);
          break;
        case 106:
          aCurve = copiousData(theContext, theEntity, theScale);
          break;
        case 110:
          aCurve = line(theContext, theEntity, theScale, theKeepParam);
          break;
        case 112:
          aCurve = parametricSpline(theContext, theEntity, theScale);
          break;
        case 126:
          aCurve = bsplineCurve(theContext, theEntity, theScale);
          break;
        case 130:
          return offsetCurve(theContext, theEntity, theScale); // placed per offset
        default:
          Raise(theContext.NameOf(theEntity) + ": no curve");
      }
    }
    catch (const Standard_Failure& theFailure)
    {
      Raise(theContext.NameOf(theEntity) + ": " + theFailure.GetMessageString());
    }
    const gp_Trsf aPlacement = theContext.Placement(theEntity, theScale);
    if (aPlacement.Form() != gp_Identity)
      aCurve->Transform(aPlacement);
    return aCurve;
  }

  std::vector<quorvane::handle<Geom_Curve>> Curves(Context& theContext, const Entity& theEntity,
                                                   const Standard_Real theScale)
  {
    struct Item
    {
      Entity Curve;
      gp_Trsf Placement; // of the composites above it
      Standard_Integer Depth;
    };
    std::vector<quorvane::handle<Geom_Curve>> aResult;
    std::vector<Item> aStack{ { theEntity, gp_Trsf(), 0 } };
    std::vector<Entity> anOpen; // composites on the current path, for cycles
    std::vector<Standard_Integer> anOpenDepth;
    while (!aStack.empty())
    {
      Item anItem = aStack.back();
      aStack.pop_back();
      while (!anOpenDepth.empty() && anOpenDepth.back() >= anItem.Depth)
      {
        anOpen.pop_back();
        anOpenDepth.pop_back();
      }
      const Entity& aCurrent = anItem.Curve;
      if (!IsCurveType(aCurrent->TypeNumber()))
        Raise(theContext.NameOf(theEntity) + ": " + theContext.NameOf(aCurrent) + " is no curve");
      if (aCurrent->TypeNumber() != 102)
      {
        quorvane::handle<Geom_Curve> aCurve = Curve(theContext, aCurrent, theScale);
        if (anItem.Placement.Form() != gp_Identity)
          aCurve->Transform(anItem.Placement);
        if (aCurrent->TypeNumber() == 126)
          smoothed(theContext, aCurve, aResult);
        else
          aResult.push_back(aCurve);
        continue;
      }
      if (std::find(anOpen.begin(), anOpen.end(), aCurrent) != anOpen.end())
        Raise(theContext.NameOf(theEntity) + ": composite " + theContext.NameOf(aCurrent) + " contains itself");
      if (anItem.Depth >= THE_MAX_NESTING)
        Raise(theContext.NameOf(theEntity) + ": composites nested more than 64 deep");
      anOpen.push_back(aCurrent);
      anOpenDepth.push_back(anItem.Depth);
      theContext.Need(aCurrent, 1);
      const Standard_Integer aNb = theContext.Count(aCurrent, 1, 1, 2, 1);
      gp_Trsf aPlacement = anItem.Placement;
      aPlacement.Multiply(theContext.Placement(aCurrent, theScale));
      // Pushed in reverse so that they come out in order.
      for (Standard_Integer i = aNb; i >= 1; --i)
        aStack.push_back({ theContext.Ref(aCurrent, 1 + i), aPlacement, anItem.Depth + 1 });
    }
    if (aResult.empty())
      Raise(theContext.NameOf(theEntity) + ": no curve");
    return aResult;
  }

  Standard_Boolean IsSurfaceType(const Standard_Integer theType)
  {
    switch (theType)
    {
      case 108:
      case 114:
      case 118:
      case 120:
      case 122:
      case 128:
      case 140:
      case 190:
      case 192:
      case 194:
      case 196:
      case 198:
        return Standard_True;
      default:
        return Standard_False;
    }
  }

  namespace
  {
    gp_Pnt pointEntity(Context& theC, const Entity& theOwner, const Standard_Integer theNum, const Standard_Real theScale)
    {
      const Entity aPoint = theC.Ref(theOwner, theNum);
      if (aPoint->TypeNumber() != 116)
        Raise(theC.NameOf(theOwner) + ": parameter " + std::to_string(theNum) + " is no point");
      theC.Need(aPoint, 3);
      gp_Pnt aP = point3(theC, aPoint, 1, theScale);
      aP.Transform(theC.Placement(aPoint, theScale));
      return aP;
    }

    gp_Dir directionEntity(Context& theC, const Entity& theOwner, const Standard_Integer theNum)
    {
      const Entity aDirection = theC.Ref(theOwner, theNum);
      if (aDirection->TypeNumber() != 123)
        Raise(theC.NameOf(theOwner) + ": parameter " + std::to_string(theNum) + " is no direction");
      theC.Need(aDirection, 3);
      gp_Vec aV(theC.Real(aDirection, 1), theC.Real(aDirection, 2), theC.Real(aDirection, 3));
      if (aV.Magnitude() <= gp::Resolution())
        Raise(theC.NameOf(aDirection) + ": the direction is null");
      aV.Transform(theC.Placement(aDirection, 1.0));
      return gp_Dir(aV);
    }

    //! A frame on theAxis whose X is theRef made normal to it (any normal
    //! when theRef is parallel).
    gp_Ax3 frameOf(const gp_Pnt& theOrigin, const gp_Dir& theAxis, const gp_Dir* theRef)
    {
      if (theRef != nullptr && !theAxis.IsParallel(*theRef, Precision::Angular()))
      {
        const gp_Vec aX = gp_Vec(*theRef) - gp_Vec(theAxis) * gp_Vec(theAxis).Dot(gp_Vec(*theRef));
        return gp_Ax3(theOrigin, theAxis, gp_Dir(aX));
      }
      return gp_Ax3(theOrigin, theAxis);
    }

    quorvane::handle<Geom_Surface> bsplineSurface(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      theC.Need(theE, 9);
      const Standard_Integer aK1 = theC.Int(theE, 1), aK2 = theC.Int(theE, 2);
      const Standard_Integer aM1 = theC.Int(theE, 3), aM2 = theC.Int(theE, 4);
      checkDegree(theC, theE, aM1);
      checkDegree(theC, theE, aM2);
      if (aK1 < aM1 || aK2 < aM2)
        Raise(theC.NameOf(theE) + ": fewer poles than the degree needs");
      // Each pole takes 4 parameters (weight and point): bound the counts
      // before multiplying them.
      const Standard_Integer anAvailable = theE->NbParams() - 9;
      if (aK1 + 1 > anAvailable / 4 || aK2 + 1 > anAvailable / 4 ||
          static_cast<long long>(aK1 + 1) * (aK2 + 1) * 4 > anAvailable)
        Raise(theC.NameOf(theE) + ": pole counts do not fit the parameters present");
      const Standard_Integer aNbU = aK1 + 1, aNbV = aK2 + 1;
      const Standard_Integer aNbUKnots = aK1 + aM1 + 2, aNbVKnots = aK2 + aM2 + 2;
      const Standard_Integer aUKnotsAt = 10, aVKnotsAt = aUKnotsAt + aNbUKnots;
      const Standard_Integer aWeightsAt = aVKnotsAt + aNbVKnots;
      const Standard_Integer aPolesAt = aWeightsAt + aNbU * aNbV;
      theC.Need(theE, aPolesAt + 3 * aNbU * aNbV + 3);
      std::vector<Standard_Real> aUKnots, aVKnots;
      std::vector<Standard_Integer> aUMults, aVMults;
      splitKnots(theC, theE, flatKnots(theC, theE, aUKnotsAt, aNbUKnots), aM1, aUKnots, aUMults);
      splitKnots(theC, theE, flatKnots(theC, theE, aVKnotsAt, aNbVKnots), aM2, aVKnots, aVMults);
      TColgp_Array2OfPnt aPoles(1, aNbU, 1, aNbV);
      TColStd_Array2OfReal aWeights(1, aNbU, 1, aNbV);
      // The first index runs fastest in the file.
      for (Standard_Integer j = 0; j < aNbV; ++j)
        for (Standard_Integer i = 0; i < aNbU; ++i)
        {
          const Standard_Integer anIndex = j * aNbU + i;
          aWeights.SetValue(i + 1, j + 1, weight(theC, theE, aWeightsAt + anIndex));
          aPoles.SetValue(i + 1, j + 1, point3(theC, theE, aPolesAt + 3 * anIndex, theC.Factor));
        }
      quorvane::handle<Geom_BSplineSurface> aSurface =
        new Geom_BSplineSurface(aPoles, aWeights, toArray(aUKnots), toArray(aVKnots), toArray(aUMults),
                                toArray(aVMults), aM1, aM2);
      if (theC.Continuity > 0)
      {
        // Knots that cannot go stay: splitting would change the faces.
        const Standard_Integer aMaxU = std::max(0, aM1 - theC.Continuity);
        for (Standard_Integer i = aSurface->NbUKnots() - 1; i >= 2; --i)
          if (aSurface->UMultiplicity(i) > aMaxU)
            aSurface->RemoveUKnot(i, aMaxU, theC.Precision);
        const Standard_Integer aMaxV = std::max(0, aM2 - theC.Continuity);
        for (Standard_Integer i = aSurface->NbVKnots() - 1; i >= 2; --i)
          if (aSurface->VMultiplicity(i) > aMaxV)
            aSurface->RemoveVKnot(i, aMaxV, theC.Precision);
      }
      theMap = ParamMap();
      return aSurface;
    }

    quorvane::handle<Geom_Surface> parametricSplineSurface(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      theC.Need(theE, 4);
      const Standard_Integer aNbU = theC.Count(theE, 3, 1, 5, 49);
      const Standard_Integer aNbV = theC.Count(theE, 4, 1, 5, 49);
      const Standard_Integer aCoefAt = 5 + (aNbU + 1) + (aNbV + 1);
      if (static_cast<long long>(aNbU) * aNbV * 48 > theE->NbParams() - aCoefAt + 1)
        Raise(theC.NameOf(theE) + ": patch counts do not fit the parameters present");
      // Writers give a block for each break point, the last row and column
      // unused; fewer blocks mean the patches alone.
      const Standard_Integer aStride =
        static_cast<long long>(aNbU + 1) * (aNbV + 1) * 48 <= theE->NbParams() - aCoefAt + 1 ? aNbV + 1 : aNbV;
      std::vector<Standard_Real> aU(size_t(aNbU) + 1), aV(size_t(aNbV) + 1);
      for (Standard_Integer i = 0; i <= aNbU; ++i)
        aU[size_t(i)] = theC.Real(theE, 5 + i);
      for (Standard_Integer j = 0; j <= aNbV; ++j)
        aV[size_t(j)] = theC.Real(theE, 5 + aNbU + 1 + j);
      for (Standard_Integer i = 1; i <= aNbU; ++i)
        if (!(aU[size_t(i)] > aU[size_t(i - 1)]))
          Raise(theC.NameOf(theE) + ": the break points do not increase");
      for (Standard_Integer j = 1; j <= aNbV; ++j)
        if (!(aV[size_t(j)] > aV[size_t(j - 1)]))
          Raise(theC.NameOf(theE) + ": the break points do not increase");
      // Bernstein from power coefficients on [0, 1]: b_k = sum_p C(k, p) / C(3, p) a_p.
      static const Standard_Real THE_FACTOR[4][4] = {
        { 1.0, 0.0, 0.0, 0.0 }, { 1.0, 1.0 / 3.0, 0.0, 0.0 }, { 1.0, 2.0 / 3.0, 1.0 / 3.0, 0.0 }, { 1.0, 1.0, 1.0, 1.0 }
      };
      TColgp_Array2OfPnt aPoles(1, 3 * aNbU + 1, 1, 3 * aNbV + 1);
      for (Standard_Integer i = 0; i < aNbU; ++i)
        for (Standard_Integer j = 0; j < aNbV; ++j)
        {
          const Standard_Integer aBlock = aCoefAt + 48 * (i * aStride + j);
          const Standard_Real hu = aU[size_t(i + 1)] - aU[size_t(i)], hv = aV[size_t(j + 1)] - aV[size_t(j)];
          for (Standard_Integer k = 0; k < 4; ++k)
            for (Standard_Integer l = 0; l < 4; ++l)
            {
              gp_XYZ aP;
              for (Standard_Integer aCoord = 0; aCoord < 3; ++aCoord)
              {
                Standard_Real aSum = 0.0;
                for (Standard_Integer p = 0; p <= k; ++p)
                  for (Standard_Integer q = 0; q <= l; ++q)
                    aSum += THE_FACTOR[k][p] * THE_FACTOR[l][q] * std::pow(hu, p) * std::pow(hv, q) *
                            theC.Real(theE, aBlock + 16 * aCoord + 4 * q + p);
                aP.SetCoord(aCoord + 1, aSum * theC.Factor);
              }
              aPoles.SetValue(3 * i + k + 1, 3 * j + l + 1, gp_Pnt(aP));
            }
        }
      auto knotsOf = [](const std::vector<Standard_Real>& theBreaks, TColStd_Array1OfReal& theKnots,
                        TColStd_Array1OfInteger& theMults) {
        const Standard_Integer aNb = static_cast<Standard_Integer>(theBreaks.size());
        theKnots.Resize(1, aNb, Standard_False);
        theMults.Resize(1, aNb, Standard_False);
        for (Standard_Integer i = 1; i <= aNb; ++i)
        {
          theKnots.SetValue(i, theBreaks[size_t(i - 1)]);
          theMults.SetValue(i, (i == 1 || i == aNb) ? 4 : 3);
        }
      };
      TColStd_Array1OfReal aUKnots, aVKnots;
      TColStd_Array1OfInteger aUMults, aVMults;
      knotsOf(aU, aUKnots, aUMults);
      knotsOf(aV, aVKnots, aVMults);
      theMap = ParamMap();
      return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
    }

    //! Curve entity theNum of theOwner as one curve, its parameter kept.
    quorvane::handle<Geom_Curve> curveParam(Context& theC, const Entity& theOwner, const Standard_Integer theNum)
    {
      const Entity aCurve = theC.Ref(theOwner, theNum);
      if (!IsCurveType(aCurve->TypeNumber()))
        Raise(theC.NameOf(theOwner) + ": parameter " + std::to_string(theNum) + " is no curve");
      const Standard_Integer aContinuity = theC.Continuity;
      theC.Continuity = 0; // a surface needs its curve whole
      quorvane::handle<Geom_Curve> aResult;
      try
      {
        aResult = aCurve->TypeNumber() == 102 ? joined(theC, aCurve, Curves(theC, aCurve, theC.Factor))
                                              : Curve(theC, aCurve, theC.Factor, Standard_True);
      }
      catch (...)
      {
        theC.Continuity = aContinuity;
        throw;
      }
      theC.Continuity = aContinuity;
      return aResult;
    }

    //! Two B-splines on [0, 1] with the same degree and knots.
    void makeCompatible(quorvane::handle<Geom_BSplineCurve>& theA, quorvane::handle<Geom_BSplineCurve>& theB)
    {
      for (quorvane::handle<Geom_BSplineCurve>* aC : { &theA, &theB })
      {
        TColStd_Array1OfReal aKnots = (*aC)->Knots();
        BSplCLib::Reparametrize(0.0, 1.0, aKnots);
        (*aC)->SetKnots(aKnots);
      }
      const Standard_Integer aDegree = std::max(theA->Degree(), theB->Degree());
      theA->IncreaseDegree(aDegree);
      theB->IncreaseDegree(aDegree);
      const TColStd_Array1OfReal aKA = theA->Knots(), aKB = theB->Knots();
      const TColStd_Array1OfInteger aMA = theA->Multiplicities(), aMB = theB->Multiplicities();
      theA->InsertKnots(aKB, aMB, Precision::PConfusion(), Standard_False);
      theB->InsertKnots(aKA, aMA, Precision::PConfusion(), Standard_False);
    }

    quorvane::handle<Geom_Surface> ruledSurface(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      theC.Need(theE, 3);
      quorvane::handle<Geom_BSplineCurve> aC1 = GeomConvert::CurveToBSplineCurve(curveParam(theC, theE, 1));
      quorvane::handle<Geom_BSplineCurve> aC2 = GeomConvert::CurveToBSplineCurve(curveParam(theC, theE, 2));
      if (theC.Int(theE, 3) == 1)
        aC2->Reverse();
      makeCompatible(aC1, aC2);
      if (aC1->NbPoles() != aC2->NbPoles())
        Raise(theC.NameOf(theE) + ": the rails cannot be matched");
      const Standard_Integer aNb = aC1->NbPoles();
      TColgp_Array2OfPnt aPoles(1, aNb, 1, 2);
      TColStd_Array2OfReal aWeights(1, aNb, 1, 2);
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        aPoles.SetValue(i, 1, aC1->Pole(i));
        aPoles.SetValue(i, 2, aC2->Pole(i));
        aWeights.SetValue(i, 1, aC1->Weight(i));
        aWeights.SetValue(i, 2, aC2->Weight(i));
      }
      TColStd_Array1OfReal aVKnots(1, 2);
      aVKnots.SetValue(1, 0.0);
      aVKnots.SetValue(2, 1.0);
      TColStd_Array1OfInteger aVMults(1, 2);
      aVMults.SetValue(1, 2);
      aVMults.SetValue(2, 2);
      theMap = ParamMap();
      return new Geom_BSplineSurface(aPoles, aWeights, aC1->Knots(), aVKnots, aC1->Multiplicities(), aVMults,
                                     aC1->Degree(), 1);
    }

    quorvane::handle<Geom_Surface> revolution(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      theC.Need(theE, 4);
      const Entity anAxis = theC.Ref(theE, 1);
      if (anAxis->TypeNumber() != 110)
        Raise(theC.NameOf(theE) + ": the axis is no line");
      const quorvane::handle<Geom_Curve> anAxisCurve = Curve(theC, anAxis, theC.Factor, Standard_True);
      const gp_Pnt aP1 = anAxisCurve->Value(anAxisCurve->FirstParameter());
      const gp_Pnt aP2 = anAxisCurve->Value(anAxisCurve->LastParameter());
      const quorvane::handle<Geom_Curve> aGeneratrix = curveParam(theC, theE, 2);
      Standard_Real aStart = theC.Real(theE, 3), anEnd = theC.Real(theE, 4);
      if (!(anEnd > aStart) || anEnd - aStart > 2.0 * M_PI + Precision::Angular())
        Raise(theC.NameOf(theE) + ": the angles give no sweep");
      quorvane::handle<Geom_Surface> aSurface =
        new Geom_SurfaceOfRevolution(aGeneratrix, gp_Ax1(aP1, gp_Dir(gp_Vec(aP1, aP2))));
      // The file's parameters are (curve, angle); the kernel's (angle, curve).
      theMap = ParamMap();
      theMap.Swap = Standard_True;
      if (anEnd - aStart < 2.0 * M_PI - Precision::Angular())
        aSurface = new Geom_RectangularTrimmedSurface(aSurface, aStart, anEnd, aGeneratrix->FirstParameter(),
                                                      aGeneratrix->LastParameter());
      return aSurface;
    }

    quorvane::handle<Geom_Surface> tabulatedCylinder(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      theC.Need(theE, 4);
      const quorvane::handle<Geom_Curve> aDirectrix = curveParam(theC, theE, 1);
      const Entity aDirectrixEntity = theC.Ref(theE, 1);
      // The end of the generatrix is given in the directrix's own space.
      gp_Pnt anEnd = point3(theC, theE, 2, theC.Factor);
      anEnd.Transform(theC.Placement(aDirectrixEntity, theC.Factor));
      const Standard_Real aT0 = aDirectrix->FirstParameter(), aT1 = aDirectrix->LastParameter();
      const gp_Vec aSweep(aDirectrix->Value(aT0), anEnd);
      if (aSweep.Magnitude() <= Precision::Confusion())
        Raise(theC.NameOf(theE) + ": the generatrix has no length");
      quorvane::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion(aDirectrix, gp_Dir(aSweep));
      // The file's parameters run over [0, 1] in both directions.
      theMap = ParamMap();
      theMap.U0 = aT0;
      theMap.SU = aT1 - aT0;
      theMap.SV = aSweep.Magnitude();
      return new Geom_RectangularTrimmedSurface(aSurface, aT0, aT1, 0.0, aSweep.Magnitude());
    }

    quorvane::handle<Geom_Surface> plane(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      theC.Need(theE, 4);
      const gp_Vec aNormal(theC.Real(theE, 1), theC.Real(theE, 2), theC.Real(theE, 3));
      if (aNormal.Magnitude() <= gp::Resolution())
        Raise(theC.NameOf(theE) + ": the plane has no normal");
      const Standard_Real aD = theC.Real(theE, 4) * theC.Factor;
      const gp_Dir aDir(aNormal);
      const gp_Pnt anOrigin(gp_XYZ(aDir.XYZ()) * (aD / aNormal.Magnitude()));
      quorvane::handle<Geom_Surface> aSurface = new Geom_Plane(anOrigin, aDir);
      aSurface->Transform(theC.Placement(theE, theC.Factor));
      theMap = ParamMap();
      theMap.Known = Standard_False;
      return aSurface;
    }

    quorvane::handle<Geom_Surface> offsetSurface(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      std::vector<Entity> aChain;
      Entity aCurrent = theE;
      while (aCurrent->TypeNumber() == 140)
      {
        if (aChain.size() >= size_t(THE_MAX_NESTING))
          Raise(theC.NameOf(theE) + ": more than 64 offsets in a chain");
        if (std::find(aChain.begin(), aChain.end(), aCurrent) != aChain.end())
          Raise(theC.NameOf(theE) + ": its offsets form a cycle");
        aChain.push_back(aCurrent);
        theC.Need(aCurrent, 5);
        aCurrent = theC.Ref(aCurrent, 5);
      }
      quorvane::handle<Geom_Surface> aSurface = Surface(theC, aCurrent, theMap);
      for (auto anIt = aChain.rbegin(); anIt != aChain.rend(); ++anIt)
      {
        aSurface = new Geom_OffsetSurface(aSurface, theC.Real(*anIt, 4) * theC.Factor);
        aSurface->Transform(theC.Placement(*anIt, theC.Factor));
      }
      return aSurface;
    }

    quorvane::handle<Geom_Surface> analytic(Context& theC, const Entity& theE, ParamMap& theMap)
    {
      const Standard_Boolean isParametrised = theE->FormNumber() == 1;
      const Standard_Real aScale = theC.Factor;
      theMap = ParamMap();
      theMap.Known = Standard_False;
      quorvane::handle<Geom_Surface> aSurface;
      auto refDir = [&](const Standard_Integer theNum, gp_Dir& theDir) {
        if (!isParametrised)
          return false;
        theDir = directionEntity(theC, theE, theNum);
        return true;
      };
      gp_Dir aRef;
      switch (theE->TypeNumber())
      {
        case 190: {
          theC.Need(theE, isParametrised ? 3 : 2);
          const gp_Pnt aP = pointEntity(theC, theE, 1, aScale);
          const gp_Dir aN = directionEntity(theC, theE, 2);
          const Standard_Boolean hasRef = refDir(3, aRef);
          aSurface = new Geom_Plane(frameOf(aP, aN, hasRef ? &aRef : nullptr));
          break;
        }
        case 192: {
          theC.Need(theE, isParametrised ? 4 : 3);
          const gp_Pnt aP = pointEntity(theC, theE, 1, aScale);
          const gp_Dir anAxis = directionEntity(theC, theE, 2);
          const Standard_Real aRadius = theC.Real(theE, 3) * aScale;
          if (!(aRadius > 0.0))
            Raise(theC.NameOf(theE) + ": the radius is not positive");
          const Standard_Boolean hasRef = refDir(4, aRef);
          aSurface = new Geom_CylindricalSurface(frameOf(aP, anAxis, hasRef ? &aRef : nullptr), aRadius);
          break;
        }
        case 194: {
          theC.Need(theE, isParametrised ? 5 : 4);
          const gp_Pnt aP = pointEntity(theC, theE, 1, aScale);
          const gp_Dir anAxis = directionEntity(theC, theE, 2);
          const Standard_Real aRadius = theC.Real(theE, 3) * aScale;
          const Standard_Real anAngle = theC.Real(theE, 4) * M_PI / 180.0;
          if (aRadius < 0.0 || !(anAngle > 0.0) || !(anAngle < M_PI / 2.0))
            Raise(theC.NameOf(theE) + ": the cone's radius or angle is out of range");
          const Standard_Boolean hasRef = refDir(5, aRef);
          aSurface = new Geom_ConicalSurface(frameOf(aP, anAxis, hasRef ? &aRef : nullptr), anAngle, aRadius);
          // The file's v runs along the axis, ours along the generatrix.
          theMap.SV = aScale / std::cos(anAngle);
          break;
        }
        case 196: {
          theC.Need(theE, isParametrised ? 4 : 2);
          const gp_Pnt aP = pointEntity(theC, theE, 1, aScale);
          const Standard_Real aRadius = theC.Real(theE, 2) * aScale;
          if (!(aRadius > 0.0))
            Raise(theC.NameOf(theE) + ": the radius is not positive");
          const gp_Dir anAxis = isParametrised ? directionEntity(theC, theE, 3) : gp::DZ();
          const Standard_Boolean hasRef = refDir(4, aRef);
          aSurface = new Geom_SphericalSurface(frameOf(aP, anAxis, hasRef ? &aRef : nullptr), aRadius);
          break;
        }
        case 198: {
          theC.Need(theE, isParametrised ? 5 : 4);
          const gp_Pnt aP = pointEntity(theC, theE, 1, aScale);
          const gp_Dir anAxis = directionEntity(theC, theE, 2);
          const Standard_Real aMajor = theC.Real(theE, 3) * aScale, aMinor = theC.Real(theE, 4) * aScale;
          if (!(aMinor > 0.0) || !(aMajor > aMinor))
            Raise(theC.NameOf(theE) + ": the torus radii are out of range");
          const Standard_Boolean hasRef = refDir(5, aRef);
          aSurface = new Geom_ToroidalSurface(frameOf(aP, anAxis, hasRef ? &aRef : nullptr), aMajor, aMinor);
          break;
        }
        default:
          Raise(theC.NameOf(theE) + ": no surface");
      }
      // The parameterised forms run their parameters as the kernel's
      // surfaces do, lengths (a plane's u and v, the v of a cylinder or
      // cone) in the file's unit; a placement moves the surface with them.
      const gp_Trsf aPlacement = theC.Placement(theE, aScale);
      if (isParametrised && std::abs(aPlacement.ScaleFactor() - 1.0) <= 1.e-12)
      {
        theMap.Known = Standard_True;
        switch (theE->TypeNumber())
        {
          case 190: theMap.SU = theMap.SV = aScale; break;
          case 192: theMap.SV = aScale; break;
          case 194: break;
          default: theMap.SV = 1.0; break;
        }
      }
      aSurface->Transform(aPlacement);
      return aSurface;
    }
  } // namespace

  quorvane::handle<Geom_Surface> Surface(Context& theContext, const Entity& theEntity, ParamMap& theMap)
  {
    try
    {
      quorvane::handle<Geom_Surface> aSurface;
      switch (theEntity->TypeNumber())
      {
        case 108:
          return plane(theContext, theEntity, theMap);
        case 114:
          aSurface = parametricSplineSurface(theContext, theEntity, theMap);
          break;
        case 118:
          aSurface = ruledSurface(theContext, theEntity, theMap);
          break;
        case 120:
          aSurface = revolution(theContext, theEntity, theMap);
          break;
        case 122:
          aSurface = tabulatedCylinder(theContext, theEntity, theMap);
          break;
        case 128:
          aSurface = bsplineSurface(theContext, theEntity, theMap);
          break;
        case 140:
          return offsetSurface(theContext, theEntity, theMap);
        case 190:
        case 192:
        case 194:
        case 196:
        case 198:
          return analytic(theContext, theEntity, theMap);
        default:
          Raise(theContext.NameOf(theEntity) + ": no surface the reader knows");
      }
      const gp_Trsf aPlacement = theContext.Placement(theEntity, theContext.Factor);
      if (aPlacement.Form() != gp_Identity)
        aSurface->Transform(aPlacement);
      return aSurface;
    }
    catch (const Standard_Failure& theFailure)
    {
      Raise(theContext.NameOf(theEntity) + ": " + theFailure.GetMessageString());
    }
  }

  quorvane::handle<Geom2d_Curve> ToParameterCurve(const quorvane::handle<Geom_Curve>& theCurve, const ParamMap& theMap)
  {
    const quorvane::handle<Geom_BSplineCurve> aBSpline = GeomConvert::CurveToBSplineCurve(theCurve);
    const Standard_Integer aNb = aBSpline->NbPoles();
    TColgp_Array1OfPnt2d aPoles(1, aNb);
    TColStd_Array1OfReal aWeights(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const gp_Pnt& aP = aBSpline->Pole(i);
      Standard_Real s = aP.X(), t = aP.Y();
      if (theMap.Swap)
        std::swap(s, t);
      aPoles.SetValue(i, gp_Pnt2d(theMap.U0 + theMap.SU * s, theMap.V0 + theMap.SV * t));
      aWeights.SetValue(i, aBSpline->Weight(i));
    }
    return new Geom2d_BSplineCurve(aPoles, aWeights, aBSpline->Knots(), aBSpline->Multiplicities(),
                                   aBSpline->Degree(), aBSpline->IsPeriodic());
  }
} // namespace IGESToBRep_Geometry
