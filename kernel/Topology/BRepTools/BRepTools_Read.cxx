#include <BRepTools.hxx>

#include <BRepTools_ShapeSet.hxx>
#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>
#include <BRep_Builder.hxx>

namespace
{
  constexpr Standard_Integer THE_TEXT_FORMAT_VERSION = 2;
  constexpr const char* THE_FILE = "B-Rep text file";

  //! Skips the header lines: an optional "DBRep_DrawableShape" line, blank
  //! lines, then the format sign.
  Standard_Boolean readHeader(BRepTools_TextReader& theReader)
  {
    std::string aLine;
    bool isDrawable = false;
    while (theReader.Line(aLine))
    {
      if (aLine.empty())
        continue;
      if (aLine == "DBRep_DrawableShape" && !isDrawable)
      {
        isDrawable = true;
        continue;
      }
      if (aLine == BRepTools::FormatSign())
        return Standard_True;
      break;
    }
    return theReader.Fail("not a B-Rep text file");
  }
}

Standard_Boolean BRepTools::Write(const TopoDS_Shape& theShape, Standard_OStream& theStream,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return BRepTools_ShapeSetFormat::writeShape<BRepTools_ShapeSet, BRepTools_TextWriter>(
    theShape, theStream, THE_TEXT_FORMAT_VERSION, "B-Rep text writer",
    [](BRepTools_TextWriter& theWriter) {
      theWriter.Keyword(FormatSign());
      theWriter.EndRecord();
    },
    theProgress);
}

Standard_Boolean BRepTools::Write(const TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return BRepTools_ShapeSetFormat::writeFile(
    theFile, [&](Standard_OStream& theStream) { return Write(theShape, theStream, theProgress); });
}

Standard_Boolean BRepTools::Read(TopoDS_Shape& theShape, const char* theData, const Standard_Size theSize,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  BRepTools_TextReader aReader(theData, theSize, THE_FILE);
  if (!readHeader(aReader))
  {
    BRepTools_ShapeSetFormat::reportFailure(aReader.Error());
    return Standard_False;
  }
  return BRepTools_ShapeSetFormat::readShape<BRepTools_ShapeSet>(aReader, THE_TEXT_FORMAT_VERSION, theShape,
                                                                 theProgress);
}

Standard_Boolean BRepTools::Read(TopoDS_Shape& theShape, Standard_IStream& theStream, const BRep_Builder&,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  return BRepTools_ShapeSetFormat::readStream(theStream, THE_FILE, [&](const char* theData, const Standard_Size theSize) {
    return Read(theShape, theData, theSize, theProgress);
  });
}

Standard_Boolean BRepTools::Read(TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                 const BRep_Builder&, const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  return BRepTools_ShapeSetFormat::readFile(theFile, THE_FILE, [&](const char* theData, const Standard_Size theSize) {
    return Read(theShape, theData, theSize, theProgress);
  });
}
