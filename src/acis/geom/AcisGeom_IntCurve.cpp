#include "AcisGeom_IntCurve.h"

#include <AcisEnt_KeptFields.h>

namespace
{
  bool hasApproximationLevel(const int theVersion) { return theVersion >= 500; }
  bool hasSafeRange(const int theVersion) { return theVersion >= 107; }
  bool hasCurveRange(const int theVersion) { return theVersion >= 201; }
}

void AcisGeom_WriteWord(AcisEnt_Writer& theWriter, const char* theWord)
{
  theWriter.AddSeparator();
  theWriter.FirstKeyword(theWord, false);
}

void AcisGeom_WriteInlineSurface(AcisEnt_Writer& theWriter, const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (theSurface.IsNull())
  {
    AcisGeom_WriteWord(theWriter, "null_surface");
    return;
  }
  const TCollection_AsciiString aName = theSurface->KeyWord();
  const int aDash = aName.Search("-");
  theWriter.AddSeparator();
  AcisEnt_KeptFields::WriteKeyword(theWriter, aDash > 1 ? aName.SubString(1, aDash - 1) : aName);
  theSurface->WriteFields(theWriter);
}

AcisGeom_IntCur::AcisGeom_IntCur()
{
  setObjectType(AcisAbs_IntCur);
}

void AcisGeom_IntCur::GetData(AcisEnt_Writer& theWriter) const
{
  const int aVersion = theWriter.Version();
  theWriter.BeginSubtype(myIsExact ? "exactcur" : "surfintcur");
  if (hasApproximationLevel(aVersion))
    AcisGeom_WriteWord(theWriter, "full");
  theWriter.AddNewLine(false);
  if (Approximation.IsNull())
    AcisOther_Bs3CurveDef().Write(theWriter);
  else
    Approximation->Write(theWriter);
  theWriter.AddReal(FitTolerance);
  for (const quorvane::handle<AcisGeom_Surface>& aSurface : Surfaces)
    AcisGeom_WriteInlineSurface(theWriter, aSurface);
  for (const quorvane::handle<AcisOther_Bs2CurveDef>& aCurve : PCurves)
  {
    if (aCurve.IsNull())
      AcisOther_Bs2CurveDef().Write(theWriter);
    else
      aCurve->Write(theWriter);
  }
  if (hasSafeRange(aVersion))
    theWriter.AddRangeOfCurve(SafeRange[0], SafeRange[1]);
  if (myIsExact && hasCurveRange(aVersion))
    theWriter.AddRangeOfCurve(CurveRange[0], CurveRange[1]);
  theWriter.EndSubtype();
}

void AcisGeom_IntCur::NullifyPointers()
{
  for (quorvane::handle<AcisGeom_Surface>& aSurface : Surfaces)
    aSurface.Nullify();
}

AcisGeom_IntCurve::AcisGeom_IntCurve()
{
  setTyped(AcisAbs_IntCurve, "intcurve-curve");
}

void AcisGeom_IntCurve::NullifyPointers()
{
  AcisGeom_Curve::NullifyPointers();
  if (!mySubtype.IsNull())
    mySubtype->NullifyPointers();
}

void AcisGeom_IntCurve::SetSubtype(const quorvane::handle<AcisEnt_SubTransObject>& theSubtype)
{
  mySubtype = quorvane::handle<AcisGeom_IntCur>::DownCast(theSubtype);
}

void AcisGeom_IntCurve::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddBoolean(IsReversed, "reversed", "forward");
  const quorvane::handle<AcisGeom_IntCur> aSubtype = IntCur();
  if (aSubtype.IsNull())
    AcisGeom_IntCur().GetData(theWriter);
  else
    aSubtype->GetData(theWriter);
  writeRange(theWriter);
}
