#include "XtData_Writer.h"

#include "XtData.h"

#include <charconv>

XtData_Writer::XtData_Writer(std::ostream& theStream, int theFormat)
: myStream(&theStream),
  myFormat(theFormat)
{
}

bool XtData_Writer::WriteText(const char* theText)
{
  if (!isText())
  {
    return false;
  }
  *myStream << theText;
  return myStream->good();
}

bool XtData_Writer::Write(const int& theValue)
{
  if (!isText())
  {
    return false;
  }
  if (theValue == XtData::NullInteger)
  {
    myStream->put('?');
  }
  else
  {
    char aText[16];
    const std::to_chars_result aResult = std::to_chars(aText, aText + sizeof(aText) - 1, theValue);
    *aResult.ptr = ' ';
    myStream->write(aText, aResult.ptr - aText + 1);
  }
  return myStream->good();
}

bool XtData_Writer::Write(const bool& theValue)
{
  if (!isText())
  {
    return false;
  }
  myStream->put(theValue ? 'T' : 'F');
  return myStream->good();
}

bool XtData_Writer::Write(const char& theValue)
{
  if (!isText())
  {
    return false;
  }
  // The reader takes a backslash as an escape and skips line breaks, so
  // these four are written as the escapes it decodes.
  switch (theValue)
  {
    case '\\': *myStream << "\\\\"; break;
    case '\n': *myStream << "\\n"; break;
    case '\r': *myStream << "\\r"; break;
    case '\0': *myStream << "\\0"; break;
    default: myStream->put(theValue); break;
  }
  return myStream->good();
}

bool XtData_Writer::Write(const double& theValue)
{
  if (!isText())
  {
    return false;
  }
  if (theValue == XtData::NullReal)
  {
    myStream->put('?');
    return myStream->good();
  }
  // The shortest digits that read back to the same double.
  char aText[40];
  const std::to_chars_result aResult = std::to_chars(aText, aText + sizeof(aText) - 1, theValue);
  *aResult.ptr = ' ';
  myStream->write(aText, aResult.ptr - aText + 1);
  return myStream->good();
}

bool XtData_Writer::Write(const gp_XY& theValue)
{
  // The reader takes a null first component for a null value and reads no
  // more, so such a value is written as one "?".
  if (theValue.X() == XtData::NullReal)
  {
    return Write(theValue.X());
  }
  return Write(theValue.X()) && Write(theValue.Y());
}

bool XtData_Writer::Write(const gp_XYZ& theValue)
{
  if (theValue.X() == XtData::NullReal)
  {
    return Write(theValue.X());
  }
  return Write(theValue.X()) && Write(theValue.Y()) && Write(theValue.Z());
}

bool XtData_Writer::Write(const gp_XYZ& theFirst, const gp_XYZ& theSecond)
{
  if (!Write(theFirst))
  {
    return false;
  }
  return theFirst.X() == XtData::NullReal || Write(theSecond);
}

int XtData_Writer::GetPointer(const quorvane::handle<Standard_Transient>& theEntity)
{
  return myEntities.Add(theEntity);
}
