#include <GeomFill_Pipe.hxx>

#include <Approx_SweepApproximation.hxx>
#include <Approx_SweepFunction.hxx>
#include <ElCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  bool isBounded(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    return std::isfinite(aFirst) && std::isfinite(aLast) && !Precision::IsInfinite(aFirst)
           && !Precision::IsInfinite(aLast) && aFirst < aLast;
  }

  //! A bounded path whose length is no more than the confusion distance
  //! sweeps nothing.
  bool hasNoLength(const quorvane::handle<Geom_Curve>& thePath)
  {
    const double aLength = GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(thePath), 1.0e-6);
    return !(aLength > Precision::Confusion());
  }

  //! The line a curve lies on when it is a line or a piece of one.
  quorvane::handle<Geom_Line> lineOf(const quorvane::handle<Geom_Curve>& theCurve)
  {
    quorvane::handle<Geom_Curve> aBasis = theCurve;
    while (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis))
      aBasis = aTrimmed->BasisCurve();
    return quorvane::handle<Geom_Line>::DownCast(aBasis);
  }

  //! What the pipes' laws share: the path's breaks, the surface tolerance
  //! for every pole, no curves in parameter spaces.
  class PathLaw : public Approx_SweepFunction
  {
  public:
    explicit PathLaw(const quorvane::handle<Geom_Curve>& thePath) : myPath(new GeomAdaptor_HCurve(thePath)) {}

    Standard_Integer Nb2dCurves() const override { return 0; }
    Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override { return myPath->NbIntervals(theS); }
    void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override
    {
      myPath->Intervals(theT, theS);
    }
    void SetInterval(const Standard_Real, const Standard_Real) override {}
    void GetTolerance(const Standard_Real, const Standard_Real theSurfTol, const Standard_Real,
                      TColStd_Array1OfReal& theTol3d) const override
    {
      theTol3d.Init(theSurfTol);
    }
    void SetTolerance(const Standard_Real, const Standard_Real) override {}

  protected:
    quorvane::handle<Adaptor3d_HCurve> myPath;
  };

  //! The section moved along the path without turning: the section's poles
  //! plus the path's displacement from where the section is drawn.
  class TranslatedSection : public PathLaw
  {
  public:
    TranslatedSection(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection,
                      const double theReference)
        : PathLaw(thePath), mySection(theSection), myOrigin(thePath->Value(theReference))
    {
    }

    Standard_Boolean D0(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                        NCollection_Array1<Standard_Real>& theWeights) override
    {
      const gp_XYZ aShift = myPath->Value(theParam).XYZ() - myOrigin.XYZ();
      for (int i = 1; i <= mySection->NbPoles(); ++i)
      {
        thePoles(i) = gp_Pnt(mySection->Pole(i).XYZ() + aShift);
        theWeights(i) = mySection->Weight(i);
      }
      return Standard_True;
    }

    Standard_Boolean D1(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                        NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>&,
                        NCollection_Array1<Standard_Real>& theWeights,
                        NCollection_Array1<Standard_Real>& theDWeights) override
    {
      D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights);
      gp_Pnt aP;
      gp_Vec aV1;
      myPath->D1(theParam, aP, aV1);
      theDPoles.Init(aV1);
      theDWeights.Init(0.0);
      return Standard_True;
    }

    Standard_Boolean D2(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                        NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                        NCollection_Array1<gp_Vec2d>&, NCollection_Array1<gp_Vec2d>&,
                        NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
                        NCollection_Array1<Standard_Real>& theD2Weights) override
    {
      D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights);
      gp_Pnt aP;
      gp_Vec aV1, aV2;
      myPath->D2(theParam, aP, aV1, aV2);
      theDPoles.Init(aV1);
      theD2Poles.Init(aV2);
      theDWeights.Init(0.0);
      theD2Weights.Init(0.0);
      return Standard_True;
    }

    void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                      Standard_Integer& theDegree) const override
    {
      theNbPoles = mySection->NbPoles();
      theNbKnots = mySection->NbKnots();
      theDegree = mySection->Degree();
    }
    void Knots(TColStd_Array1OfReal& theKnots) const override
    {
      for (int i = 1; i <= mySection->NbKnots(); ++i)
        theKnots(i) = mySection->Knot(i);
    }
    void Mults(TColStd_Array1OfInteger& theMults) const override
    {
      for (int i = 1; i <= mySection->NbKnots(); ++i)
        theMults(i) = mySection->Multiplicity(i);
    }
    Standard_Boolean IsRational() const override { return mySection->IsRational(); }
    void GetMinimalWeight(TColStd_Array1OfReal& theWeights) override
    {
      for (int i = 1; i <= mySection->NbPoles(); ++i)
        theWeights(i) = mySection->Weight(i);
    }

  private:
    quorvane::handle<Geom_BSplineCurve> mySection;
    gp_Pnt myOrigin;
  };

  //! The arcs of a ball of radius R whose centre runs along the path,
  //! between its contact points on two curves.
  class RollingBall : public PathLaw
  {
  public:
    RollingBall(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theCurve1,
                const quorvane::handle<Geom_Curve>& theCurve2, const double theRadius)
        : PathLaw(thePath), myCurve1(theCurve1), myCurve2(theCurve2), myRadius(theRadius),
          myFirst(thePath->FirstParameter()), myLast(thePath->LastParameter()),
          // Differences over steps this small keep the truncation error of
          // smooth laws far below the tolerances asked, and rounding small.
          myStep(1.0e-5 * (thePath->LastParameter() - thePath->FirstParameter()))
    {
    }

    Standard_Boolean D0(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                        NCollection_Array1<Standard_Real>& theWeights) override
    {
      return section(theParam, thePoles, theWeights);
    }

    //! Central differences of the homogeneous poles: the arcs have no
    //! closed-form derivative along a general path.
    Standard_Boolean D1(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                        NCollection_Array1<gp_Pnt2d>&, NCollection_Array1<gp_Vec2d>&,
                        NCollection_Array1<Standard_Real>& theWeights,
                        NCollection_Array1<Standard_Real>& theDWeights) override
    {
      NCollection_Array1<gp_Pnt> aPm(1, 7), aPp(1, 7);
      NCollection_Array1<Standard_Real> aWm(1, 7), aWp(1, 7);
      if (!section(theParam, thePoles, theWeights) || !section(theParam - myStep, aPm, aWm)
          || !section(theParam + myStep, aPp, aWp))
        return Standard_False;
      for (int i = 1; i <= 7; ++i)
      {
        theDWeights(i) = (aWp(i) - aWm(i)) / (2.0 * myStep);
        const gp_XYZ aHm = aPm(i).XYZ() * aWm(i), aHp = aPp(i).XYZ() * aWp(i);
        const gp_XYZ aDH = (aHp - aHm) / (2.0 * myStep);
        // d(wP) = dw P + w dP
        theDPoles(i) = gp_Vec((aDH - thePoles(i).XYZ() * theDWeights(i)) / theWeights(i));
      }
      return Standard_True;
    }

    Standard_Boolean D2(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                        NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                        NCollection_Array1<gp_Vec2d>& theDPoles2d, NCollection_Array1<gp_Vec2d>&,
                        NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
                        NCollection_Array1<Standard_Real>& theD2Weights) override
    {
      if (!D1(theParam, theFirst, theLast, thePoles, theDPoles, thePoles2d, theDPoles2d, theWeights, theDWeights))
        return Standard_False;
      const double h = 10.0 * myStep;
      NCollection_Array1<gp_Pnt> aPm(1, 7), aPp(1, 7);
      NCollection_Array1<Standard_Real> aWm(1, 7), aWp(1, 7);
      if (!section(theParam - h, aPm, aWm) || !section(theParam + h, aPp, aWp))
        return Standard_False;
      for (int i = 1; i <= 7; ++i)
      {
        const double w = theWeights(i), dw = theDWeights(i);
        const gp_XYZ aH0 = thePoles(i).XYZ() * w;
        theD2Weights(i) = (aWp(i) - 2.0 * w + aWm(i)) / (h * h);
        const gp_XYZ aD2H = (aPp(i).XYZ() * aWp(i) - aH0 * 2.0 + aPm(i).XYZ() * aWm(i)) / (h * h);
        // d2(wP) = d2w P + 2 dw dP + w d2P
        theD2Poles(i) = gp_Vec((aD2H - thePoles(i).XYZ() * theD2Weights(i) - theDPoles(i).XYZ() * (2.0 * dw)) / w);
      }
      return Standard_True;
    }

    void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                      Standard_Integer& theDegree) const override
    {
      theNbPoles = 7;
      theNbKnots = 2;
      theDegree = 6;
    }
    void Knots(TColStd_Array1OfReal& theKnots) const override
    {
      theKnots(1) = 0.0;
      theKnots(2) = 1.0;
    }
    void Mults(TColStd_Array1OfInteger& theMults) const override { theMults.Init(7); }
    Standard_Boolean IsRational() const override { return Standard_True; }
    void GetMinimalWeight(TColStd_Array1OfReal& theWeights) override
    {
      NCollection_Array1<gp_Pnt> aPoles(1, 7);
      if (!section(myFirst, aPoles, theWeights))
        theWeights.Init(1.0);
    }

  private:
    gp_Pnt contact(const quorvane::handle<Geom_Curve>& theCurve, const double theFraction) const
    {
      const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
      return theCurve->Value(aFirst + (aLast - aFirst) * theFraction);
    }

    //! False where the section has no plane.
    bool section(const double theParam, NCollection_Array1<gp_Pnt>& thePoles,
                 NCollection_Array1<Standard_Real>& theWeights) const
    {
      const double aFraction = (theParam - myFirst) / (myLast - myFirst);
      const gp_Pnt aP = myPath->Value(theParam);
      const gp_Vec aA(aP, contact(myCurve1, aFraction)), aB(aP, contact(myCurve2, aFraction));
      const double aScale = std::max(myRadius, std::max(aA.Magnitude(), aB.Magnitude()));
      const gp_Vec aN = aA.Crossed(aB);
      if (!(aA.Magnitude() > 1.0e-9 * aScale) || !(aB.Magnitude() > 1.0e-9 * aScale)
          || !(aN.Magnitude() > 1.0e-9 * aA.Magnitude() * aB.Magnitude()))
        return false;
      const gp_Ax2 aFrame(aP, gp_Dir(aN), gp_Dir(aA));
      const double anAngle = aA.Angle(aB);
      const quorvane::handle<Geom_BSplineCurve> anArc = GeomConvert::CurveToBSplineCurve(
          new Geom_TrimmedCurve(new Geom_Circle(aFrame, myRadius), 0.0, anAngle, true, true), Convert_QuasiAngular);
      if (anArc.IsNull() || anArc->NbPoles() != 7)
        return false;
      for (int i = 1; i <= 7; ++i)
      {
        thePoles(i) = anArc->Pole(i);
        theWeights(i) = anArc->Weight(i);
      }
      return true;
    }

    quorvane::handle<Geom_Curve> myCurve1;
    quorvane::handle<Geom_Curve> myCurve2;
    const double myRadius;
    const double myFirst;
    const double myLast;
    const double myStep;
  };

  //! The surface of a sweep approximation, or null.
  quorvane::handle<Geom_BSplineSurface> sweep(const quorvane::handle<Approx_SweepFunction>& theLaw, const double theFirst,
                                              const double theLast, const double theTol,
                                              const GeomAbs_Shape theContinuity, const int theMaxDegree,
                                              const int theMaxSegments, double& theError)
  {
    Approx_SweepApproximation anApprox(theLaw);
    anApprox.Perform(theFirst, theLast, theTol, theTol, theTol, 0.01, theContinuity, theMaxDegree, theMaxSegments);
    if (!anApprox.IsDone())
      return nullptr;
    theError = anApprox.MaxErrorOnSurf();
    return new Geom_BSplineSurface(anApprox.SurfPoles()->Array2(), anApprox.SurfWeights()->Array2(),
                                   anApprox.SurfUKnots()->Array1(), anApprox.SurfVKnots()->Array1(),
                                   anApprox.SurfUMults()->Array1(), anApprox.SurfVMults()->Array1(),
                                   anApprox.UDegree(), anApprox.VDegree());
  }
}

GeomFill_Pipe::GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theSection,
                             const GeomFill_Trihedron theOption)
    : myKind(Kind::Section), myPath(thePath), mySection(theSection), myOption(theOption)
{
}

GeomFill_Pipe::GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theCurve1,
                             const quorvane::handle<Geom_Curve>& theCurve2, const Standard_Real theRadius)
    : myKind(Kind::RollingBall), myPath(thePath), myCurve1(theCurve1), myCurve2(theCurve2), myRadius(theRadius)
{
}

void GeomFill_Pipe::Perform(const Standard_Boolean, const Standard_Boolean thePolynomial)
{
  Perform(1.0e-4, thePolynomial, GeomAbs_C1, 11, 30);
}

void GeomFill_Pipe::Perform(const Standard_Real theTol, const Standard_Boolean thePolynomial,
                            const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
                            const Standard_Integer theMaxSegments)
{
  myDone = Standard_False;
  mySurface.Nullify();
  myError = 0.0;
  if (myPath.IsNull() || !(theTol > 0.0) || theMaxSegments < 1 || theMaxSegments > 10000)
    return;
  if (myKind == Kind::RollingBall)
  {
    if (myCurve1.IsNull() || myCurve2.IsNull() || thePolynomial || !std::isfinite(myRadius) || !(myRadius > 0.0)
        || !isBounded(myPath) || !isBounded(myCurve1) || !isBounded(myCurve2) || hasNoLength(myPath))
      return;
    mySurface = sweep(new RollingBall(myPath, myCurve1, myCurve2, myRadius), myPath->FirstParameter(),
                      myPath->LastParameter(), theTol, theContinuity, theMaxDegree, theMaxSegments, myError);
    myDone = !mySurface.IsNull();
    return;
  }

  if (mySection.IsNull() || myOption != GeomFill_IsFixed || !isBounded(mySection))
    return;
  quorvane::handle<Geom_BSplineCurve> aSection;
  try
  {
    QRV_CATCH_SIGNALS
    aSection = GeomConvert::CurveToBSplineCurve(
        new Geom_TrimmedCurve(mySection, mySection->FirstParameter(), mySection->LastParameter()));
  }
  catch (const Standard_Failure&)
  {
    return;
  }
  if (aSection.IsNull() || (thePolynomial && aSection->IsRational()))
    return;
  if (aSection->IsPeriodic())
  {
    aSection = quorvane::handle<Geom_BSplineCurve>::DownCast(aSection->Copy());
    aSection->SetNotPeriodic();
  }

  if (isBounded(myPath) && hasNoLength(myPath))
    return;
  const quorvane::handle<Geom_Line> aLine = lineOf(myPath);
  double aReference = myPath->FirstParameter();
  if (!isBounded(myPath))
  {
    if (aLine.IsNull())
      return;
    // An unbounded line has no first point: the section is drawn where its
    // start projects onto the line.
    aReference = ElCLib::Parameter(aLine->Lin(), mySection->Value(mySection->FirstParameter()));
  }
  if (!aLine.IsNull())
  {
    // Along a line the displacement is linear in the parameter: the
    // extrusion of the section moved back to the line's parameter 0 is the
    // pipe, exactly.
    const gp_Dir aD = aLine->Lin().Direction();
    const gp_Vec aBack = gp_Vec(aLine->Value(0.0), aLine->Value(aReference)).Reversed();
    const quorvane::handle<Geom_Curve> aMoved = quorvane::handle<Geom_Curve>::DownCast(mySection->Translated(aBack));
    quorvane::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion(aMoved, aD);
    if (isBounded(myPath))
      aSurface = new Geom_RectangularTrimmedSurface(aSurface, myPath->FirstParameter(), myPath->LastParameter(),
                                                    Standard_False, Standard_True);
    mySurface = aSurface;
    myDone = Standard_True;
    return;
  }
  mySurface = sweep(new TranslatedSection(myPath, aSection, aReference), myPath->FirstParameter(),
                    myPath->LastParameter(), theTol, theContinuity, theMaxDegree, theMaxSegments, myError);
  myDone = !mySurface.IsNull();
}
