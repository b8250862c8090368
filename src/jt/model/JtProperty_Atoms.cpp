// Element records of the property atoms and the loading of late-loaded
// segments.
#include "JtProperty_Base.h"

#include "JtData_Reader.h"
#include "JtData_Writer.h"

bool JtProperty_Base::Read(JtData_Reader& theReader)
{
  return (theReader.MajorVersion() < 9 || theReader.ReadFvdVersion(myVersion)) && theReader.ReadValue(myStateFlags);
}

bool JtProperty_Base::Write(JtData_Writer& theWriter, ObjectIds&, bool)
{
  return (theWriter.MajorVersion() <= 8 || theWriter.WriteFvdVersion(myVersion)) && theWriter.WriteValue(myStateFlags);
}

bool JtProperty_String::Read(JtData_Reader& theReader)
{
  short aVersion = 0;
  return JtProperty_Base::Read(theReader) && (theReader.MajorVersion() < 9 || theReader.ReadFvdVersion(aVersion))
         && theReader.ReadUtf8String(myValue);
}

bool JtProperty_String::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  return JtProperty_Base::Write(theWriter, theIds, false)
         && (theWriter.MajorVersion() < 9 || theWriter.WriteFvdVersion(1)) && theWriter.WriteUtf8String(myValue);
}

bool JtProperty_LateLoaded::Read(JtData_Reader& theReader)
{
  const int aMajor = theReader.MajorVersion();
  short aVersion = 0;
  int aPayloadId = 0, aReserved = 0;
  mySegmentType = 0;
  if (!JtProperty_Base::Read(theReader) || (aMajor >= 9 && !theReader.ReadFvdVersion(aVersion))
      || !theReader.ReadGUID(mySegmentGuid) || !theReader.ReadValue(mySegmentType)
      || (aMajor >= 9 && !theReader.ReadValue(aPayloadId)) || (aMajor == 9 && !theReader.ReadValue(aReserved)))
    return false;
  myModel = theReader.Model().IsNull() ? quorvane::handle<JtData_Model>()
                                       : theReader.Model()->FindSegment(mySegmentGuid, mySegment);
  return true;
}

bool JtProperty_LateLoaded::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  if (myModel.IsNull() || myPayload.IsNull())
    return false;
  const int aMajor = theWriter.MajorVersion();
  return JtProperty_Base::Write(theWriter, theIds, false) && (aMajor < 9 || theWriter.WriteFvdVersion(1))
         && theWriter.WriteGUID(myModel->GUID()) && theWriter.WriteValue(myPayload->SegmentType()) && aMajor < 9;
}

bool JtProperty_LateLoaded::Load(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                 JtData_SharedIStream* theStream)
{
  if (myModel.IsNull())
    return false;
  JtData_Model::FirstObjectReader aReader(theAllocator);
  if (!myModel->ReadSegment(mySegment.Offset, aReader, theProgress, theStream))
    return false;
  myPayload = aReader.Object();
  return true;
}
