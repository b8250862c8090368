#include <BinTools.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BinTools_ByteReader.hxx>
#include <BinTools_ByteWriter.hxx>
#include <BinTools_ShapeSet.hxx>

namespace
{
  constexpr Standard_Integer THE_BINARY_FORMAT_VERSION = 2;
  constexpr const char* THE_FILE = "B-Rep binary file";
}

Standard_Boolean BinTools::Write(const TopoDS_Shape& theShape, Standard_OStream& theStream,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return BRepTools_ShapeSetFormat::writeShape<BinTools_ShapeSet, BinTools_ByteWriter>(
    theShape, theStream, THE_BINARY_FORMAT_VERSION, "B-Rep binary writer",
    [](BinTools_ByteWriter& theWriter) { theWriter.Bytes(FormatSign(), std::strlen(FormatSign())); }, theProgress);
}

Standard_Boolean BinTools::Write(const TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return BRepTools_ShapeSetFormat::writeFile(
    theFile, [&](Standard_OStream& theStream) { return Write(theShape, theStream, theProgress); });
}

Standard_Boolean BinTools::Read(TopoDS_Shape& theShape, const char* theData, const Standard_Size theSize,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  const std::size_t aSignLength = std::strlen(FormatSign());
  if (theSize < aSignLength || std::memcmp(theData, FormatSign(), aSignLength) != 0)
  {
    BRepTools_ShapeSetFormat::reportFailure(TCollection_AsciiString(THE_FILE) + ": not a B-Rep binary file");
    return Standard_False;
  }
  BinTools_ByteReader aReader(theData, theSize, THE_FILE);
  aReader.Skip(aSignLength);
  return BRepTools_ShapeSetFormat::readShape<BinTools_ShapeSet>(aReader, THE_BINARY_FORMAT_VERSION, theShape,
                                                                theProgress);
}

Standard_Boolean BinTools::Read(TopoDS_Shape& theShape, Standard_IStream& theStream,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  return BRepTools_ShapeSetFormat::readStream(theStream, THE_FILE, [&](const char* theData, const Standard_Size theSize) {
    return Read(theShape, theData, theSize, theProgress);
  });
}

Standard_Boolean BinTools::Read(TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  return BRepTools_ShapeSetFormat::readFile(theFile, THE_FILE, [&](const char* theData, const Standard_Size theSize) {
    return Read(theShape, theData, theSize, theProgress);
  });
}
