#include <ZelImport.h>

#include <UnitsTools.h>

#include <Message.hxx>
#include <OSD_TextFile.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_ProgramError.hxx>

ZelImport::ZelImport()
: myFileProps(new FileProperties()),
  myFormat(FileFormat_UNKNOWN),
  myNoLengthUnit(true)
{
  // Only the readers that rely on the kernel's filling switch it back on.
  SetFillDocument(false);
  SetSystemLengthUnit(UnitsTools::WorkingUnitInMeters());
  SetSystemCoordinateSystem(RWMesh_CoordinateSystem_Zup);
}

bool ZelImport::perform(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&,
                        const Standard_Boolean)
{
  throw Standard_NotImplemented("ZelImport::perform() should be overridden");
}

bool ZelImport::performMesh(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&,
                            const Standard_Boolean)
{
  throw Standard_NotImplemented("ZelImport::performMesh() should never be called");
}

void ZelImport::SetDocument(const quorvane::handle<ZelDocument>& theDocument)
{
  if (myDocument != theDocument)
  {
    myDocument = theDocument;
  }
  if (!theDocument.IsNull())
  {
    if (myFileProps != theDocument->FileProps())
    {
      myFileProps = theDocument->FileProps();
    }
    if (myXdeDoc != theDocument->Document())
    {
      RWMesh_CafReader::SetDocument(theDocument->Document());
    }
  }
}

bool ZelImport::checkNotUtf16Text(const TCollection_AsciiString& thePath)
{
  const OSD_TextEncoding anEncoding = OSD_TextFile::FileEncoding(thePath.ToCString());
  if (anEncoding == OSD_TextEncoding_Plain)
    return true;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                      + "' cannot be read:\nits text is encoded in "
                                      + OSD_TextFile::EncodingName(anEncoding) + "; save it as UTF-8",
                                    Message_Fail);
  return false;
}

void ZelImport::checkCreateDocument()
{
  if (!myDocument.IsNull())
  {
    return;
  }
  quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  SetDocument(aDoc);
}

bool ZelImport::refuseFile(const TCollection_AsciiString& thePath, const bool theOnlyHeader,
                           const char* theNoDocument) const
{
  if (myDocument.IsNull())
    throw Standard_ProgramError(theNoDocument);
  if (theOnlyHeader)
    return false;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("File ") + thePath + " has unsupported format",
                                    Message_Fail);
  return false;
}
