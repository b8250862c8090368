#include "AcisTop_Tolerant.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

// ---------------------------------------------------------------- AcisTop_TCoEdge

namespace
{
  //! From this version the tolerant coedge carries a pointer, an integer and
  //! a curve after its range.
  bool hasInlineCurve(const int theVersion) { return theVersion >= 21800; }
}

bool AcisTop_TCoEdge::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisTop_CoEdge::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToReal(myStartParameter))
    return failWith(theReader, "cannot read start parameter in AcisTop_TCoEdge");
  if (!theReader.ToReal(myEndParameter))
    return failWith(theReader, "cannot read end parameter in AcisTop_TCoEdge");
  myCurve.Nullify();
  if (hasInlineCurve(theReader.Version()))
  {
    if (!theReader.ToPointer(myExtraPointer))
      return failWith(theReader, "cannot read an unknown pointer in AcisTop_TCoEdge");
    if (!theReader.ToInteger(myExtraInteger))
      return failWith(theReader, "cannot read an unknown int in AcisTop_TCoEdge");
    quorvane::handle<AcisEnt_AcisObject> anObject;
    theReader.ToAcisObj(anObject, false);
    // Kept, unlike the reader this record comes from, so that it is written back.
    myCurve = quorvane::handle<AcisGeom_Curve>::DownCast(anObject);
    if (myCurve.IsNull())
      return failWith(theReader, "unexpected object when reading curve in AcisTop_TCoEdge");
  }
  SetValid(true);
  return true;
}

void AcisTop_TCoEdge::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisTop_CoEdge::GetData(theWriter);
  theWriter.AddReal(myStartParameter);
  theWriter.AddReal(myEndParameter);
  if (hasInlineCurve(theWriter.Version()))
  {
    theWriter.AddPointer(myExtraPointer);
    theWriter.AddInteger(myExtraInteger);
    // What a reader of these versions expects: a curve, the null one when none was read.
    if (!myCurve.IsNull())
      myCurve->GetData(theWriter);
    else
    {
      theWriter.AddSeparator();
      AcisEnt_KeptFields::WriteKeyword(theWriter, "null_curve");
    }
  }
  theWriter.AddTerminator();
}

void AcisTop_TCoEdge::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  AcisTop_CoEdge::SetPointers(theRecords, theOffset);
  if (!myCurve.IsNull())
    myCurve->SetPointers(theRecords, theOffset);
}

void AcisTop_TCoEdge::NullifyPointers()
{
  AcisTop_CoEdge::NullifyPointers();
  if (!myCurve.IsNull())
    myCurve->NullifyPointers();
}

// ---------------------------------------------------------------- AcisTop_TEdge

bool AcisTop_TEdge::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisTop_Edge::SetData(theReader))
    return false;
  myTolerance = 0.0;
  if (!theReader.ToReal(myTolerance))
  {
    myTolerance = 0.0;
    warnWith(theReader, "cannot read tolerance in AcisTop_TEdge");
  }
  return true;
}

void AcisTop_TEdge::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisTop_Edge::GetData(theWriter);
  theWriter.AddReal(myTolerance);
  theWriter.AddTerminator();
}

// ---------------------------------------------------------------- AcisTop_TVertex

bool AcisTop_TVertex::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisTop_Vertex::SetData(theReader))
    return false;
  if (!theReader.ToReal(myTolerance))
  {
    SetValid(false);
    return failWith(theReader, "cannot read tolerance in AcisTop_TVertex");
  }
  return true;
}

void AcisTop_TVertex::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisTop_Vertex::GetData(theWriter);
  theWriter.AddReal(myTolerance);
  theWriter.AddTerminator();
}
