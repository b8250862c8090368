#include <XCAFPrs_DocumentIdIterator.hxx>

XCAFPrs_DocumentIdIterator::XCAFPrs_DocumentIdIterator(const TCollection_AsciiString& thePath)
: myPath(thePath),
  myPosition(0)
{
  Next();
}

void XCAFPrs_DocumentIdIterator::Next()
{
  mySubId.Clear();
  const Standard_Integer aLength = myPath.Length();
  for (Standard_Integer aChar = myPosition + 1; aChar <= aLength; ++aChar)
  {
    if (myPath.Value(aChar) != '/')
      continue;
    // An inner item carries its terminating "." before the "/"; an item
    // too short to hold an entry ends the walk.
    if (aChar - 2 >= myPosition + 1)
      mySubId = myPath.SubString(myPosition + 1, aChar - 2);
    myPosition = aChar;
    return;
  }
  if (myPosition < aLength)
  {
    const Standard_Integer aFrom = myPosition + 1;
    myPosition = aLength;
    mySubId = myPath.SubString(aFrom, aLength - 1);
  }
}
