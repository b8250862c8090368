#include <Message_MsgFile.hxx>

#include <TCollection_AsciiString.hxx>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
  struct MsgTable
  {
    std::mutex Mutex;
    std::unordered_map<std::string, std::string> Texts;
  };

  MsgTable& msgTable()
  {
    static MsgTable THE_TABLE;
    return THE_TABLE;
  }

  bool isBlank(const char theChar) { return theChar == ' ' || theChar == '\t'; }

  //! Parses a message text into (key, text) pairs in file order.
  std::vector<std::pair<std::string, std::string>> parseMessages(const char* theData, std::size_t theSize)
  {
    std::vector<std::pair<std::string, std::string>> aMessages;
    if (theSize >= 3 && std::memcmp(theData, "\xEF\xBB\xBF", 3) == 0)
    {
      theData += 3;
      theSize -= 3;
    }

    std::string aKey;
    std::vector<std::string> aLines;
    auto aFlush = [&]() {
      if (aKey.empty())
        return;
      while (!aLines.empty() && aLines.back().find_first_not_of(" \t") == std::string::npos)
        aLines.pop_back();
      std::string aText;
      for (std::size_t aLineIter = 0; aLineIter < aLines.size(); ++aLineIter)
      {
        if (aLineIter != 0)
          aText += '\n';
        aText += aLines[aLineIter];
      }
      aMessages.emplace_back(std::move(aKey), std::move(aText));
      aKey.clear();
      aLines.clear();
    };

    std::size_t aPos = 0;
    while (aPos < theSize)
    {
      const char* aLineStart = theData + aPos;
      const void* anEol = std::memchr(aLineStart, '\n', theSize - aPos);
      std::size_t aLen = anEol != nullptr ? static_cast<const char*>(anEol) - aLineStart : theSize - aPos;
      aPos += aLen + 1;
      if (aLen > 0 && aLineStart[aLen - 1] == '\r')
        --aLen;

      if (aLen > 0 && aLineStart[0] == '!')
        continue;
      if (aLen > 0 && aLineStart[0] == '.')
      {
        aFlush();
        std::size_t aKeyEnd = 1;
        while (aKeyEnd < aLen && !isBlank(aLineStart[aKeyEnd]))
          ++aKeyEnd;
        aKey.assign(aLineStart + 1, aKeyEnd - 1);
        std::size_t aTextStart = aKeyEnd;
        while (aTextStart < aLen && isBlank(aLineStart[aTextStart]))
          ++aTextStart;
        if (!aKey.empty() && aTextStart < aLen)
          aLines.emplace_back(aLineStart + aTextStart, aLen - aTextStart);
        continue;
      }
      if (!aKey.empty())
        aLines.emplace_back(aLineStart, aLen);
    }
    aFlush();
    return aMessages;
  }

  bool loadText(const char* theData, const std::size_t theSize)
  {
    std::vector<std::pair<std::string, std::string>> aMessages = parseMessages(theData, theSize);
    if (aMessages.empty())
      return false;
    MsgTable& aTable = msgTable();
    std::lock_guard<std::mutex> aLock(aTable.Mutex);
    for (std::pair<std::string, std::string>& aMsg : aMessages)
      aTable.Texts[std::move(aMsg.first)] = std::move(aMsg.second);
    return true;
  }
}

Standard_Boolean Message_MsgFile::LoadFile(const Standard_CString theFileName)
{
  if (theFileName == nullptr || *theFileName == '\0')
    return Standard_False;
  // C streams: reading a folder or a vanished file is an error code, not an exception.
  std::FILE* aFile = std::fopen(theFileName, "rb");
  if (aFile == nullptr)
    return Standard_False;
  std::string aContent;
  char aBuffer[65536];
  std::size_t aNbRead = 0;
  while ((aNbRead = std::fread(aBuffer, 1, sizeof(aBuffer), aFile)) > 0)
    aContent.append(aBuffer, aNbRead);
  const bool isFailed = std::ferror(aFile) != 0;
  std::fclose(aFile);
  return !isFailed && loadText(aContent.data(), aContent.size());
}

Standard_Boolean Message_MsgFile::LoadFromEnv(const Standard_CString theDirEnvName,
                                              const Standard_CString theFileName,
                                              const Standard_CString theLangExt)
{
  if (theDirEnvName == nullptr || theFileName == nullptr)
    return Standard_False;
  const char* aDir = std::getenv(theDirEnvName);
  if (aDir == nullptr || *aDir == '\0')
    return Standard_False;

  std::string anExt = theLangExt != nullptr ? theLangExt : "";
  if (anExt.empty())
  {
    const char* aLang = std::getenv("CSF_LANGUAGE");
    anExt = aLang != nullptr && *aLang != '\0' ? aLang : "us";
  }

  std::string aPath = aDir;
  if (aPath.back() != '/')
    aPath += '/';
  aPath += theFileName;
  aPath += '.';
  aPath += anExt;
  return LoadFile(aPath.c_str());
}

Standard_Boolean Message_MsgFile::LoadFromString(const Standard_CString theContent,
                                                 const Standard_Integer theLength)
{
  if (theContent == nullptr)
    return Standard_False;
  const std::size_t aSize = theLength < 0 ? std::strlen(theContent) : static_cast<std::size_t>(theLength);
  return loadText(theContent, aSize);
}

Standard_Boolean Message_MsgFile::AddMsg(const TCollection_AsciiString& theKey,
                                         const TCollection_AsciiString& theText)
{
  if (theKey.IsEmpty())
    return Standard_False;
  MsgTable& aTable = msgTable();
  std::lock_guard<std::mutex> aLock(aTable.Mutex);
  aTable.Texts[theKey.ToCString()] = std::string(theText.ToCString(), static_cast<std::size_t>(theText.Length()));
  return Standard_True;
}

Standard_Boolean Message_MsgFile::HasMsg(const TCollection_AsciiString& theKey)
{
  MsgTable& aTable = msgTable();
  std::lock_guard<std::mutex> aLock(aTable.Mutex);
  return aTable.Texts.find(theKey.ToCString()) != aTable.Texts.end();
}

TCollection_AsciiString Message_MsgFile::Msg(const Standard_CString theKey)
{
  const char* aKey = theKey != nullptr ? theKey : "";
  {
    MsgTable& aTable = msgTable();
    std::lock_guard<std::mutex> aLock(aTable.Mutex);
    const auto aFound = aTable.Texts.find(aKey);
    if (aFound != aTable.Texts.end())
      return TCollection_AsciiString(aFound->second);
  }
  return TCollection_AsciiString("Unknown message invoked with the keyword ") + aKey;
}

TCollection_AsciiString Message_MsgFile::Msg(const TCollection_AsciiString& theKey)
{
  return Msg(theKey.ToCString());
}
