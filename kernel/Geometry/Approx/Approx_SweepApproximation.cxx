#include <Approx_SweepApproximation.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <Approx_Breaks.pxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
  //! Sections with more poles than this are refused: the approximation
  //! carries four functions per pole.
  constexpr int THE_MAX_SECTION_POLES = 1000;
  //! Sections sampled before the approximation to bound the poles' distance
  //! from the barycentre and their smallest weights.
  constexpr int THE_NB_SAMPLES = 33;

  //! The law's section in the engine's layout: the weights first (rational
  //! laws only), then x, y, z of each pole, relative to the barycentre and
  //! times its weight for rational laws.
  class SweepEvaluator : public AdvApprox_EvaluatorFunction
  {
  public:
    SweepEvaluator(Approx_SweepFunction& theLaw, const int theNbPoles, const bool theIsRational, const gp_XYZ& theOrigin)
        : myLaw(theLaw), myNbPoles(theNbPoles), myIsRational(theIsRational), myOrigin(theOrigin),
          myPoles(1, theNbPoles), myDPoles(1, theNbPoles), myD2Poles(1, theNbPoles), myPoles2d(1, 1),
          myDPoles2d(1, 1), myD2Poles2d(1, 1), myWeights(1, theNbPoles), myDWeights(1, theNbPoles),
          myD2Weights(1, theNbPoles)
    {
    }

    void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                  Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                  Standard_Integer* theErrorCode) override
    {
      *theErrorCode = 0;
      const int anExpected = myNbPoles * (myIsRational ? 4 : 3);
      if (*theDimension != anExpected)
      {
        *theErrorCode = 1;
        return;
      }
      const double t = *theParameter;
      bool isDone = false;
      switch (*theDerivativeRequest)
      {
        case 0:
          isDone = myLaw.D0(t, theStartEnd[0], theStartEnd[1], myPoles, myPoles2d, myWeights);
          break;
        case 1:
          isDone = myLaw.D1(t, theStartEnd[0], theStartEnd[1], myPoles, myDPoles, myPoles2d, myDPoles2d, myWeights,
                            myDWeights);
          break;
        case 2:
          isDone = myLaw.D2(t, theStartEnd[0], theStartEnd[1], myPoles, myDPoles, myD2Poles, myPoles2d, myDPoles2d,
                            myD2Poles2d, myWeights, myDWeights, myD2Weights);
          break;
        default: break;
      }
      if (!isDone)
      {
        *theErrorCode = 2;
        return;
      }
      const int aNbW = myIsRational ? myNbPoles : 0;
      for (int i = 1; i <= myNbPoles; ++i)
      {
        const gp_XYZ aP = myPoles(i).XYZ() - myOrigin;
        gp_XYZ aRes;
        double aW = 1.0;
        if (!myIsRational)
        {
          aRes = *theDerivativeRequest == 0 ? aP
                                            : (*theDerivativeRequest == 1 ? myDPoles(i).XYZ() : myD2Poles(i).XYZ());
        }
        else if (*theDerivativeRequest == 0)
        {
          aW = myWeights(i);
          aRes = aP * aW;
        }
        else if (*theDerivativeRequest == 1)
        {
          aW = myDWeights(i);
          aRes = aP * myDWeights(i) + myDPoles(i).XYZ() * myWeights(i);
        }
        else
        {
          aW = myD2Weights(i);
          aRes = aP * myD2Weights(i) + myDPoles(i).XYZ() * (2.0 * myDWeights(i)) + myD2Poles(i).XYZ() * myWeights(i);
        }
        if (myIsRational)
          theResult[i - 1] = aW;
        theResult[aNbW + 3 * (i - 1)] = aRes.X();
        theResult[aNbW + 3 * (i - 1) + 1] = aRes.Y();
        theResult[aNbW + 3 * (i - 1) + 2] = aRes.Z();
      }
    }

  private:
    Approx_SweepFunction& myLaw;
    const int myNbPoles;
    const bool myIsRational;
    const gp_XYZ myOrigin;
    NCollection_Array1<gp_Pnt> myPoles;
    NCollection_Array1<gp_Vec> myDPoles, myD2Poles;
    NCollection_Array1<gp_Pnt2d> myPoles2d;
    NCollection_Array1<gp_Vec2d> myDPoles2d, myD2Poles2d;
    NCollection_Array1<Standard_Real> myWeights, myDWeights, myD2Weights;
  };
}

Approx_SweepApproximation::Approx_SweepApproximation(const quorvane::handle<Approx_SweepFunction>& theFunction)
    : myFunction(theFunction)
{
}

void Approx_SweepApproximation::Perform(const Standard_Real theFirst, const Standard_Real theLast,
                                        const Standard_Real theTol3d, const Standard_Real theBoundTol,
                                        const Standard_Real theTol2d, const Standard_Real theTolAngular,
                                        const GeomAbs_Shape theContinuity, const Standard_Integer theDegMax,
                                        const Standard_Integer theSegMax)
{
  myDone = Standard_False;
  if (myFunction.IsNull() || !std::isfinite(theFirst) || !std::isfinite(theLast) || !(theFirst < theLast)
      || !(theTol3d > 0.0) || theSegMax < 1 || theSegMax > 10000 || theDegMax < 1)
    return;
  Approx_SweepFunction& aLaw = *myFunction;
  if (aLaw.Nb2dCurves() != 0)
    return;
  int aNbPoles = 0, aNbKnots = 0, aDegree = 0;
  aLaw.SectionShape(aNbPoles, aNbKnots, aDegree);
  if (aNbPoles < 2 || aNbPoles > THE_MAX_SECTION_POLES || aNbKnots < 2 || aNbKnots > aNbPoles || aDegree < 1
      || aDegree >= aNbPoles + 1)
    return;
  // The law's section must be a B-spline of its poles.
  const quorvane::handle<TColStd_HArray1OfReal> aUKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  const quorvane::handle<TColStd_HArray1OfInteger> aUMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  aLaw.Knots(aUKnots->ChangeArray1());
  aLaw.Mults(aUMults->ChangeArray1());
  int aSum = 0;
  for (int k = 1; k <= aNbKnots; ++k)
  {
    if (aUMults->Value(k) < 1 || aUMults->Value(k) > aDegree + 1 || (k > 1 && !(aUKnots->Value(k) > aUKnots->Value(k - 1))))
      return;
    aSum += aUMults->Value(k);
  }
  if (aSum != aNbPoles + aDegree + 1)
    return;
  const bool isRational = aLaw.IsRational();
  aLaw.SetInterval(theFirst, theLast);
  aLaw.SetTolerance(theTol3d, theTol2d);

  // Each pole keeps the smaller of the tolerance asked and the law's own.
  TColStd_Array1OfReal aPoleTol(1, aNbPoles);
  aPoleTol.Init(theTol3d);
  aLaw.GetTolerance(theBoundTol, theTol3d, theTolAngular, aPoleTol);
  for (int i = 1; i <= aNbPoles; ++i)
    aPoleTol(i) = aPoleTol(i) > 0.0 ? std::min(aPoleTol(i), theTol3d) : theTol3d;

  // Samples bound the poles' distance from the barycentre and their
  // weights; a rational section is only as accurate as its homogeneous
  // form divided by its weights.
  gp_XYZ anOrigin(0.0, 0.0, 0.0);
  double aMaxDistance = 0.0;
  TColStd_Array1OfReal aMinWeights(1, aNbPoles);
  aMinWeights.Init(1.0);
  {
    NCollection_Array1<gp_Pnt> aPoles(1, aNbPoles);
    NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
    NCollection_Array1<Standard_Real> aWeights(1, aNbPoles);
    std::vector<gp_XYZ> aSamples;
    aSamples.reserve(size_t(THE_NB_SAMPLES) * size_t(aNbPoles));
    if (isRational)
    {
      aLaw.GetMinimalWeight(aMinWeights);
    }
    for (int k = 0; k < THE_NB_SAMPLES; ++k)
    {
      const double t = theFirst + (theLast - theFirst) * double(k) / double(THE_NB_SAMPLES - 1);
      aWeights.Init(1.0);
      if (!aLaw.D0(t, theFirst, theLast, aPoles, aPoles2d, aWeights))
        return;
      for (int i = 1; i <= aNbPoles; ++i)
      {
        if (!std::isfinite(aPoles(i).X()) || !std::isfinite(aPoles(i).Y()) || !std::isfinite(aPoles(i).Z())
            || !std::isfinite(aWeights(i)) || (isRational && !(aWeights(i) > 0.0)))
          return;
        aSamples.push_back(aPoles(i).XYZ());
        if (isRational)
          aMinWeights(i) = std::min(aMinWeights(i), aWeights(i));
      }
    }
    for (const gp_XYZ& aP : aSamples)
      anOrigin += aP;
    anOrigin /= double(aSamples.size());
    for (const gp_XYZ& aP : aSamples)
      aMaxDistance = std::max(aMaxDistance, (aP - anOrigin).Modulus());
  }
  // Room for what the samples missed between them.
  const double aDistanceBound = 2.0 * aMaxDistance + theTol3d;

  quorvane::handle<TColStd_HArray1OfReal> aTol1d, aTol3d = new TColStd_HArray1OfReal(1, aNbPoles);
  if (isRational)
    aTol1d = new TColStd_HArray1OfReal(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
  {
    const double aW = isRational ? std::min(1.0, aMinWeights(i)) : 1.0;
    if (!(aW > 0.0))
      return;
    aTol3d->SetValue(i, 0.5 * aPoleTol(i) * aW);
    if (isRational)
      aTol1d->SetValue(i, 0.5 * aPoleTol(i) * aW / aDistanceBound);
  }

  // Breaks of the law cut the spans first; more than the spans allowed are
  // thinned evenly.
  const std::vector<std::pair<double, int>> aKept =
      Approx_Breaks::Collect(aLaw, theFirst, theLast, size_t(theSegMax - 1), 100000);
  const int aNbCuts = int(aKept.size());
  TColStd_Array1OfReal aCuts(1, std::max(1, aNbCuts));
  TColStd_Array1OfInteger anOrders(1, std::max(1, aNbCuts));
  for (int k = 0; k < aNbCuts; ++k)
  {
    aCuts(k + 1) = aKept[size_t(k)].first;
    anOrders(k + 1) = aKept[size_t(k)].second;
  }

  SweepEvaluator anEval(aLaw, aNbPoles, isRational, anOrigin);
  const int aNb1d = isRational ? aNbPoles : 0;
  std::unique_ptr<AdvApprox_ApproxAFunction> anApprox;
  if (aNbCuts > 0)
    anApprox.reset(new AdvApprox_ApproxAFunction(aNb1d, 0, aNbPoles, aTol1d, nullptr, aTol3d, theFirst, theLast,
                                                 theContinuity, theDegMax, theSegMax, aCuts, anOrders, anEval));
  else
    anApprox.reset(new AdvApprox_ApproxAFunction(aNb1d, 0, aNbPoles, aTol1d, nullptr, aTol3d, theFirst, theLast,
                                                 theContinuity, theDegMax, theSegMax, anEval));
  if (!anApprox->IsDone())
    return;

  const int aNbV = anApprox->NbPoles();
  myPoles = new TColgp_HArray2OfPnt(1, aNbPoles, 1, aNbV);
  myWeights = new TColStd_HArray2OfReal(1, aNbPoles, 1, aNbV);
  TColgp_Array1OfPnt aColumn(1, aNbV);
  TColStd_Array1OfReal aWColumn(1, aNbV);
  aWColumn.Init(1.0);
  myMaxError = 0.0;
  for (int i = 1; i <= aNbPoles; ++i)
  {
    anApprox->Poles(i, aColumn);
    double anError = anApprox->MaxError(3, i);
    if (isRational)
    {
      anApprox->Poles1d(i, aWColumn);
      anError = (anError + aDistanceBound * anApprox->MaxError(1, i)) / std::min(1.0, aMinWeights(i));
    }
    myMaxError = std::max(myMaxError, anError);
    for (int j = 1; j <= aNbV; ++j)
    {
      const double aW = aWColumn(j);
      if (!(aW > 0.0) || !std::isfinite(aW))
        return;
      myPoles->SetValue(i, j, gp_Pnt(aColumn(j).XYZ() / aW + anOrigin));
      myWeights->SetValue(i, j, aW);
    }
  }
  myVKnots = anApprox->Knots();
  myVMults = anApprox->Multiplicities();
  myVDegree = anApprox->Degree();
  myUKnots = aUKnots;
  myUMults = aUMults;
  myUDegree = aDegree;
  myDone = Standard_True;
}

void Approx_SweepApproximation::requireDone(const char* theMember) const
{
  if (!myDone)
    throw StdFail_NotDone((std::string("Approx_SweepApproximation::") + theMember + "() - not done").c_str());
}

Standard_Integer Approx_SweepApproximation::UDegree() const
{
  requireDone("UDegree");
  return myUDegree;
}

Standard_Integer Approx_SweepApproximation::VDegree() const
{
  requireDone("VDegree");
  return myVDegree;
}

const quorvane::handle<TColgp_HArray2OfPnt>& Approx_SweepApproximation::SurfPoles() const
{
  requireDone("SurfPoles");
  return myPoles;
}

const quorvane::handle<TColStd_HArray2OfReal>& Approx_SweepApproximation::SurfWeights() const
{
  requireDone("SurfWeights");
  return myWeights;
}

const quorvane::handle<TColStd_HArray1OfReal>& Approx_SweepApproximation::SurfUKnots() const
{
  requireDone("SurfUKnots");
  return myUKnots;
}

const quorvane::handle<TColStd_HArray1OfReal>& Approx_SweepApproximation::SurfVKnots() const
{
  requireDone("SurfVKnots");
  return myVKnots;
}

const quorvane::handle<TColStd_HArray1OfInteger>& Approx_SweepApproximation::SurfUMults() const
{
  requireDone("SurfUMults");
  return myUMults;
}

const quorvane::handle<TColStd_HArray1OfInteger>& Approx_SweepApproximation::SurfVMults() const
{
  requireDone("SurfVMults");
  return myVMults;
}

Standard_Real Approx_SweepApproximation::MaxErrorOnSurf() const
{
  requireDone("MaxErrorOnSurf");
  return myMaxError;
}
