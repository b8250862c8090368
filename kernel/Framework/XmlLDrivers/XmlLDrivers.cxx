#include <XmlLDrivers.hxx>

#include <cstring>
#include <string>

TCollection_AsciiString XmlLDrivers::FormatOfContent(const char* theHead, const Standard_Size theLength)
{
  // The declaration, then the document element with its format first.
  const std::string aHead(theHead, theLength);
  if (aHead.rfind("<?xml", 0) != 0)
    return TCollection_AsciiString();
  const std::size_t aDeclarationEnd = aHead.find("?>");
  if (aDeclarationEnd == std::string::npos)
    return TCollection_AsciiString();
  std::size_t aPos = aDeclarationEnd + 2;
  while (aPos < aHead.size() && (aHead[aPos] == '\n' || aHead[aPos] == '\r' || aHead[aPos] == ' ' || aHead[aPos] == '\t'))
    ++aPos;
  static const char THE_ELEMENT[] = "<document format=\"";
  if (aHead.compare(aPos, std::strlen(THE_ELEMENT), THE_ELEMENT) != 0)
    return TCollection_AsciiString();
  aPos += std::strlen(THE_ELEMENT);
  const std::size_t anEnd = aHead.find('"', aPos);
  if (anEnd == std::string::npos)
    return TCollection_AsciiString();
  return TCollection_AsciiString(aHead.substr(aPos, anEnd - aPos));
}
