#include "AcisGeom_Spline.h"

#include "AcisGeom_IntCurve.h"

namespace
{
  bool hasApproximationLevel(const int theVersion) { return theVersion >= 500; }
  bool hasOffsets(const int theVersion) { return theVersion >= 105; }
}

void AcisGeom_SplSur::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.BeginSubtype("exactsur");
  if (hasApproximationLevel(theWriter.Version()))
    AcisGeom_WriteWord(theWriter, "full");
  if (Approximation.IsNull())
    AcisOther_Bs3SurfDef().Write(theWriter);
  else
    Approximation->Write(theWriter);
  theWriter.AddReal(FitTolerance);
  theWriter.EndSubtype();
}

AcisGeom_Spline::AcisGeom_Spline()
{
  setTyped(AcisAbs_Spline, "spline-surface");
}

void AcisGeom_Spline::SetSubtype(const quorvane::handle<AcisEnt_SubTransObject>& theSubtype)
{
  mySubtype = quorvane::handle<AcisGeom_SplSur>::DownCast(theSubtype);
}

void AcisGeom_Spline::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddBoolean(IsReversed, "reversed", "forward");
  const quorvane::handle<AcisGeom_SplSur> aSubtype = SplSur();
  if (aSubtype.IsNull())
    AcisGeom_SplSur().GetData(theWriter);
  else
    aSubtype->GetData(theWriter);
  writeRange(theWriter);
}

AcisGeom_ExpPcurve::AcisGeom_ExpPcurve()
{
  setTyped(AcisAbs_Pcurve, "pcurve");
}

void AcisGeom_ExpPcurve::NullifyPointers()
{
  AcisGeom_Pcurve::NullifyPointers();
  Surface.Nullify();
  Reference.Nullify();
}

void AcisGeom_ExpPcurve::writeOwn(AcisEnt_Writer& theWriter) const
{
  if (DefinitionType == 1 || DefinitionType == 2)
  {
    // A reference to a curve of an intersection curve; a negative type
    // runs it the other way.
    theWriter.AddInteger(IsReversed ? -DefinitionType : DefinitionType);
    theWriter.AddPointer(AcisEnt_DataConv::GetReference(Reference));
  }
  else
  {
    theWriter.AddInteger(0);
    theWriter.BeginSubtype("exppc");
    theWriter.AddNewLine(false);
    if (Data.IsNull())
      AcisOther_Bs2CurveDef().Write(theWriter);
    else
      Data->Write(theWriter);
    theWriter.AddReal(FitTolerance);
    AcisGeom_WriteInlineSurface(theWriter, Surface);
    theWriter.EndSubtype();
  }
  if (hasOffsets(theWriter.Version()))
  {
    theWriter.AddReal(0.0);
    theWriter.AddReal(0.0);
  }
}
