#include <GeomFill_Pipe.hxx>

#include <Approx_CurvilinearParameter.hxx>
#include <Approx_SweepApproximation.hxx>
#include <Approx_SweepFunction.hxx>
#include <ElCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_RotationMinimisingFrame.hxx>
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

  //! theS raised by theOrders (C0 to C1, C1 to C2, C2 to C3, then CN).
  GeomAbs_Shape raised(GeomAbs_Shape theS, const int theOrders)
  {
    for (int i = 0; i < theOrders; ++i)
      theS = theS <= GeomAbs_G1 ? GeomAbs_C1 : theS <= GeomAbs_G2 ? GeomAbs_C2 : theS == GeomAbs_C2 ? GeomAbs_C3 : GeomAbs_CN;
    return theS;
  }

  //! What the pipes' laws share: the path's breaks, the surface tolerance
  //! for every pole, no curves in parameter spaces. A law that loses
  //! orders of continuity against the path (a frame from its tangent loses
  //! one) breaks where the path is that much less smooth.
  class PathLaw : public Approx_SweepFunction
  {
  public:
    PathLaw(const quorvane::handle<Geom_Curve>& thePath, const int theLostOrders = 0)
        : myPath(new GeomAdaptor_HCurve(thePath)), myLostOrders(theLostOrders)
    {
    }

    Standard_Integer Nb2dCurves() const override { return 0; }
    Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override
    {
      return myPath->NbIntervals(raised(theS, myLostOrders));
    }
    void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override
    {
      myPath->Intervals(theT, raised(theS, myLostOrders));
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
    int myLostOrders;
  };

  //! A difference formula: the derivative is the sum of Coeffs[k] times the
  //! function at Offsets[k] steps, over the step to the power of the order.
  struct Stencil
  {
    int Size;
    int Offsets[6];
    double Coeffs[6];
  };

  // Fourth-order formulas: central, and one-sided (forward; backward with
  // the step negated) at the ends of a smooth piece.
  constexpr Stencil THE_D1_CENTRAL = {4, {-2, -1, 1, 2}, {1.0 / 12, -8.0 / 12, 8.0 / 12, -1.0 / 12}};
  constexpr Stencil THE_D1_FORWARD = {5, {0, 1, 2, 3, 4}, {-25.0 / 12, 48.0 / 12, -36.0 / 12, 16.0 / 12, -3.0 / 12}};
  constexpr Stencil THE_D2_CENTRAL = {
    5, {-2, -1, 0, 1, 2}, {-1.0 / 12, 16.0 / 12, -30.0 / 12, 16.0 / 12, -1.0 / 12}};
  constexpr Stencil THE_D2_FORWARD = {
    6, {0, 1, 2, 3, 4, 5}, {45.0 / 12, -154.0 / 12, 214.0 / 12, -156.0 / 12, 61.0 / 12, -10.0 / 12}};

  //! A law whose section comes from one function of the path parameter:
  //! its derivatives are differences of the homogeneous poles (the laws
  //! below have no closed-form derivative along a general path), over steps
  //! of 1e-3 (first) and 1e-2 (second derivative) of the piece asked for
  //! within one smooth piece of the law, one-sided at its ends: a
  //! difference never straddles a break, nor leaves the piece.
  class SampledLaw : public PathLaw
  {
  public:
    SampledLaw(const quorvane::handle<Geom_Curve>& thePath, const int theNbPoles, const int theLostOrders = 0)
        : PathLaw(thePath, theLostOrders), myNbPoles(theNbPoles)
    {
    }

    Standard_Boolean D0(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                        NCollection_Array1<Standard_Real>& theWeights) override
    {
      return section(theParam, thePoles, theWeights);
    }

    Standard_Boolean D1(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                        NCollection_Array1<gp_Pnt2d>&, NCollection_Array1<gp_Vec2d>&,
                        NCollection_Array1<Standard_Real>& theWeights,
                        NCollection_Array1<Standard_Real>& theDWeights) override
    {
      if (!section(theParam, thePoles, theWeights))
        return Standard_False;
      std::vector<gp_XYZ> aDH;
      if (!difference(theParam, theFirst, theLast, 1, aDH, theDWeights))
        return Standard_False;
      for (int i = 1; i <= myNbPoles; ++i)
        // d(wP) = dw P + w dP
        theDPoles(i) = gp_Vec((aDH[size_t(i - 1)] - thePoles(i).XYZ() * theDWeights(i)) / theWeights(i));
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
      std::vector<gp_XYZ> aD2H;
      if (!difference(theParam, theFirst, theLast, 2, aD2H, theD2Weights))
        return Standard_False;
      for (int i = 1; i <= myNbPoles; ++i)
        // d2(wP) = d2w P + 2 dw dP + w d2P
        theD2Poles(i) = gp_Vec((aD2H[size_t(i - 1)] - thePoles(i).XYZ() * theD2Weights(i)
                                - theDPoles(i).XYZ() * (2.0 * theDWeights(i)))
                               / theWeights(i));
      return Standard_True;
    }

  protected:
    //! The section at theParam; false where there is none.
    virtual bool section(const double theParam, NCollection_Array1<gp_Pnt>& thePoles,
                         NCollection_Array1<Standard_Real>& theWeights) const = 0;

    const int myNbPoles;

  private:
    //! The smooth piece of the law that theParam is in, within [theFirst,
    //! theLast] when that holds it; a break at theParam goes with the side
    //! towards the middle of [theFirst, theLast].
    void piece(const double theParam, const double theFirst, const double theLast, double& theA, double& theB)
    {
      if (myBreaks.empty())
      {
        const int aNb = std::max(1, NbIntervals(GeomAbs_C2));
        TColStd_Array1OfReal aBreaks(1, aNb + 1);
        Intervals(aBreaks, GeomAbs_C2);
        for (int i = 1; i <= aNb + 1; ++i)
          myBreaks.push_back(aBreaks(i));
      }
      const size_t aLast = myBreaks.size() - 2;
      size_t k = size_t(std::upper_bound(myBreaks.begin(), myBreaks.end(), theParam) - myBreaks.begin());
      k = std::min(k == 0 ? 0 : k - 1, aLast);
      if (k > 0 && theParam == myBreaks[k] && 0.5 * (theFirst + theLast) < theParam)
        --k;
      theA = myBreaks[k], theB = myBreaks[k + 1];
      const double a = std::max(theA, theFirst), b = std::min(theB, theLast);
      if (b > a && theParam >= a && theParam <= b)
        theA = a, theB = b;
    }

    //! The homogeneous poles' and the weights' derivative of theOrder at
    //! theParam.
    bool difference(const double theParam, const double theFirst, const double theLast, const int theOrder,
                    std::vector<gp_XYZ>& theDH, NCollection_Array1<Standard_Real>& theDW)
    {
      double a, b;
      piece(theParam, theFirst, theLast, a, b);
      double h = (theOrder == 1 ? 1.0e-3 : 1.0e-2) * (b - a);
      const Stencil* aStencil = theOrder == 1 ? &THE_D1_CENTRAL : &THE_D2_CENTRAL;
      if (theParam - 2.0 * h < a || theParam + 2.0 * h > b)
      {
        aStencil = theOrder == 1 ? &THE_D1_FORWARD : &THE_D2_FORWARD;
        if (theParam - a > b - theParam)
          h = -h;
      }
      theDH.assign(size_t(myNbPoles), gp_XYZ());
      theDW.Init(0.0);
      NCollection_Array1<gp_Pnt> aP(1, myNbPoles);
      NCollection_Array1<Standard_Real> aW(1, myNbPoles);
      const double aScale = theOrder == 1 ? 1.0 / h : 1.0 / (h * h);
      for (int k = 0; k < aStencil->Size; ++k)
      {
        if (!section(theParam + aStencil->Offsets[k] * h, aP, aW))
          return false;
        const double c = aStencil->Coeffs[k] * aScale;
        for (int i = 1; i <= myNbPoles; ++i)
        {
          theDH[size_t(i - 1)] += aP(i).XYZ() * (aW(i) * c);
          theDW(i) += aW(i) * c;
        }
      }
      return true;
    }

    std::vector<double> myBreaks;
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
    //! theLostOrders: the orders of continuity the frame loses against the
    //! path (one for a frame from its tangent, two from its curvature).
    FramedSection(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection,
                  const int theLostOrders)
        : SampledLaw(thePath, theSection->NbPoles(), theLostOrders), mySection(theSection), myLocal(1, theSection->NbPoles())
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
      return GeomFill_RotationMinimisingFrame::Tangent(myPath->Curve(), theParam, myScale, theT);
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
    FixedFrame(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection)
        : FramedSection(thePath, theSection, 0)
    {
    }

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
        : FramedSection(thePath, theSection, 2), myLength(theLength)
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

  //! The rotation-minimising frame of the path, smooth between the nodes
  //! of its table.
  class CorrectedFrenetFrame : public FramedSection
  {
  public:
    CorrectedFrenetFrame(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection)
        : FramedSection(thePath, theSection, 1)
    {
    }

    //! The table from the path's first point; false where the path stops.
    bool Build()
    {
      gp_XYZ aT;
      if (!tangent(myPath->FirstParameter(), aT))
        return false;
      return myFrame.Build(myPath, gp_Ax2(gp_Pnt(), gp_Dir(aT)).XDirection().XYZ());
    }

  protected:
    bool frame(const double theParam, gp_XYZ& theX, gp_XYZ& theY, gp_XYZ& theT) const override
    {
      if (!myFrame.Value(theParam, theT, theX))
        return false;
      theY = theT.Crossed(theX);
      return true;
    }

  private:
    GeomFill_RotationMinimisingFrame myFrame;
  };

  //! X towards the guide's point that goes with the path point.
  class GuidedFrame : public FramedSection
  {
  public:
    GuidedFrame(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_BSplineCurve>& theSection,
                const quorvane::handle<Adaptor3d_HCurve>& theGuide, const quorvane::handle<Geom_BSplineCurve>& theByLength,
                const double thePathLength)
        : FramedSection(thePath, theSection, 1), myGuide(theGuide), myByLength(theByLength), myPathLength(thePathLength)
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
