#include <BinTools.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>
#include <BinTools_ByteReader.hxx>
#include <BinTools_ByteWriter.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Message.hxx>
#include <OSD_OpenFile.hxx>

#include <cstring>
#include <fstream>

namespace
{
  constexpr Standard_Integer THE_BINARY_FORMAT_VERSION = 1;

  void reportFailure(const TCollection_AsciiString& theError)
  {
    Message::DefaultMessenger()->Send(theError, Message_Fail);
  }
}

Standard_Boolean BinTools::Write(const TopoDS_Shape& theShape, Standard_OStream& theStream,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  BinTools_ShapeSet aSet;
  aSet.Add(theShape);
  if (!theShape.IsNull())
    aSet.AddLocation(theShape.Location());
  if (aSet.NbSkippedGeometries() != 0)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("B-Rep binary writer: ") + aSet.NbSkippedGeometries()
                                        + " curves and surfaces are not written by this version",
                                      Message_Warning);
  }
  {
    BinTools_ByteWriter aWriter(theStream);
    aWriter.Bytes(FormatSign(), std::strlen(FormatSign()));
    aWriter.Int(THE_BINARY_FORMAT_VERSION);
    aSet.WriteSections(aWriter, theProgress);
    aWriter.Keyword("Shape");
    aSet.WriteShapeRef(theShape, aWriter);
  }
  theStream.flush();
  return theStream.good() && (theProgress.IsNull() || !theProgress->UserBreak());
}

Standard_Boolean BinTools::Write(const TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  std::ofstream aStream;
  OSD_OpenStream(aStream, theFile, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open())
    return Standard_False;
  return Write(theShape, aStream, theProgress);
}

Standard_Boolean BinTools::Read(TopoDS_Shape& theShape, const char* theData, const Standard_Size theSize,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  BinTools_ByteReader aReader(theData, theSize, "B-Rep binary file");
  const std::size_t aSignLength = std::strlen(FormatSign());
  if (theSize < aSignLength || std::memcmp(theData, FormatSign(), aSignLength) != 0)
  {
    reportFailure("B-Rep binary file: not a B-Rep binary file");
    return Standard_False;
  }
  aReader.Skip(aSignLength);
  BinTools_ShapeSet aSet;
  Standard_Integer aVersion = 0;
  TopoDS_Shape aShape;
  const Standard_Boolean isRead = aReader.Int(aVersion)
                               && (aVersion == THE_BINARY_FORMAT_VERSION || aReader.Fail("unknown format version"))
                               && aSet.ReadSections(aReader, theProgress) && aReader.Keyword("Shape")
                               && aSet.ReadShapeRef(aReader, aShape);
  if (!isRead)
  {
    if (!aReader.IsOk())
      reportFailure(aReader.Error());
    return Standard_False;
  }
  theShape = aShape;
  return Standard_True;
}

Standard_Boolean BinTools::Read(TopoDS_Shape& theShape, Standard_IStream& theStream,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  std::string aData;
  if (!BRepTools_ReadWhole(theStream, aData))
  {
    reportFailure("B-Rep binary file: the stream cannot be read");
    return Standard_False;
  }
  return Read(theShape, aData.data(), aData.size(), theProgress);
}

Standard_Boolean BinTools::Read(TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  std::ifstream aStream;
  OSD_OpenStream(aStream, theFile, std::ios::in | std::ios::binary);
  if (!aStream.is_open())
  {
    reportFailure(TCollection_AsciiString("B-Rep binary file: cannot open ") + theFile);
    return Standard_False;
  }
  return Read(theShape, aStream, theProgress);
}
