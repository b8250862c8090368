#include "AcisEnt_UnrecognObj.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

bool AcisEnt_UnrecognObj::SetData(AcisEnt_Reader& theReader)
{
  if (RecordLine() == 0)
    SetRecordLine(theReader.Line());
  myFields.Read(theReader);
  SetValid(true);
  return true;
}

void AcisEnt_UnrecognObj::GetData(AcisEnt_Writer& theWriter) const
{
  AcisEnt_KeptFields::WriteKeyword(theWriter, myName);
  myFields.Write(theWriter);
  theWriter.AddTerminator();
}
