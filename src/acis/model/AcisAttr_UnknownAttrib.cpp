#include "AcisAttr_UnknownAttrib.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

bool AcisAttr_UnknownAttrib::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisEnt_Attrib::SetData(theReader))
    return false;
  myFields.Read(theReader);
  return true;
}

void AcisAttr_UnknownAttrib::GetData(AcisEnt_Writer& theWriter) const
{
  // The keyword's own parts, then the base writes "attrib" and its fields.
  if (myName.Length() > 1)
    AcisEnt_KeptFields::WriteKeyword(theWriter, myName.SubString(1, myName.Length() - 1), true);
  AcisEnt_Attrib::GetData(theWriter);
  myFields.Write(theWriter);
  theWriter.AddTerminator();
}

void AcisAttr_UnknownAttrib::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  AcisEnt_Attrib::SetPointers(theRecords, theOffset);
  myFields.SetPointers(theRecords, theOffset);
}

void AcisAttr_UnknownAttrib::NullifyPointers()
{
  AcisEnt_Attrib::NullifyPointers();
  myFields.Release();
}
