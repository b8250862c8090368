#include <IGESData_IGESWriter.hxx>

#include <IGESData_Text.pxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_Path.hxx>
#include <OSD_Process.hxx>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <string>

namespace
{
  constexpr char THE_SEPARATOR = ',';
  constexpr char THE_END_MARK = ';';
  constexpr Standard_Integer THE_MAX_NUMBER = 9999999;

  //! Fills the records of one section: data of theWidth columns, padded,
  //! then the columns after the data (back-pointer for parameters), the
  //! section letter and the sequence number.
  class SectionPrinter
  {
  public:
    SectionPrinter(std::string& theOut, const char theLetter, const size_t theWidth)
    : myOut(theOut), myLetter(theLetter), myWidth(theWidth)
    {
    }

    Standard_Integer NbLines() const { return myCount; }
    void SetBackPointer(const Standard_Integer theDirNumber) { myBack = theDirNumber; }

    //! Adds a field that must not be broken over lines (a number with its delimiter).
    void AddWhole(const std::string& theField) { AddWhole(theField.data(), theField.size()); }
    void AddWhole(const char* theField, const size_t theSize)
    {
      if (!myLine.empty() && myLine.size() + theSize > myWidth)
        Flush();
      if (theSize <= myWidth - myLine.size())
        myLine.append(theField, theSize);
      else
        AddBroken(std::string(theField, theSize));
    }

    //! Adds text that may run over lines (a Hollerith string).
    void AddBroken(const std::string& theText)
    {
      size_t aPos = 0;
      while (aPos < theText.size())
      {
        if (myLine.size() == myWidth)
          Flush();
        const size_t aTake = std::min(myWidth - myLine.size(), theText.size() - aPos);
        myLine.append(theText, aPos, aTake);
        aPos += aTake;
      }
    }

    //! Ends the current record (if it holds anything).
    void Flush()
    {
      if (myLine.empty())
        return;
      Emit(myLine);
      myLine.clear();
    }

    //! Writes one full record with theData as its data columns.
    void Emit(const std::string& theData)
    {
      // Sequence numbers and back-pointers have seven columns.
      ++myCount;
      if (myCount > THE_MAX_NUMBER || myBack > THE_MAX_NUMBER)
      {
        myIsFull = true;
        return;
      }
      char aRecord[96];
      std::memset(aRecord, ' ', 80);
      std::memcpy(aRecord, theData.data(), std::min<size_t>(theData.size(), 72));
      char aNumber[16];
      if (myWidth == 64)
      {
        std::snprintf(aNumber, sizeof(aNumber), "%7d", myBack);
        std::memcpy(aRecord + 65, aNumber, 7);
      }
      aRecord[72] = myLetter;
      std::snprintf(aNumber, sizeof(aNumber), "%7d", myCount);
      std::memcpy(aRecord + 73, aNumber, 7);
      aRecord[80] = '\n';
      myOut.append(aRecord, 81);
    }

    //! True when the section needed more records than seven digits can number.
    bool IsFull() const { return myIsFull; }

  private:
    std::string& myOut;
    std::string myLine;
    char myLetter;
    size_t myWidth;
    Standard_Integer myCount = 0;
    Standard_Integer myBack = 0;
    bool myIsFull = false;
  };

  std::string hollerith(const std::string& theText)
  {
    return std::to_string(theText.size()) + "H" + theText;
  }

  std::string textOf(const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    return theText.IsNull() ? std::string() : IGESData_Text::ToUtf8(theText->ToCString());
  }

  //! The shortest text that reads back as exactly theValue, always with a
  //! decimal point so that it reads as a real; its length in theBuffer (40 bytes).
  size_t realText(const Standard_Real theValue, char* theBuffer)
  {
    char* anEnd = std::to_chars(theBuffer, theBuffer + 38, theValue).ptr;
    char* anExponent = std::find(theBuffer, anEnd, 'e');
    if (anExponent != anEnd)
      *anExponent = 'E';
    if (std::find(theBuffer, anEnd, '.') == anEnd)
    {
      std::memmove(anExponent + 1, anExponent, size_t(anEnd - anExponent));
      *anExponent = '.';
      ++anEnd;
    }
    return size_t(anEnd - theBuffer);
  }

  std::string realText(const Standard_Real theValue)
  {
    char aBuffer[40];
    return std::string(aBuffer, realText(theValue, aBuffer));
  }

  //! A field with its delimiter: a text field as a Hollerith string (empty
  //! when the text is), otherwise theNumber.
  void addText(SectionPrinter& thePrinter, const std::string& theText, const char theDelimiter)
  {
    if (theText.empty())
      thePrinter.AddWhole(std::string(1, theDelimiter));
    else
      thePrinter.AddBroken(hollerith(theText) + theDelimiter);
  }

  void printGlobal(std::string& theOut, const IGESData_GlobalSection& theGlobal, Standard_Integer& theNbLines)
  {
    SectionPrinter aPrinter(theOut, 'G', 72);
    const char S = THE_SEPARATOR;
    aPrinter.AddWhole(std::string("1H") + THE_SEPARATOR + S);
    aPrinter.AddWhole(std::string("1H") + THE_END_MARK + S);
    addText(aPrinter, textOf(theGlobal.ProductName()), S);
    addText(aPrinter, textOf(theGlobal.FileName()), S);
    addText(aPrinter, textOf(theGlobal.SendName()), S);
    addText(aPrinter, textOf(theGlobal.InterfaceVersion()), S);
    aPrinter.AddWhole(std::to_string(theGlobal.IntegerBits()) + S);
    aPrinter.AddWhole(std::to_string(theGlobal.MaxPower10Single()) + S);
    aPrinter.AddWhole(std::to_string(theGlobal.MaxDigitsSingle()) + S);
    aPrinter.AddWhole(std::to_string(theGlobal.MaxPower10Double()) + S);
    aPrinter.AddWhole(std::to_string(theGlobal.MaxDigitsDouble()) + S);
    addText(aPrinter, textOf(theGlobal.ReceiveName()), S);
    aPrinter.AddWhole(realText(theGlobal.Scale()) + S);
    aPrinter.AddWhole(std::to_string(theGlobal.UnitFlag()) + S);
    std::string aUnitName = textOf(theGlobal.UnitName());
    if (aUnitName.empty())
      aUnitName = IGESData_GlobalSection::UnitNameOf(theGlobal.UnitFlag()).ToCString();
    addText(aPrinter, aUnitName, S);
    aPrinter.AddWhole(std::to_string(theGlobal.LineWeightGrad()) + S);
    aPrinter.AddWhole(realText(theGlobal.MaxLineWeight()) + S);
    addText(aPrinter, textOf(theGlobal.Date()), S);
    aPrinter.AddWhole(realText(theGlobal.Resolution()) + S);
    aPrinter.AddWhole(realText(theGlobal.MaxCoord()) + S);
    addText(aPrinter, textOf(theGlobal.AuthorName()), S);
    addText(aPrinter, textOf(theGlobal.CompanyName()), S);
    aPrinter.AddWhole(std::to_string(theGlobal.IGESVersion()) + S);
    aPrinter.AddWhole(std::to_string(theGlobal.DraftingStandard()) + S);
    addText(aPrinter, textOf(theGlobal.LastChangeDate()), S);
    addText(aPrinter, textOf(theGlobal.ApplicationProtocol()), THE_END_MARK);
    aPrinter.Flush();
    theNbLines = aPrinter.NbLines();
  }

  //! The parameter records of theEntity.
  void printParams(SectionPrinter& thePrinter, const IGESData_IGESEntity& theEntity, const Standard_Integer theDirNumber)
  {
    thePrinter.SetBackPointer(theDirNumber);
    const Standard_Integer aNbParams = theEntity.NbParams();
    thePrinter.AddWhole(std::to_string(theEntity.TypeNumber()) + (aNbParams == 0 ? THE_END_MARK : THE_SEPARATOR));
    TCollection_AsciiString aText;
    char aField[48];
    for (Standard_Integer aNum = 1; aNum <= aNbParams; ++aNum)
    {
      const char aDelimiter = aNum == aNbParams ? THE_END_MARK : THE_SEPARATOR;
      Standard_Integer anInteger = 0;
      Standard_Real aReal = 0.0;
      size_t aLength = 0;
      switch (theEntity.ParamKind(aNum))
      {
        case IGESData_ParamVoid: break;
        case IGESData_ParamInteger:
          theEntity.IntegerParam(aNum, anInteger);
          aLength = size_t(std::to_chars(aField, aField + 16, anInteger).ptr - aField);
          break;
        case IGESData_ParamReal:
          theEntity.RealParam(aNum, aReal);
          aLength = realText(aReal, aField);
          break;
        case IGESData_ParamText:
          theEntity.TextParam(aNum, aText);
          // An empty text is written as a void field: "0H" is not read alike everywhere.
          addText(thePrinter, IGESData_Text::ToUtf8(aText.ToCString()), aDelimiter);
          continue;
      }
      aField[aLength++] = aDelimiter;
      thePrinter.AddWhole(aField, aLength);
    }
    thePrinter.Flush();
  }

  //! The two directory records of theEntity.
  void printDirectory(SectionPrinter& thePrinter, const IGESData_IGESEntity& theEntity, const Standard_Integer theParamStart,
                      const Standard_Integer theParamLines)
  {
    char aData[80];
    std::snprintf(aData, sizeof(aData), "%8d%8d%8d%8d%8d%8d%8d%8d%02d%02d%02d%02d", theEntity.TypeNumber(), theParamStart,
                  theEntity.Structure(), theEntity.LineFont(), theEntity.Level(), theEntity.View(),
                  theEntity.Transformation(), theEntity.LabelDisplay(), theEntity.BlankStatus() % 100,
                  theEntity.SubordinateStatus() % 100, theEntity.UseFlag() % 100, theEntity.HierarchyStatus() % 100);
    thePrinter.Emit(aData);
    const std::string aLabel = IGESData_Text::Prefix(IGESData_Text::ToUtf8(theEntity.Label().ToCString()), 8);
    std::snprintf(aData, sizeof(aData), "%8d%8d%8d%8d%8d%8s%8s%8s%8d", theEntity.TypeNumber(), theEntity.LineWeight(),
                  theEntity.Color(), theParamLines, theEntity.FormNumber(), "", "", aLabel.c_str(),
                  theEntity.Subscript());
    thePrinter.Emit(aData);
  }
}

Standard_Boolean IGESData_IGESWriter::Print(const quorvane::handle<IGESData_IGESModel>& theModel, std::ostream& theStream)
{
  // A file without entries would be no IGES file for any reader, ours included.
  if (theModel.IsNull() || theModel->NbEntities() == 0)
    return Standard_False;

  std::string aHead;
  SectionPrinter aStart(aHead, 'S', 72);
  const quorvane::handle<TColStd_HSequenceOfHAsciiString>& aLines = theModel->StartSection();
  for (Standard_Integer aLine = 1; aLine <= aLines->Length(); ++aLine)
  {
    // A start line longer than a record goes on over the next ones.
    std::string aText = IGESData_Text::ToUtf8(aLines->Value(aLine)->ToCString());
    do
    {
      const std::string aPart = IGESData_Text::Prefix(aText, 72);
      aStart.Emit(aPart.empty() ? aText.substr(0, 72) : aPart);
      aText.erase(0, aPart.empty() ? std::min<size_t>(72, aText.size()) : aPart.size());
    } while (!aText.empty());
  }
  if (aStart.NbLines() == 0)
    aStart.Emit(std::string());
  Standard_Integer aNbGlobal = 0;
  printGlobal(aHead, theModel->GlobalSection(), aNbGlobal);

  // The directory needs where each entity's parameters start and how many
  // records they take, so the parameters are formatted first.
  const Standard_Integer aNbEntities = theModel->NbEntities();
  const IGESData_IGESEntity anEmpty;
  std::string aParamText;
  SectionPrinter aParams(aParamText, 'P', 64);
  std::string aDirText;
  aDirText.reserve(size_t(aNbEntities) * 162);
  SectionPrinter aDirectory(aDirText, 'D', 72);
  for (Standard_Integer aNum = 1; aNum <= aNbEntities; ++aNum)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity = theModel->Entity(aNum);
    const Standard_Integer aParamStart = aParams.NbLines() + 1;
    printParams(aParams, anEntity.IsNull() ? anEmpty : *anEntity, 2 * aNum - 1);
    printDirectory(aDirectory, anEntity.IsNull() ? anEmpty : *anEntity, aParamStart, aParams.NbLines() + 1 - aParamStart);
  }

  std::string aTail;
  SectionPrinter aTerminate(aTail, 'T', 72);
  char aCounts[40];
  std::snprintf(aCounts, sizeof(aCounts), "S%7dG%7dD%7dP%7d", aStart.NbLines(), aNbGlobal, aDirectory.NbLines(),
                aParams.NbLines());
  aTerminate.Emit(aCounts);
  if (aStart.IsFull() || aDirectory.IsFull() || aParams.IsFull())
    return Standard_False;
  for (const std::string* aPart : { &aHead, &aDirText, &aParamText, &aTail })
    theStream.write(aPart->data(), std::streamsize(aPart->size()));
  theStream.flush();
  return theStream.good() ? Standard_True : Standard_False;
}

void IGESData_IGESWriter::StampGlobal(const quorvane::handle<IGESData_IGESModel>& theModel,
                                      const TCollection_AsciiString& theTarget)
{
  if (theModel.IsNull())
    return;
  TCollection_AsciiString aFolder, aName;
  OSD_Path::FolderAndFileFromPath(theTarget, aFolder, aName);
  IGESData_GlobalSection aGlobal = theModel->GlobalSection();
  aGlobal.SetFileName(new TCollection_HAsciiString(aName));
  aGlobal.SetDate(new TCollection_HAsciiString(OSD_Process::FileDateText("", ".", "")));
  theModel->SetGlobalSection(aGlobal);
}

Standard_Boolean IGESData_IGESWriter::WriteFile(const quorvane::handle<IGESData_IGESModel>& theModel,
                                                const TCollection_AsciiString& theFile, TCollection_AsciiString& theError)
{
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aPath = aTransaction.Add(theFile);
  if (aPath.IsEmpty())
  {
    theError = TCollection_AsciiString("cannot write '") + theFile + "': " + aTransaction.ErrorText();
    return Standard_False;
  }
  std::ofstream aStream;
  OSD_OpenStream(aStream, aPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open())
  {
    theError = TCollection_AsciiString("cannot open '") + theFile + "' for writing";
    return Standard_False;
  }
  errno = 0;
  if (!Print(theModel, aStream))
  {
    // A full disk or a size limit shows as the system's reason.
    const int aReason = errno;
    theError = TCollection_AsciiString("writing '") + theFile + "' failed";
    if (theModel.IsNull() || theModel->NbEntities() == 0)
      theError += ": the model has no entities";
    else if (aReason != 0)
      theError += TCollection_AsciiString(": ") + std::strerror(aReason);
    return Standard_False;
  }
  aStream.close();
  if (aStream.fail() || !aTransaction.Commit())
  {
    theError = TCollection_AsciiString("cannot complete '") + theFile + "': " + aTransaction.ErrorText();
    return Standard_False;
  }
  return Standard_True;
}
