#include "AcisData_MakeCurve.h"

#include "AcisData_CurveLawAdaptor.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisOther_BsData.h>

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>

#include <AcisLaw_LawEnt.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

quorvane::handle<Geom_Conic> AcisData_MakeCurve::MakeConic(const gp_XYZ& theCentre, const gp_XYZ& theNormal,
                                                           const gp_XYZ& theMajor, double theRatio, double theFactor)
{
  const gp_Pnt aCentre(theCentre * theFactor);
  const gp_XYZ aMajor = theMajor * theFactor;
  const double aRadius = aMajor.Modulus();
  if (!IsFinite(aCentre.XYZ()) || !IsFinite(aMajor) || !std::isfinite(theRatio) || aRadius < 1e-7 || !(theRatio > 0.0)
      || !IsDirection(theNormal))
    return nullptr;
  const double aMinor = theRatio * aRadius;
  const gp_Dir aNormal(theNormal);
  const gp_Dir anAxis(aMajor / aRadius);
  if (std::abs(aRadius - aMinor) < 1e-7)
    return new Geom_Circle(gp_Ax2(aCentre, aNormal, anAxis), aRadius);
  if (aMinor > aRadius)
  {
    // The ACIS minor axis is the longer one: it becomes the kernel's major
    // axis, a quarter turn later in parameter.
    const gp_Dir aX = anAxis.Crossed(aNormal);
    return new Geom_Ellipse(gp_Ax2(aCentre, aNormal, aX), aMinor, aRadius);
  }
  return new Geom_Ellipse(gp_Ax2(aCentre, aNormal, anAxis), aRadius, aMinor);
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::Build(const quorvane::handle<AcisGeom_Curve>& theCurve)
{
  if (theCurve.IsNull())
    return nullptr;
  quorvane::handle<Standard_Transient> aMapped;
  if (findMapped(theCurve, aMapped))
    return quorvane::handle<Geom_Curve>::DownCast(aMapped);
  quorvane::handle<Geom_Curve> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    aResult = build(theCurve);
  }
  catch (const Standard_Failure&)
  {
    addFail(theCurve, "Exception is raised in the translation Curve 3d");
    return nullptr;
  }
  bindMapped(theCurve, aResult);
  return aResult;
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::build(const quorvane::handle<AcisGeom_Curve>& theCurve)
{
  if (!theCurve->IsValid())
    return nullptr;
  quorvane::handle<Geom_Curve> aCurve;
  double aRangeScale = 1.0;
  if (const auto aStraight = quorvane::handle<AcisGeom_Straight>::DownCast(theCurve))
  {
    if (!IsFinite(aStraight->Root) || !IsDirection(aStraight->Direction))
    {
      addFail(theCurve, "Cannot transfer straight-curve");
      return nullptr;
    }
    aCurve = new Geom_Line(gp_Pnt(aStraight->Root * myFactor), gp_Dir(aStraight->Direction));
    // The range is a length along the line: it scales with the model.
    aRangeScale = myFactor;
  }
  else if (const auto anEllipse = quorvane::handle<AcisGeom_Ellipse>::DownCast(theCurve))
  {
    aCurve = MakeConic(anEllipse->Centre, anEllipse->Normal, anEllipse->MajorAxis, anEllipse->Ratio, myFactor);
    if (aCurve.IsNull())
    {
      addFail(theCurve, "Cannot transfer ellipse-curve");
      return nullptr;
    }
  }
  else if (theCurve->ObjectType() == AcisAbs_IntCurve)
    return intCurve(theCurve);
  else
  {
    addFail(theCurve, ("Cannot transfer " + theCurve->KeyWord()).ToCString());
    return nullptr;
  }

  const double aStart = theCurve->RangeStart(), anEnd = theCurve->RangeEnd();
  if (std::abs(aStart) < 1e100 && std::abs(anEnd) < 1e100)
  {
    const double aFirst = aStart * aRangeScale, aLast = anEnd * aRangeScale;
    if (aCurve->IsPeriodic())
      return new Geom_TrimmedCurve(aCurve, aFirst, aLast, true, true);
    return new Geom_TrimmedCurve(aCurve, std::max(aFirst, aCurve->FirstParameter()),
                                 std::min(aLast, aCurve->LastParameter()), true, true);
  }
  return aCurve;
}

bool AcisData_MakeCurve::FixKnots(const quorvane::handle<TColStd_HArray1OfReal>& theKnots)
{
  if (theKnots.IsNull())
    return false;
  bool isChanged = false;
  for (int anIndex = theKnots->Lower() + 1; anIndex <= theKnots->Upper(); ++anIndex)
  {
    const double aPrevious = theKnots->Value(anIndex - 1);
    const double anUlp = std::abs(std::nextafter(aPrevious, aPrevious < 0.0 ? -HUGE_VAL : HUGE_VAL) - aPrevious);
    if (theKnots->Value(anIndex) <= aPrevious + anUlp)
    {
      theKnots->SetValue(anIndex, aPrevious + 2.0 * anUlp);
      isChanged = true;
    }
  }
  return isChanged;
}

quorvane::handle<Geom_BSplineCurve> AcisData_MakeCurve::BuildApproxCurve(const quorvane::handle<AcisOther_Bs3CurveDef>& theData)
{
  if (theData.IsNull() || !theData->IsRead || theData->Kind == AcisOther_NullBs || theData->Knots.IsNull()
      || theData->Knots->Length() < 2 || theData->Degree < 0 || theData->Degree > Geom_BSplineCurve::MaxDegree())
    return nullptr;
  TColStd_Array1OfInteger aMults(1, theData->Multiplicities->Length());
  for (int anIndex = 1; anIndex <= aMults.Length(); ++anIndex)
    aMults.SetValue(anIndex, theData->Multiplicities->Value(anIndex));
  const bool isPeriodic = theData->Closure == AcisOther_Periodic;
  int aCount = theData->Poles.IsNull() ? 0 : theData->Poles->Length();
  if (isPeriodic)
  {
    aMults.SetValue(1, theData->Degree);
    aMults.SetValue(aMults.Upper(), theData->Degree);
    --aCount;
  }
  else
  {
    aMults.ChangeValue(1) += 1;
    aMults.ChangeValue(aMults.Upper()) += 1;
  }
  if (aCount < 1)
    return nullptr;
  TColgp_Array1OfPnt aPoles(1, aCount);
  for (int anIndex = 1; anIndex <= aCount; ++anIndex)
    aPoles.SetValue(anIndex, gp_Pnt(theData->Poles->Value(anIndex).XYZ() * myFactor));
  if (FixKnots(theData->Knots))
    addWarning(theData, "Bad knot vector (too close values); fixed");
  if (theData->Kind == AcisOther_Nurbs)
  {
    TColStd_Array1OfReal aWeights(1, aCount);
    for (int anIndex = 1; anIndex <= aCount; ++anIndex)
      aWeights.SetValue(anIndex, theData->Weights->Value(anIndex));
    return new Geom_BSplineCurve(aPoles, aWeights, theData->Knots->Array1(), aMults, theData->Degree, isPeriodic, true);
  }
  return new Geom_BSplineCurve(aPoles, theData->Knots->Array1(), aMults, theData->Degree, isPeriodic);
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::intCurve(const quorvane::handle<AcisGeom_Curve>& theCurve)
{
  // Sense, then the subtype between braces; its stored approximation
  // follows the last approximation-level word.
  AcisGeom_TextFields aFields(theCurve->Contents());
  std::string aSense, aBrace, aSubtype;
  const bool hasSubtype = aFields.Word(aSense) && aFields.Peek() == "{";
  const size_t aClose = hasSubtype ? aFields.Closing(aFields.Index()) : 0;
  if (!hasSubtype || !aFields.Word(aBrace) || !aFields.Word(aSubtype))
  {
    addFail(theCurve, "Cannot transfer intcurve-curve");
    return nullptr;
  }
  const size_t aLevel = aFields.FindLast({ "save_approx_full", "full" }, aClose);
  if (aLevel >= aClose && myVersion >= 500 && (aSubtype == "lawintcur" || aSubtype == "law_int_cur"))
    return lawCurve(theCurve, aFields, aClose, aSense);
  const quorvane::handle<AcisOther_Bs3CurveDef> aData = new AcisOther_Bs3CurveDef();
  const size_t anAfterName = aFields.Index();
  if (aLevel < aClose)
    aFields.SetIndex(aLevel + 1);
  quorvane::handle<Geom_Curve> aCurve;
  if ((aLevel < aClose || myVersion < 500) && aData->Read(aFields))
    aCurve = BuildApproxCurve(aData);
  else if (aLevel >= aClose)
  {
    // No stored approximation: the subtype's own definition.
    aFields.SetIndex(anAfterName);
    aCurve = subtypeCurve(aFields, aClose, aSubtype, theCurve);
    static const char* const THE_ON_SURFACES[] = { "blndedgecur", "blndsprngcur", "surfintcur", "offintcur",
                                                    "subsetintcur", "offsurfintcur", "exactcur", "parcur",
                                                    "surfcur", "bldcur", "offsetintcur", "projcur" };
    if (aCurve.IsNull()
        && std::find_if(std::begin(THE_ON_SURFACES), std::end(THE_ON_SURFACES),
                        [&aSubtype](const char* theName) { return aSubtype == theName; })
             == std::end(THE_ON_SURFACES))
      addFail(theCurve, "Unsupported curve subtype");
  }
  if (aCurve.IsNull())
  {
    addFail(theCurve, ("Cannot transfer subtype " + aSubtype).c_str());
    return nullptr;
  }
  if (!isReversedSense(aSense))
    return aCurve;
  // The kernel parameter of the reversed curve is the negated ACIS one.
  if (const auto aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve))
    return ReversedNegated(aSpline);
  return aCurve->Reversed();
}

quorvane::handle<Geom_BSplineCurve> AcisData_MakeCurve::BuildLawCurve(const quorvane::handle<AcisLaw_LawEnt>& theLaw,
                                                                      const double theFirst, const double theLast,
                                                                      const quorvane::handle<Standard_Transient>& theEntity,
                                                                      const int theMaxSegments)
{
  AcisData_CurveLawAdaptor aCurve;
  aCurve.Law = theLaw;
  aCurve.First = theFirst;
  aCurve.Last = theLast;
  aCurve.Scale = myFactor;
  AcisData_CurveLawBSplApprox anApprox(new AcisData_HCurveLawAdaptor(aCurve));
  quorvane::handle<Geom_BSplineCurve> aBest;
  double aBestError = 0.0;
  try
  {
    QRV_CATCH_SIGNALS
    for (int aSegments = std::min(8, theMaxSegments);; aSegments = std::min(2 * aSegments, theMaxSegments))
    {
      anApprox.Perform(1e-7, GeomAbs_C0, aSegments, 14);
      if (anApprox.HasResult() && (aBest.IsNull() || anApprox.MaxError() < aBestError))
      {
        aBest = anApprox.Curve();
        aBestError = anApprox.MaxError();
      }
      if ((!aBest.IsNull() && aBestError <= 0.01) || aSegments >= theMaxSegments)
        break;
    }
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
  if (!aBest.IsNull() && aBestError > 0.01)
    addWarning(theEntity, "Law curve is approximated with an error above 0.01");
  return aBest;
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::lawCurve(const quorvane::handle<AcisGeom_Curve>& theCurve,
                                                          AcisGeom_TextFields& theFields, const size_t theEnd,
                                                          const std::string& theSense)
{
  // The law's text is the subtype's counted string ("@" and its length);
  // its blanks are single ones between the fields.
  std::string aText;
  while (!theFields.AtEnd() && theFields.Index() < theEnd && theFields.Peek().rfind('@', 0) != 0)
    theFields.SetIndex(theFields.Index() + 1);
  int aLength = 0;
  std::string aWord;
  if (theFields.Word(aWord))
    aLength = std::atoi(aWord.c_str() + 1);
  while (static_cast<int>(aText.size()) < aLength && theFields.Index() < theEnd && theFields.Word(aWord))
    aText += (aText.empty() ? "" : " ") + aWord;
  const quorvane::handle<AcisLaw_LawEnt> aLaw = new AcisLaw_LawEnt();
  // The range after the subtype.
  double aStart = -2e100, anEnd = 2e100;
  theFields.SetIndex(theEnd + 1);
  if (!theFields.RangeEnd(aStart, -1.0) || !theFields.RangeEnd(anEnd, 1.0))
    aStart = anEnd = 0.0;
  quorvane::handle<Geom_BSplineCurve> aCurve;
  // A law curve is made over the curve's range, which must be bounded.
  if (aLength > 0 && aLaw->SetText(aText.c_str()) && std::abs(aStart) < 1e100 && std::abs(anEnd) < 1e100 && aStart < anEnd)
    aCurve = BuildLawCurve(aLaw, aStart, anEnd, theCurve);
  if (aCurve.IsNull())
  {
    addFail(theCurve, "Cannot transfer subtype lawintcur");
    return nullptr;
  }
  if (isReversedSense(theSense))
    return ReversedNegated(aCurve);
  return aCurve;
}
