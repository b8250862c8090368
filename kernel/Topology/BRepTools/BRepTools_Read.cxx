#include <BRepTools.hxx>

#include <BRepTools_ShapeSet.hxx>
#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <OSD_OpenFile.hxx>

#include <fstream>

namespace
{
  constexpr Standard_Integer THE_TEXT_FORMAT_VERSION = 1;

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

  void reportFailure(const TCollection_AsciiString& theError)
  {
    Message::DefaultMessenger()->Send(theError, Message_Fail);
  }
}

Standard_Boolean BRepTools::Write(const TopoDS_Shape& theShape, Standard_OStream& theStream,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  BRepTools_ShapeSet aSet;
  aSet.Add(theShape);
  if (!theShape.IsNull())
    aSet.AddLocation(theShape.Location());
  if (aSet.NbSkippedGeometries() != 0)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("B-Rep text writer: ") + aSet.NbSkippedGeometries()
                                        + " curves and surfaces are not written by this version",
                                      Message_Warning);
  }
  {
    BRepTools_TextWriter aWriter(theStream);
    aWriter.Keyword(FormatSign());
    aWriter.EndRecord();
    aWriter.Keyword("Format");
    aWriter.Int(THE_TEXT_FORMAT_VERSION);
    aWriter.EndRecord();
    aSet.WriteSections(aWriter, theProgress);
    aWriter.Keyword("Shape");
    aSet.WriteShapeRef(theShape, aWriter);
    aWriter.EndRecord();
  }
  theStream.flush();
  return theStream.good() && (theProgress.IsNull() || !theProgress->UserBreak());
}

Standard_Boolean BRepTools::Write(const TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  std::ofstream aStream;
  OSD_OpenStream(aStream, theFile, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open())
    return Standard_False;
  return Write(theShape, aStream, theProgress);
}

Standard_Boolean BRepTools::Read(TopoDS_Shape& theShape, const char* theData, const Standard_Size theSize,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  BRepTools_TextReader aReader(theData, theSize, "B-Rep text file");
  BRepTools_ShapeSet aSet;
  Standard_Integer aVersion = 0;
  TopoDS_Shape aShape;
  const Standard_Boolean isRead = readHeader(aReader) && aReader.Keyword("Format") && aReader.Int(aVersion)
                               && (aVersion == THE_TEXT_FORMAT_VERSION || aReader.Fail("unknown format version"))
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

Standard_Boolean BRepTools::Read(TopoDS_Shape& theShape, Standard_IStream& theStream, const BRep_Builder&,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  std::string aData;
  if (!BRepTools_ReadWhole(theStream, aData))
  {
    reportFailure("B-Rep text file: the stream cannot be read");
    return Standard_False;
  }
  return Read(theShape, aData.data(), aData.size(), theProgress);
}

Standard_Boolean BRepTools::Read(TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                 const BRep_Builder& theBuilder,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theShape.Nullify();
  std::ifstream aStream;
  OSD_OpenStream(aStream, theFile, std::ios::in | std::ios::binary);
  if (!aStream.is_open())
  {
    reportFailure(TCollection_AsciiString("B-Rep text file: cannot open ") + theFile);
    return Standard_False;
  }
  return Read(theShape, aStream, theBuilder, theProgress);
}
