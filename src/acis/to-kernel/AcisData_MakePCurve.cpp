// Parameter curves of the file: a coedge's pcurve record, its "exppc" and
// "imppc" subtypes, and the parameter curves an intcurve's subtype stores.

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_Records.h>
#include <AcisGeom_TextFields.h>
#include <AcisOther_BsData.h>

#include <Geom2d_BSplineCurve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <cfloat>
#include <cmath>

namespace
{
  //! Words that open a stored B-spline block.
  bool isBlockWord(const std::string& theWord)
  {
    return theWord == "nubs" || theWord == "nurbs" || theWord == "nullbs";
  }

  //! The index of the first token at or after the cursor and before theEnd,
  //! outside nested braces, for which theTest holds; theEnd when none does.
  template <class Test>
  size_t findOutside(const AcisGeom_TextFields& theFields, const size_t theEnd, const Test& theTest)
  {
    AcisGeom_TextFields aWalk = theFields;
    int aDepth = 0;
    while (!aWalk.AtEnd() && aWalk.Index() < theEnd)
    {
      const size_t anIndex = aWalk.Index();
      std::string aWord;
      aWalk.Word(aWord);
      if (aWord == "{")
        ++aDepth;
      else if (aWord == "}")
        aDepth = std::max(0, aDepth - 1);
      else if (aDepth == 0 && theTest(aWord))
        return anIndex;
    }
    return theEnd;
  }

  //! The tokens of a subtype: "{" name ... "}" (or the name first and then
  //! the braces); the cursor ends after the name, theEnd at the closing
  //! brace and theAfter after it. False for a subtype that refers to
  //! another ("ref") or none at all.
  bool openSubtype(AcisGeom_TextFields& theFields, std::string& theName, size_t& theEnd, size_t& theAfter)
  {
    std::string aWord;
    if (theFields.Peek() != "{")
    {
      if (!theFields.Word(theName) || theFields.Peek() != "{")
        return false;
      const size_t anOpen = theFields.Index();
      theEnd = theFields.Closing(anOpen);
      theFields.Word(aWord);
      if (theFields.Peek() == theName)
        theFields.Word(aWord);
    }
    else
    {
      theEnd = theFields.Closing(theFields.Index());
      if (!theFields.Word(aWord) || !theFields.Word(theName))
        return false;
    }
    theAfter = theEnd + 1;
    return theName != "ref";
  }
}

quorvane::handle<Geom2d_BSplineCurve> AcisData_MakeCurve::BuildApproxCurve2d(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock,
                                                                            const double theUScale, const double theVScale,
                                                                            const double theUShift, const double theVShift)
{
  if (theBlock.IsNull() || !theBlock->IsRead || theBlock->Kind == AcisOther_NullBs || theBlock->Knots.IsNull()
      || theBlock->Knots->Length() < 2 || theBlock->Degree < 0 || theBlock->Degree > 25 || theBlock->Poles.IsNull())
    return nullptr;
  // The file stores the end multiplicities as the degree.
  TColStd_Array1OfInteger aMults(1, theBlock->Multiplicities->Length());
  for (int anIndex = 1; anIndex <= aMults.Length(); ++anIndex)
    aMults.SetValue(anIndex, theBlock->Multiplicities->Value(anIndex));
  aMults.ChangeValue(1) += 1;
  aMults.ChangeValue(aMults.Upper()) += 1;
  TColgp_Array1OfPnt2d aPoles(1, theBlock->Poles->Length());
  for (int anIndex = 1; anIndex <= aPoles.Length(); ++anIndex)
  {
    const gp_Pnt2d& aPole = theBlock->Poles->Value(anIndex);
    aPoles.SetValue(anIndex, gp_Pnt2d(aPole.X() * theUScale + theUShift, aPole.Y() * theVScale + theVShift));
  }
  if (theBlock->Kind == AcisOther_Nurbs && !theBlock->Weights.IsNull())
    return new Geom2d_BSplineCurve(aPoles, theBlock->Weights->Array1(), theBlock->Knots->Array1(), aMults,
                                   theBlock->Degree, false);
  return new Geom2d_BSplineCurve(aPoles, theBlock->Knots->Array1(), aMults, theBlock->Degree, false);
}

void AcisData_MakeCurve::ReparameterizePCurveForCone(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock,
                                                     const AcisGeom_Cone& theCone)
{
  if (theBlock.IsNull() || theBlock->Poles.IsNull())
    return;
  // The file's u runs along the generator and v round the axis; the
  // kernel's are the other way round.
  const double aSign = theCone.IsUReversed ? -1.0 : 1.0;
  for (int anIndex = theBlock->Poles->Lower(); anIndex <= theBlock->Poles->Upper(); ++anIndex)
  {
    const gp_Pnt2d aPole = theBlock->Poles->Value(anIndex);
    theBlock->Poles->SetValue(anIndex, gp_Pnt2d(aPole.Y() + 2.0 * M_PI, aPole.X() * aSign * theCone.UScale));
  }
}

void AcisData_MakeCurve::ExchangeForTorus(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock,
                                          const AcisGeom_Torus& theTorus)
{
  if (theBlock.IsNull() || theBlock->Poles.IsNull())
    return;
  const double aSign = theTorus.VSense == AcisGeom_ReverseV ? -1.0 : 1.0;
  for (int anIndex = theBlock->Poles->Lower(); anIndex <= theBlock->Poles->Upper(); ++anIndex)
  {
    const gp_Pnt2d aPole = theBlock->Poles->Value(anIndex);
    theBlock->Poles->SetValue(anIndex, gp_Pnt2d(aPole.Y() * aSign, aPole.X()));
  }
}

quorvane::handle<Geom2d_Curve> AcisData_MakeCurve::BuildPCurveOfIntCurve(AcisGeom_TextFields& theSubtype,
                                                                         const size_t theEnd, const int theIndex,
                                                                         const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (theIndex < 1 || theSurface.IsNull())
    return nullptr;
  // The stored 3D curve (after the approximation level "full", or first of
  // all before version 500), the fit tolerance and the two surfaces come
  // before the two parameter curves.
  const size_t aLevel = findOutside(theSubtype, theEnd, [](const std::string& theWord) {
    return theWord == "full" || theWord == "save_approx_full";
  });
  if (aLevel < theEnd || myVersion < 500)
  {
    if (aLevel < theEnd)
      theSubtype.SetIndex(aLevel + 1);
    AcisOther_Bs3CurveDef aCurve;
    if (!aCurve.Read(theSubtype))
      return nullptr;
  }
  const quorvane::handle<AcisOther_Bs2CurveDef> aBlock = new AcisOther_Bs2CurveDef();
  for (int aCurve = 1; aCurve <= 2 - theIndex % 2; ++aCurve)
  {
    const size_t aStart = findOutside(theSubtype, theEnd, isBlockWord);
    theSubtype.SetIndex(aStart);
    if (aStart >= theEnd || !aBlock->Read(theSubtype) || theSubtype.Index() > theEnd)
      return nullptr;
  }
  // The block was read for this use alone: the changes of parameters for
  // the kernel's tori and cones leave the record as it is.
  if (const auto aTorus = quorvane::handle<AcisGeom_Torus>::DownCast(theSurface))
    ExchangeForTorus(aBlock, *aTorus);
  else if (const auto aCone = quorvane::handle<AcisGeom_Cone>::DownCast(theSurface))
    ReparameterizePCurveForCone(aBlock, *aCone);
  AcisData_MakeSurface::ParameterScales(theSurface, myFactor, myUScale, myVScale);
  return BuildApproxCurve2d(aBlock, myUScale, myVScale, 0.0, 0.0);
}

quorvane::handle<Geom2d_Curve> AcisData_MakeCurve::parCur(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                          const std::string& theName,
                                                          const quorvane::handle<AcisGeom_Pcurve>& thePcurve,
                                                          const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (theName == "exppc" || theName == "exp_par_cur")
  {
    // The 2D block, its fit tolerance and the surface it lies on, which is
    // the one of the coedge's face.
    const size_t aStart = findOutside(theFields, theEnd, isBlockWord);
    theFields.SetIndex(aStart);
    const quorvane::handle<AcisOther_Bs2CurveDef> aBlock = new AcisOther_Bs2CurveDef();
    quorvane::handle<Geom2d_Curve> aResult;
    if (aStart < theEnd && aBlock->Read(theFields) && theFields.Index() <= theEnd)
    {
      AcisData_MakeSurface::ParameterScales(theSurface, myFactor, myUScale, myVScale);
      aResult = BuildApproxCurve2d(aBlock, myUScale, myVScale, 0.0, 0.0);
    }
    if (aResult.IsNull())
      addFail(thePcurve, "Cannot translate exppc type of pcurve");
    return aResult;
  }
  if (theName == "imppc" || theName == "imp_par_cur")
  {
    // The intcurve's subtype, then the number of the surface.
    quorvane::handle<Geom2d_Curve> aResult;
    std::string aName;
    size_t anEnd = theEnd, anAfter = theEnd;
    AcisGeom_TextFields aNumber = theFields;
    int aSurface = 0;
    if (openSubtype(theFields, aName, anEnd, anAfter) && anEnd < theEnd)
    {
      aNumber.SetIndex(anAfter);
      if ((aNumber.Integer(aSurface) || (aNumber.Peek().rfind("surf", 0) == 0 && (aSurface = aNumber.Peek().back() - '0')))
          && (aSurface == 1 || aSurface == 2))
        aResult = BuildPCurveOfIntCurve(theFields, anEnd, aSurface, theSurface);
    }
    if (aResult.IsNull())
      addFail(thePcurve, "Cannot translate imppc type of pcurve");
    return aResult;
  }
  addFail(thePcurve, "Unsupported type of pcurve");
  return nullptr;
}

quorvane::handle<Geom2d_Curve> AcisData_MakeCurve::BuildPCurve(const quorvane::handle<AcisGeom_Pcurve>& thePcurve,
                                                               const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  myUScale = myVScale = 1.0;
  if (thePcurve.IsNull())
    return nullptr;
  quorvane::handle<Standard_Transient> aMapped;
  if (findMapped(thePcurve, aMapped))
    return quorvane::handle<Geom2d_Curve>::DownCast(aMapped);
  if (!thePcurve->IsValid() || theSurface.IsNull())
    return nullptr;
  quorvane::handle<Geom2d_Curve> aCurve;
  try
  {
    QRV_CATCH_SIGNALS
    aCurve = pcurve(thePcurve, theSurface);
  }
  catch (const Standard_Failure&)
  {
    // A kernel failure loses this curve only.
    aCurve.Nullify();
  }
  if (aCurve.IsNull() && thePcurve->RecordLine() >= 2)
    addFail(thePcurve, "PCurve cannot be translated");
  bindMapped(thePcurve, aCurve);
  return aCurve;
}

quorvane::handle<Geom2d_Curve> AcisData_MakeCurve::pcurve(const quorvane::handle<AcisGeom_Pcurve>& thePcurve,
                                                          const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  AcisGeom_TextFields aFields(thePcurve->Contents());
  int aType = 0;
  if (!aFields.Integer(aType))
    return nullptr;
  // A negative type refers the same way to a curve of the other sense.
  const bool isOpposite = aType < 0;
  aType = std::abs(aType);
  quorvane::handle<Geom2d_Curve> aCurve;
  size_t anAfter = aFields.Index();
  if (aType > 0)
  {
    // Parameter curve 1 or 2 of the intcurve the record refers to.
    std::string aPointer;
    aFields.Word(aPointer);
    anAfter = aFields.Index();
    const quorvane::handle<AcisGeom_Curve> anIntCurve = quorvane::handle<AcisGeom_Curve>::DownCast(thePcurve->KeptTarget(0));
    if (anIntCurve.IsNull() || anIntCurve->ObjectType() != AcisAbs_IntCurve)
      return nullptr;
    AcisGeom_TextFields aSubtype(anIntCurve->Contents());
    std::string aSense, aName;
    size_t anEnd = 0, aSubtypeAfter = 0;
    if (!aSubtype.Word(aSense) || !openSubtype(aSubtype, aName, anEnd, aSubtypeAfter))
      return nullptr;
    aCurve = BuildPCurveOfIntCurve(aSubtype, anEnd, aType, theSurface);
    // As the intcurve itself: its kernel parameter is the negated one.
    if (!aCurve.IsNull() && isReversedSense(aSense))
      aCurve = ReversedNegated(quorvane::handle<Geom2d_BSplineCurve>::DownCast(aCurve));
  }
  else
  {
    std::string aName;
    size_t anEnd = 0;
    if (!openSubtype(aFields, aName, anEnd, anAfter))
      return nullptr;
    aCurve = parCur(aFields, anEnd, aName, thePcurve, theSurface);
  }
  if (aCurve.IsNull())
    return nullptr;
  if (isOpposite)
    aCurve = aCurve->Reversed();
  aFields.SetIndex(anAfter);
  double anOffset[2] = { 0.0, 0.0 };
  if (myVersion >= 105 && aFields.Real(anOffset[0]))
    aFields.Real(anOffset[1]);
  if (std::abs(anOffset[0]) > DBL_MIN || std::abs(anOffset[1]) > DBL_MIN)
  {
    // Moved on a copy: a curve of an intcurve's subtype is not changed.
    if (!isOpposite)
      aCurve = quorvane::handle<Geom2d_Curve>::DownCast(aCurve->Copy());
    aCurve->Translate(gp_Vec2d(anOffset[0] * myUScale, anOffset[1] * myVScale));
  }
  return aCurve;
}
