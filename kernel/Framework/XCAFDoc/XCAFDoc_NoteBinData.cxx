#include <XCAFDoc_NoteBinData.hxx>

#include <OSD_OpenFile.hxx>

#include <fstream>
#include <limits>

namespace
{
  //! The bytes of the file thePath; null when it cannot be read whole.
  quorvane::handle<TColStd_HArray1OfByte> readFile(const TCollection_AsciiString& thePath)
  {
    std::ifstream aStream;
    OSD_OpenStream(aStream, thePath.ToCString(), std::ios::in | std::ios::binary);
    if (!aStream.is_open())
      return quorvane::handle<TColStd_HArray1OfByte>();
    aStream.seekg(0, std::ios::end);
    const std::streamoff aSize = aStream.tellg();
    aStream.seekg(0, std::ios::beg);
    if (aSize <= 0 || aSize > std::numeric_limits<Standard_Integer>::max() || !aStream)
      return quorvane::handle<TColStd_HArray1OfByte>();
    quorvane::handle<TColStd_HArray1OfByte> aData = new TColStd_HArray1OfByte(1, static_cast<Standard_Integer>(aSize));
    aStream.read(reinterpret_cast<char*>(&aData->ChangeFirst()), aSize);
    if (aStream.gcount() != aSize)
      return quorvane::handle<TColStd_HArray1OfByte>();
    return aData;
  }

  quorvane::handle<XCAFDoc_NoteBinData> noteOn(const TDF_Label& theLabel)
  {
    quorvane::handle<XCAFDoc_NoteBinData> aNote = XCAFDoc_NoteBinData::Get(theLabel);
    if (aNote.IsNull())
    {
      aNote = new XCAFDoc_NoteBinData();
      theLabel.AddAttribute(aNote);
    }
    return aNote;
  }
}

const Standard_GUID& XCAFDoc_NoteBinData::GetID()
{
  static const Standard_GUID THE_ID("8B649197-E31A-42C1-8F4B-49E13F54EFE0");
  return THE_ID;
}

quorvane::handle<XCAFDoc_NoteBinData> XCAFDoc_NoteBinData::Get(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_NoteBinData> aNote;
  if (!theLabel.IsNull())
    theLabel.FindAttribute(GetID(), aNote);
  return aNote;
}

quorvane::handle<XCAFDoc_NoteBinData> XCAFDoc_NoteBinData::Set(const TDF_Label& theLabel,
                                                              const TCollection_ExtendedString& theUserName,
                                                              const TCollection_ExtendedString& theTimeStamp,
                                                              const TCollection_ExtendedString& theTitle,
                                                              const TCollection_AsciiString& theMIMEtype,
                                                              const TCollection_AsciiString& thePath)
{
  const quorvane::handle<TColStd_HArray1OfByte> aData = readFile(thePath);
  if (aData.IsNull())
    return quorvane::handle<XCAFDoc_NoteBinData>();
  return Set(theLabel, theUserName, theTimeStamp, theTitle, theMIMEtype, aData);
}

quorvane::handle<XCAFDoc_NoteBinData> XCAFDoc_NoteBinData::Set(const TDF_Label& theLabel,
                                                              const TCollection_ExtendedString& theUserName,
                                                              const TCollection_ExtendedString& theTimeStamp,
                                                              const TCollection_ExtendedString& theTitle,
                                                              const TCollection_AsciiString& theMIMEtype,
                                                              const quorvane::handle<TColStd_HArray1OfByte>& theData)
{
  const quorvane::handle<XCAFDoc_NoteBinData> aNote = noteOn(theLabel);
  aNote->XCAFDoc_Note::Set(theUserName, theTimeStamp);
  aNote->Set(theTitle, theMIMEtype, theData);
  return aNote;
}

Standard_Boolean XCAFDoc_NoteBinData::Set(const TCollection_ExtendedString& theTitle,
                                          const TCollection_AsciiString& theMIMEtype,
                                          const TCollection_AsciiString& thePath)
{
  const quorvane::handle<TColStd_HArray1OfByte> aData = readFile(thePath);
  if (aData.IsNull())
    return Standard_False;
  Set(theTitle, theMIMEtype, aData);
  return Standard_True;
}

void XCAFDoc_NoteBinData::Set(const TCollection_ExtendedString& theTitle,
                              const TCollection_AsciiString& theMIMEtype,
                              const quorvane::handle<TColStd_HArray1OfByte>& theData)
{
  Backup();
  myTitle = theTitle;
  myMIMEtype = theMIMEtype;
  myData = theData;
}

void XCAFDoc_NoteBinData::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  XCAFDoc_Note::Restore(theWith);
  if (const XCAFDoc_NoteBinData* aWith = dynamic_cast<const XCAFDoc_NoteBinData*>(theWith.get()))
  {
    myTitle = aWith->myTitle;
    myMIMEtype = aWith->myMIMEtype;
    myData = aWith->myData;
  }
}

void XCAFDoc_NoteBinData::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const
{
  XCAFDoc_Note::Paste(theInto, theRelocationTable);
  if (XCAFDoc_NoteBinData* anInto = dynamic_cast<XCAFDoc_NoteBinData*>(theInto.get()))
    anInto->Set(myTitle, myMIMEtype, myData);
}

Standard_OStream& XCAFDoc_NoteBinData::Dump(Standard_OStream& theStream) const
{
  XCAFDoc_Note::Dump(theStream);
  theStream << " title " << TCollection_AsciiString(myTitle) << " type " << myMIMEtype << " size " << Size();
  return theStream;
}
