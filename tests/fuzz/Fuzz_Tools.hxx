#ifndef Fuzz_Tools_HeaderFile
#define Fuzz_Tools_HeaderFile

#include <CDM_Application.hxx>
#include <Message.hxx>
#include <PCDM_ReaderStatus.hxx>
#include <Storage_Data.hxx>
#include <TDocStd_Document.hxx>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace Fuzz_Tools
{
  //! Drops the printers of the default messenger once: every rejected input
  //! sends a failure message, and printing them would dominate the run.
  inline void SilenceMessages()
  {
    static const bool THE_IS_SILENT = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      return true;
    }();
    (void)THE_IS_SILENT;
  }

  //! The regular files of a folder, sorted: the inputs a corpus replay runs.
  inline std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path& theFolder)
  {
    std::vector<std::filesystem::path> aFiles;
    for (const auto& anEntry : std::filesystem::directory_iterator(theFolder))
      if (anEntry.is_regular_file())
        aFiles.push_back(anEntry.path());
    std::sort(aFiles.begin(), aFiles.end());
    return aFiles;
  }

  //! The bytes of a file.
  inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
  }

  //! Stops the run as a crash: what was read cannot be written and read back.
  [[noreturn]] inline void Fail(const char* theWhat)
  {
    std::fprintf(stderr, "fuzz check failed: %s\n", theWhat);
    std::abort();
  }

  //! Reads theData as a document of theFormat with a new TheReader.
  template <class TheReader>
  PCDM_ReaderStatus ReadDocument(const std::string& theData, const char* theFormat,
                                 quorvane::handle<TDocStd_Document>& theDocument)
  {
    quorvane::handle<TheReader> aReader = new TheReader();
    theDocument = new TDocStd_Document(theFormat);
    std::istringstream aStream(theData);
    aReader->Read(aStream, new Storage_Data(), theDocument, nullptr);
    return aReader->GetStatus();
  }

  //! Reads any bytes as a document; what reads must write and read again.
  template <class TheReader, class TheWriter>
  int DocumentRoundTrip(const std::uint8_t* theData, const std::size_t theSize, const char* theFormat)
  {
    SilenceMessages();
    quorvane::handle<TDocStd_Document> aDocument;
    const std::string aData(reinterpret_cast<const char*>(theData), theSize);
    if (ReadDocument<TheReader>(aData, theFormat, aDocument) != PCDM_RS_OK)
      return 0;
    quorvane::handle<TheWriter> aWriter = new TheWriter();
    std::ostringstream aStream;
    aWriter->Write(aDocument, aStream);
    if (aWriter->IsError())
      Fail("written");
    quorvane::handle<TDocStd_Document> aCopy;
    if (ReadDocument<TheReader>(aStream.str(), theFormat, aCopy) != PCDM_RS_OK)
      Fail("read back");
    return 0;
  }
}

#endif
