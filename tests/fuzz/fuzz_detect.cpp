// Format detection of any bytes, under every extension whose rules read the
// content, and the path tools on the same bytes taken as a path or a text.
#include "Fuzz_Tools.hxx"

#include <FileTools.h>
#include <Tools.h>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  static const std::string THE_FOLDER = [] {
    char aTemplate[] = "/tmp/zelvora_fuzz_detect_XXXXXX";
    const char* aPath = ::mkdtemp(aTemplate);
    return std::string(aPath != nullptr ? aPath : "/tmp");
  }();
  const std::string aBytes(reinterpret_cast<const char*>(theData), theSize);

  for (const char* anExt : { "bin", "jt", "ac", "3ds", "xbf", "3dm", "sab", "json", "gltf", "e57", "psl", "off", "blend" })
  {
    const std::string aPath = THE_FOLDER + "/input." + anExt;
    if (FILE* aFile = std::fopen(aPath.c_str(), "wb"))
    {
      std::fwrite(aBytes.data(), 1, aBytes.size(), aFile);
      std::fclose(aFile);
    }
    const FileFormat aFormat = Tools::FormatFromFileContent(aPath.c_str());
    if (aFormat < FileFormat_UNKNOWN || aFormat >= FileFormat_NB)
      Fuzz_Tools::Fail("format outside the table");
  }

  // the same bytes as a path and as a text (cut at the first zero, as C strings are)
  const TCollection_AsciiString aText(aBytes.c_str());
  TCollection_AsciiString aName, anExt, aFolder, aFileName;
  FileTools::GetFileNameAndExtension(aText, aName, anExt);
  if (anExt.Length() > 19)
    Fuzz_Tools::Fail("extension longer than 19 characters");
  FileTools::GetFolderAndFile(aText, aFolder, aFileName);
  const FileFormat aByExt = Tools::FormatFromFileExtension(aText);
  if (aByExt < FileFormat_UNKNOWN || aByExt >= FileFormat_NB)
    Fuzz_Tools::Fail("format outside the table");
  NCollection_IndexedMap<TCollection_AsciiString> aLines;
  Tools::SplitLines(aText, aLines);
  return 0;
}
