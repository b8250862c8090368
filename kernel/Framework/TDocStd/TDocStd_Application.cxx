#include <TDocStd_Application.hxx>

#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>
#include <Standard_Failure.hxx>
#include <Storage_Data.hxx>

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <new>
#include <streambuf>
#include <vector>

namespace
{
  //! How many first bytes the readers see to tell their formats.
  const Standard_Size THE_HEAD_SIZE = 1024;

  //! Serves the bytes already taken from a stream that cannot seek back,
  //! then the rest of it.
  class HeadReplayBuffer : public std::streambuf
  {
  public:
    HeadReplayBuffer(const char* theHead, const Standard_Size theLength, std::streambuf* theRest)
    : myHead(theHead, theHead + theLength), myRest(theRest)
    {
      setg(myHead.data(), myHead.data(), myHead.data() + myHead.size());
    }

  protected:
    int_type underflow() override
    {
      const std::streamsize aRead = myRest->sgetn(myChunk, sizeof(myChunk));
      if (aRead <= 0)
        return traits_type::eof();
      setg(myChunk, myChunk, myChunk + aRead);
      return traits_type::to_int_type(*gptr());
    }

  private:
    std::vector<char> myHead;
    std::streambuf*   myRest;
    char              myChunk[4096];
  };

  TCollection_ExtendedString storeStatusText(const PCDM_StoreStatus theStatus)
  {
    switch (theStatus)
    {
      case PCDM_SS_OK: return TCollection_ExtendedString();
      case PCDM_SS_DriverFailure: return "Storage error: the writer failed";
      case PCDM_SS_WriteFailure: return "Storage error: the file cannot be written";
      case PCDM_SS_Failure: return "Storage error: storing failed";
      case PCDM_SS_Doc_IsNull: return "Storage error: no document to store";
      case PCDM_SS_No_Obj: return "Storage error: nothing to store";
      case PCDM_SS_Info_Section_Error: return "Storage error: the information section cannot be written";
      case PCDM_SS_UserBreak: return "Storage error: stopped by the user";
      case PCDM_SS_UnrecognizedFormat: return "Storage error: no writer for the format of the document";
    }
    return "Storage error";
  }

  //! Sets a driver's progress for the duration of one read or write.
  template <class Driver>
  class ProgressSentry
  {
  public:
    ProgressSentry(Driver& theDriver, const quorvane::handle<Message_ProgressIndicator>& theProgress)
    : myDriver(theDriver)
    {
      myDriver.SetProgress(theProgress);
    }
    ~ProgressSentry() { myDriver.SetProgress(nullptr); }
    ProgressSentry(const ProgressSentry&) = delete;
    ProgressSentry& operator=(const ProgressSentry&) = delete;

  private:
    Driver& myDriver;
  };
}

TDocStd_Application::TDocStd_Application() {}

TDocStd_Application::~TDocStd_Application()
{
  for (const quorvane::handle<TDocStd_Document>& aDocument : myDocuments)
    aDocument->Close();
}

void TDocStd_Application::DefineFormat(const TCollection_AsciiString& theFormat,
                                       const TCollection_AsciiString& theDescription,
                                       const TCollection_AsciiString& theExtension,
                                       const quorvane::handle<PCDM_RetrievalDriver>& theReader,
                                       const quorvane::handle<PCDM_StorageDriver>& theWriter)
{
  FormatDefinition aDefinition{theFormat, theDescription, theExtension, theReader, theWriter};
  if (!theWriter.IsNull())
    theWriter->SetFormat(TCollection_ExtendedString(theFormat));
  for (FormatDefinition& anExisting : myFormats)
  {
    if (anExisting.Name == theFormat)
    {
      anExisting = aDefinition;
      return;
    }
  }
  myFormats.push_back(aDefinition);
}

void TDocStd_Application::ReadingFormats(TColStd_SequenceOfAsciiString& theFormats) const
{
  theFormats.Clear();
  for (const FormatDefinition& aFormat : myFormats)
  {
    if (!aFormat.Reader.IsNull())
      theFormats.Append(aFormat.Name);
  }
}

void TDocStd_Application::WritingFormats(TColStd_SequenceOfAsciiString& theFormats) const
{
  theFormats.Clear();
  for (const FormatDefinition& aFormat : myFormats)
  {
    if (!aFormat.Writer.IsNull())
      theFormats.Append(aFormat.Name);
  }
}

const TDocStd_Application::FormatDefinition* TDocStd_Application::findFormat(const TCollection_ExtendedString& theFormat) const
{
  const TCollection_AsciiString aName(theFormat);
  for (const FormatDefinition& aFormat : myFormats)
  {
    if (aFormat.Name == aName)
      return &aFormat;
  }
  return nullptr;
}

quorvane::handle<PCDM_RetrievalDriver> TDocStd_Application::ReaderFromFormat(const TCollection_ExtendedString& theFormat)
{
  const FormatDefinition* aFormat = findFormat(theFormat);
  return aFormat != nullptr ? aFormat->Reader : quorvane::handle<PCDM_RetrievalDriver>();
}

quorvane::handle<PCDM_StorageDriver> TDocStd_Application::WriterFromFormat(const TCollection_ExtendedString& theFormat)
{
  const FormatDefinition* aFormat = findFormat(theFormat);
  return aFormat != nullptr ? aFormat->Writer : quorvane::handle<PCDM_StorageDriver>();
}

TCollection_AsciiString TDocStd_Application::formatOfExtension(const TCollection_AsciiString& thePath) const
{
  const std::string aPath(thePath.ToCString());
  const std::size_t aDot = aPath.find_last_of('.');
  const std::size_t aSlash = aPath.find_last_of("/\\");
  if (aDot == std::string::npos || (aSlash != std::string::npos && aDot < aSlash))
    return TCollection_AsciiString();
  std::string anExtension = aPath.substr(aDot + 1);
  for (char& aChar : anExtension)
    aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
  for (const FormatDefinition& aFormat : myFormats)
  {
    std::string aKnown(aFormat.Extension.ToCString());
    for (char& aChar : aKnown)
      aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
    if (!aKnown.empty() && aKnown == anExtension)
      return aFormat.Name;
  }
  return TCollection_AsciiString();
}

TCollection_AsciiString TDocStd_Application::formatOfContent(const char* theHead, const Standard_Size theLength) const
{
  for (const FormatDefinition& aFormat : myFormats)
  {
    if (aFormat.Reader.IsNull())
      continue;
    const TCollection_AsciiString aName = aFormat.Reader->FormatOfContent(theHead, theLength);
    if (!aName.IsEmpty())
      return aName;
  }
  return TCollection_AsciiString();
}

Standard_Boolean TDocStd_Application::Format(const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theFormat)
{
  theFormat.Clear();
  std::ifstream aStream;
  OSD_OpenStream(aStream, thePath, std::ios::in | std::ios::binary);
  if (!aStream.is_open())
    return Standard_False;
  char aHead[THE_HEAD_SIZE];
  aStream.read(aHead, static_cast<std::streamsize>(THE_HEAD_SIZE));
  TCollection_AsciiString aFormat = formatOfContent(aHead, static_cast<Standard_Size>(aStream.gcount()));
  if (aFormat.IsEmpty())
    aFormat = formatOfExtension(TCollection_AsciiString(thePath));
  theFormat = TCollection_ExtendedString(aFormat);
  return !aFormat.IsEmpty();
}

void TDocStd_Application::GetDocument(const Standard_Integer theIndex, quorvane::handle<TDocStd_Document>& theDocument) const
{
  theDocument = myDocuments.Value(theIndex);
}

void TDocStd_Application::NewDocument(const TCollection_ExtendedString& theFormat, quorvane::handle<CDM_Document>& theDocument)
{
  const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document(theFormat);
  InitDocument(aDocument);
  aDocument->Open(this);
  myDocuments.Append(aDocument);
  theDocument = aDocument;
}

void TDocStd_Application::NewDocument(const TCollection_ExtendedString& theFormat,
                                      quorvane::handle<TDocStd_Document>& theDocument)
{
  quorvane::handle<CDM_Document> aDocument;
  NewDocument(theFormat, aDocument);
  theDocument = quorvane::handle<TDocStd_Document>::DownCast(aDocument);
}

void TDocStd_Application::InitDocument(const quorvane::handle<CDM_Document>&) const {}

Standard_Boolean TDocStd_Application::CanClose(const quorvane::handle<TDocStd_Document>& theDocument) const
{
  return !theDocument.IsNull() && theDocument->Application().get() == this;
}

void TDocStd_Application::Close(const quorvane::handle<TDocStd_Document>& theDocument)
{
  if (!CanClose(theDocument))
    return;
  theDocument->BeforeClose();
  for (Standard_Integer anIndex = 1; anIndex <= myDocuments.Length(); ++anIndex)
  {
    if (myDocuments.Value(anIndex) == theDocument)
    {
      myDocuments.Remove(anIndex);
      break;
    }
  }
  theDocument->Close();
}

PCDM_ReaderStatus TDocStd_Application::Open(const TCollection_ExtendedString& thePath,
                                            quorvane::handle<TDocStd_Document>& theDocument,
                                            const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theDocument.Nullify();
  const TCollection_AsciiString aPath(thePath);
  struct stat aStat;
  if (::stat(aPath.ToCString(), &aStat) != 0)
    return (errno == EACCES || errno == EPERM) ? PCDM_RS_PermissionDenied : PCDM_RS_OpenError;
  if (S_ISDIR(aStat.st_mode))
    return PCDM_RS_OpenError;
  std::ifstream aStream;
  OSD_OpenStream(aStream, thePath, std::ios::in | std::ios::binary);
  if (!aStream.is_open())
    return (errno == EACCES || errno == EPERM) ? PCDM_RS_PermissionDenied : PCDM_RS_OpenError;
  return read(aStream, formatOfExtension(aPath), &thePath, theDocument, theProgress);
}

PCDM_ReaderStatus TDocStd_Application::Open(Standard_IStream& theIStream,
                                            quorvane::handle<TDocStd_Document>& theDocument,
                                            const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theDocument.Nullify();
  return read(theIStream, TCollection_AsciiString(), nullptr, theDocument, theProgress);
}

PCDM_ReaderStatus TDocStd_Application::read(Standard_IStream& theIStream,
                                            const TCollection_AsciiString& theFallbackFormat,
                                            const TCollection_ExtendedString* thePath,
                                            quorvane::handle<TDocStd_Document>& theDocument,
                                            const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const std::streampos aStart = theIStream.tellg();
  char aHead[THE_HEAD_SIZE];
  theIStream.read(aHead, static_cast<std::streamsize>(THE_HEAD_SIZE));
  const Standard_Size aHeadLength = static_cast<Standard_Size>(theIStream.gcount());
  theIStream.clear();

  TCollection_AsciiString aFormat = formatOfContent(aHead, aHeadLength);
  if (aFormat.IsEmpty())
    aFormat = theFallbackFormat;
  if (aFormat.IsEmpty())
    return PCDM_RS_UnrecognizedFileFormat;
  const quorvane::handle<PCDM_RetrievalDriver> aReader = ReaderFromFormat(TCollection_ExtendedString(aFormat));
  if (aReader.IsNull())
    return PCDM_RS_NoDriver;

  // Readers get the stream from its start: sought back when it can be,
  // otherwise replayed through a buffer.
  std::unique_ptr<HeadReplayBuffer> aReplay;
  std::unique_ptr<std::istream>     aReplayStream;
  Standard_IStream* aStream = &theIStream;
  if (aStart == std::streampos(-1) || !theIStream.seekg(aStart))
  {
    theIStream.clear();
    aReplay.reset(new HeadReplayBuffer(aHead, aHeadLength, theIStream.rdbuf()));
    aReplayStream.reset(new std::istream(aReplay.get()));
    aStream = aReplayStream.get();
  }

  const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document(TCollection_ExtendedString(aFormat));
  PCDM_ReaderStatus aStatus = PCDM_RS_OK;
  {
    ProgressSentry<PCDM_RetrievalDriver> aSentry(*aReader, theProgress);
    aReader->SetStatus(PCDM_RS_OK);
    try
    {
      aReader->Read(*aStream, new Storage_Data(), aDocument, this);
      aStatus = aReader->GetStatus();
    }
    catch (const Standard_Failure&)
    {
      aStatus = PCDM_RS_ReaderException;
    }
    catch (const std::exception&)
    {
      aStatus = PCDM_RS_ReaderException;
    }
  }
  if (aStatus != PCDM_RS_OK)
    return aStatus;

  aDocument->Open(this);
  myDocuments.Append(aDocument);
  if (thePath != nullptr)
    aDocument->SetSaved(*thePath);
  else
    aDocument->UnModify();
  theDocument = aDocument;
  return PCDM_RS_OK;
}

PCDM_StoreStatus TDocStd_Application::write(const quorvane::handle<TDocStd_Document>& theDocument,
                                            Standard_OStream& theOStream,
                                            TCollection_ExtendedString& theStatusMessage,
                                            const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theStatusMessage.Clear();
  if (theDocument.IsNull())
  {
    theStatusMessage = storeStatusText(PCDM_SS_Doc_IsNull);
    return PCDM_SS_Doc_IsNull;
  }
  const quorvane::handle<PCDM_StorageDriver> aWriter = WriterFromFormat(theDocument->StorageFormat());
  if (aWriter.IsNull())
  {
    theStatusMessage = storeStatusText(PCDM_SS_UnrecognizedFormat);
    theStatusMessage += TCollection_ExtendedString(" \"");
    theStatusMessage += theDocument->StorageFormat();
    theStatusMessage += TCollection_ExtendedString("\"");
    return PCDM_SS_UnrecognizedFormat;
  }

  PCDM_StoreStatus aStatus = PCDM_SS_OK;
  {
    ProgressSentry<PCDM_StorageDriver> aSentry(*aWriter, theProgress);
    aWriter->SetIsError(Standard_False);
    aWriter->SetStoreStatus(PCDM_SS_OK);
    try
    {
      aWriter->Write(theDocument, theOStream);
      aStatus = aWriter->GetStoreStatus();
      if (aStatus == PCDM_SS_OK && aWriter->IsError())
        aStatus = PCDM_SS_DriverFailure;
      theOStream.flush();
      if (aStatus == PCDM_SS_OK && !theOStream.good())
        aStatus = PCDM_SS_WriteFailure;
    }
    catch (const Standard_Failure& theFailure)
    {
      aStatus = PCDM_SS_Failure;
      theStatusMessage = TCollection_ExtendedString(TCollection_AsciiString("Storage error: ") + theFailure.GetMessageString());
    }
    catch (const std::exception& theError)
    {
      aStatus = PCDM_SS_Failure;
      theStatusMessage = TCollection_ExtendedString(TCollection_AsciiString("Storage error: ") + theError.what());
    }
  }
  if (aStatus != PCDM_SS_OK && theStatusMessage.Length() == 0)
    theStatusMessage = storeStatusText(aStatus);
  return aStatus;
}

PCDM_StoreStatus TDocStd_Application::SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                                             const TCollection_ExtendedString& thePath,
                                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  TCollection_ExtendedString aMessage;
  return SaveAs(theDocument, thePath, aMessage, theProgress);
}

PCDM_StoreStatus TDocStd_Application::SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                                             const TCollection_ExtendedString& thePath,
                                             TCollection_ExtendedString& theStatusMessage,
                                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  theStatusMessage.Clear();
  if (theDocument.IsNull() || WriterFromFormat(theDocument->StorageFormat()).IsNull())
  {
    // Nothing can be written: no file is made, write() says why.
    std::ofstream aNowhere;
    return write(theDocument, aNowhere, theStatusMessage, theProgress);
  }
  PCDM_StoreStatus aStatus = PCDM_SS_OK;
  TCollection_AsciiString anError;
  const Standard_Boolean isSaved = OSD_FileTransaction::WriteFile(
    TCollection_AsciiString(thePath),
    [&](std::ostream& theStream) {
      aStatus = write(theDocument, theStream, theStatusMessage, theProgress);
      return aStatus == PCDM_SS_OK;
    },
    anError);
  if (!isSaved)
  {
    if (!anError.IsEmpty())
    {
      aStatus = aStatus == PCDM_SS_OK ? PCDM_SS_WriteFailure : aStatus;
      theStatusMessage = TCollection_ExtendedString("Storage error: ");
      theStatusMessage += TCollection_ExtendedString(anError, Standard_True);
    }
    return aStatus;
  }
  theDocument->SetSaved(thePath);
  return PCDM_SS_OK;
}

PCDM_StoreStatus TDocStd_Application::SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                                             Standard_OStream& theOStream,
                                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  TCollection_ExtendedString aMessage;
  return write(theDocument, theOStream, aMessage, theProgress);
}

PCDM_StoreStatus TDocStd_Application::SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                                             Standard_OStream& theOStream,
                                             TCollection_ExtendedString& theStatusMessage,
                                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return write(theDocument, theOStream, theStatusMessage, theProgress);
}

PCDM_StoreStatus TDocStd_Application::Save(const quorvane::handle<TDocStd_Document>& theDocument,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  TCollection_ExtendedString aMessage;
  return Save(theDocument, aMessage, theProgress);
}

PCDM_StoreStatus TDocStd_Application::Save(const quorvane::handle<TDocStd_Document>& theDocument,
                                           TCollection_ExtendedString& theStatusMessage,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!theDocument.IsNull() && !theDocument->IsSaved())
  {
    theStatusMessage = "Storage error: the document has no path yet";
    return PCDM_SS_Failure;
  }
  return SaveAs(theDocument, theDocument.IsNull() ? TCollection_ExtendedString() : theDocument->GetPath(),
                theStatusMessage, theProgress);
}
