#include <IGESData_IGESReader.hxx>

#include <IGESData_Text.pxx>
#include <Interface_ReportEntity.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_Parallel.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
  //! Columns of a record: data up to 72 (64 in the parameter section),
  //! section letter at 73, sequence number from 74 to 80.
  constexpr size_t THE_RECORD = 80;
  constexpr size_t THE_LETTER = 72;
  constexpr size_t THE_PARAM_DATA = 64;
  constexpr size_t THE_DATA = 72;
  constexpr Standard_Integer THE_BREAK_STRIDE = 4096;

  //! One line of the file as it lies in the buffer; columns past its end read as blanks.
  struct Line
  {
    const char* Data = nullptr;
    size_t Length = 0;
    Standard_Integer Number = 0; //!< line number in the file, for messages

    char Column(const size_t theIndex) const { return theIndex < Length ? Data[theIndex] : ' '; }
    //! Columns [theFrom, theFrom + theCount) with blanks for what is missing.
    void AppendColumns(std::string& theOut, const size_t theFrom, const size_t theCount) const
    {
      const size_t anEnd = std::min(Length, theFrom + theCount);
      if (theFrom < anEnd)
        theOut.append(Data + theFrom, anEnd - theFrom);
      const size_t aTaken = theFrom < anEnd ? anEnd - theFrom : 0;
      theOut.append(theCount - aTaken, ' ');
    }
  };

  std::string lineMessage(const TCollection_AsciiString& theName, const Standard_Integer theLine, const std::string& theWhat)
  {
    return std::string("IGES file ") + theName.ToCString() + ", line " + std::to_string(theLine) + ": " + theWhat;
  }

  //! An integer field of columns, blanks ignored; blank gives 0. False when it holds anything else.
  bool fieldInteger(const Line& theLine, const size_t theFrom, const size_t theCount, Standard_Integer& theValue)
  {
    size_t aFirst = theFrom, anEnd = theFrom + theCount;
    while (aFirst < anEnd && theLine.Column(aFirst) == ' ')
      ++aFirst;
    while (anEnd > aFirst && theLine.Column(anEnd - 1) == ' ')
      --anEnd;
    theValue = 0;
    if (aFirst == anEnd)
      return true;
    char aText[16];
    size_t aLength = 0;
    for (size_t i = aFirst; i < anEnd; ++i)
      aText[aLength++] = theLine.Column(i);
    if (aText[0] == '+')
      return std::from_chars(aText + 1, aText + aLength, theValue).ptr == aText + aLength && aLength > 1;
    const std::from_chars_result aResult = std::from_chars(aText, aText + aLength, theValue);
    return aResult.ec == std::errc() && aResult.ptr == aText + aLength;
  }

  //! Splits a section's text into parameters. Hollerith strings ("nH...")
  //! are counted in bytes; other fields are trimmed. Stops after the record
  //! delimiter or at the end of the text.
  class ParamScanner
  {
  public:
    ParamScanner(const std::string& theText, const char theSeparator, const char theEndMark)
    : myText(theText), mySep(theSeparator), myEnd(theEndMark)
    {
    }

    size_t Position() const { return myPos; }
    void SetPosition(const size_t thePos) { myPos = thePos; }
    bool AtEnd() const { return myIsDone || myPos >= myText.size(); }

    //! The next field: theIsText tells a Hollerith string; theHollerithShort
    //! is set when its count ran past the text (the field is then empty and
    //! scanning ends).
    std::string Next(bool& theIsText, bool& theHollerithShort)
    {
      theIsText = false;
      theHollerithShort = false;
      skipBlanks();
      size_t aDigitsEnd = myPos;
      while (aDigitsEnd < myText.size() && myText[aDigitsEnd] >= '0' && myText[aDigitsEnd] <= '9')
        ++aDigitsEnd;
      if (aDigitsEnd > myPos && aDigitsEnd < myText.size() && (myText[aDigitsEnd] == 'H' || myText[aDigitsEnd] == 'h'))
      {
        theIsText = true;
        size_t aCount = 0;
        const std::from_chars_result aResult = std::from_chars(myText.data() + myPos, myText.data() + aDigitsEnd, aCount);
        const size_t aStart = aDigitsEnd + 1;
        if (aResult.ec != std::errc() || aCount > myText.size() - aStart)
        {
          theHollerithShort = true;
          myIsDone = true;
          myPos = myText.size();
          return std::string();
        }
        std::string aValue = myText.substr(aStart, aCount);
        myPos = aStart + aCount;
        skipBlanks();
        endField();
        return aValue;
      }
      const size_t aStart = myPos;
      while (myPos < myText.size() && myText[myPos] != mySep && myText[myPos] != myEnd)
        ++myPos;
      size_t aLast = myPos;
      while (aLast > aStart && myText[aLast - 1] == ' ')
        --aLast;
      std::string aValue = myText.substr(aStart, aLast - aStart);
      endField();
      return aValue;
    }

  private:
    void skipBlanks()
    {
      while (myPos < myText.size() && myText[myPos] == ' ')
        ++myPos;
    }
    void endField()
    {
      if (myPos >= myText.size())
      {
        myIsDone = true;
        return;
      }
      if (myText[myPos] == myEnd)
        myIsDone = true;
      ++myPos;
    }

    const std::string& myText;
    char mySep;
    char myEnd;
    size_t myPos = 0;
    bool myIsDone = false;
  };

  enum class FieldKind
  {
    Void,
    Integer,
    Real,
    Bad,
    NotFinite
  };

  //! Classifies a field that is not a text: digits give an integer, a
  //! decimal point or an exponent (E or D) a real.
  FieldKind parseNumber(const std::string& theField, Standard_Integer& theInteger, Standard_Real& theReal)
  {
    if (theField.empty())
      return FieldKind::Void;
    const char* aBegin = theField.data();
    const char* anEnd = aBegin + theField.size();
    if (*aBegin == '+')
      ++aBegin;
    if (aBegin == anEnd)
      return FieldKind::Bad;
    bool isReal = false;
    for (const char* p = aBegin; p != anEnd; ++p)
      if (*p == '.' || *p == 'E' || *p == 'e' || *p == 'D' || *p == 'd')
        isReal = true;
    if (!isReal)
    {
      const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theInteger);
      if (aResult.ptr != anEnd)
        return FieldKind::Bad;
      if (aResult.ec == std::errc())
        return FieldKind::Integer;
      // An integer beyond 32 bits still has a meaning as a real.
      isReal = true;
    }
    char aBuffer[64];
    const size_t aLength = static_cast<size_t>(anEnd - aBegin);
    if (aLength >= sizeof(aBuffer))
      return FieldKind::Bad;
    for (size_t i = 0; i < aLength; ++i)
      aBuffer[i] = (aBegin[i] == 'D' || aBegin[i] == 'd' || aBegin[i] == 'e') ? 'E' : aBegin[i];
    aBuffer[aLength] = '\0';
    const std::from_chars_result aResult = std::from_chars(aBuffer, aBuffer + aLength, theReal);
    if (aResult.ptr != aBuffer + aLength || (aResult.ec != std::errc() && aResult.ec != std::errc::result_out_of_range))
      return FieldKind::Bad;
    if (aResult.ec == std::errc::result_out_of_range)
    {
      // Below the smallest real is a harmless zero; above the largest is not a value.
      const char* anExponent = std::strchr(aBuffer, 'E');
      if (anExponent == nullptr || anExponent[1] != '-')
        return FieldKind::NotFinite;
      theReal = 0.0;
    }
    return std::isfinite(theReal) ? FieldKind::Real : FieldKind::NotFinite;
  }

  //! Messages for one entity, gathered in parallel and recorded afterwards.
  struct EntityMessages
  {
    std::vector<std::string> Fails;
    std::vector<std::string> Warnings;
  };

  class Reader
  {
  public:
    Reader(const char* theData, const size_t theSize, const TCollection_AsciiString& theName,
           const quorvane::handle<IGESData_IGESModel>& theModel,
           const quorvane::handle<Message_ProgressIndicator>& theProgress)
    : myData(theData), mySize(theSize), myName(theName), myModel(theModel), myProgress(theProgress)
    {
    }

    bool Perform()
    {
      myModel->ClearEntities();
      myModel->SetStartSection(nullptr);
      myModel->SetGlobalSection(IGESData_GlobalSection());
      return splitLines() && sortSections() && readStart() && readGlobal() && readEntities();
    }

  private:
    void fileFail(const Standard_Integer theLine, const std::string& theWhat)
    {
      myModel->GlobalCheck()->AddFail(lineMessage(myName, theLine, theWhat).c_str());
    }
    void fileWarning(const Standard_Integer theLine, const std::string& theWhat)
    {
      myModel->GlobalCheck()->AddWarning(lineMessage(myName, theLine, theWhat).c_str());
    }

    bool splitLines()
    {
      if (mySize == 0)
      {
        fileFail(1, "the file is empty, not an IGES file");
        return false;
      }
      const char* aFirstBreak = static_cast<const char*>(std::memchr(myData, '\n', mySize));
      if (aFirstBreak == nullptr && mySize > THE_RECORD && mySize % THE_RECORD == 0)
      {
        // Records without line breaks: the fixed length alone separates them.
        myLines.reserve(mySize / THE_RECORD);
        for (size_t anOffset = 0; anOffset < mySize; anOffset += THE_RECORD)
          myLines.push_back(Line{ myData + anOffset, THE_RECORD, Standard_Integer(myLines.size() + 1) });
      }
      else
      {
        size_t aCount = 0;
        for (const char* p = myData; (p = static_cast<const char*>(std::memchr(p, '\n', mySize - size_t(p - myData)))) != nullptr; ++p)
          ++aCount;
        myLines.reserve(aCount + 1);
        size_t aStart = 0;
        while (aStart < mySize)
        {
          const char* aBreak = static_cast<const char*>(std::memchr(myData + aStart, '\n', mySize - aStart));
          const size_t anEnd = aBreak != nullptr ? size_t(aBreak - myData) : mySize;
          size_t aLength = anEnd - aStart;
          if (aLength > 0 && myData[aStart + aLength - 1] == '\r')
            --aLength;
          myLines.push_back(Line{ myData + aStart, aLength, Standard_Integer(myLines.size() + 1) });
          aStart = anEnd + 1;
        }
      }
      for (Line& aLine : myLines)
      {
        if (aLine.Length > THE_RECORD)
        {
          size_t anEnd = aLine.Length;
          while (anEnd > THE_RECORD && (aLine.Data[anEnd - 1] == ' ' || aLine.Data[anEnd - 1] == '\t'))
            --anEnd;
          if (anEnd > THE_RECORD)
          {
            fileFail(aLine.Number, "longer than 80 columns, not an IGES file in the fixed form");
            return false;
          }
          aLine.Length = THE_RECORD;
        }
        for (size_t i = 0; i < aLine.Length; ++i)
        {
          const unsigned char aByte = static_cast<unsigned char>(aLine.Data[i]);
          if (aByte < 0x20 && aByte != '\t')
          {
            fileFail(aLine.Number, "holds bytes that are not text; the binary form of IGES is not supported");
            return false;
          }
        }
      }
      return true;
    }

    bool isBlank(const Line& theLine) const
    {
      for (size_t i = 0; i < theLine.Length; ++i)
        if (theLine.Data[i] != ' ' && theLine.Data[i] != '\t')
          return false;
      return true;
    }

    //! Sorts the lines into sections, in the order S, G, D, P, T.
    bool sortSections()
    {
      static const char THE_ORDER[] = "SGDPT";
      int aSection = 0;
      bool isFirst = true;
      for (const Line& aLine : myLines)
      {
        if (isBlank(aLine))
          continue;
        const char aLetter = aLine.Column(THE_LETTER);
        if (isFirst)
        {
          isFirst = false;
          if (aLetter == 'C')
          {
            fileFail(aLine.Number, "the compressed form of IGES is not supported");
            return false;
          }
          if (aLetter == 'B')
          {
            fileFail(aLine.Number, "the binary form of IGES is not supported");
            return false;
          }
          if (aLetter != 'S' && aLetter != 'G')
          {
            fileFail(aLine.Number, "no section letter S or G in column 73, not an IGES file");
            return false;
          }
        }
        const char* aFound = std::strchr(THE_ORDER, aLetter);
        if (aLetter == '\0' || aFound == nullptr || int(aFound - THE_ORDER) < aSection)
        {
          fileWarning(aLine.Number, std::string("section letter '") + aLetter + "' out of place, line ignored");
          continue;
        }
        aSection = int(aFound - THE_ORDER);
        std::vector<const Line*>& aList = mySections[aSection];
        Standard_Integer aSequence = 0;
        if (!fieldInteger(aLine, THE_LETTER + 1, THE_RECORD - THE_LETTER - 1, aSequence)
            || aSequence != Standard_Integer(aList.size() + 1))
        {
          if (!mySequenceWarned[aSection])
            fileWarning(aLine.Number, std::string("sequence number of section ") + aLetter + " should be "
                                        + std::to_string(aList.size() + 1));
          mySequenceWarned[aSection] = true;
        }
        aList.push_back(&aLine);
      }
      if (isFirst)
      {
        fileFail(1, "the file holds no records, not an IGES file");
        return false;
      }
      if (mySections[1].empty())
      {
        fileFail(myLines.back().Number, "no global section (G), not an IGES file");
        return false;
      }
      // One directory line alone is no entry either.
      if (mySections[2].size() < 2)
      {
        fileFail(myLines.back().Number, "no directory entry section (D), not an IGES file");
        return false;
      }
      if (mySections[2].size() % 2 != 0)
        fileWarning(mySections[2].back()->Number, "odd number of directory lines, the last one is ignored");
      checkTerminate();
      return true;
    }

    void checkTerminate()
    {
      if (mySections[4].empty())
      {
        fileWarning(myLines.back().Number, "no terminate section (T)");
        return;
      }
      const Line& aLine = *mySections[4].front();
      static const char THE_LETTERS[] = "SGDP";
      for (int i = 0; i < 4; ++i)
      {
        Standard_Integer aCount = 0;
        if (aLine.Column(size_t(i) * 8) != THE_LETTERS[i] || !fieldInteger(aLine, size_t(i) * 8 + 1, 7, aCount)
            || aCount != Standard_Integer(mySections[i].size()))
        {
          fileWarning(aLine.Number, std::string("the terminate section's count of section ") + THE_LETTERS[i]
                                      + " should be " + std::to_string(mySections[i].size()));
        }
      }
    }

    bool readStart()
    {
      quorvane::handle<TColStd_HSequenceOfHAsciiString> aStart = new TColStd_HSequenceOfHAsciiString();
      std::string aText;
      for (const Line* aLine : mySections[0])
      {
        aText.clear();
        aLine->AppendColumns(aText, 0, THE_DATA);
        while (!aText.empty() && aText.back() == ' ')
          aText.pop_back();
        aStart->Append(new TCollection_HAsciiString(IGESData_Text::ToUtf8(aText).c_str()));
      }
      myModel->SetStartSection(aStart);
      return true;
    }

    bool readGlobal()
    {
      std::string aText;
      aText.reserve(mySections[1].size() * THE_DATA);
      for (const Line* aLine : mySections[1])
        aLine->AppendColumns(aText, 0, THE_DATA);
      const Standard_Integer aLineNumber = mySections[1].front()->Number;

      // Fields 1 and 2 set the delimiters, so they are read before any other.
      char aSep = ',', anEnd = ';';
      size_t aPos = 0;
      auto readDelimiter = [&](char& theDelimiter) {
        while (aPos < aText.size() && aText[aPos] == ' ')
          ++aPos;
        if (aPos + 2 < aText.size() && aText[aPos] == '1' && (aText[aPos + 1] == 'H' || aText[aPos + 1] == 'h'))
        {
          theDelimiter = aText[aPos + 2];
          aPos += 3;
        }
        while (aPos < aText.size() && aText[aPos] == ' ')
          ++aPos;
        if (aPos < aText.size() && (aText[aPos] == aSep || aText[aPos] == anEnd))
          ++aPos;
      };
      readDelimiter(aSep);
      readDelimiter(anEnd);
      if (aSep == anEnd || aSep == ' ' || anEnd == ' ')
      {
        fileFail(aLineNumber, "the parameter and record delimiters of the global section are unusable");
        return false;
      }

      IGESData_GlobalSection aGlobal;
      aGlobal.SetSeparator(aSep);
      aGlobal.SetEndMark(anEnd);
      ParamScanner aScanner(aText, aSep, anEnd);
      aScanner.SetPosition(aPos);
      for (int aField = 3; aField <= 26 && !aScanner.AtEnd(); ++aField)
      {
        bool isText = false, isShort = false;
        const std::string aValue = aScanner.Next(isText, isShort);
        if (isShort)
          fileWarning(aLineNumber, "global field " + std::to_string(aField) + ": Hollerith count runs past the section, text taken as empty");
        if (!readGlobalField(aGlobal, aField, aValue, isText || isShort))
          fileWarning(aLineNumber, "global field " + std::to_string(aField) + " '" + aValue + "' is not valid, default kept");
      }
      myModel->SetGlobalSection(aGlobal);
      return true;
    }

    static bool readGlobalField(IGESData_GlobalSection& theGlobal, const int theField, const std::string& theValue,
                                const bool theIsText)
    {
      typedef void (IGESData_GlobalSection::*TextSetter)(const quorvane::handle<TCollection_HAsciiString>&);
      TextSetter aText = nullptr;
      switch (theField)
      {
        case 3: aText = &IGESData_GlobalSection::SetProductName; break;
        case 4: aText = &IGESData_GlobalSection::SetFileName; break;
        case 5: aText = &IGESData_GlobalSection::SetSendName; break;
        case 6: aText = &IGESData_GlobalSection::SetInterfaceVersion; break;
        case 12: aText = &IGESData_GlobalSection::SetReceiveName; break;
        case 15: aText = &IGESData_GlobalSection::SetUnitName; break;
        case 18: aText = &IGESData_GlobalSection::SetDate; break;
        case 21: aText = &IGESData_GlobalSection::SetAuthorName; break;
        case 22: aText = &IGESData_GlobalSection::SetCompanyName; break;
        case 25: aText = &IGESData_GlobalSection::SetLastChangeDate; break;
        case 26: aText = &IGESData_GlobalSection::SetApplicationProtocol; break;
        default: break;
      }
      if (aText != nullptr)
      {
        if (!theIsText && !theValue.empty())
          return false;
        (theGlobal.*aText)(new TCollection_HAsciiString(IGESData_Text::ToUtf8(theValue).c_str()));
        return true;
      }
      if (theIsText)
        return false;
      Standard_Integer anInteger = 0;
      Standard_Real aReal = 0.0;
      const FieldKind aKind = parseNumber(theValue, anInteger, aReal);
      if (aKind == FieldKind::Void)
        return true;
      if (aKind == FieldKind::Integer)
        aReal = anInteger;
      else if (aKind != FieldKind::Real)
        return false;
      typedef void (IGESData_GlobalSection::*IntSetter)(const Standard_Integer);
      IntSetter anInt = nullptr;
      switch (theField)
      {
        case 7: anInt = &IGESData_GlobalSection::SetIntegerBits; break;
        case 8: anInt = &IGESData_GlobalSection::SetMaxPower10Single; break;
        case 9: anInt = &IGESData_GlobalSection::SetMaxDigitsSingle; break;
        case 10: anInt = &IGESData_GlobalSection::SetMaxPower10Double; break;
        case 11: anInt = &IGESData_GlobalSection::SetMaxDigitsDouble; break;
        case 14: anInt = &IGESData_GlobalSection::SetUnitFlag; break;
        case 16: anInt = &IGESData_GlobalSection::SetLineWeightGrad; break;
        case 23: anInt = &IGESData_GlobalSection::SetIGESVersion; break;
        case 24: anInt = &IGESData_GlobalSection::SetDraftingStandard; break;
        default: break;
      }
      if (anInt != nullptr)
      {
        if (aKind != FieldKind::Integer)
          return false;
        (theGlobal.*anInt)(anInteger);
        return true;
      }
      switch (theField)
      {
        case 13:
          if (aReal <= 0.0)
            return false;
          theGlobal.SetScale(aReal);
          return true;
        case 17: theGlobal.SetMaxLineWeight(aReal); return true;
        case 19:
          if (aReal < 0.0)
            return false;
          theGlobal.SetResolution(aReal);
          return true;
        case 20: theGlobal.SetMaxCoord(aReal); return true;
        default: return false;
      }
    }

    bool readEntities()
    {
      const std::vector<const Line*>& aDir = mySections[2];
      const Standard_Integer aNbEntities = Standard_Integer(aDir.size() / 2);
      myModel->Reservate(aNbEntities);
      std::vector<quorvane::handle<IGESData_IGESEntity>> anEntities(size_t(aNbEntities), nullptr);
      std::vector<EntityMessages> aMessages(static_cast<size_t>(aNbEntities));
      for (Standard_Integer aFrom = 0; aFrom < aNbEntities; aFrom += THE_BREAK_STRIDE)
      {
        if (!myProgress.IsNull() && myProgress->UserBreak())
        {
          fileFail(aDir[size_t(aFrom) * 2]->Number, "reading interrupted by the user");
          return false;
        }
        const Standard_Integer aTo = std::min(aNbEntities, aFrom + THE_BREAK_STRIDE);
        OSD_Parallel::For(aFrom, aTo, [&](const Standard_Integer theIndex) {
          anEntities[size_t(theIndex)] = readEntity(theIndex, aMessages[size_t(theIndex)]);
        });
      }
      for (Standard_Integer anIndex = 0; anIndex < aNbEntities; ++anIndex)
        myModel->AddEntity(anEntities[size_t(anIndex)]);
      for (Standard_Integer anIndex = 0; anIndex < aNbEntities; ++anIndex)
      {
        const EntityMessages& aList = aMessages[size_t(anIndex)];
        if (aList.Fails.empty() && aList.Warnings.empty())
          continue;
        quorvane::handle<Interface_Check> aCheck = new Interface_Check(anEntities[size_t(anIndex)]);
        for (const std::string& aText : aList.Fails)
          aCheck->AddFail(aText.c_str());
        for (const std::string& aText : aList.Warnings)
          aCheck->AddWarning(aText.c_str());
        myModel->AddReportEntity(new Interface_ReportEntity(aCheck, anEntities[size_t(anIndex)]));
      }
      return true;
    }

    quorvane::handle<IGESData_IGESEntity> readEntity(const Standard_Integer theIndex, EntityMessages& theMessages) const
    {
      const Line& aFirst = *mySections[2][size_t(theIndex) * 2];
      const Line& aSecond = *mySections[2][size_t(theIndex) * 2 + 1];
      const Standard_Integer aDirNumber = 2 * theIndex + 1;
      quorvane::handle<IGESData_IGESEntity> anEntity = new IGESData_IGESEntity();
      auto fail = [&](const Standard_Integer theLine, const std::string& theWhat) {
        theMessages.Fails.push_back(lineMessage(myName, theLine, "entity D" + std::to_string(aDirNumber) + ": " + theWhat));
        anEntity->SetBroken();
        return anEntity;
      };

      Standard_Integer aFields[18] = {};
      for (int i = 0; i < 18; ++i)
      {
        if (i == 8 || i == 16 || i == 14 || i == 15)
          continue; // status, label and the two reserved fields are not integers
        const Line& aLine = i < 9 ? aFirst : aSecond;
        if (!fieldInteger(aLine, size_t(i % 9) * 8, 8, aFields[i]))
          return fail(aLine.Number, "directory field " + std::to_string(i + 1) + " is not an integer");
      }
      // Pointer fields: structure, font, level and colour point with a negated
      // number; view, transformation and label display with a positive one.
      const Standard_Integer aLastDir = Standard_Integer(mySections[2].size() / 2) * 2 - 1;
      for (const int aField : { 2, 3, 4, 5, 6, 7, 11 })
      {
        const bool isNegated = aField == 2 || aField == 3 || aField == 4 || aField == 11;
        const Standard_Integer aValue = aFields[aField];
        if (aValue == 0 || (isNegated && aValue > 0))
          continue;
        const Standard_Integer aPointer = isNegated ? -aValue : aValue;
        if (aPointer > 0 && aPointer % 2 == 1 && aPointer <= aLastDir)
          continue;
        theMessages.Warnings.push_back(lineMessage(myName, aField < 9 ? aFirst.Number : aSecond.Number,
                                                   "entity D" + std::to_string(aDirNumber) + ": directory field "
                                                     + std::to_string(aField + 1) + " points to D" + std::to_string(aPointer)
                                                     + ", no entry of the file; taken as 0"));
        aFields[aField] = 0;
      }
      const Standard_Integer aType = aFields[0];
      anEntity->SetTypeAndForm(aType, aFields[13]);
      anEntity->SetDirectory(aFields[2], aFields[3], aFields[4], aFields[5], aFields[6], aFields[7], aFields[10],
                             aFields[11]);
      Standard_Integer aStatus[4] = {};
      for (int i = 0; i < 4; ++i)
        if (!fieldInteger(aFirst, 64 + size_t(i) * 2, 2, aStatus[i]) || aStatus[i] < 0)
          return fail(aFirst.Number, "status field is not four pairs of digits");
      anEntity->SetStatus(aStatus[0], aStatus[1], aStatus[2], aStatus[3]);
      std::string aLabel;
      aSecond.AppendColumns(aLabel, 56, 8);
      const size_t aLabelStart = aLabel.find_first_not_of(' ');
      aLabel = aLabelStart == std::string::npos ? std::string() : aLabel.substr(aLabelStart, aLabel.find_last_not_of(' ') + 1 - aLabelStart);
      anEntity->SetLabel(IGESData_Text::ToUtf8(aLabel).c_str(), aFields[17]);
      if (aFields[9] != aType)
        return fail(aSecond.Number, "the two directory lines give types " + std::to_string(aType) + " and " + std::to_string(aFields[9]));

      const std::vector<const Line*>& aParams = mySections[3];
      const Standard_Integer aPointer = aFields[1], aCount = aFields[12];
      if (aPointer < 1 || aCount < 1 || aPointer > Standard_Integer(aParams.size())
          || aCount > Standard_Integer(aParams.size()) - aPointer + 1)
        return fail(aFirst.Number, "parameter data P" + std::to_string(aPointer) + " (" + std::to_string(aCount)
                                     + " lines) lies outside the parameter section");

      std::string aText;
      aText.reserve(size_t(aCount) * THE_PARAM_DATA);
      for (Standard_Integer i = 0; i < aCount; ++i)
      {
        const Line& aLine = *aParams[size_t(aPointer + i - 1)];
        Standard_Integer aBack = 0;
        if (!fieldInteger(aLine, 64, 8, aBack) || aBack != aDirNumber)
          return fail(aLine.Number, "the parameter line points back to D" + std::to_string(aBack));
        aLine.AppendColumns(aText, 0, THE_PARAM_DATA);
      }

      const IGESData_GlobalSection& aGlobal = myModel->GlobalSection();
      ParamScanner aScanner(aText, aGlobal.Separator(), aGlobal.EndMark());
      bool isText = false, isShort = false;
      Standard_Integer anInteger = 0;
      Standard_Real aReal = 0.0;
      const std::string aTypeField = aScanner.Next(isText, isShort);
      if (isText || parseNumber(aTypeField, anInteger, aReal) != FieldKind::Integer || anInteger != aType)
        return fail(aParams[size_t(aPointer - 1)]->Number, "the parameter data begin with '" + aTypeField
                                                             + "', not the type " + std::to_string(aType));
      // Every parameter but the last ends with a separator: their count bounds the parameters.
      anEntity->ReserveParams(Standard_Integer(std::count(aText.begin(), aText.end(), aGlobal.Separator()) + 1));
      for (Standard_Integer aNum = 1; !aScanner.AtEnd(); ++aNum)
      {
        const std::string aField = aScanner.Next(isText, isShort);
        if (isShort)
        {
          theMessages.Warnings.push_back(lineMessage(myName, aParams[size_t(aPointer - 1)]->Number,
                                                     "entity D" + std::to_string(aDirNumber) + ": parameter "
                                                       + std::to_string(aNum) + ": Hollerith count runs past the entity, text taken as empty"));
          anEntity->AddText(TCollection_AsciiString());
          break;
        }
        if (isText)
        {
          anEntity->AddText(IGESData_Text::ToUtf8(aField).c_str());
          continue;
        }
        switch (parseNumber(aField, anInteger, aReal))
        {
          case FieldKind::Void: anEntity->AddVoid(); break;
          case FieldKind::Integer: anEntity->AddInteger(anInteger); break;
          case FieldKind::Real: anEntity->AddReal(aReal); break;
          case FieldKind::NotFinite:
            return fail(aParams[size_t(aPointer - 1)]->Number, "parameter " + std::to_string(aNum) + " '" + aField + "' is not a finite real");
          case FieldKind::Bad:
            return fail(aParams[size_t(aPointer - 1)]->Number, "parameter " + std::to_string(aNum) + " '" + aField + "' is not a number");
        }
      }
      return anEntity;
    }

  private:
    const char* myData;
    size_t mySize;
    TCollection_AsciiString myName;
    quorvane::handle<IGESData_IGESModel> myModel;
    quorvane::handle<Message_ProgressIndicator> myProgress;
    std::vector<Line> myLines;
    std::vector<const Line*> mySections[5];
    bool mySequenceWarned[5] = { false, false, false, false, false };
  };
}

Standard_Boolean IGESData_IGESReader::ReadFile(const TCollection_AsciiString& theFile,
                                               const quorvane::handle<IGESData_IGESModel>& theModel,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  std::ifstream aStream;
  OSD_OpenStream(aStream, theFile.ToCString(), std::ios::in | std::ios::binary);
  std::vector<char> aData;
  if (aStream.is_open())
  {
    aStream.seekg(0, std::ios::end);
    const std::streamoff aSize = aStream.tellg();
    aStream.seekg(0, std::ios::beg);
    if (aSize >= 0)
    {
      aData.resize(size_t(aSize));
      aStream.read(aData.data(), aSize);
    }
  }
  if (!aStream.is_open() || !aStream)
  {
    theModel->ClearEntities();
    theModel->GlobalCheck()->AddFail((std::string("IGES file ") + theFile.ToCString() + " cannot be read").c_str());
    return Standard_False;
  }
  return ReadBuffer(aData.data(), aData.size(), theFile, theModel, theProgress);
}

Standard_Boolean IGESData_IGESReader::ReadBuffer(const char* theData, const size_t theSize, const TCollection_AsciiString& theName,
                                                 const quorvane::handle<IGESData_IGESModel>& theModel,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Reader aReader(theData, theSize, theName, theModel, theProgress);
  return aReader.Perform();
}
