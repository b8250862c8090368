#include <Tools.h>

#include <FileTools.h>
#include <FormatProbe.h>

#include <Message.hxx>
#include <OSD_File.hxx>
#include <OSD_Path.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

namespace
{
  //! The look-ups of detection, made from the rows once and again when a row is added.
  struct FormatIndex
  {
    struct ExtensionEntry
    {
      std::string Extension;
      const Tools::NamedFormat* Row;
    };

    struct SignEntry
    {
      int Order;
      bool (*Test)(const FormatProbe&);
      FileFormat Format;
    };

    std::deque<Tools::NamedFormat> Added;       // a deque keeps the rows where they are
    std::vector<const Tools::NamedFormat*> Rows; // the built-in rows by value, then the added ones
    std::vector<ExtensionEntry> ByExtension;     // in row order
    std::vector<SignEntry> BySign;               // by order, ties in row order

    FormatIndex()
    {
      for (const Tools::NamedFormat& aRow : Tools::THE_NAMED_FORMATS)
      {
        Rows.push_back(&aRow);
      }
      update();
    }

    void Add(const Tools::NamedFormat& theRow)
    {
      Added.push_back(theRow);
      Rows.push_back(&Added.back());
      update();
    }

  private:
    void update()
    {
      ByExtension.clear();
      BySign.clear();
      for (const Tools::NamedFormat* aRow : Rows)
      {
        const std::string anExtensions(aRow->Extensions != nullptr ? aRow->Extensions : "");
        size_t aPos = 0;
        while ((aPos = anExtensions.find_first_not_of(' ', aPos)) != std::string::npos)
        {
          const size_t anEnd = std::min(anExtensions.find(' ', aPos), anExtensions.size());
          ByExtension.push_back({ anExtensions.substr(aPos, anEnd - aPos), aRow });
          aPos = anEnd;
        }
        for (const Tools::FormatSign& aSign : aRow->Signs)
        {
          if (aSign.Test != nullptr)
          {
            BySign.push_back({ aSign.Order, aSign.Test, aRow->Format });
          }
        }
      }
      std::stable_sort(BySign.begin(), BySign.end(),
                       [](const SignEntry& theLeft, const SignEntry& theRight) { return theLeft.Order < theRight.Order; });
    }
  };

  FormatIndex& formatIndex()
  {
    static FormatIndex THE_INDEX;
    return THE_INDEX;
  }
}

const std::vector<const Tools::NamedFormat*>& Tools::AllFormats()
{
  return formatIndex().Rows;
}

const Tools::NamedFormat& Tools::NamedFormatOf(int theFormat)
{
  if (theFormat >= 0 && theFormat < FileFormat_NB)
  {
    return THE_NAMED_FORMATS[theFormat];
  }
  if (theFormat >= FileFormat_NB)
  {
    for (const NamedFormat& aRow : formatIndex().Added)
    {
      if (aRow.Format == theFormat)
      {
        return aRow;
      }
    }
  }
  return THE_NAMED_FORMATS[FileFormat_UNKNOWN];
}

FileFormat Tools::FormatFromName(const char* theName)
{
  if (theName == nullptr || *theName == '\0')
  {
    return FileFormat_UNKNOWN;
  }
  for (const NamedFormat* aRow : AllFormats())
  {
    if (std::strcmp(aRow->Name, theName) == 0)
    {
      return aRow->Format;
    }
  }
  return FileFormat_UNKNOWN;
}

bool Tools::addFormat(const NamedFormat& theRow)
{
  if (theRow.Name == nullptr || *theRow.Name == '\0' || theRow.Format < 0
      || FormatFromName(theRow.Name) != FileFormat_UNKNOWN || NamedFormatOf(theRow.Format).Format == theRow.Format)
  {
    return false;
  }
  formatIndex().Add(theRow);
  return true;
}

FileFormat Tools::FormatFromFileExtension(const TCollection_AsciiString& thePath)
{
  // Callers rely on detection never throwing, whatever the path holds.
  try
  {
    return formatFromExtension(thePath);
  }
  catch (const Standard_Failure&)
  {
    return FileFormat_UNKNOWN;
  }
}

FileFormat Tools::FormatFromFileContent(const TCollection_AsciiString& thePath)
{
  try
  {
    return formatFromContent(thePath);
  }
  catch (const Standard_Failure&)
  {
    return FileFormat_UNKNOWN;
  }
}

FileFormat Tools::formatFromExtension(const TCollection_AsciiString& thePath)
{
  TCollection_AsciiString aName, anExt;
  FileTools::GetFileNameAndExtension(thePath, aName, anExt);
  if (anExt.IsEmpty())
  {
    return FileFormat_UNKNOWN;
  }
  for (const FormatIndex::ExtensionEntry& anEntry : formatIndex().ByExtension)
  {
    if (anExt.IsEqual(anEntry.Extension.c_str())
        && (anEntry.Row->ExtensionCheck == nullptr || anEntry.Row->ExtensionCheck(thePath)))
    {
      return anEntry.Row->Format;
    }
  }
  return FileFormat_UNKNOWN;
}

FileFormat Tools::formatFromContent(const TCollection_AsciiString& thePath)
{
  TCollection_AsciiString aName, anExt;
  FileTools::GetFileNameAndExtension(thePath, aName, anExt);

  // fopen succeeds on a folder on Linux, so a folder is told apart first.
  OSD_File aNode{ OSD_Path(thePath) };
  const OSD_KindFile aKind = aNode.KindOfFile();
  if (aKind == OSD_DIRECTORY)
  {
    return FileFormat_FOLDER;
  }
  // Opening a pipe waits for a writer, and a device may never end: neither is a model file.
  FormatProbe aProbe(thePath, anExt);
  if (aKind == OSD_SOCKET || !aProbe.Read())
  {
    Message::DefaultMessenger()->Send("The file cannot be opened", Message_Fail);
    return FileFormat_UNKNOWN;
  }
  for (const FormatIndex::SignEntry& aSign : formatIndex().BySign)
  {
    if (aSign.Test(aProbe))
    {
      return aSign.Format;
    }
  }
  return FileFormat_UNKNOWN;
}

void Tools::SplitLines(const TCollection_AsciiString& theText, NCollection_IndexedMap<TCollection_AsciiString>& theLines)
{
  const int aLen = theText.Length();
  const char* aData = theText.ToCString();
  int aStart = 0;
  for (int aPos = 0; aPos < aLen; ++aPos)
  {
    const char aChar = aData[aPos];
    if (aChar != '\n' && aChar != '\r')
    {
      continue;
    }
    if (aPos > aStart)
    {
      TCollection_AsciiString aLine(aData + aStart, aPos - aStart);
      aLine.RightAdjust();
      theLines.Add(aLine);
    }
    if (aChar == '\r' && aPos + 1 < aLen && aData[aPos + 1] == '\n')
    {
      ++aPos;
    }
    aStart = aPos + 1;
  }
  if (aStart < aLen)
  {
    TCollection_AsciiString aLine(aData + aStart, aLen - aStart);
    aLine.RightAdjust();
    theLines.Add(aLine);
  }
}
