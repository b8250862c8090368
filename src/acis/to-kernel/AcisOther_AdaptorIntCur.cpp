#include "AcisOther_AdaptorIntCur.h"

#include <GeomAdaptor_Curve.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The step of the differences, and twice it.
  constexpr double THE_STEP = 1e-7 / 100.0;
  constexpr double THE_TWO_STEPS = 2.0 * THE_STEP;
  //! The step of second differences, relative to the parameter beyond 1.
  constexpr double THE_SECOND_STEP = 1e-4;
}

gp_Pnt AcisOther_AdaptorIntCur::Value(const Standard_Real theU) const
{
  if (!isOffset())
    return gp_Pnt();
  double aDistance = 0.0, anAngle = 0.0;
  if (!Values.IsNull())
  {
    aDistance = Values->Value(1);
    if (Values->Length() >= 2)
      anAngle = Values->Value(2);
  }
  else
  {
    double* const aTargets[2] = { &aDistance, &anAngle };
    for (size_t anIndex = 0; anIndex < Laws.size() && anIndex < 2; ++anIndex)
    {
      const quorvane::handle<AcisLaw_LawEnt>& aLaw = Laws[anIndex];
      if (aLaw.IsNull())
        continue;
      if (aLaw->NbParams() != 0)
        aLaw->GetParam(1)->SetValue(theU);
      aLaw->Evaluate(*aTargets[anIndex]);
    }
  }
  gp_Pnt aPoint;
  gp_Vec aTangent;
  myBasis->D1(theU, aPoint, aTangent);
  const gp_XYZ aNormal = aTangent.XYZ().Crossed(Direction);
  return gp_Pnt(aPoint.XYZ()
                + (std::cos(anAngle) * aNormal - std::sin(anAngle) * Direction) * (aDistance * LengthScale));
}

void AcisOther_AdaptorIntCur::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  gp_Pnt aNext;
  if (myBasis.IsNull() || myBasis->FirstParameter() > theU - THE_STEP)
  {
    theP = Value(theU);
    aNext = Value(theU + THE_TWO_STEPS);
  }
  else if (myBasis->LastParameter() < theU + THE_STEP)
  {
    theP = Value(theU - THE_TWO_STEPS);
    aNext = Value(theU);
  }
  else
  {
    theP = Value(theU - THE_STEP);
    aNext = Value(theU + THE_STEP);
  }
  theV = gp_Vec(theP, aNext) / THE_TWO_STEPS;
}

void AcisOther_AdaptorIntCur::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  D1(theU, theP, theV1);
  // A difference of first differences over 1e-9 is rounding noise: the
  // second derivative takes the second difference of points over a step
  // its rounding allows, one-sided at the basis's ends.
  const double aStep = THE_SECOND_STEP * std::max(1.0, std::abs(theU));
  double aMiddle = theU;
  if (myBasis.IsNull() || myBasis->FirstParameter() > theU - aStep)
    aMiddle = theU + aStep;
  else if (myBasis->LastParameter() < theU + aStep)
    aMiddle = theU - aStep;
  const gp_XYZ aBefore = Value(aMiddle - aStep).XYZ(), anAt = Value(aMiddle).XYZ(), anAfter = Value(aMiddle + aStep).XYZ();
  theV2 = gp_Vec((aBefore - 2.0 * anAt + anAfter) / (aStep * aStep));
}

GeomAbs_Shape AcisOther_AdaptorIntCur::higher(const GeomAbs_Shape theS)
{
  switch (theS)
  {
    case GeomAbs_C0: return GeomAbs_C1;
    case GeomAbs_C1: return GeomAbs_C2;
    case GeomAbs_C2: return GeomAbs_C3;
    default: return GeomAbs_CN;
  }
}

GeomAbs_Shape AcisOther_AdaptorIntCur::Continuity() const
{
  if (!isOffset())
    return GeomAbs_C0;
  // The offset takes one derivative of the basis.
  switch (myBasis->Continuity())
  {
    case GeomAbs_C2: return GeomAbs_C1;
    case GeomAbs_C3:
    case GeomAbs_CN: return GeomAbs_C2;
    default: return GeomAbs_C0;
  }
}

Standard_Integer AcisOther_AdaptorIntCur::NbIntervals(const GeomAbs_Shape theS) const
{
  if (!isOffset() || theS == GeomAbs_G1 || theS == GeomAbs_G2)
    return 1;
  return GeomAdaptor_Curve(myBasis, myFirst, myLast).NbIntervals(higher(theS));
}

void AcisOther_AdaptorIntCur::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  int aCount = 1;
  if (isOffset() && theS != GeomAbs_G1 && theS != GeomAbs_G2)
  {
    aCount = NbIntervals(theS);
    GeomAdaptor_Curve(myBasis, myFirst, myLast).Intervals(theT, higher(theS));
  }
  theT.ChangeValue(theT.Lower()) = myFirst;
  theT.ChangeValue(theT.Lower() + aCount) = myLast;
}

quorvane::handle<Adaptor3d_HCurve> AcisOther_AdaptorIntCur::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                                 const Standard_Real) const
{
  AcisOther_AdaptorIntCur aTrimmed(*this);
  aTrimmed.myFirst = theFirst;
  aTrimmed.myLast = theLast;
  return new AcisOther_HAdaptorIntCur(aTrimmed);
}

Standard_Boolean AcisOther_AdaptorIntCur::IsClosed() const
{
  return Value(myFirst).Distance(Value(myLast)) < 1e-7;
}

Standard_Boolean AcisOther_AdaptorIntCur::IsPeriodic() const
{
  return !myBasis.IsNull() && myBasis->IsPeriodic();
}

Standard_Real AcisOther_AdaptorIntCur::Period() const
{
  return IsPeriodic() ? myBasis->Period() : 0.0;
}
