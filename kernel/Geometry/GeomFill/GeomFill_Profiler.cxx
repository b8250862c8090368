#include <GeomFill_Profiler.hxx>

#include <GeomConvert.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
  //! Beyond these the sections are not made compatible.
  constexpr int THE_MAX_SECTIONS = 1000;
  constexpr int THE_MAX_POLES = 1000;

  //! theCurve's knots moved affinely onto [theFirst, theLast].
  void reparametrize(const quorvane::handle<Geom_BSplineCurve>& theCurve, const double theFirst, const double theLast)
  {
    TColStd_Array1OfReal aKnots(1, theCurve->NbKnots());
    theCurve->Knots(aKnots);
    const double aLow = aKnots.First(), aHigh = aKnots.Last();
    if (aLow == theFirst && aHigh == theLast)
      return;
    for (int anIndex = 1; anIndex <= aKnots.Length(); ++anIndex)
      aKnots.SetValue(anIndex, theFirst + (aKnots(anIndex) - aLow) * (theLast - theFirst) / (aHigh - aLow));
    aKnots.SetValue(1, theFirst);
    aKnots.SetValue(aKnots.Length(), theLast);
    theCurve->SetKnots(aKnots);
  }

  bool isFinite(const Geom_BSplineCurve& theCurve)
  {
    for (int anIndex = 1; anIndex <= theCurve.NbPoles(); ++anIndex)
    {
      const gp_Pnt& aPole = theCurve.Pole(anIndex);
      if (!std::isfinite(aPole.X()) || !std::isfinite(aPole.Y()) || !std::isfinite(aPole.Z())
          || !std::isfinite(theCurve.Weight(anIndex)))
        return false;
    }
    return std::isfinite(theCurve.FirstParameter()) && std::isfinite(theCurve.LastParameter());
  }
}

void GeomFill_Profiler::Init()
{
  mySections.Clear();
  myCurves.clear();
  myIsDone = Standard_False;
}

void GeomFill_Profiler::AddCurve(const quorvane::handle<Geom_Curve>& theCurve)
{
  mySections.Append(theCurve);
  myIsDone = Standard_False;
}

void GeomFill_Profiler::Perform(const double theTolerance)
{
  myCurves.clear();
  myIsDone = Standard_False;
  if (mySections.IsEmpty() || mySections.Length() > THE_MAX_SECTIONS)
    return;
  try
  {
    QRV_CATCH_SIGNALS
    int aDegree = 1;
    for (const quorvane::handle<Geom_Curve>& aSection : mySections)
    {
      if (aSection.IsNull())
        return;
      const quorvane::handle<Geom_BSplineCurve> aCurve = GeomConvert::CurveToBSplineCurve(aSection);
      if (aCurve.IsNull() || !isFinite(*aCurve) || aCurve->NbPoles() > THE_MAX_POLES)
        return;
      if (aCurve->IsPeriodic())
        aCurve->SetNotPeriodic();
      aDegree = std::max(aDegree, aCurve->Degree());
      myCurves.push_back(aCurve);
    }
    // One degree and one parameter range.
    const double aFirst = myCurves.front()->FirstParameter(), aLast = myCurves.front()->LastParameter();
    for (const quorvane::handle<Geom_BSplineCurve>& aCurve : myCurves)
    {
      aCurve->IncreaseDegree(aDegree);
      reparametrize(aCurve, aFirst, aLast);
    }
    // One knot sequence: every knot of every section, at its highest multiplicity.
    for (const quorvane::handle<Geom_BSplineCurve>& aSource : myCurves)
      for (int aKnot = 1; aKnot <= aSource->NbKnots(); ++aKnot)
        for (const quorvane::handle<Geom_BSplineCurve>& aTarget : myCurves)
        {
          aTarget->InsertKnot(aSource->Knot(aKnot), aSource->Multiplicity(aKnot), theTolerance, false);
          if (aTarget->NbPoles() > THE_MAX_POLES)
          {
            myCurves.clear();
            return;
          }
        }
    for (const quorvane::handle<Geom_BSplineCurve>& aCurve : myCurves)
      if (aCurve->NbPoles() != myCurves.front()->NbPoles() || aCurve->NbKnots() != myCurves.front()->NbKnots())
      {
        myCurves.clear();
        return;
      }
    myIsDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    myCurves.clear();
  }
}

void GeomFill_Profiler::requireDone(const char* theMember) const
{
  if (!myIsDone)
    throw StdFail_NotDone((std::string("GeomFill_Profiler::") + theMember + "() - not done").c_str());
}

Standard_Integer GeomFill_Profiler::Degree() const
{
  requireDone("Degree");
  return myCurves.front()->Degree();
}

Standard_Integer GeomFill_Profiler::NbPoles() const
{
  requireDone("NbPoles");
  return myCurves.front()->NbPoles();
}

Standard_Integer GeomFill_Profiler::NbKnots() const
{
  requireDone("NbKnots");
  return myCurves.front()->NbKnots();
}

Standard_Boolean GeomFill_Profiler::IsRational() const
{
  requireDone("IsRational");
  return std::any_of(myCurves.begin(), myCurves.end(),
                     [](const quorvane::handle<Geom_BSplineCurve>& theCurve) { return theCurve->IsRational(); });
}

const quorvane::handle<Geom_BSplineCurve>& GeomFill_Profiler::Curve(const Standard_Integer theIndex) const
{
  requireDone("Curve");
  if (theIndex < 1 || theIndex > static_cast<int>(myCurves.size()))
    throw Standard_OutOfRange("GeomFill_Profiler::Curve() - index out of range");
  return myCurves[size_t(theIndex - 1)];
}

void GeomFill_Profiler::Poles(const Standard_Integer theIndex, TColgp_Array1OfPnt& thePoles) const
{
  const quorvane::handle<Geom_BSplineCurve>& aCurve = Curve(theIndex);
  for (int anIndex = 1; anIndex <= aCurve->NbPoles(); ++anIndex)
    thePoles.SetValue(thePoles.Lower() + anIndex - 1, aCurve->Pole(anIndex));
}

void GeomFill_Profiler::Weights(const Standard_Integer theIndex, TColStd_Array1OfReal& theWeights) const
{
  const quorvane::handle<Geom_BSplineCurve>& aCurve = Curve(theIndex);
  for (int anIndex = 1; anIndex <= aCurve->NbPoles(); ++anIndex)
    theWeights.SetValue(theWeights.Lower() + anIndex - 1, aCurve->Weight(anIndex));
}

void GeomFill_Profiler::KnotsAndMults(TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults) const
{
  requireDone("KnotsAndMults");
  myCurves.front()->Knots(theKnots);
  myCurves.front()->Multiplicities(theMults);
}
