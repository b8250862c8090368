#include <Interface_MSG.hxx>

#include <OSD_Process.hxx>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <unordered_set>

namespace
{
  struct Table
  {
    std::mutex Mutex;
    std::map<std::string, const char*> Items;
    // Texts are never freed, so pointers handed out survive a re-Record.
    std::unordered_set<std::string> Pool;

    const char* intern(const std::string& theText) { return Pool.insert(theText).first->c_str(); }
  };

  Table& table()
  {
    static Table THE_TABLE;
    return THE_TABLE;
  }

  const char* const THE_DEFAULT_DATE = "%4.4d-%2.2d-%2.2d:%2.2d-%2.2d-%2.2d";

  // A user format is accepted only when every conversion takes one int and
  // there are at most six of them; anything else would read arguments that
  // were never passed.
  bool isIntegerFormat(const char* theFormat)
  {
    int aNbConv = 0;
    for (const char* aChar = theFormat; *aChar != '\0'; ++aChar)
    {
      if (*aChar != '%')
        continue;
      ++aChar;
      if (*aChar == '%')
        continue;
      while (*aChar != '\0' && std::strchr("-+ #0", *aChar) != nullptr)
        ++aChar;
      while (*aChar >= '0' && *aChar <= '9')
        ++aChar;
      if (*aChar == '.')
      {
        ++aChar;
        while (*aChar >= '0' && *aChar <= '9')
          ++aChar;
      }
      if (*aChar == '\0' || std::strchr("diouxXc", *aChar) == nullptr)
        return false;
      if (++aNbConv > 6)
        return false;
    }
    return true;
  }
}

Standard_CString Interface_MSG::Translated(const Standard_CString theKey)
{
  if (theKey == nullptr)
    return "";
  Table& aTable = table();
  std::lock_guard<std::mutex> aLock(aTable.Mutex);
  const auto anIter = aTable.Items.find(theKey);
  return anIter != aTable.Items.end() ? anIter->second : theKey;
}

void Interface_MSG::Record(const Standard_CString theKey, const Standard_CString theItem)
{
  if (theKey == nullptr || theKey[0] == '\0')
    return;
  Table& aTable = table();
  std::lock_guard<std::mutex> aLock(aTable.Mutex);
  aTable.Items[theKey] = aTable.intern(theItem != nullptr ? theItem : "");
}

Standard_Boolean Interface_MSG::IsKey(const Standard_CString theKey)
{
  if (theKey == nullptr)
    return Standard_False;
  Table& aTable = table();
  std::lock_guard<std::mutex> aLock(aTable.Mutex);
  return aTable.Items.count(theKey) != 0;
}

Standard_Integer Interface_MSG::Read(std::istream& theStream)
{
  Standard_Integer aNbItems = 0;
  std::string aKey, aText, aLine;
  bool hasKey = false;
  auto flush = [&]() {
    if (hasKey)
    {
      Record(aKey.c_str(), aText.c_str());
      ++aNbItems;
    }
  };
  while (std::getline(theStream, aLine))
  {
    if (!aLine.empty() && aLine.back() == '\r')
      aLine.pop_back();
    if (!aLine.empty() && aLine[0] == '@')
    {
      if (aLine.size() > 1 && aLine[1] == '@')
        continue;
      flush();
      aKey = aLine.substr(1);
      aText.clear();
      hasKey = !aKey.empty();
      continue;
    }
    if (!hasKey)
      continue;
    if (!aText.empty())
      aText += '\n';
    aText += aLine;
  }
  flush();
  return aNbItems;
}

Standard_Integer Interface_MSG::Read(const Standard_CString theFileName)
{
  std::ifstream aStream(theFileName != nullptr ? theFileName : "");
  if (!aStream.good())
    return -1;
  return Read(aStream);
}

Standard_Integer Interface_MSG::Write(Standard_OStream& theStream, const Standard_CString theRootKey)
{
  const std::string aRoot(theRootKey != nullptr ? theRootKey : "");
  Table& aTable = table();
  std::lock_guard<std::mutex> aLock(aTable.Mutex);
  Standard_Integer aNbItems = 0;
  for (const auto& anItem : aTable.Items)
  {
    if (anItem.first.compare(0, aRoot.size(), aRoot) != 0)
      continue;
    theStream << "@" << anItem.first << "\n" << anItem.second << "\n";
    ++aNbItems;
  }
  return aNbItems;
}

void Interface_MSG::TDate(Standard_Character* theText, const Standard_Size theSize,
                          const Standard_Integer theYear, const Standard_Integer theMonth,
                          const Standard_Integer theDay, const Standard_Integer theHour,
                          const Standard_Integer theMinute, const Standard_Integer theSecond,
                          const Standard_CString theFormat)
{
  if (theText == nullptr || theSize == 0)
    return;
  Standard_Integer aValues[6] = { theYear, theMonth, theDay, theHour, theMinute, theSecond };
  if (theYear == 0 && theSecond != 0)
  {
    OSD_Process aProcess;
    const Quantity_Date aNow = aProcess.SystemDate();
    const Standard_Integer aCurrent[6] = { aNow.Year(), aNow.Month(), aNow.Day(),
                                           aNow.Hour(), aNow.Minute(), aNow.Second() };
    // Leading zero fields are completed; the first non-zero one stops it.
    // When the minute is completed, the second follows it.
    for (int anIndex = 0; anIndex < 5 && aValues[anIndex] == 0; ++anIndex)
    {
      aValues[anIndex] = aCurrent[anIndex];
      if (anIndex == 4)
        aValues[5] = aCurrent[5];
    }
  }

  const char* aFormat = THE_DEFAULT_DATE;
  if (theFormat != nullptr && (theFormat[0] == 'C' || theFormat[0] == 'c') && theFormat[1] == ':'
      && isIntegerFormat(theFormat + 2))
    aFormat = theFormat + 2;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
  std::snprintf(theText, theSize, aFormat, aValues[0], aValues[1], aValues[2], aValues[3], aValues[4], aValues[5]);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
}

TCollection_AsciiString Interface_MSG::TDate(const Standard_Integer theYear, const Standard_Integer theMonth,
                                             const Standard_Integer theDay, const Standard_Integer theHour,
                                             const Standard_Integer theMinute, const Standard_Integer theSecond,
                                             const Standard_CString theFormat)
{
  char aBuffer[256];
  TDate(aBuffer, sizeof(aBuffer), theYear, theMonth, theDay, theHour, theMinute, theSecond, theFormat);
  return TCollection_AsciiString(aBuffer);
}
