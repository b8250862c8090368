#include "AcisEnt_KeptFields.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

#include <Standard_CString.hxx>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

namespace
{
  //! One field of kept contents.
  struct Token
  {
    enum Kind { Pointer, Integer, Integer64, Real, String, Word, Open, Close, True, False, Triple, Enumeration };
    Kind TheKind;
    size_t Start;  //!< first byte of the field in the contents
    size_t Length; //!< bytes of the field
    long long IntValue;
    double Reals[3];
    std::string Text;
    unsigned char Tag;
  };

  int raw32(const std::string& theBytes, const size_t thePos)
  {
    const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(theBytes.data()) + thePos;
    return static_cast<int>(aBytes[0] | (aBytes[1] << 8) | (aBytes[2] << 16) | (static_cast<unsigned int>(aBytes[3]) << 24));
  }

  double rawReal(const std::string& theBytes, const size_t thePos)
  {
    unsigned long long aBits = 0;
    for (int aByte = 7; aByte >= 0; --aByte)
      aBits = (aBits << 8) | static_cast<unsigned char>(theBytes[thePos + aByte]);
    double aValue = 0.0;
    std::memcpy(&aValue, &aBits, 8);
    return aValue;
  }

  bool isBlank(const char theChar)
  {
    return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n';
  }

  bool parseWhole(const std::string& theText, long long& theValue)
  {
    if (theText.empty())
      return false;
    char* anEnd = nullptr;
    errno = 0;
    const long long aValue = std::strtoll(theText.c_str(), &anEnd, 10);
    if (*anEnd != '\0' || errno == ERANGE || aValue < std::numeric_limits<int>::min() || aValue > std::numeric_limits<int>::max())
      return false;
    theValue = aValue;
    return true;
  }

  //! The fields of text contents; a "@" count takes its characters along.
  void textTokens(const std::string& theText, const std::function<void(const Token&)>& theVisit)
  {
    size_t aPos = 0;
    while (aPos < theText.size())
    {
      if (isBlank(theText[aPos]))
      {
        ++aPos;
        continue;
      }
      Token aToken{};
      aToken.Start = aPos;
      while (aPos < theText.size() && !isBlank(theText[aPos]))
        ++aPos;
      const std::string aWord = theText.substr(aToken.Start, aPos - aToken.Start);
      long long aValue = 0;
      if (aWord[0] == '@' && parseWhole(aWord.substr(1), aValue) && aValue >= 0)
      {
        // As the reader takes a string: one that would run to the end of
        // the record ends at its last character other than a blank.
        const size_t aFrom = std::min(aPos + 1, theText.size());
        size_t aTake = std::min(static_cast<size_t>(aValue), theText.size() - aFrom);
        if (static_cast<size_t>(aValue) >= theText.size() - aFrom)
          while (aTake > 0 && (theText[aFrom + aTake - 1] == ' ' || theText[aFrom + aTake - 1] == '\t'))
            --aTake;
        aToken.TheKind = Token::String;
        aToken.Text = theText.substr(aFrom, aTake);
        // An empty string ends with its count, without the blank after it.
        if (aTake > 0)
          aPos = aFrom + aTake;
      }
      else if (aWord[0] == '$' && parseWhole(aWord.substr(1), aValue))
      {
        aToken.TheKind = Token::Pointer;
        aToken.IntValue = aValue;
      }
      else if (parseWhole(aWord, aValue))
      {
        aToken.TheKind = Token::Integer;
        aToken.IntValue = aValue;
      }
      else if (aWord == "{" || aWord == "}")
        aToken.TheKind = aWord == "{" ? Token::Open : Token::Close;
      else
      {
        char* anEnd = nullptr;
        const double aReal = Strtod(aWord.c_str(), &anEnd);
        if (anEnd != aWord.c_str() && *anEnd == '\0')
        {
          aToken.TheKind = Token::Real;
          aToken.Reals[0] = aReal;
        }
        else
        {
          aToken.TheKind = Token::Word;
          aToken.Text = aWord;
        }
      }
      aToken.Length = aPos - aToken.Start;
      theVisit(aToken);
    }
  }

  //! The fields of SAB contents, framed by the reader before; a field that
  //! does not fit ends the walk.
  void binaryTokens(const std::string& theBytes, const std::function<void(const Token&)>& theVisit)
  {
    size_t aPos = 0;
    while (aPos < theBytes.size())
    {
      Token aToken{};
      aToken.Start = aPos;
      aToken.Tag = static_cast<unsigned char>(theBytes[aPos]);
      const size_t aLeft = theBytes.size() - aPos - 1;
      size_t aSize = 0;
      switch (aToken.Tag)
      {
        case 4:
        case 12:
        case 21:
          if (aLeft < 4)
            return;
          aSize = 4;
          aToken.IntValue = raw32(theBytes, aPos + 1);
          aToken.TheKind = aToken.Tag == 4 ? Token::Integer : (aToken.Tag == 12 ? Token::Pointer : Token::Enumeration);
          break;
        case 23:
          if (aLeft < 8)
            return;
          aSize = 8;
          aToken.TheKind = Token::Integer64;
          for (int aByte = 7; aByte >= 0; --aByte)
            aToken.IntValue = static_cast<long long>((static_cast<unsigned long long>(aToken.IntValue) << 8)
                                                     | static_cast<unsigned char>(theBytes[aPos + 1 + aByte]));
          break;
        case 6:
          if (aLeft < 8)
            return;
          aSize = 8;
          aToken.TheKind = Token::Real;
          aToken.Reals[0] = rawReal(theBytes, aPos + 1);
          break;
        case 19:
        case 20:
          if (aLeft < 24)
            return;
          aSize = 24;
          aToken.TheKind = Token::Triple;
          for (int anIndex = 0; anIndex < 3; ++anIndex)
            aToken.Reals[anIndex] = rawReal(theBytes, aPos + 1 + 8 * anIndex);
          break;
        case 7:
        case 13:
        case 14:
        {
          if (aLeft < 1)
            return;
          const size_t aLength = static_cast<unsigned char>(theBytes[aPos + 1]);
          if (aLeft - 1 < aLength)
            return;
          aSize = 1 + aLength;
          aToken.TheKind = aToken.Tag == 7 ? Token::String : Token::Word;
          aToken.Text = theBytes.substr(aPos + 2, aLength);
          break;
        }
        case 18:
        {
          if (aLeft < 4)
            return;
          const int aLength = raw32(theBytes, aPos + 1);
          if (aLength < 0 || aLeft - 4 < static_cast<size_t>(aLength))
            return;
          aSize = 4 + static_cast<size_t>(aLength);
          aToken.TheKind = Token::String;
          aToken.Text = theBytes.substr(aPos + 5, static_cast<size_t>(aLength));
          break;
        }
        case 10:
        case 11:
          aToken.TheKind = aToken.Tag == 10 ? Token::True : Token::False;
          break;
        case 15:
        case 16:
          aToken.TheKind = aToken.Tag == 15 ? Token::Open : Token::Close;
          break;
        default:
          return;
      }
      aPos += 1 + aSize;
      aToken.Length = aPos - aToken.Start;
      theVisit(aToken);
    }
  }

  void walk(const std::string& theContents, const bool theIsBinary, const std::function<void(const Token&)>& theVisit)
  {
    if (theIsBinary)
      binaryTokens(theContents, theVisit);
    else
      textTokens(theContents, theVisit);
  }

  //! True when theWord reads back from text as the same word.
  bool isTextWord(const std::string& theWord)
  {
    if (theWord.find('#') != std::string::npos)
      return false;
    int aCount = 0;
    bool isSame = false;
    textTokens(theWord, [&](const Token& theToken) {
      ++aCount;
      isSame = theToken.TheKind == Token::Word && theToken.Text == theWord;
    });
    return aCount == 1 && isSame;
  }

  //! theToken written as a field of the other form.
  void convert(AcisEnt_Writer& theWriter, const Token& theToken, const int thePointer)
  {
    switch (theToken.TheKind)
    {
      case Token::Pointer:
        theWriter.AddPointer(thePointer);
        break;
      case Token::Integer:
      case Token::Enumeration:
        theWriter.AddInteger(static_cast<int>(theToken.IntValue));
        break;
      case Token::Integer64:
        theWriter.AddInteger64(static_cast<unsigned long long>(theToken.IntValue));
        break;
      case Token::Real:
        theWriter.AddReal(theToken.Reals[0]);
        break;
      case Token::Triple:
        theWriter.AddXYZ(gp_XYZ(theToken.Reals[0], theToken.Reals[1], theToken.Reals[2]), theToken.Tag == 19);
        break;
      case Token::String:
        theWriter.AddString(TCollection_AsciiString(theToken.Text.c_str()));
        break;
      case Token::Open:
        if (theWriter.IsSat())
          theWriter.AddText(" {");
        else
          theWriter.AddKey(15);
        break;
      case Token::Close:
        theWriter.EndSubtype();
        break;
      case Token::True:
      case Token::False:
        theWriter.AddBoolean(theToken.TheKind == Token::True, true);
        break;
      case Token::Word:
        // A word that text would split or read as another kind goes as a string.
        if (theWriter.IsSat() && !isTextWord(theToken.Text))
          theWriter.AddString(TCollection_AsciiString(theToken.Text.c_str()));
        else if (theWriter.IsSat())
        {
          theWriter.AddText(" ");
          theWriter.AddText(theToken.Text.c_str(), theToken.Text.size());
        }
        else if (theToken.Text == "TRUE" || theToken.Text == "FALSE")
          theWriter.AddBoolean(theToken.Text == "TRUE", true);
        // The marks of a range: an infinite and a finite end.
        else if (theToken.Text == "I" || theToken.Text == "F")
          theWriter.AddKey(theToken.Text == "F" ? 10 : 11);
        // An identifier may read "%" as the mark of a shared text: such a
        // word goes as a string.
        else if (theToken.Text.find('%') != std::string::npos)
          theWriter.AddString(TCollection_AsciiString(theToken.Text.c_str()));
        else
          AcisEnt_KeptFields::WriteKeyword(theWriter, TCollection_AsciiString(theToken.Text.c_str()));
        break;
    }
  }
}

namespace
{
std::vector<int> pointersOf(const std::string& theContents, const bool theIsBinary)
{
  std::vector<int> aPointers;
  walk(theContents, theIsBinary, [&aPointers](const Token& theToken) {
    if (theToken.TheKind == Token::Pointer)
      aPointers.push_back(static_cast<int>(theToken.IntValue));
  });
  return aPointers;
}
}

void AcisEnt_KeptFields::WriteKeyword(AcisEnt_Writer& theWriter, const TCollection_AsciiString& theName, const bool theMore)
{
  if (theWriter.IsSat())
  {
    theWriter.AddText(theName.ToCString());
    if (theMore)
      theWriter.AddText("-");
    return;
  }
  const std::string aName(theName.ToCString());
  size_t aFrom = 0;
  for (;;)
  {
    const size_t aDash = aName.find('-', aFrom);
    const std::string aPart = aName.substr(aFrom, aDash == std::string::npos ? std::string::npos : aDash - aFrom);
    // An identifier holds at most 255 characters.
    const size_t aLength = std::min<size_t>(aPart.size(), 255);
    theWriter.AddKey(aDash == std::string::npos && !theMore ? 13 : 14);
    theWriter.AddKey(static_cast<unsigned char>(aLength));
    theWriter.AddText(aPart.c_str(), aLength);
    if (aDash == std::string::npos)
      break;
    aFrom = aDash + 1;
  }
}

void AcisEnt_KeptFields::Write(AcisEnt_Writer& theWriter) const
{
  const std::string& theContents = myContents;
  const bool theIsBinary = myIsBinary;
  const std::vector<quorvane::handle<AcisEnt_AcisObject>>& theTargets = myTargets;
  if (theContents.empty())
    return;
  size_t aPointer = 0;
  const auto aValue = [&theTargets, &aPointer](const Token& theToken) {
    const size_t anIndex = aPointer++;
    return anIndex < theTargets.size() && !theTargets[anIndex].IsNull() ? theTargets[anIndex]->SequenceNumber()
                                                                        : static_cast<int>(theToken.IntValue);
  };
  if (theIsBinary != theWriter.IsSat())
  {
    // The same form: the bytes as read, only the pointer values renumbered.
    if (!theIsBinary)
      theWriter.AddSeparator();
    size_t aCopied = 0;
    walk(theContents, theIsBinary, [&](const Token& theToken) {
      if (theToken.TheKind != Token::Pointer)
        return;
      theWriter.AddText(theContents.data() + aCopied, theToken.Start - aCopied);
      const int aNumber = aValue(theToken);
      if (theIsBinary)
      {
        theWriter.AddKey(12);
        theWriter.AddBInteger(aNumber);
      }
      else
      {
        const std::string aText = "$" + std::to_string(aNumber);
        theWriter.AddText(aText.c_str(), aText.size());
      }
      aCopied = theToken.Start + theToken.Length;
    });
    theWriter.AddText(theContents.data() + aCopied, theContents.size() - aCopied);
    return;
  }
  walk(theContents, theIsBinary, [&](const Token& theToken) {
    convert(theWriter, theToken, theToken.TheKind == Token::Pointer ? aValue(theToken) : 0);
  });
}

void AcisEnt_KeptFields::Read(AcisEnt_Reader& theReader)
{
  myIsBinary = !theReader.IsSat();
  theReader.ToRawContents(myContents);
  if (myIsBinary)
    return;
  // The blanks before the terminator go, but not those a counted string
  // holds: with a "@" about, the fields tell where the last one ends.
  if (myContents.find('@') == std::string::npos)
  {
    size_t anEnd = myContents.size();
    while (anEnd > 0 && isBlank(myContents[anEnd - 1]))
      --anEnd;
    myContents.resize(anEnd);
    return;
  }
  size_t anEnd = 0;
  textTokens(myContents, [&anEnd](const Token& theToken) { anEnd = theToken.Start + theToken.Length; });
  myContents.resize(anEnd);
}

void AcisEnt_KeptFields::SetPointers(const AcisEnt_AcisObject::RecordMap& theRecords, const int theOffset)
{
  myTargets.clear();
  for (const int aPointer : pointersOf(myContents, myIsBinary))
  {
    quorvane::handle<AcisEnt_AcisObject> aTarget;
    AcisEnt_Reader::SetPointer(theRecords, theOffset, aPointer, aTarget);
    myTargets.push_back(aTarget);
  }
}

TCollection_AsciiString AcisEnt_KeptFields::Text() const
{
  if (!myIsBinary)
    return TCollection_AsciiString(myContents.c_str());
  std::string aText;
  walk(myContents, true, [&aText](const Token& theToken) {
    if (!aText.empty())
      aText.push_back(' ');
    switch (theToken.TheKind)
    {
      case Token::Pointer:
        aText += "$" + std::to_string(theToken.IntValue);
        break;
      case Token::Integer:
      case Token::Integer64:
      case Token::Enumeration:
        aText += std::to_string(theToken.IntValue);
        break;
      case Token::Real:
        aText += AcisEnt_Writer::RealText(theToken.Reals[0]);
        break;
      case Token::Triple:
        aText += AcisEnt_Writer::RealText(theToken.Reals[0]) + " " + AcisEnt_Writer::RealText(theToken.Reals[1]) + " "
                 + AcisEnt_Writer::RealText(theToken.Reals[2]);
        break;
      case Token::String:
        aText += "@" + std::to_string(theToken.Text.size()) + " " + theToken.Text;
        break;
      case Token::Word:
        aText += theToken.Text;
        break;
      case Token::Open:
        aText += "{";
        break;
      case Token::Close:
        aText += "}";
        break;
      case Token::True:
        aText += "TRUE";
        break;
      case Token::False:
        aText += "FALSE";
        break;
    }
  });
  return TCollection_AsciiString(aText.c_str());
}
