#include <BinTools_ShapeSet.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>
#include <BinTools_ByteReader.hxx>
#include <BinTools_ByteWriter.hxx>

void BinTools_ShapeSet::Write(Standard_OStream& theStream,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  BinTools_ByteWriter aWriter(theStream);
  WriteSections(aWriter, theProgress);
}

Standard_Boolean BinTools_ShapeSet::Read(const char* theData, const Standard_Size theSize, Standard_Size& theNbRead,
                                         const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  setReadError(TCollection_AsciiString());
  BinTools_ByteReader aReader(theData, theSize, "B-Rep binary shapes");
  const Standard_Boolean isRead = ReadSections(aReader, theProgress);
  theNbRead = aReader.Position();
  if (!isRead)
    setReadError(aReader.IsOk() ? TCollection_AsciiString("B-Rep binary shapes: reading interrupted") : aReader.Error());
  return isRead;
}

Standard_Boolean BinTools_ShapeSet::Read(Standard_IStream& theStream,
                                         const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  std::string aData;
  if (!BRepTools_ReadWhole(theStream, aData))
  {
    setReadError("B-Rep binary shapes: the stream cannot be read");
    return Standard_False;
  }
  Standard_Size aNbRead = 0;
  return Read(aData.data(), aData.size(), aNbRead, theProgress);
}
