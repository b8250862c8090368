#include "XtData_Object.h"

#include "XtData_Field.h"
#include "XtData_Reader.h"
#include "XtData_Writer.h"
#include "XtFile_Schema.h"

#include <Interface_EntityIterator.hxx>

#include <ostream>

void XtData_Object::OwnShared(Interface_EntityIterator&) const
{
}

void XtData_Object::SetField(int, XtData_Field& theField) const
{
  theField.Clear();
}

namespace
{
  // The number of values of theField in a node of length word theLength.
  int valueCount(const QRV_PARASOLID_FIELD& theField, int theLength)
  {
    return theField.ElementCount == 0 ? 1 : (theField.ElementCount == 1 ? theLength : theField.ElementCount);
  }
}

bool XtData_Object::Read(XtData_Reader& theReader, const quorvane::handle<XtFile_Node>& theNode)
{
  int aLength = 0;
  theReader.SetCurrentField(0, 0);
  if (theNode->VariableFlag() != 0 && !theReader.Read(aLength, 4))
  {
    return false;
  }
  if (!theReader.Read(myIndex, 0))
  {
    return false;
  }
  int aPosition = 0;
  for (const QRV_PARASOLID_FIELD& aDescription : theNode->Fields())
  {
    theReader.SetCurrentField(++aPosition, aDescription.FieldId);
    if (aDescription.Letter == 'b' && aDescription.ElementCount != 0)
    {
      return false; // box arrays have no reading
    }
    const int aCount = valueCount(aDescription, aLength);
    if (aDescription.ElementCount == 1 && aCount <= 0)
    {
      continue;
    }
    XtData_Field aField(false);
    SetField(aDescription.FieldId, aField);
    QRV_PARASOLID_FIELD aRead = aDescription;
    aRead.ElementCount = aCount;
    if (!aField.Read(theReader, aRead))
    {
      return false;
    }
  }
  return true;
}

bool XtData_Object::Write(XtData_Writer& theWriter, const quorvane::handle<XtFile_Node>& theNode) const
{
  int aLength = 0;
  if (theNode->VariableFlag() != 0)
  {
    int aVariables = 0;
    for (const QRV_PARASOLID_FIELD& aDescription : theNode->Fields())
    {
      if (aDescription.ElementCount == 1)
      {
        ++aVariables;
        XtData_Field aField(true);
        SetField(aDescription.FieldId, aField);
        aLength = aField.Count();
        // A character array holds its terminating zero after the values.
        if (aDescription.Letter == 'c' && aLength > 0)
        {
          --aLength;
        }
      }
    }
    if (aVariables != 1 || !theWriter.Write(aLength))
    {
      return false;
    }
  }
  if (!theWriter.Write(theWriter.GetPointer(quorvane::handle<Standard_Transient>(const_cast<XtData_Object*>(this)))))
  {
    return false;
  }
  for (const QRV_PARASOLID_FIELD& aDescription : theNode->Fields())
  {
    XtData_Field aField(true);
    SetField(aDescription.FieldId, aField);
    QRV_PARASOLID_FIELD aWritten = aDescription;
    aWritten.ElementCount = valueCount(aDescription, aLength);
    if (!aField.Write(theWriter, aWritten))
    {
      return false;
    }
  }
  return true;
}

void XtData_Object::Dump(std::ostream& theStream) const
{
  const int aPos = XtFile_Schema::FindNodeDriver(GetTypeNumber());
  if (aPos == 0)
  {
    theStream << "UNKNOWN" << " #" << myIndex << '\n';
    return;
  }
  const XtFile_CNodeName& aRecord = XtFile_CNodeNames[aPos - 1];
  theStream << aRecord.Name << " #" << myIndex << '\n';
  for (int i = 0; i < aRecord.NbFieldIds; ++i)
  {
    XtData_Field aField(true);
    SetField(aRecord.FieldIds[i], aField);
    theStream << XtFile_Schema::FieldName(aRecord.FieldIds[i]) << " :";
    aField.Dump(theStream);
    theStream << '\n';
  }
}
