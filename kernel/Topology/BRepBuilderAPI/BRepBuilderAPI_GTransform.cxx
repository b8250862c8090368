#include <BRepBuilderAPI_GTransform.hxx>

#include <BRepBuilderAPI_Modifier.pxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
  gp_XYZ multiplied(const gp_Mat& theM, const gp_XYZ& theV)
  {
    return gp_XYZ(theM.Row(1).Dot(theV), theM.Row(2).Dot(theV), theM.Row(3).Dot(theV));
  }

  //! The largest stretch of theM (its largest singular value), by power iteration on M^T M.
  Standard_Real largestStretch(const gp_Mat& theM)
  {
    const gp_Mat aMtM = theM.Transposed().Multiplied(theM);
    gp_XYZ aV(1.0, 0.7, 0.3);
    Standard_Real aValue = 0.0;
    for (int i = 0; i < 100; ++i)
    {
      const gp_XYZ aNext = multiplied(aMtM, aV);
      const Standard_Real aNorm = aNext.Modulus();
      if (!(aNorm > 0.0))
        break;
      aValue = aNorm / aV.Modulus();
      aV = aNext / aNorm;
    }
    return std::sqrt(aValue);
  }

  template <class T>
  quorvane::handle<T> downCast(const quorvane::handle<Geom_Geometry>& theG)
  {
    return quorvane::handle<T>::DownCast(theG);
  }

  //! theS without its rectangular trimming (the same parameters).
  quorvane::handle<Geom_Surface> basisSurface(const quorvane::handle<Geom_Surface>& theS)
  {
    const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed = downCast<Geom_RectangularTrimmedSurface>(theS);
    return aTrimmed.IsNull() ? theS : aTrimmed->BasisSurface();
  }

  //! The parameter of a B-spline form at the parameter theX of what it was
  //! made from: unchanged, or over arcs cut at theKnots (whose values are
  //! angles), where tan(a / 2) = tan(h / 2) (2 s - 1) for the angle a from
  //! the middle of an arc of half angle h and its fraction s of the span.
  struct DirectionMap
  {
    Standard_Boolean IsArc = Standard_False;
    std::vector<Standard_Real> Knots;
    Standard_Real Period = 0.0;

    Standard_Real operator()(const Standard_Real theX) const
    {
      if (!IsArc || Knots.size() < 2)
        return theX;
      Standard_Real aX = theX, aShift = 0.0;
      if (Period > 0.0)
      {
        aShift = std::floor((theX - Knots.front()) / Period) * Period;
        aX -= aShift;
      }
      size_t i = 0;
      while (i + 2 < Knots.size() && aX > Knots[i + 1])
        ++i;
      const Standard_Real aHalf = 0.5 * (Knots[i + 1] - Knots[i]), aMiddle = 0.5 * (Knots[i + 1] + Knots[i]);
      const Standard_Real aS = 0.5 * (1.0 + std::tan(0.5 * (aX - aMiddle)) / std::tan(0.5 * aHalf));
      return Knots[i] + aS * (Knots[i + 1] - Knots[i]) + aShift;
    }

    //! The inverse: the angle at the form's parameter theT.
    Standard_Real Inverse(const Standard_Real theT) const
    {
      if (!IsArc || Knots.size() < 2)
        return theT;
      size_t i = 0;
      while (i + 2 < Knots.size() && theT > Knots[i + 1])
        ++i;
      const Standard_Real aHalf = 0.5 * (Knots[i + 1] - Knots[i]), aMiddle = 0.5 * (Knots[i + 1] + Knots[i]);
      const Standard_Real aS = (theT - Knots[i]) / (Knots[i + 1] - Knots[i]);
      return aMiddle + 2.0 * std::atan(std::tan(0.5 * aHalf) * (2.0 * aS - 1.0));
    }
  };

  //! Twice the cubic Hermite interpolation of theG over [theFirst, theLast]:
  //! spans halved until theIsClose accepts the middle points of each, at
  //! most 2048 spans; a C1 cubic B-spline, or null when the cap is reached.
  quorvane::handle<Geom2d_Curve> hermiteFit(const std::function<gp_Pnt2d(Standard_Real)>& theG,
                                            const Standard_Real theFirst, const Standard_Real theLast,
                                            const std::function<Standard_Boolean(Standard_Real, const gp_Pnt2d&)>&
                                              theIsClose)
  {
    const auto aDerivative = [&](const Standard_Real theT) {
      const Standard_Real aH = 1e-6 * (theLast - theFirst);
      const Standard_Real aA = std::max(theFirst, theT - aH), aB = std::min(theLast, theT + aH);
      return gp_Vec2d(theG(aA), theG(aB)) / (aB - aA);
    };
    const auto aSpanPoint = [&](const Standard_Real theA, const Standard_Real theB, const Standard_Real theS) {
      // The cubic Hermite point at the fraction theS of [theA, theB].
      const Standard_Real aH = theB - theA;
      const gp_XY aP0 = theG(theA).XY(), aP1 = theG(theB).XY();
      const gp_XY aD0 = aDerivative(theA).XY() * aH, aD1 = aDerivative(theB).XY() * aH;
      const Standard_Real s2 = theS * theS, s3 = s2 * theS;
      return gp_Pnt2d(aP0 * (2 * s3 - 3 * s2 + 1) + aD0 * (s3 - 2 * s2 + theS) + aP1 * (-2 * s3 + 3 * s2)
                      + aD1 * (s3 - s2));
    };
    std::vector<Standard_Real> aBreaks = { theFirst, theLast };
    for (Standard_Boolean isRefined = Standard_True; isRefined;)
    {
      isRefined = Standard_False;
      std::vector<Standard_Real> aNext = { aBreaks.front() };
      for (size_t i = 0; i + 1 < aBreaks.size(); ++i)
      {
        Standard_Boolean isOk = Standard_True;
        for (const Standard_Real aS : { 0.25, 0.5, 0.75 })
          isOk = isOk && theIsClose(aBreaks[i] + aS * (aBreaks[i + 1] - aBreaks[i]),
                                    aSpanPoint(aBreaks[i], aBreaks[i + 1], aS));
        if (!isOk)
        {
          aNext.push_back(0.5 * (aBreaks[i] + aBreaks[i + 1]));
          isRefined = Standard_True;
        }
        aNext.push_back(aBreaks[i + 1]);
      }
      if (aNext.size() > 2049)
        return nullptr;
      aBreaks.swap(aNext);
    }
    const int aNbSpans = int(aBreaks.size()) - 1;
    TColgp_Array1OfPnt2d aPoles(1, 2 * aNbSpans + 2);
    TColStd_Array1OfReal aKnots(1, aNbSpans + 1);
    TColStd_Array1OfInteger aMults(1, aNbSpans + 1);
    aMults.Init(2);
    aMults(1) = aMults(aNbSpans + 1) = 4;
    aPoles(1) = theG(aBreaks[0]);
    for (int i = 0; i < aNbSpans; ++i)
    {
      const Standard_Real aH = aBreaks[size_t(i) + 1] - aBreaks[size_t(i)];
      aKnots(i + 1) = aBreaks[size_t(i)];
      aPoles(2 * i + 2) = theG(aBreaks[size_t(i)]).Translated(aDerivative(aBreaks[size_t(i)]) * (aH / 3.0));
      aPoles(2 * i + 3) = theG(aBreaks[size_t(i) + 1]).Translated(aDerivative(aBreaks[size_t(i) + 1]) * (-aH / 3.0));
    }
    aKnots(aNbSpans + 1) = aBreaks.back();
    aPoles(2 * aNbSpans + 2) = theG(aBreaks.back());
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  //! An affine map: lines, planes, Bezier and B-spline geometry keep their
  //! kind, other geometry goes through its (exact) B-spline form.
  class GTrsfMapping : public BRepBuilderAPI_Modifier::Mapping
  {
  public:
    explicit GTrsfMapping(const gp_GTrsf& theG)
    : myM(theG.VectorialPart()), myT(theG.TranslationPart()), myDet(myM.Determinant()),
      myStretch(largestStretch(myM))
    {
      // Normals go by the cofactors: det M times the inverse transpose.
      myNormal = myM.Inverted().Transposed().Multiplied(myDet);
    }

    gp_Pnt Point(const gp_Pnt& theP) const override { return gp_Pnt(multiplied(myM, theP.XYZ()) + myT); }

    Standard_Boolean Curve(BRepBuilderAPI_Modifier::CurveImage& theImage) const override
    {
      quorvane::handle<Geom_Curve> aBasis = theImage.Original;
      if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = downCast<Geom_TrimmedCurve>(aBasis))
        aBasis = aTrimmed->BasisCurve();
      theImage.IsLinear = Standard_True;
      theImage.Factor = 1.0;
      if (const quorvane::handle<Geom_Line> aLine = downCast<Geom_Line>(aBasis))
      {
        const gp_XYZ aDir = multiplied(myM, aLine->Position().Direction().XYZ());
        const Standard_Real aSpeed = aDir.Modulus();
        if (!(aSpeed > gp::Resolution()))
          return Standard_False;
        theImage.Image = new Geom_Line(Point(aLine->Position().Location()), gp_Dir(aDir));
        theImage.Factor = aSpeed;
        theImage.NewFirst = Precision::IsInfinite(theImage.First) ? theImage.First : aSpeed * theImage.First;
        theImage.NewLast = Precision::IsInfinite(theImage.Last) ? theImage.Last : aSpeed * theImage.Last;
        return Standard_True;
      }
      theImage.NewFirst = theImage.First;
      theImage.NewLast = theImage.Last;
      if (const quorvane::handle<Geom_BSplineCurve> aSpline = downCast<Geom_BSplineCurve>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
          aSpline->SetPole(i, Point(aSpline->Pole(i)));
        theImage.Image = aSpline;
        return Standard_True;
      }
      if (const quorvane::handle<Geom_BezierCurve> aBezier = downCast<Geom_BezierCurve>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aBezier->NbPoles(); ++i)
          aBezier->SetPole(i, Point(aBezier->Pole(i)));
        theImage.Image = aBezier;
        return Standard_True;
      }
      // Conics and the rest: the B-spline form of the edge's own range.
      if (Precision::IsInfinite(theImage.First) || Precision::IsInfinite(theImage.Last))
        return Standard_False;
      quorvane::handle<Geom_BSplineCurve> aSpline;
      try
      {
        aSpline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aBasis, theImage.First, theImage.Last));
      }
      catch (const Standard_Failure&)
      {
        return Standard_False;
      }
      for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
        aSpline->SetPole(i, Point(aSpline->Pole(i)));
      theImage.Image = aSpline;
      theImage.IsLinear = Standard_False;
      theImage.NewFirst = aSpline->FirstParameter();
      theImage.NewLast = aSpline->LastParameter();
      return Standard_True;
    }

    quorvane::handle<Geom_Surface> Surface(const quorvane::handle<Geom_Surface>& theS,
                                           const Standard_Real theUVBox[4]) const override
    {
      const quorvane::handle<Geom_Surface> aBasis = basisSurface(theS);
      if (const quorvane::handle<Geom_Plane> aPlane = downCast<Geom_Plane>(aBasis))
      {
        // The image's trimming would be a parallelogram: faces keep their bounds by their wires.
        gp_Ax3 anAxes;
        gp_Mat2d aMap;
        if (!planeMap(aPlane, anAxes, aMap))
          return nullptr;
        return new Geom_Plane(anAxes);
      }
      quorvane::handle<Geom_Surface> anImage;
      if (const quorvane::handle<Geom_BSplineSurface> aSpline = downCast<Geom_BSplineSurface>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aSpline->NbUPoles(); ++i)
          for (Standard_Integer j = 1; j <= aSpline->NbVPoles(); ++j)
            aSpline->SetPole(i, j, Point(aSpline->Pole(i, j)));
        anImage = aSpline;
      }
      else if (const quorvane::handle<Geom_BezierSurface> aBezier = downCast<Geom_BezierSurface>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aBezier->NbUPoles(); ++i)
          for (Standard_Integer j = 1; j <= aBezier->NbVPoles(); ++j)
            aBezier->SetPole(i, j, Point(aBezier->Pole(i, j)));
        anImage = aBezier;
      }
      else
      {
        // Unbounded directions are bounded by the region to cover.
        Standard_Real aBounds[4];
        theS->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
        Standard_Boolean isWhole = Standard_True;
        for (int i = 0; i < 4; ++i)
        {
          if (Precision::IsInfinite(aBounds[i]))
          {
            // A region flat in that direction still needs a surface of some width.
            const Standard_Real aWidth = theUVBox[i | 1] - theUVBox[i & 2];
            aBounds[i] = theUVBox[i] + (aWidth > 0.0 ? 0.0 : (i % 2 == 0 ? -1.0 : 1.0));
            isWhole = Standard_False;
          }
        }
        quorvane::handle<Geom_BSplineSurface> aSpline;
        try
        {
          aSpline = GeomConvert::SurfaceToBSplineSurface(
            isWhole ? theS
                    : quorvane::handle<Geom_Surface>(
                        new Geom_RectangularTrimmedSurface(theS, aBounds[0], aBounds[1], aBounds[2], aBounds[3])));
        }
        catch (const Standard_Failure&)
        {
          return nullptr;
        }
        for (Standard_Integer i = 1; i <= aSpline->NbUPoles(); ++i)
          for (Standard_Integer j = 1; j <= aSpline->NbVPoles(); ++j)
            aSpline->SetPole(i, j, Point(aSpline->Pole(i, j)));
        return aSpline;
      }
      const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed = downCast<Geom_RectangularTrimmedSurface>(theS);
      if (aTrimmed.IsNull())
        return anImage;
      Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      aTrimmed->Bounds(aU1, aU2, aV1, aV2);
      return new Geom_RectangularTrimmedSurface(anImage, aU1, aU2, aV1, aV2);
    }

    quorvane::handle<Geom2d_Curve> PCurve(const quorvane::handle<Geom2d_Curve>& thePC, const Standard_Real theFirst,
                                          const Standard_Real theLast, const quorvane::handle<Geom_Surface>& theS,
                                          const quorvane::handle<Geom_Surface>& theImage,
                                          const BRepBuilderAPI_Modifier::CurveImage& theCurve) const override
    {
      gp_Mat2d aMap;
      if (parameterMap(theS, aMap))
        return BRepBuilderAPI_Modifier::MapPCurve(thePC, theFirst, theLast, aMap, theCurve);
      // On a surface that went through its B-spline form: the old curve
      // through both changes of parameters, fitted within the tolerance.
      DirectionMap aU, aV;
      if (!directionMaps(theS, theImage, aU, aV))
        return nullptr;
      DirectionMap aCurveMap;
      if (!theCurve.IsLinear && !curveMap(theCurve, aCurveMap))
        return nullptr;
      // The B-spline form of a periodic curve may start a whole period away.
      const Standard_Real aShift = theCurve.IsLinear ? 0.0 : theCurve.NewFirst - theCurve.First;
      const auto anOld = [&](const Standard_Real theT) {
        // The old parameter of the edge at the new one.
        return theCurve.IsLinear ? theT / theCurve.Factor : aCurveMap.Inverse(theT) - aShift;
      };
      const auto aG = [&](const Standard_Real theT) {
        const gp_Pnt2d aUV = thePC->Value(anOld(theT));
        return gp_Pnt2d(aU(aUV.X()), aV(aUV.Y()));
      };
      const Standard_Real aFirst = theCurve.IsLinear ? theFirst * theCurve.Factor : theCurve.NewFirst;
      const Standard_Real aLast = theCurve.IsLinear ? theLast * theCurve.Factor : theCurve.NewLast;
      if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast) || !(aLast > aFirst))
        return nullptr;
      const Standard_Real aTol = 0.1 * Precision::Confusion() * std::max(1.0, myStretch);
      return hermiteFit(aG, aFirst, aLast, [&](const Standard_Real theT, const gp_Pnt2d& theFitted) {
        const gp_Pnt2d anExact = aG(theT);
        return theImage->Value(theFitted.X(), theFitted.Y()).Distance(theImage->Value(anExact.X(), anExact.Y()))
            <= aTol;
      });
    }

    Standard_Boolean UV(const quorvane::handle<Geom_Surface>& theS, const quorvane::handle<Geom_Surface>& theImage,
                        gp_Pnt2d& theUV) const override
    {
      gp_Mat2d aMap;
      if (parameterMap(theS, aMap))
      {
        theUV.SetCoord(aMap(1, 1) * theUV.X() + aMap(1, 2) * theUV.Y(),
                       aMap(2, 1) * theUV.X() + aMap(2, 2) * theUV.Y());
        return Standard_True;
      }
      DirectionMap aU, aV;
      if (!directionMaps(theS, theImage, aU, aV))
        return Standard_False;
      theUV.SetCoord(aU(theUV.X()), aV(theUV.Y()));
      return Standard_True;
    }

    gp_Dir Normal(const gp_Dir& theN) const override { return gp_Dir(multiplied(myNormal, theN.XYZ())); }
    Standard_Real Tolerance(const Standard_Real theTol) const override { return theTol * myStretch; }
    Standard_Boolean IsNegative() const override { return myDet < 0.0; }

  private:
    //! The image of thePlane on orthonormal axes and the change of its
    //! parameters (u, v) -> theMap (u, v); false when the map flattens it.
    Standard_Boolean planeMap(const quorvane::handle<Geom_Plane>& thePlane, gp_Ax3& theAxes, gp_Mat2d& theMap) const
    {
      const gp_Ax3& aPos = thePlane->Position();
      const gp_XYZ anX = multiplied(myM, aPos.XDirection().XYZ()), anY = multiplied(myM, aPos.YDirection().XYZ());
      const gp_XYZ aNormal = anX.Crossed(anY);
      if (!(aNormal.Modulus() > gp::Resolution() * anX.Modulus() * anY.Modulus())
          || !(anX.Modulus() > gp::Resolution()))
        return Standard_False;
      theAxes = gp_Ax3(Point(aPos.Location()), gp_Dir(aNormal), gp_Dir(anX));
      const gp_XYZ& aXDir = theAxes.XDirection().XYZ();
      const gp_XYZ& aYDir = theAxes.YDirection().XYZ();
      theMap = gp_Mat2d(anX.Dot(aXDir), anY.Dot(aXDir), anX.Dot(aYDir), anY.Dot(aYDir));
      return Standard_True;
    }

    //! The change of parameters of theS's image: linear on planes, none on
    //! splines; false for surfaces that went through their B-spline form.
    Standard_Boolean parameterMap(const quorvane::handle<Geom_Surface>& theS, gp_Mat2d& theMap) const
    {
      const quorvane::handle<Geom_Surface> aBasis = basisSurface(theS);
      if (const quorvane::handle<Geom_Plane> aPlane = downCast<Geom_Plane>(aBasis))
      {
        gp_Ax3 anAxes;
        return planeMap(aPlane, anAxes, theMap);
      }
      if (aBasis->IsKind(QRV_TYPE(Geom_BSplineSurface)) || aBasis->IsKind(QRV_TYPE(Geom_BezierSurface)))
      {
        theMap = gp_Mat2d(1.0, 0.0, 0.0, 1.0);
        return Standard_True;
      }
      return Standard_False;
    }

    //! How the parameters of theS changed in its image theImage (a B-spline
    //! form mapped): each direction unchanged or cut into arcs; false when
    //! neither rule holds.
    Standard_Boolean directionMaps(const quorvane::handle<Geom_Surface>& theS,
                                   const quorvane::handle<Geom_Surface>& theImage, DirectionMap& theU,
                                   DirectionMap& theV) const
    {
      const quorvane::handle<Geom_BSplineSurface> aSpline = downCast<Geom_BSplineSurface>(theImage);
      if (aSpline.IsNull())
        return Standard_False;
      TColStd_Array1OfReal aUKnots(1, aSpline->NbUKnots()), aVKnots(1, aSpline->NbVKnots());
      aSpline->UKnots(aUKnots);
      aSpline->VKnots(aVKnots);
      theU.Knots.assign(aUKnots.begin(), aUKnots.end());
      theV.Knots.assign(aVKnots.begin(), aVKnots.end());
      theU.Period = aSpline->IsUPeriodic() ? aSpline->UPeriod() : 0.0;
      theV.Period = aSpline->IsVPeriodic() ? aSpline->VPeriod() : 0.0;
      // Each direction is tried at a parameter of the other that both rules
      // keep (a knot inside, or the middle of one arc), away from poles.
      const auto aFixed = [](const std::vector<Standard_Real>& theKnots) {
        return theKnots.size() == 2 ? 0.5 * (theKnots[0] + theKnots[1]) : theKnots[theKnots.size() / 2];
      };
      const Standard_Real aUMid = aFixed(theU.Knots), aVMid = aFixed(theV.Knots);
      const Standard_Real aTol = 1e-9 * std::max(1.0, myStretch);
      for (DirectionMap* aDir : { &theU, &theV })
      {
        const Standard_Boolean isU = aDir == &theU;
        const Standard_Real aX =
          aDir->Knots.size() < 2 ? aDir->Knots.front() : aDir->Knots[0] + 0.3 * (aDir->Knots[1] - aDir->Knots[0]);
        const auto aDistance = [&](const Standard_Real theMapped) {
          const gp_Pnt anOld = isU ? theS->Value(aX, aVMid) : theS->Value(aUMid, aX);
          const gp_Pnt aNew = isU ? theImage->Value(theMapped, aVMid) : theImage->Value(aUMid, theMapped);
          return Point(anOld).Distance(aNew);
        };
        aDir->IsArc = Standard_False;
        if (aDistance(aX) <= aTol)
          continue;
        aDir->IsArc = Standard_True;
        if (aDistance((*aDir)(aX)) > aTol)
          return Standard_False;
      }
      return Standard_True;
    }

    //! The arcs of the B-spline form of a circle or an ellipse made for an edge.
    static Standard_Boolean curveMap(const BRepBuilderAPI_Modifier::CurveImage& theCurve, DirectionMap& theMap)
    {
      quorvane::handle<Geom_Curve> aBasis = theCurve.Original;
      if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = downCast<Geom_TrimmedCurve>(aBasis))
        aBasis = aTrimmed->BasisCurve();
      const quorvane::handle<Geom_BSplineCurve> aSpline = downCast<Geom_BSplineCurve>(theCurve.Image);
      if (aSpline.IsNull() || !(aBasis->IsKind(QRV_TYPE(Geom_Circle)) || aBasis->IsKind(QRV_TYPE(Geom_Ellipse))))
        return Standard_False;
      TColStd_Array1OfReal aKnots(1, aSpline->NbKnots());
      aSpline->Knots(aKnots);
      theMap.Knots.assign(aKnots.begin(), aKnots.end());
      theMap.IsArc = Standard_True;
      return Standard_True;
    }

    gp_Mat myM;
    gp_XYZ myT;
    Standard_Real myDet;
    Standard_Real myStretch;
    gp_Mat myNormal;
  };
}

BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform(const gp_GTrsf& theT) : myGTrsf(theT) {}

BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform(const TopoDS_Shape& theS, const gp_GTrsf& theT,
                                                     const Standard_Boolean theCopy)
: myGTrsf(theT)
{
  Perform(theS, theCopy);
}

void BRepBuilderAPI_GTransform::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopy)
{
  start(theS);
  if (theS.IsNull())
    return;
  if (myGTrsf.Form() != gp_Other)
  {
    BRepBuilderAPI_Transform aSimilarity(theS, myGTrsf.Trsf(), theCopy);
    if (!aSimilarity.IsDone())
      return;
    myShape = aSimilarity.Shape();
    bindSubShapes(theS, [&](const TopoDS_Shape& theSub) { return aSimilarity.ModifiedShape(theSub); });
    myDone = Standard_True;
    return;
  }
  const gp_Mat& aMatrix = myGTrsf.VectorialPart();
  Standard_Real aLargest = 0.0;
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      aLargest = std::max(aLargest, std::fabs(aMatrix.Value(i, j)));
  const Standard_Real aDet = aMatrix.Determinant();
  if (!std::isfinite(aDet) || !(std::fabs(aDet) > 1e-12 * aLargest * aLargest * aLargest)
      || !std::isfinite(myGTrsf.TranslationPart().Modulus()))
    return;
  BRepBuilderAPI_Modifier aModifier;
  if (!aModifier.Perform(theS, GTrsfMapping(myGTrsf)))
    return;
  myShape = aModifier.Shape();
  myModified = aModifier.Modified();
  myDone = Standard_True;
}
