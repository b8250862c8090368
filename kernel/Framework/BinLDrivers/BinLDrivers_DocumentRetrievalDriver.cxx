#include <BinLDrivers_DocumentRetrievalDriver.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BinLDrivers.hxx>
#include <BinLDrivers_ReadingContext.hxx>
#include <BinMDF_ByteArchive.hxx>
#include <BinMDF_DocumentTree.hxx>
#include <BinMNaming.hxx>
#include <BinMNaming_NamedShapeDriver.hxx>
#include <BinTools_ByteReader.hxx>
#include <CDM_Application.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <Storage_Data.hxx>
#include <TDocStd_Document.hxx>

#include <cstring>

namespace
{
  //! Least bytes of a label record (father, tag, attribute count) and of
  //! an attribute record (type, size).
  constexpr Standard_Size THE_LABEL_RECORD = 12;
  constexpr Standard_Size THE_ATTRIBUTE_RECORD = 8;

  //! Reads the header up to the format name; false when the data is not a binary document.
  Standard_Boolean readSign(BinTools_ByteReader& theReader, TCollection_AsciiString& theFormat)
  {
    const std::size_t aLength = std::strlen(BinLDrivers::FileSign());
    if (theReader.Remaining() < aLength || std::memcmp(theReader.Current(), BinLDrivers::FileSign(), aLength) != 0)
      return theReader.Fail("not a binary document");
    return theReader.Keyword(BinLDrivers::FileSign()) && theReader.String(theFormat);
  }
}

quorvane::handle<CDM_Document> BinLDrivers_DocumentRetrievalDriver::CreateDocument()
{
  return new TDocStd_Document(TCollection_ExtendedString(FormatName()));
}

quorvane::handle<BinMDF_ADriverTable> BinLDrivers_DocumentRetrievalDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinLDrivers::AttributeDrivers(theMessenger);
}

void BinLDrivers_DocumentRetrievalDriver::Clear()
{
  myOwnShapes.Clear();
  const quorvane::handle<BinMNaming_NamedShapeDriver> aDriver = BinMNaming::NamedShapeDriver(myDrivers);
  if (!aDriver.IsNull())
    aDriver->Clear();
}

TCollection_AsciiString BinLDrivers_DocumentRetrievalDriver::FormatOfContent(const char* theHead,
                                                                             const Standard_Size theLength) const
{
  BinTools_ByteReader aReader(theHead, theLength);
  TCollection_AsciiString aFormat;
  return readSign(aReader, aFormat) ? aFormat : TCollection_AsciiString();
}

Standard_Boolean BinLDrivers_DocumentRetrievalDriver::CheckDocumentVersion(const Standard_Integer theFileVersion,
                                                                           const Standard_Integer theCurVersion)
{
  return theFileVersion >= 1 && theFileVersion <= theCurVersion;
}

Standard_Boolean BinLDrivers_DocumentRetrievalDriver::ReadShapeSection(BinTools_ByteReader& theReader,
                                                                       BinTools_ShapeSet& theShapes)
{
  return theReader.Keyword("Shapes") && theShapes.ReadSections(theReader, Progress());
}

Standard_Boolean BinLDrivers_DocumentRetrievalDriver::ReadSubTree(
  BinTools_ByteReader& theReader, BinMDF_DocumentTreeReader& theTree,
  const std::vector<quorvane::handle<BinMDF_ADriver>>& theTypes, const BinTools_ShapeSet& theShapes)
{
  Standard_Integer aNbLabels = 0;
  if (!theReader.Keyword("Labels") || !theReader.Count(aNbLabels, THE_LABEL_RECORD))
    return Standard_False;
  Message_ProgressSentry aSentry(Progress(), "Labels", 0, aNbLabels, 1);
  for (Standard_Integer aLabel = 0; aLabel < aNbLabels; ++aLabel, aSentry.Next())
  {
    Standard_Integer aFather = 0, aTag = 0, aNbAttributes = 0;
    const char* anError = nullptr;
    if (!theReader.Int(aFather) || !theReader.Int(aTag))
      return Standard_False;
    if (!theTree.AddLabel(aFather, aTag, anError))
      return theReader.Fail(anError);
    if (!theReader.Count(aNbAttributes, THE_ATTRIBUTE_RECORD))
      return Standard_False;
    for (Standard_Integer anIndex = 0; anIndex < aNbAttributes; ++anIndex)
    {
      Standard_Integer aType = 0, aSize = 0;
      if (!theReader.Int(aType) || !theReader.Count(aSize, 1))
        return Standard_False;
      if (aType < 1 || aType > static_cast<Standard_Integer>(theTypes.size()))
        return theReader.Fail("attribute type out of range");
      const char* aPayload = theReader.Current();
      theReader.Skip(static_cast<Standard_Size>(aSize));
      const quorvane::handle<BinMDF_ADriver>& aDriver = theTypes[static_cast<std::size_t>(aType - 1)];
      if (aDriver.IsNull())
        continue;
      BinTools_ByteReader aPayloadReader(aPayload, static_cast<Standard_Size>(aSize), aDriver->TypeName().ToCString());
      BinMDF_ByteArchive anArchive(aPayloadReader, theShapes, theTree.Label(0).Data(), theTree.Deferred());
      const quorvane::handle<TDF_Attribute> anAttribute = aDriver->NewEmpty();
      if (!aDriver->Paste(anArchive, anAttribute))
        return theReader.Fail(aPayloadReader.Error().ToCString());
      if (!theTree.Attach(aLabel, anAttribute, anError))
        return theReader.Fail(anError);
    }
    if (aSentry.UserBreak())
      return Standard_False;
  }
  return theReader.Keyword("End");
}

void BinLDrivers_DocumentRetrievalDriver::Read(Standard_IStream& theIStream,
                                               const quorvane::handle<Storage_Data>& theStorageData,
                                               const quorvane::handle<CDM_Document>& theDocument,
                                               const quorvane::handle<CDM_Application>& theApplication)
{
  BinLDrivers_ReadingContext aContext(*this, "Binary document", theStorageData, theApplication);
  if (!aContext.Start(theDocument, theIStream))
    return;
  if (myDrivers.IsNull())
    myDrivers = AttributeDrivers(aContext.Messenger());
  const quorvane::handle<TDocStd_Document>& aDocument = aContext.Document();

  BinTools_ByteReader aReader(aContext.Data().data(), aContext.Data().size());
  TCollection_AsciiString aFormat, anAppVersion;
  TCollection_ExtendedString anAppName;
  Standard_Integer aLayout = 0, aVersion = 0, aNbComments = 0;
  if (!readSign(aReader, aFormat) || !aReader.Int(aLayout) || !aReader.Int(aVersion))
  {
    aContext.Fail(PCDM_RS_FormatFailure, aReader.Error());
    return;
  }
  if (aLayout < 1 || aLayout > BinLDrivers::LayoutVersion()
      || !CheckDocumentVersion(aVersion, CDM_Document::CurrentStorageFormatVersion()))
  {
    aContext.Fail(PCDM_RS_NoVersion, TCollection_AsciiString("unknown version ") + aLayout + "." + aVersion);
    return;
  }

  Message_ProgressSentry aSentry(Progress(), "Reading document", 0, 2, 1);
  BinMDF_DocumentTreeReader aTree(aDocument->GetData(), myDrivers, aContext.Messenger());
  std::vector<quorvane::handle<BinMDF_ADriver>> aTypes;
  Standard_Integer aNbTypes = 0;
  BinTools_ShapeSet& aShapes = BinMNaming::ShapeSet(myDrivers, myOwnShapes);
  const char* anError = nullptr;
  Standard_Boolean isRead = aReader.String(anAppName) && aReader.String(anAppVersion)
                         && aReader.Count(aNbComments, BinTools_ByteReader::IntSize);
  for (Standard_Integer anIndex = 0; isRead && anIndex < aNbComments; ++anIndex)
  {
    TCollection_ExtendedString aComment;
    isRead = aReader.String(aComment);
    aDocument->AddComment(aComment);
  }
  isRead = isRead && aReader.Keyword("Types") && aReader.Count(aNbTypes, BinTools_ByteReader::IntSize);
  for (Standard_Integer anIndex = 0; isRead && anIndex < aNbTypes; ++anIndex)
  {
    TCollection_AsciiString aName;
    isRead = aReader.String(aName);
    aTypes.push_back(isRead ? aTree.Driver(aName) : nullptr);
  }
  isRead = isRead && ReadShapeSection(aReader, aShapes);
  if (isRead)
    aSentry.Next();
  isRead = isRead && ReadSubTree(aReader, aTree, aTypes, aShapes);
  if (isRead && !aTree.Finish(anError))
    isRead = aReader.Fail(anError);
  if (!isRead)
  {
    aContext.Fail(aReader.IsOk() ? PCDM_RS_UserBreak : PCDM_RS_FormatFailure, aReader.Error());
    return;
  }
  aSentry.Next();
  aContext.SetHeader(aFormat, aVersion, TCollection_AsciiString(anAppName), anAppVersion);
  SetStatus(PCDM_RS_OK);
}
