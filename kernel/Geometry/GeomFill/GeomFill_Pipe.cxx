#include <GeomFill_Pipe.hxx>

#include <Approx_CurvilinearParameter.hxx>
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
#include <vector>

namespace
{
  bool isBounded(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    return std::isfinite(aFirst) && std::isfinite(aLast) && !Precision::IsInfinite(aFirst)
           && !Precision::IsInfinite(aLast) && aFirst < aLast;
  }

  //! A contact curve: bounded, or unbounded both ways and read at the
  //! path's parameter.
  bool isReadable(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    return isBounded(theCurve) || (Precision::IsInfinite(aFirst) && Precision::IsInfinite(aLast) && aFirst < aLast);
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

  //! A law whose section comes from one function of the path parameter:
  //! its derivatives are central differences of the homogeneous poles (the
  //! laws below have no closed-form derivative along a general path).
  class SampledLaw : public PathLaw
  {
  public:
    SampledLaw(const quorvane::handle<Geom_Curve>& thePath, const int theNbPoles)
        : PathLaw(thePath), myNbPoles(theNbPoles),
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

    Standard_Boolean D1(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                        NCollection_Array1<gp_Pnt2d>&, NCollection_Array1<gp_Vec2d>&,
                        NCollection_Array1<Standard_Real>& theWeights,
                        NCollection_Array1<Standard_Real>& theDWeights) override
    {
      NCollection_Array1<gp_Pnt> aPm(1, myNbPoles), aPp(1, myNbPoles);
      NCollection_Array1<Standard_Real> aWm(1, myNbPoles), aWp(1, myNbPoles);
      if (!section(theParam, thePoles, theWeights) || !section(theParam - myStep, aPm, aWm)
          || !section(theParam + myStep, aPp, aWp))
        return Standard_False;
      for (int i = 1; i <= myNbPoles; ++i)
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
      NCollection_Array1<gp_Pnt> aPm(1, myNbPoles), aPp(1, myNbPoles);
      NCollection_Array1<Standard_Real> aWm(1, myNbPoles), aWp(1, myNbPoles);
      if (!section(theParam - h, aPm, aWm) || !section(theParam + h, aPp, aWp))
        return Standard_False;
      for (int i = 1; i <= myNbPoles; ++i)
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

  protected:
    //! The section at theParam; false where there is none.
    virtual bool section(const double theParam, NCollection_Array1<gp_Pnt>& thePoles,
                         NCollection_Array1<Standard_Real>& theWeights) const = 0;

    const int myNbPoles;
    const double myStep;
  };

  //! The parameter near theGuess at which theCurve crosses the plane
  //! through theP normal to theT; theGuess where Newton's steps do not
  //! settle inside the curve's range (at most 30 of them).
  double crossing(const Adaptor3d_Curve& theCurve, const gp_Pnt& theP, const gp_Vec& theT, const double theGuess)
  {
    const double aFirst = theCurve.FirstParameter(), aLast = theCurve.LastParameter();
    const double aSpan = aLast - aFirst;
    double u = theGuess;
    for (int anIter = 0; anIter < 30; ++anIter)
    {
      gp_Pnt aQ;
      gp_Vec aD;
      theCurve.D1(u, aQ, aD);
      const double f = gp_Vec(theP, aQ).Dot(theT), df = aD.Dot(theT);
      if (!(std::abs(df) > 1.0e-12 * aD.Magnitude()))
        return theGuess;
      const double aStep = f / df;
      u -= aStep;
      if (!(u >= aFirst - 1.0e-9 * aSpan && u <= aLast + 1.0e-9 * aSpan))
        return theGuess;
      // Quadratic convergence: once the step is this small the next one is
      // at rounding level, and the result a smooth function of theP.
      if (std::abs(aStep) <= 1.0e-14 * aSpan)
        return std::min(aLast, std::max(aFirst, u));
    }
    return theGuess;
  }

  //! The section drawn at the path's reference point, carried by a frame
  //! (X, Y, T) that moves along the path: each pole keeps its coordinates
  //! in the frame.
  class FramedSection : public SampledLaw
  {
  public:
    FramedSection(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection)
        : SampledLaw(thePath, theSection->NbPoles()), mySection(theSection), myLocal(1, theSection->NbPoles())
    {
      const double aFirst = thePath->FirstParameter(), aLast = thePath->LastParameter();
      const gp_Pnt aP0 = thePath->Value(aFirst), aP1 = thePath->Value(0.5 * (aFirst + aLast)),
                   aP2 = thePath->Value(aLast);
      myScale = std::max({aP0.Distance(aP1), aP1.Distance(aP2), aP0.Distance(aP2)}) / (aLast - aFirst);
    }

    //! Takes the section's coordinates in the frame at theReference; false
    //! without a frame there.
    bool Init(const double theReference)
    {
      gp_XYZ aX, aY, aT;
      if (!frame(theReference, aX, aY, aT))
        return false;
      const gp_XYZ anO = myPath->Value(theReference).XYZ();
      for (int i = 1; i <= mySection->NbPoles(); ++i)
      {
        const gp_XYZ d = mySection->Pole(i).XYZ() - anO;
        myLocal(i) = gp_XYZ(d.Dot(aX), d.Dot(aY), d.Dot(aT));
      }
      return true;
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

  protected:
    //! The frame at theParam (unit, right-handed, T along the path); false
    //! where there is none.
    virtual bool frame(const double theParam, gp_XYZ& theX, gp_XYZ& theY, gp_XYZ& theT) const = 0;

    bool section(const double theParam, NCollection_Array1<gp_Pnt>& thePoles,
                 NCollection_Array1<Standard_Real>& theWeights) const override
    {
      gp_XYZ aX, aY, aT;
      if (!frame(theParam, aX, aY, aT))
        return false;
      const gp_XYZ anO = myPath->Value(theParam).XYZ();
      for (int i = 1; i <= mySection->NbPoles(); ++i)
      {
        const gp_XYZ& l = myLocal(i);
        thePoles(i) = gp_Pnt(anO + aX * l.X() + aY * l.Y() + aT * l.Z());
        theWeights(i) = mySection->Weight(i);
      }
      return true;
    }

    //! The unit tangent at theParam; false where the path stops.
    bool tangent(const double theParam, gp_XYZ& theT) const
    {
      gp_Pnt aP;
      gp_Vec aV;
      myPath->D1(theParam, aP, aV);
      const double aNorm = aV.Magnitude();
      if (!(aNorm > 1.0e-12 * myScale))
        return false;
      theT = aV.XYZ() / aNorm;
      return true;
    }

    quorvane::handle<Geom_BSplineCurve> mySection;
    NCollection_Array1<gp_XYZ> myLocal;
    //! A length of the path's size per unit of its parameter.
    double myScale = 1.0;
  };

  //! The section moved along the path without turning.
  class FixedFrame : public FramedSection
  {
  public:
    using FramedSection::FramedSection;

  protected:
    bool frame(const double, gp_XYZ& theX, gp_XYZ& theY, gp_XYZ& theT) const override
    {
      theX = gp_XYZ(1, 0, 0), theY = gp_XYZ(0, 1, 0), theT = gp_XYZ(0, 0, 1);
      return true;
    }
  };

  //! Tangent, principal normal and binormal.
  class FrenetFrame : public FramedSection
  {
  public:
    FrenetFrame(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection,
                const double theLength)
        : FramedSection(thePath, theSection), myLength(theLength)
    {
    }

  protected:
    bool frame(const double theParam, gp_XYZ& theX, gp_XYZ& theY, gp_XYZ& theT) const override
    {
      gp_Pnt aP;
      gp_Vec aV1, aV2;
      myPath->D2(theParam, aP, aV1, aV2);
      const double aSpeed = aV1.Magnitude();
      const gp_Vec aB = aV1.Crossed(aV2);
      // No principal normal where the curvature is nothing at the path's
      // size.
      if (!(aSpeed > 0.0) || !(aB.Magnitude() * myLength > 1.0e-9 * aSpeed * aSpeed * aSpeed))
        return false;
      theT = aV1.XYZ() / aSpeed;
      theY = aB.XYZ() / aB.Magnitude();
      theX = theY.Crossed(theT);
      return true;
    }

  private:
    const double myLength;
  };

  //! The rotation-minimising frame: the X axis at each node of a table is
  //! the previous one carried by two reflections (the first across the
  //! plane bisecting the chord, the second matching the tangents); between
  //! nodes, the same two reflections from the node before.
  class CorrectedFrenetFrame : public FramedSection
  {
  public:
    CorrectedFrenetFrame(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection)
        : FramedSection(thePath, theSection)
    {
    }

    //! The table from the path's first point; false where the path stops.
    bool Build()
    {
      const double aFirst = myPath->FirstParameter(), aLast = myPath->LastParameter();
      myParams.resize(THE_NB_STEPS + 1);
      myXs.resize(THE_NB_STEPS + 1);
      gp_XYZ aT;
      if (!tangent(aFirst, aT))
        return false;
      myXs[0] = gp_Ax2(gp_Pnt(), gp_Dir(aT)).XDirection().XYZ();
      myParams[0] = aFirst;
      for (int i = 1; i <= THE_NB_STEPS; ++i)
      {
        myParams[i] = i == THE_NB_STEPS ? aLast : aFirst + (aLast - aFirst) * i / THE_NB_STEPS;
        if (!carry(i - 1, myParams[i], myXs[i]))
          return false;
      }
      return true;
    }

  protected:
    bool frame(const double theParam, gp_XYZ& theX, gp_XYZ& theY, gp_XYZ& theT) const override
    {
      if (myParams.empty() || !tangent(theParam, theT))
        return false;
      const auto anIt = std::upper_bound(myParams.begin(), myParams.end(), theParam);
      const size_t aNode = anIt == myParams.begin() ? 0 : std::min<size_t>(anIt - myParams.begin() - 1, THE_NB_STEPS - 1);
      if (!carry(aNode, theParam, theX))
        return false;
      theY = theT.Crossed(theX);
      return true;
    }

  private:
    static constexpr int THE_NB_STEPS = 512;

    //! The X axis at theParam from the table's node theNode.
    bool carry(const size_t theNode, const double theParam, gp_XYZ& theX) const
    {
      gp_XYZ aT0, aT1;
      if (!tangent(myParams[theNode], aT0) || !tangent(theParam, aT1))
        return false;
      const gp_XYZ aChord = myPath->Value(theParam).XYZ() - myPath->Value(myParams[theNode]).XYZ();
      gp_XYZ aX = myXs[theNode], aTL = aT0;
      const double c1 = aChord.SquareModulus();
      if (c1 > 0.0)
      {
        aX -= aChord * (2.0 / c1 * aChord.Dot(aX));
        aTL -= aChord * (2.0 / c1 * aChord.Dot(aTL));
      }
      const gp_XYZ aV2 = aT1 - aTL;
      const double c2 = aV2.SquareModulus();
      if (c2 > 0.0)
        aX -= aV2 * (2.0 / c2 * aV2.Dot(aX));
      // Keep it a unit normal against rounding.
      aX -= aT1 * aX.Dot(aT1);
      const double aNorm = aX.Modulus();
      if (!(aNorm > 0.5))
        return false;
      theX = aX / aNorm;
      return true;
    }

    std::vector<double> myParams;
    std::vector<gp_XYZ> myXs;
  };

  //! X towards the guide's point that goes with the path point.
  class GuidedFrame : public FramedSection
  {
  public:
    GuidedFrame(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection,
                const quorvane::handle<Adaptor3d_HCurve>& theGuide, const quorvane::handle<Geom_BSplineCurve>& theByLength,
                const double thePathLength)
        : FramedSection(thePath, theSection), myGuide(theGuide), myByLength(theByLength), myPathLength(thePathLength)
    {
      myScale = thePathLength / (thePath->LastParameter() - thePath->FirstParameter());
    }

  protected:
    bool frame(const double theParam, gp_XYZ& theX, gp_XYZ& theY, gp_XYZ& theT) const override
    {
      if (!tangent(theParam, theT))
        return false;
      const gp_Pnt aP = myPath->Value(theParam);
      const double aFirst = myPath->FirstParameter(), aLast = myPath->LastParameter();
      gp_Pnt aG;
      if (!myByLength.IsNull())
      {
        const double s = GCPnts_AbscissaPoint::Length(myPath->Curve(), aFirst, theParam, 1.0e-12);
        aG = myByLength->Value(std::min(1.0, std::max(0.0, s / myPathLength)) * myByLength->LastParameter());
      }
      else
      {
        const double aFraction = (theParam - aFirst) / (aLast - aFirst);
        const double aGuess =
          myGuide->FirstParameter() + (myGuide->LastParameter() - myGuide->FirstParameter()) * aFraction;
        aG = myGuide->Value(crossing(myGuide->Curve(), aP, gp_Vec(theT), aGuess));
      }
      gp_XYZ aX = aG.XYZ() - aP.XYZ();
      aX -= theT * aX.Dot(theT);
      const double aNorm = aX.Modulus();
      if (!(aNorm > 1.0e-9 * myPathLength))
        return false;
      theX = aX / aNorm;
      theY = theT.Crossed(theX);
      return true;
    }

  private:
    quorvane::handle<Adaptor3d_HCurve> myGuide;
    quorvane::handle<Geom_BSplineCurve> myByLength;
    const double myPathLength;
  };

  //! The arcs of a ball of radius R whose centre runs along the path,
  //! between its contact points on two curves.
  class RollingBall : public SampledLaw
  {
  public:
    RollingBall(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theCurve1,
                const quorvane::handle<Geom_Curve>& theCurve2, const double theRadius)
        : SampledLaw(thePath, 7), myCurve1(theCurve1), myCurve2(theCurve2), myRadius(theRadius),
          myFirst(thePath->FirstParameter()), myLast(thePath->LastParameter())
    {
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

  protected:
    //! The contact at the fraction of the curve's range; an unbounded
    //! curve (a line rebuilt from a projection) shares the path's
    //! parameter.
    gp_Pnt contact(const GeomAdaptor_Curve& theCurve, const double theParam, const double theFraction) const
    {
      const double aFirst = theCurve.FirstParameter(), aLast = theCurve.LastParameter();
      if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
        return theCurve.Value(theParam);
      return theCurve.Value(aFirst + (aLast - aFirst) * theFraction);
    }

    //! False where the section has no plane.
    bool section(const double theParam, NCollection_Array1<gp_Pnt>& thePoles,
                 NCollection_Array1<Standard_Real>& theWeights) const override
    {
      const double aFraction = (theParam - myFirst) / (myLast - myFirst);
      const gp_Pnt aP = myPath->Value(theParam);
      const gp_Vec aA(aP, contact(myCurve1, theParam, aFraction)), aB(aP, contact(myCurve2, theParam, aFraction));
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

    const GeomAdaptor_Curve myCurve1;
    const GeomAdaptor_Curve myCurve2;
    const double myRadius;
    const double myFirst;
    const double myLast;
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

GeomFill_Pipe::GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const Standard_Real theRadius)
    : myKind(Kind::Tube), myPath(thePath), myRadius(theRadius)
{
}

GeomFill_Pipe::GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Adaptor3d_HCurve>& theGuide,
                             const quorvane::handle<Geom_Curve>& theSection, const Standard_Boolean theByArcLength,
                             const Standard_Boolean theRotation)
    : myKind(Kind::Guided), myPath(thePath), mySection(theSection), myGuide(theGuide), myByArcLength(theByArcLength),
      myRotation(theRotation)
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

namespace
{
  //! The section's B-spline form over its whole range, not periodic; null
  //! without one.
  quorvane::handle<Geom_BSplineCurve> sectionForm(const quorvane::handle<Geom_Curve>& theSection)
  {
    quorvane::handle<Geom_BSplineCurve> aSection;
    try
    {
      QRV_CATCH_SIGNALS
      aSection = GeomConvert::CurveToBSplineCurve(
          new Geom_TrimmedCurve(theSection, theSection->FirstParameter(), theSection->LastParameter()));
    }
    catch (const Standard_Failure&)
    {
      return nullptr;
    }
    if (!aSection.IsNull() && aSection->IsPeriodic())
    {
      aSection = quorvane::handle<Geom_BSplineCurve>::DownCast(aSection->Copy());
      aSection->SetNotPeriodic();
    }
    return aSection;
  }

  //! The extrusion of theSection along a line path (unbounded or a piece
  //! of theLine), drawn at the path parameter theReference; V is the line's
  //! parameter.
  quorvane::handle<Geom_Surface> extrusion(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Line>& theLine,
                                          const quorvane::handle<Geom_Curve>& theSection, const double theReference)
  {
    // Along a line the displacement is linear in the parameter: the
    // extrusion of the section moved back to the line's parameter 0 is the
    // pipe, exactly.
    const gp_Dir aD = theLine->Lin().Direction();
    const gp_Vec aBack = gp_Vec(theLine->Value(0.0), theLine->Value(theReference)).Reversed();
    const quorvane::handle<Geom_Curve> aMoved = quorvane::handle<Geom_Curve>::DownCast(theSection->Translated(aBack));
    quorvane::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion(aMoved, aD);
    if (isBounded(thePath))
      aSurface = new Geom_RectangularTrimmedSurface(aSurface, thePath->FirstParameter(), thePath->LastParameter(),
                                                    Standard_False, Standard_True);
    return aSurface;
  }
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
  const double aFirst = myPath->FirstParameter(), aLast = myPath->LastParameter();
  quorvane::handle<Approx_SweepFunction> aLaw;
  if (myKind == Kind::RollingBall)
  {
    if (myCurve1.IsNull() || myCurve2.IsNull() || thePolynomial || !std::isfinite(myRadius) || !(myRadius > 0.0)
        || !isBounded(myPath) || !isReadable(myCurve1) || !isReadable(myCurve2) || hasNoLength(myPath))
      return;
    aLaw = new RollingBall(myPath, myCurve1, myCurve2, myRadius);
  }
  else
  {
    quorvane::handle<Geom_Curve> aSection = mySection;
    GeomFill_Trihedron anOption = myOption;
    if (myKind == Kind::Tube)
    {
      // The circle about the path's start, in the plane normal to it.
      if (!std::isfinite(myRadius) || !(myRadius > 0.0) || !isBounded(myPath) || hasNoLength(myPath))
        return;
      gp_Pnt aP;
      gp_Vec aV;
      myPath->D1(aFirst, aP, aV);
      if (!(aV.Magnitude() > gp::Resolution()))
        return;
      aSection = new Geom_Circle(gp_Ax2(aP, gp_Dir(aV)), myRadius);
      anOption = GeomFill_IsCorrectedFrenet;
    }
    if (aSection.IsNull() || !isBounded(aSection))
      return;
    if (myKind == Kind::Guided && (myGuide.IsNull() || myRotation || !isBounded(myPath)))
      return;
    const quorvane::handle<Geom_BSplineCurve> aForm = sectionForm(aSection);
    if (aForm.IsNull() || (thePolynomial && aForm->IsRational()))
      return;
    if (isBounded(myPath) && hasNoLength(myPath))
      return;
    const quorvane::handle<Geom_Line> aLine = lineOf(myPath);
    double aReference = aFirst;
    if (!isBounded(myPath))
    {
      if (aLine.IsNull())
        return;
      // An unbounded line has no first point: the section is drawn where
      // its start projects onto the line.
      aReference = ElCLib::Parameter(aLine->Lin(), aSection->Value(aSection->FirstParameter()));
    }
    // Along a line no trihedron turns: every one carries the section
    // without turning.
    if (!aLine.IsNull() && myKind != Kind::Guided)
    {
      mySurface = extrusion(myPath, aLine, aSection, aReference);
      myDone = Standard_True;
      return;
    }
    quorvane::handle<FramedSection> aFramed;
    if (myKind == Kind::Guided)
    {
      const double aLength = GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(myPath), 1.0e-9);
      quorvane::handle<Geom_BSplineCurve> aByLength;
      if (myByArcLength)
      {
        const Approx_CurvilinearParameter aGuide(myGuide, std::min(1.0e-7, 0.1 * theTol), GeomAbs_C1, 11, 100);
        if (!aGuide.HasResult())
          return;
        aByLength = aGuide.Curve3d();
      }
      aFramed = new GuidedFrame(myPath, aForm, myGuide, aByLength, aLength);
    }
    else if (anOption == GeomFill_IsFixed)
      aFramed = new FixedFrame(myPath, aForm);
    else if (anOption == GeomFill_IsFrenet)
      aFramed = new FrenetFrame(myPath, aForm, GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(myPath), 1.0e-6));
    else
    {
      const quorvane::handle<CorrectedFrenetFrame> aCorrected = new CorrectedFrenetFrame(myPath, aForm);
      if (!aCorrected->Build())
        return;
      aFramed = aCorrected;
    }
    if (!aFramed->Init(aReference))
      return;
    aLaw = aFramed;
  }
  mySurface = sweep(aLaw, aFirst, aLast, theTol, theContinuity, theMaxDegree, theMaxSegments, myError);
  myDone = !mySurface.IsNull();
}
