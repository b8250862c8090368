#include "XtData_Header.h"

#include "XtData_Reader.h"

#include <Message.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <string>

namespace
{
  // The header is read in lines and segments of at most this many
  // characters, the last place being kept for the terminating zero.
  constexpr int THE_HEADER_BUFFER = 2000;

  const char* const THE_OUT_OF_RANGE = "TCollection_AsciiString::SubString() out of range";

  //! Reads header text the way a line read of a 2000-character buffer does:
  //! up to theDelimiter (taken and dropped), the end of the stream, or 1999
  //! characters, after which the source counts as failed and gives nothing
  //! until cleared.
  class HeaderText
  {
  public:
    explicit HeaderText(XtData_Reader& theReader) : myReader(theReader), myIsFailed(false) {}

    //! Returns the number of characters taken (the delimiter included).
    int Read(std::string& theText, char theDelimiter)
    {
      theText.clear();
      if (myIsFailed)
      {
        return 0;
      }
      int aTaken = 0;
      for (;;)
      {
        if (static_cast<int>(theText.size()) == THE_HEADER_BUFFER - 1)
        {
          myIsFailed = true;
          return aTaken;
        }
        const int aChar = myReader.Get();
        if (aChar < 0)
        {
          myIsFailed = aTaken == 0;
          return aTaken;
        }
        ++aTaken;
        if (aChar == theDelimiter)
        {
          return aTaken;
        }
        theText.push_back(static_cast<char>(aChar));
      }
    }

    bool IsFailed() const { return myIsFailed; }
    void Clear() { myIsFailed = false; }

  private:
    XtData_Reader& myReader;
    bool myIsFailed;
  };

  bool contains(const std::string& theText, const char* theWhat) { return theText.find(theWhat) != std::string::npos; }

  // A whole decimal integer (an optional sign, then digits only).
  bool toInteger(const TCollection_AsciiString& theText, int& theValue)
  {
    const char* aText = theText.ToCString();
    std::size_t aPos = (*aText == '-' || *aText == '+') ? 1 : 0;
    if (aText[aPos] == '\0' || theText.Length() > 11)
    {
      return false;
    }
    for (std::size_t i = aPos; aText[i] != '\0'; ++i)
    {
      if (!std::isdigit(static_cast<unsigned char>(aText[i])))
      {
        return false;
      }
    }
    const long long aValue = std::stoll(aText);
    if (aValue < INT32_MIN || aValue > INT32_MAX)
    {
      return false;
    }
    theValue = static_cast<int>(aValue);
    return true;
  }
}

XtData_Header::XtData_Header()
: myFormat(0),
  myVersion(0),
  mySchema(0),
  myBaseSchema(0),
  myUserFieldSize(0)
{
}

void XtData_Header::AddHeaderEntity(const TCollection_AsciiString& theKey, const TCollection_AsciiString& theValue)
{
  const auto has = [&theKey](const char* theWhat) { return theKey.Search(theWhat) > 0; };
  if (has("MC"))
  {
    (has("MC_MODEL") ? myMachineModel : (has("MC_ID") ? myMachineId : myMachine)) = theValue;
  }
  if (has("OS"))
  {
    (has("OS_RELEASE") ? myOSRelease : myOS) = theValue;
  }
  if (has("FRU")) myFrustrum = theValue;
  if (has("APPL")) myApplication = theValue;
  if (has("SITE")) mySite = theValue;
  if (has("USER")) myUser = theValue;
  if (has("FORMAT"))
  {
    myFormat = theValue.IsEqual("text") ? 0 : 1;
  }
  if (has("GUISE")) myGuise = theValue;
  if (has("KEY")) myKey = theValue;
  if (has("FILE")) myFile = theValue;
  if (has("DATE")) myDate = theValue;
  if (has("SCH")) mySchemaKey = theValue;
  int aSize = 0;
  if (has("USFLD_SIZE") && toInteger(theValue, aSize))
  {
    myUserFieldSize = aSize;
  }
}

bool XtData_Header::Read(std::istream& theStream)
{
  XtData_Reader aReader(theStream, 0);
  const bool isRead = Read(aReader);
  aReader.ReleaseStream();
  return isRead;
}

bool XtData_Header::readTextHeader(XtData_Reader& theReader)
{
  HeaderText aText(theReader);
  std::string aSegment;
  bool isExhausted = false;
  // PART1 opens the key pairs.
  for (;;)
  {
    if (aText.Read(aSegment, ';') == 0)
    {
      isExhausted = true;
      break;
    }
    if (contains(aSegment, "PART1"))
    {
      break;
    }
  }
  bool isFirst = true;
  while (!isExhausted)
  {
    if (aText.Read(aSegment, ';') == 0)
    {
      return false;
    }
    if (aText.IsFailed())
    {
      if (isFirst)
      {
        isExhausted = true;
      }
      else
      {
        // A long segment is read in pieces and joined.
        std::string aPiece;
        do
        {
          aText.Clear();
          aText.Read(aPiece, ';');
          aSegment += aPiece;
        } while (aText.IsFailed() && !aPiece.empty());
      }
    }
    isFirst = false;
    if (contains(aSegment, "PART3"))
    {
      break;
    }
    const std::size_t anEqual = aSegment.find('=');
    if (anEqual == 0)
    {
      throw Standard_OutOfRange(THE_OUT_OF_RANGE);
    }
    if (anEqual != std::string::npos)
    {
      AddHeaderEntity(TCollection_AsciiString(aSegment.substr(0, anEqual).c_str()),
                      TCollection_AsciiString(aSegment.substr(anEqual + 1).c_str()));
    }
  }
  if (isExhausted && !theReader.Rewind())
  {
    return false;
  }
  // END_OF_HEADER ends the text header: the rest of this line, then whole lines.
  aText.Clear();
  for (;;)
  {
    if (aText.Read(aSegment, '\n') == 0)
    {
      return false;
    }
    if (contains(aSegment, "END_OF_HEADER"))
    {
      return true;
    }
  }
}

bool XtData_Header::readFormatMark(XtData_Reader& theReader, int theChar, int& theLengthWidth, bool& theToDetect)
{
  int aChar = theChar;
  while (aChar >= 0 && aChar != 'B' && aChar != 'P' && aChar != 'T')
  {
    aChar = theReader.Get();
  }
  theToDetect = false;
  switch (aChar)
  {
    case 'T':
      myFormat = 0;
      theLengthWidth = 0;
      return true;
    case 'B':
      myFormat = XtData_Reader::Format_Binary;
      theLengthWidth = 4;
      theToDetect = true;
      return true;
    case 'P':
    {
      if (theReader.Get() != 'S' || theReader.Get() != 0)
      {
        return false;
      }
      const int anOrder = theReader.Get();
      if (anOrder != 0 && anOrder != 1)
      {
        return false;
      }
      if (anOrder == 1)
      {
        // The double format and the character set follow; only IEEE and
        // ASCII are read, as the bytes come.
        for (int i = 0; i < 3; ++i)
        {
          if (theReader.Get() < 0)
          {
            return false;
          }
        }
      }
      myFormat = XtData_Reader::Format_Binary;
      theLengthWidth = 2;
      theToDetect = anOrder == 1;
      return true;
    }
    default: return false;
  }
}

bool XtData_Header::splitSchemaKey(const TCollection_AsciiString& theKey)
{
  const int aFirst = theKey.Search("_");
  const int aLast = theKey.SearchFromEnd("_");
  if (aFirst <= 1 || aLast >= theKey.Length() || (aFirst != aLast && aLast == aFirst + 1))
  {
    throw Standard_OutOfRange(THE_OUT_OF_RANGE);
  }
  const TCollection_AsciiString aVersion = theKey.SubString(1, aFirst - 1);
  const TCollection_AsciiString aSchema = theKey.SubString(aFirst + 1, aFirst == aLast ? theKey.Length() : aLast - 1);
  const TCollection_AsciiString aBase = theKey.SubString(aLast + 1, theKey.Length());
  int aValues[3] = {0, 0, 0};
  if (!toInteger(aVersion, aValues[0]) || !toInteger(aSchema, aValues[1]) || !toInteger(aBase, aValues[2]))
  {
    return false;
  }
  myVersion = aValues[0];
  mySchema = aValues[1];
  myBaseSchema = aValues[2];
  if (myVersion >= 101 && myVersion <= 199)
  {
    mySchema = myBaseSchema = 1001;
  }
  return true;
}

bool XtData_Header::readSchemaKey(XtData_Reader& theReader, const TCollection_AsciiString& theVersionRecord,
                                  TCollection_AsciiString& theKey, bool& theHasSize)
{
  theHasSize = true;
  if (theVersionRecord.Length() == 1 || myGuise.IsEqual("schema"))
  {
    // An old key: the last word of the text up to ";", its last "/" read as "_".
    theHasSize = false;
    TCollection_AsciiString aText;
    theReader.ReadLong(aText);
    const int aBlank = aText.SearchFromEnd(" ");
    if (aBlank < 1)
    {
      return false;
    }
    theKey = aText.SubString(aBlank + 1, aText.Length());
    const int aSlash = theKey.SearchFromEnd("/");
    if (aSlash < 1)
    {
      return false;
    }
    theKey.SetValue(aSlash, '_');
    return true;
  }
  int aLength = 0;
  if (!theReader.Read(aLength, 4) || !theReader.ReadShort(aLength, theKey) || theKey.Length() <= 4)
  {
    return false;
  }
  theKey.Remove(1, 4);
  return true;
}

bool XtData_Header::readUserFieldSize(XtData_Reader& theReader)
{
  if (!theReader.IsBinary())
  {
    int aNext = theReader.Peek();
    while (aNext == '\r' || aNext == '\n')
    {
      theReader.Get();
      aNext = theReader.Peek();
    }
    if (aNext < '0' || aNext > '9')
    {
      myUserFieldSize = 0;
      Message::DefaultMessenger()->Send("Warning! XtData_Header: User field size is missing", Message_Warning);
      return true;
    }
  }
  if (mySchema != myBaseSchema)
  {
    // The highest node type of the writer's schema: not needed to read.
    int aHighest = 0;
    if (!theReader.Read(aHighest, 2))
    {
      return false;
    }
  }
  return theReader.Read(myUserFieldSize, 4);
}

bool XtData_Header::Read(XtData_Reader& theReader)
{
  int aChar = theReader.Get();
  if (aChar < 0)
  {
    return false;
  }
  if (aChar == '*')
  {
    if (!readTextHeader(theReader))
    {
      return false;
    }
    aChar = theReader.Get();
    if (aChar < 0)
    {
      aChar = '*';
    }
  }
  int aLengthWidth = 0;
  bool toDetect = false;
  if (!readFormatMark(theReader, aChar, aLengthWidth, toDetect))
  {
    return false;
  }
  theReader.SetFormat(myFormat);
  int aLength = 0;
  if (!theReader.Read(aLength, aLengthWidth == 0 ? 4 : aLengthWidth))
  {
    return false;
  }
  if (toDetect && aLength > 1000)
  {
    // Read big-endian, a little-endian length looks huge: swap it.
    myFormat |= XtData_Reader::Format_LittleEndian;
    theReader.SetFormat(myFormat);
    const unsigned int aBits = static_cast<unsigned int>(aLength);
    aLength = aLengthWidth == 4 ? static_cast<int>(((aBits & 0xFFu) << 24) | ((aBits & 0xFF00u) << 8)
                                                   | ((aBits >> 8) & 0xFF00u) | (aBits >> 24))
                                : static_cast<int>(((aBits & 0xFFu) << 8) | ((aBits >> 8) & 0xFFu));
  }
  TCollection_AsciiString aRecord;
  if (!theReader.ReadShort(aLength, aRecord) || aRecord.IsEmpty())
  {
    return false;
  }
  TCollection_AsciiString aKey;
  bool hasSize = true;
  try
  {
    QRV_CATCH_SIGNALS
    if (!readSchemaKey(theReader, aRecord, aKey, hasSize))
    {
      return false;
    }
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
  if (!splitSchemaKey(aKey))
  {
    return false;
  }
  return !hasSize || readUserFieldSize(theReader);
}

bool XtData_Header::Write(std::ostream& theStream) const
{
  const std::time_t aNow = std::time(nullptr);
  std::string aDate = std::ctime(&aNow);
  aDate.erase(std::remove_if(aDate.begin(), aDate.end(), [](char c) { return c == '\r' || c == '\n'; }), aDate.end());
  theStream << "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n"
            << "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n"
            << "**PART1;\n"
            << "MC=" << myMachine.ToCString() << ";\n"
            << "MC_MODEL=" << myMachineModel.ToCString() << ";\n"
            << "MC_ID=" << myMachineId.ToCString() << ";\n"
            << "OS=" << myOS.ToCString() << ";\n"
            << "OS_RELEASE=" << myOSRelease.ToCString() << ";\n"
            << "FRU=QUORVANE Parasolid interface 7.4.1;\n"
            << "APPL=" << myApplication.ToCString() << ";\n"
            << "SITE=" << mySite.ToCString() << ";\n"
            << "USER=" << myUser.ToCString() << ";\n"
            << "FORMAT=" << ((myFormat & 1) != 0 ? "binary" : "text") << ";\n"
            << "GUISE=transmit;\n"
            << "KEY=" << myKey.ToCString() << ";\n"
            << "FILE=" << myFile.ToCString() << ";\n"
            << "DATE=" << aDate << ";\n"
            << "**PART2;\n"
            << "SCH=SCH_" << myVersion << "_" << mySchema << ";\n"
            << "USFLD_SIZE=" << myUserFieldSize << ";\n"
            << "**PART3;\n"
            << "**END_OF_HEADER*****************************************************************\n";
  const std::string aRecord1 = "TRANSMIT FILE created by modeller version " + std::to_string(myVersion);
  const std::string aRecord2 = "SCH_" + std::to_string(myVersion) + "_" + std::to_string(mySchema);
  theStream << "T" << aRecord1.size() << " " << aRecord1 << aRecord2.size() << " " << aRecord2 << myUserFieldSize << " ";
  return true;
}

void XtData_Header::Dump(const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
  {
    return;
  }
  const auto line = [&theMessenger](const char* theLabel, const TCollection_AsciiString& theValue) {
    theMessenger->Send(TCollection_AsciiString(theLabel) + theValue, Message_Info);
  };
  theMessenger->Send("====  Dump Of Parasolid Header File ===", Message_Info);
  theMessenger->Send("", Message_Info);
  theMessenger->Send("", Message_Info);
  line("Make of computer : ", myMachine);
  line("Model of computer : ", myMachineModel);
  line("Unique Machine Identifier : ", myMachineId);
  line("Name of Operating System : ", myOS);
  line("Version of OS : ", myOSRelease);
  line("Frustrum supplier and implementation name : ", myFrustrum);
  line("Application which is using Parasolid : ", myApplication);
  line("Site at which application is running : ", mySite);
  line("Login name of user : ", myUser);
  line("Format of file : ", TCollection_AsciiString((myFormat & 1) != 0 ? "binary" : "text"));
  line("Guise of File", myGuise);
  line("Name Of Key : ", myKey);
  line("Name Of File : ", myFile);
  line("Date of creation : ", myDate);
  line("Name of Schema Key : ", mySchemaKey);
  line("Length of user field : ", TCollection_AsciiString(myUserFieldSize));
  theMessenger->Send("", Message_Info);
  theMessenger->Send("", Message_Info);
  theMessenger->Send("====  End Of Header Dump.", Message_Info);
}
