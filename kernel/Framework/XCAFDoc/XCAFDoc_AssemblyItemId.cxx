#include <XCAFDoc_AssemblyItemId.hxx>

void XCAFDoc_AssemblyItemId::Init(const TCollection_AsciiString& theString)
{
  myPath.Clear();
  const Standard_Integer aLength = theString.Length();
  Standard_Integer aStart = 1;
  for (Standard_Integer i = 1; i <= aLength + 1; ++i)
  {
    if (i <= aLength && theString.Value(i) != '/')
      continue;
    if (i > aStart)
      myPath.Append(theString.SubString(aStart, i - 1));
    aStart = i + 1;
  }
}

Standard_Integer XCAFDoc_AssemblyItemId::prefixLength(const XCAFDoc_AssemblyItemId& theOther) const
{
  if (theOther.myPath.Extent() > myPath.Extent())
    return -1;
  TColStd_ListOfAsciiString::Iterator anIt(myPath);
  Standard_Integer aNb = 0;
  for (TColStd_ListOfAsciiString::Iterator anOtherIt(theOther.myPath); anOtherIt.More(); anOtherIt.Next(), anIt.Next())
  {
    if (!anIt.Value().IsEqual(anOtherIt.Value()))
      return -1;
    ++aNb;
  }
  return aNb;
}

Standard_Boolean XCAFDoc_AssemblyItemId::IsChild(const XCAFDoc_AssemblyItemId& theOther) const
{
  return !theOther.IsNull() && prefixLength(theOther) >= 0 && myPath.Extent() > theOther.myPath.Extent();
}

Standard_Boolean XCAFDoc_AssemblyItemId::IsDirectChild(const XCAFDoc_AssemblyItemId& theOther) const
{
  return IsChild(theOther) && myPath.Extent() == theOther.myPath.Extent() + 1;
}

Standard_Boolean XCAFDoc_AssemblyItemId::IsEqual(const XCAFDoc_AssemblyItemId& theOther) const
{
  return myPath.Extent() == theOther.myPath.Extent() && prefixLength(theOther) >= 0;
}

TCollection_AsciiString XCAFDoc_AssemblyItemId::ToString() const
{
  TCollection_AsciiString aString;
  for (TColStd_ListOfAsciiString::Iterator anIt(myPath); anIt.More(); anIt.Next())
  {
    if (!aString.IsEmpty())
      aString += "/";
    aString += anIt.Value();
  }
  return aString;
}

Standard_Integer XCAFDoc_AssemblyItemId::HashCode(const XCAFDoc_AssemblyItemId& theItem, const Standard_Integer theUpperBound)
{
  return ::HashCode(theItem.ToString(), theUpperBound);
}
