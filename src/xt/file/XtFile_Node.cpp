#include "XtFile_Node.h"

#include "XtData.h"
#include "XtData_Reader.h"
#include "XtFile_Schema.h"

XtFile_Node::XtFile_Node(XtFile_Schema* theSchema)
: mySchema(theSchema),
  myPosition(0),
  myVariable(0)
{
}

XtFile_Node::XtFile_Node(XtFile_Schema* theSchema, const XtFile_CNode& theNode)
: mySchema(theSchema),
  myPosition(theNode.NodeNamePosition),
  myVariable(theNode.VariableFlag),
  myFields(theNode.Fields, theNode.Fields + theNode.FieldCount)
{
}

namespace
{
  // A 1-byte length and a counted string of that length.
  bool readName(XtData_Reader& theReader, TCollection_AsciiString& theName)
  {
    int aLength = 0;
    return theReader.Read(aLength, 1) && theReader.ReadShort(aLength, theName);
  }

  // A type letter, sent as a one-character counted string.
  bool readLetter(XtData_Reader& theReader, char& theLetter)
  {
    int aLength = 0;
    TCollection_AsciiString aLetter;
    if (!theReader.Read(aLength, 1) || aLength != 1 || !theReader.ReadShort(aLength, aLetter) || aLetter.Length() != 1)
    {
      return false;
    }
    theLetter = aLetter.Value(1);
    return true;
  }

  // The next command character; in text the blanks before the first one
  // are skipped (line breaks are skipped by the character read itself).
  bool readCommand(XtData_Reader& theReader, bool theIsFirst, char& theCommand)
  {
    if (!theReader.Read(theCommand))
    {
      return false;
    }
    while (theIsFirst && !theReader.IsBinary() && theCommand == ' ')
    {
      if (!theReader.Read(theCommand))
      {
        return false;
      }
    }
    return true;
  }
}

bool XtFile_Node::readNewField(XtData_Reader& theReader, QRV_PARASOLID_FIELD& theField)
{
  TCollection_AsciiString aName;
  int aClass = 0;
  int aCount = 0;
  if (!readName(theReader, aName) || !theReader.Read(aClass, 2) || !theReader.Read(aCount, 0))
  {
    return false;
  }
  char aLetter = 'p';
  if (aClass == 0 && !readLetter(theReader, aLetter))
  {
    return false;
  }
  if (aCount == 1)
  {
    int aTransmit = 0;
    if (!theReader.Read(aTransmit, 1))
    {
      return false;
    }
  }
  aName.LeftAdjust();
  theField.Letter = aLetter;
  theField.PointerClass = aClass;
  theField.ElementCount = aCount;
  theField.FieldId = XtFile_Schema::FindFieldDriver(aName, XtData::ToFieldType(aLetter, aCount != 0));
  return true;
}

bool XtFile_Node::ReadModifications(XtData_Reader& theReader, bool theIsParseOnly)
{
  int aCount = 0;
  if (!theReader.Read(aCount, 1))
  {
    return false;
  }
  if (aCount == 255)
  {
    return true;
  }
  const bool toApply = !theIsParseOnly;
  int aPos = 1;
  char aCommand = 0;
  if (!readCommand(theReader, true, aCommand))
  {
    return false;
  }
  while (aCommand != 'Z' && aCommand != 'z' && aPos <= aCount)
  {
    switch (aCommand)
    {
      case 'C': ++aPos; break;
      case 'D':
        if (toApply && aPos <= NbFields())
        {
          myFields.erase(myFields.begin() + (aPos - 1));
        }
        break;
      case 'I':
      case 'A':
      {
        QRV_PARASOLID_FIELD aField = {'p', 0, 0, 0};
        if (!readNewField(theReader, aField))
        {
          return false;
        }
        if (toApply)
        {
          const int anAt = aCommand == 'I' && aPos <= NbFields() ? aPos - 1 : NbFields();
          myFields.insert(myFields.begin() + anAt, aField);
        }
        ++aPos;
        break;
      }
      default: return false;
    }
    if (!readCommand(theReader, false, aCommand))
    {
      return false;
    }
  }
  if (toApply && aPos <= NbFields())
  {
    myFields.erase(myFields.begin() + (aPos - 1), myFields.end());
  }
  return true;
}

bool XtFile_Node::ReadUnknownType(XtData_Reader& theReader, bool theToApply)
{
  if (theToApply)
  {
    myVariable = 1;
  }
  int aCount = 0;
  TCollection_AsciiString aName;
  TCollection_AsciiString aDescription;
  if (!theReader.Read(aCount, 1) || !readName(theReader, aName) || !readName(theReader, aDescription))
  {
    return false;
  }
  for (int i = 0; i < aCount; ++i)
  {
    TCollection_AsciiString aFieldName;
    int aClass = 0;
    int anElements = 0;
    if (!readName(theReader, aFieldName) || !theReader.Read(aClass, 2) || !theReader.Read(anElements, 2))
    {
      return false;
    }
    char aLetter = 'p';
    if (aClass == 0 && !readLetter(theReader, aLetter))
    {
      return false;
    }
    bool isTransmitted = true;
    if (anElements == 1 && !theReader.Read(isTransmitted))
    {
      return false;
    }
    if (theToApply && (anElements != 1 || isTransmitted))
    {
      myFields.push_back(QRV_PARASOLID_FIELD{aLetter, aClass, 0, anElements});
    }
  }
  return true;
}
