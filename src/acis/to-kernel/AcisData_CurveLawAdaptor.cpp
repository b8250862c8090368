#include "AcisData_CurveLawAdaptor.h"

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>

namespace
{
  //! The half spacing of the samples of a difference.
  constexpr double THE_HALF_STEP = 0.0005;

  //! The law curve's points and derivatives for the kernel's approximation.
  class Evaluator : public AdvApprox_EvaluatorFunction
  {
  public:
    explicit Evaluator(const Adaptor3d_Curve& theCurve) : myCurve(theCurve) {}

    void Evaluate(Standard_Integer* theDimension, Standard_Real[2], Standard_Real* theParameter,
                  Standard_Integer* theOrder, Standard_Real* theResult, Standard_Integer* theErrorCode) override
    {
      *theErrorCode = *theDimension == 3 ? 0 : 1;
      gp_Pnt aPoint;
      gp_Vec aFirst, aSecond;
      gp_XYZ aValue;
      switch (*theOrder)
      {
        case 0: aValue = myCurve.Value(*theParameter).XYZ(); break;
        case 1: myCurve.D1(*theParameter, aPoint, aFirst); aValue = aFirst.XYZ(); break;
        case 2: myCurve.D2(*theParameter, aPoint, aFirst, aSecond); aValue = aSecond.XYZ(); break;
        default: *theErrorCode = 3; break;
      }
      aValue.Coord(theResult[0], theResult[1], theResult[2]);
    }

  private:
    const Adaptor3d_Curve& myCurve;
  };
}

void AcisData_CurveLawAdaptor::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
  theT.ChangeValue(1) = First;
  theT.ChangeValue(2) = Last;
}

gp_Pnt AcisData_CurveLawAdaptor::Value(const Standard_Real theU) const
{
  gp_XYZ aPoint;
  if (Law.IsNull() || Law->NbParams() < 1)
    throw Standard_ConstructionError();
  Law->GetParam(1)->SetValue(theU);
  if (!Law->Evaluate(aPoint))
    throw Standard_ConstructionError();
  return gp_Pnt(aPoint * Scale);
}

void AcisData_CurveLawAdaptor::samples(const double theU, double& theLow, double& theHigh) const
{
  theLow = std::max(First, theU - THE_HALF_STEP);
  theHigh = std::min(Last, theU + THE_HALF_STEP);
  if (!(theLow < theHigh))
    throw Standard_ConstructionError();
}

void AcisData_CurveLawAdaptor::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  double aLow = 0.0, aHigh = 0.0;
  samples(theU, aLow, aHigh);
  theV = gp_Vec(Value(aLow), Value(aHigh)) / (aHigh - aLow);
  theP = Value(theU);
}

void AcisData_CurveLawAdaptor::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  double aLow = 0.0, aHigh = 0.0;
  samples(theU, aLow, aHigh);
  // Three samples: the parameter between the others, or the middle at an end.
  const double aMiddle = aLow < theU && theU < aHigh ? theU : 0.5 * (aLow + aHigh);
  const gp_XYZ aBefore = Value(aLow).XYZ(), anAt = Value(aMiddle).XYZ(), anAfter = Value(aHigh).XYZ();
  theV2 = gp_Vec(((anAfter - anAt) / (aHigh - aMiddle) - (anAt - aBefore) / (aMiddle - aLow)) * (2.0 / (aHigh - aLow)));
  D1(theU, theP, theV1);
}

void AcisData_CurveLawBSplApprox::Perform(const double theTolerance, const GeomAbs_Shape theOrder, const int theMaxSegments,
                                          const int theMaxDegree)
{
  myMaxError = 0.0;
  const quorvane::handle<TColStd_HArray1OfReal> aTolerances = new TColStd_HArray1OfReal(1, 1);
  aTolerances->SetValue(1, theTolerance);
  const Adaptor3d_Curve& aCurve = myCurve->Curve();
  Evaluator anEvaluator(aCurve);
  const AdvApprox_ApproxAFunction anApprox(0, 0, 1, nullptr, nullptr, aTolerances, aCurve.FirstParameter(),
                                           aCurve.LastParameter(), theOrder, theMaxDegree, theMaxSegments, anEvaluator);
  myIsDone = anApprox.IsDone();
  myHasResult = anApprox.HasResult();
  if (!myHasResult)
    return;
  TColgp_Array1OfPnt aPoles(1, anApprox.NbPoles());
  anApprox.Poles(1, aPoles);
  myResult = new Geom_BSplineCurve(aPoles, anApprox.Knots()->Array1(), anApprox.Multiplicities()->Array1(),
                                   anApprox.Degree(), false);
  myMaxError = anApprox.MaxError(3, 1);
}
