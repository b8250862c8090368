// The XT B-rep element: version numbers kept, payload passed over.
#include "JtElement_Base.h"

#include "JtData_Reader.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

bool JtElement_XTBRep::Read(JtData_Reader& theReader)
{
  const int aMajor = theReader.MajorVersion();
  if (aMajor >= 10)
  {
    unsigned char aBytes[2] = {0, 0};
    if (!theReader.ReadBytes(aBytes, 2))
      return false;
    // A set flag: the element carries no B-rep.
    if (aBytes[1] != 0)
      return true;
  }
  else
  {
    int aDropped = 0;
    if (!theReader.ReadValue(aDropped))
      return false;
  }
  int aLength = 0;
  if (!theReader.ReadValue(myVersions[0]) || !theReader.ReadValue(myVersions[1])
      || (aMajor >= 9 && !theReader.ReadValue(myVersions[2])) || !theReader.ReadValue(aLength)
      || !theReader.CanHold(aLength, 1))
    return false;
  JtData_Array<char, int> aPayload;
  if (!theReader.ReadArray(aPayload, aLength))
    return false;
  std::istringstream aStream(std::string(aPayload.Data(), static_cast<size_t>(aPayload.Count())));
  return readData(aStream, aLength);
}

bool JtElement_XTBRep::readData(std::istream& theStream, int theSize)
{
  theStream.seekg(theSize, std::ios_base::cur);
  return theStream.good();
}

bool JtElement_XTBRep::Write(JtData_Writer&, ObjectIds&, bool)
{
  return true;
}

void JtElement_XTBRep::Dump(std::ostream& theStream) const
{
  theStream << "JtElement_XTBRep { " << myVersions[0] << "." << myVersions[1] << "." << myVersions[2] << " } ";
  JtData_Object::Dump(theStream);
}
