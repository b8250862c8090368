#include <GeomFill_Generator.hxx>

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <vector>

namespace
{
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
}

void GeomFill_Generator::Init()
{
  mySections.Clear();
  mySurface.Nullify();
}

void GeomFill_Generator::AddCurve(const quorvane::handle<Geom_Curve>& theCurve)
{
  mySections.Append(theCurve);
}

void GeomFill_Generator::Perform(const double theTolerance)
{
  mySurface.Nullify();
  if (mySections.Length() < 2)
    return;
  try
  {
    QRV_CATCH_SIGNALS
    std::vector<quorvane::handle<Geom_BSplineCurve>> aCurves;
    int aDegree = 1;
    for (const quorvane::handle<Geom_Curve>& aSection : mySections)
    {
      if (aSection.IsNull())
        return;
      const quorvane::handle<Geom_BSplineCurve> aCurve = GeomConvert::CurveToBSplineCurve(aSection);
      if (aCurve.IsNull())
        return;
      if (aCurve->IsPeriodic())
        aCurve->SetNotPeriodic();
      aDegree = std::max(aDegree, aCurve->Degree());
      aCurves.push_back(aCurve);
    }
    // One degree and one parameter range.
    const double aFirst = aCurves.front()->FirstParameter(), aLast = aCurves.front()->LastParameter();
    for (const quorvane::handle<Geom_BSplineCurve>& aCurve : aCurves)
    {
      aCurve->IncreaseDegree(aDegree);
      reparametrize(aCurve, aFirst, aLast);
    }
    // One knot sequence: every knot of every section, at its highest multiplicity.
    for (const quorvane::handle<Geom_BSplineCurve>& aSource : aCurves)
      for (int aKnot = 1; aKnot <= aSource->NbKnots(); ++aKnot)
        for (const quorvane::handle<Geom_BSplineCurve>& aTarget : aCurves)
          aTarget->InsertKnot(aSource->Knot(aKnot), aSource->Multiplicity(aKnot), theTolerance, false);
    const int aCount = aCurves.front()->NbPoles();
    for (const quorvane::handle<Geom_BSplineCurve>& aCurve : aCurves)
      if (aCurve->NbPoles() != aCount || aCurve->NbKnots() != aCurves.front()->NbKnots())
        return;
    const int aSections = static_cast<int>(aCurves.size());
    TColgp_Array2OfPnt aPoles(1, aCount, 1, aSections);
    TColStd_Array2OfReal aWeights(1, aCount, 1, aSections);
    bool isRational = false;
    for (int aSection = 1; aSection <= aSections; ++aSection)
    {
      const quorvane::handle<Geom_BSplineCurve>& aCurve = aCurves[aSection - 1];
      isRational = isRational || aCurve->IsRational();
      for (int aPole = 1; aPole <= aCount; ++aPole)
      {
        aPoles.SetValue(aPole, aSection, aCurve->Pole(aPole));
        aWeights.SetValue(aPole, aSection, aCurve->Weight(aPole));
      }
    }
    TColStd_Array1OfReal aUKnots(1, aCurves.front()->NbKnots());
    TColStd_Array1OfInteger aUMults(1, aCurves.front()->NbKnots());
    aCurves.front()->Knots(aUKnots);
    aCurves.front()->Multiplicities(aUMults);
    TColStd_Array1OfReal aVKnots(1, aSections);
    TColStd_Array1OfInteger aVMults(1, aSections);
    for (int aSection = 1; aSection <= aSections; ++aSection)
    {
      aVKnots.SetValue(aSection, aSection - 1.0);
      aVMults.SetValue(aSection, aSection == 1 || aSection == aSections ? 2 : 1);
    }
    mySurface = isRational ? new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, aDegree, 1)
                           : new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, aDegree, 1);
  }
  catch (const Standard_Failure&)
  {
    mySurface.Nullify();
  }
}
