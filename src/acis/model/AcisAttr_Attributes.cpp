// The attribute records with fields of their own or keyword parts of their own.
#include "AcisAttr_AttribAdesk.h"
#include "AcisAttr_AttribAdeskCol.h"
#include "AcisAttr_AttribAdeskTruecol.h"
#include "AcisAttr_AttribCol.h"
#include "AcisAttr_AttribGeneric.h"
#include "AcisAttr_AttribRgb.h"
#include "AcisAttr_AttribSt.h"
#include "AcisAttr_AttribTsl.h"
#include "AcisAttr_AttribGenString.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

void AcisAttr_AttribSt::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisEnt_Attrib::GetData(theWriter);
  endIf(theWriter, AcisAbs_AttribSt);
}

bool AcisAttr_AttribRgb::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisAttr_AttribSt::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToReal(myRed))
    return failWith(theReader, "cannot read red in AcisAttr_AttribRgb");
  if (!theReader.ToReal(myGreen))
    return failWith(theReader, "cannot read green in AcisAttr_AttribRgb");
  if (!theReader.ToReal(myBlue))
    return failWith(theReader, "cannot read blue in AcisAttr_AttribRgb");
  SetValid(true);
  return true;
}

void AcisAttr_AttribRgb::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisAttr_AttribSt::GetData(theWriter);
  theWriter.AddReal(myRed);
  theWriter.AddReal(myGreen);
  theWriter.AddReal(myBlue);
  endIf(theWriter, AcisAbs_AttribRgb);
}

void AcisAttr_AttribGeneric::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisEnt_Attrib::GetData(theWriter);
  endIf(theWriter, AcisAbs_AttribGeneric);
}

void AcisAttr_AttribTsl::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisEnt_Attrib::GetData(theWriter);
  endIf(theWriter, AcisAbs_AttribTsl);
}

bool AcisAttr_AttribCol::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisAttr_AttribTsl::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToInteger(myColour))
    return failWith(theReader, "cannot read color in AcisAttr_AttribCol");
  SetValid(true);
  return true;
}

void AcisAttr_AttribCol::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisAttr_AttribTsl::GetData(theWriter);
  theWriter.AddInteger(myColour);
  endIf(theWriter, AcisAbs_AttribCol);
}

void AcisAttr_AttribAdesk::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisEnt_Attrib::GetData(theWriter);
  endIf(theWriter, AcisAbs_AttribAdesk);
}

bool AcisAttr_AttribAdeskCol::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisAttr_AttribAdesk::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToInteger(myColour))
    return failWith(theReader, "cannot read color in AcisAttr_AttribAdeskCol");
  SetValid(true);
  return true;
}

void AcisAttr_AttribAdeskCol::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisAttr_AttribAdesk::GetData(theWriter);
  theWriter.AddInteger(myColour);
  endIf(theWriter, AcisAbs_AttribAdeskCol);
}

bool AcisAttr_AttribAdeskTruecol::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisAttr_AttribAdesk::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToInteger(myColour))
    return failWith(theReader, "cannot read color in AcisAttr_AttribAdeskTruecol");
  SetValid(true);
  return true;
}

void AcisAttr_AttribAdeskTruecol::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisAttr_AttribAdesk::GetData(theWriter);
  theWriter.AddInteger(myColour);
  endIf(theWriter, AcisAbs_AttribAdeskTruecol);
}

AcisAttr_AttribGenName::AcisAttr_AttribGenName()
{
  setObjectType(AcisAbs_AttribGenName);
}

bool AcisAttr_AttribGenName::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisAttr_AttribGeneric::SetData(theReader))
    return false;
  SetValid(false);
  const int aVersion = theReader.Version();
  if (aVersion >= 1600)
  {
    mySplitAction = 2;
    myMergeAction = 4;
    myTransAction = 1;
    myCopyAction = 0;
  }
  else
  {
    if (!theReader.ToSplitAction(mySplitAction))
      return failWith(theReader, "cannot read split action in AcisAttr_AttribGenName");
    if (!theReader.ToMergeAction(myMergeAction))
      return failWith(theReader, "cannot read merge action in AcisAttr_AttribGenName");
    if (!theReader.ToTransAction(myTransAction))
      return failWith(theReader, "cannot read trans action in AcisAttr_AttribGenName");
    if (aVersion >= 600 && !theReader.ToXZEnum(myCopyAction))
      return failWith(theReader, "cannot read xz enum in AcisAttr_AttribGenName");
  }
  if (!theReader.ToString(myName))
    return failWith(theReader, "cannot read name in AcisAttr_AttribGenName");
  SetValid(true);
  return true;
}

void AcisAttr_AttribGenName::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisAttr_AttribGeneric::GetData(theWriter);
  // The actions stand in the record only where a reader expects them.
  const int aVersion = theWriter.Version();
  if (aVersion < 1600)
  {
    theWriter.AddSplitAction(mySplitAction);
    theWriter.AddMergeAction(myMergeAction);
    theWriter.AddTransAction(myTransAction);
    if (aVersion >= 600)
      theWriter.AddXZEnum(myCopyAction);
  }
  theWriter.AddString(myName);
  endIf(theWriter, AcisAbs_AttribGenName);
}

AcisAttr_AttribGenString::AcisAttr_AttribGenString()
{
  setObjectType(AcisAbs_AttribGenString);
}

bool AcisAttr_AttribGenString::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisAttr_AttribGenName::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToString(myValue))
    return failWith(theReader, "cannot read string in AcisAttr_AttribGenString");
  SetValid(true);
  return true;
}

void AcisAttr_AttribGenString::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisAttr_AttribGenName::GetData(theWriter);
  theWriter.AddString(myValue);
  endIf(theWriter, AcisAbs_AttribGenString);
}
