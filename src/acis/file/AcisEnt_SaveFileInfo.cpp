#include "AcisEnt_SaveFileInfo.h"

#include <algorithm>
#include <string>

#include "AcisEnt_Writer.h"

#include <OSD_Process.hxx>
#include <Quantity_Date.hxx>

#include <ctime>

namespace
{
  bool hasExtraLine(const int theVersion) { return theVersion >= 2500 && theVersion <= 2900; }
}

AcisEnt_SaveFileInfo::AcisEnt_SaveFileInfo(const int theVersion, const bool theIsText, const int thePrecision)
: myVersion(theVersion),
  myRecordCount(0),
  myEntityCount(0),
  myFlags(0),
  myProductId("Quorvane V7.4 SAT processor"),
  myAcisVersion("ACIS"),
  myDate("DATE"),
  myUnit(1.0),
  myResAbs(1e-6),
  myResNor(1e-10),
  myIsText(theIsText),
  myPrecision(thePrecision)
{
}

TCollection_AsciiString AcisEnt_SaveFileInfo::CurrentDate()
{
  // The date every written file carries: SOURCE_DATE_EPOCH when set, so
  // that the same input writes the same bytes.
  const Quantity_Date aDate = OSD_Process::FileDate();
  std::tm aTime{};
  aTime.tm_year = aDate.Year() - 1900;
  aTime.tm_mon = aDate.Month() - 1;
  aTime.tm_mday = aDate.Day();
  aTime.tm_hour = aDate.Hour();
  aTime.tm_min = aDate.Minute();
  aTime.tm_sec = aDate.Second();
  const std::time_t aSeconds = timegm(&aTime); // fills in the day of the week
  gmtime_r(&aSeconds, &aTime);
  char aText[64];
  // The form of ctime without its line break: 24 characters.
  std::strftime(aText, sizeof(aText), "%a %b %e %H:%M:%S %Y", &aTime);
  return TCollection_AsciiString(aText);
}

void AcisEnt_SaveFileInfo::GetData(AcisEnt_Writer& theWriter) const
{
  if (theWriter.IsSat())
  {
    theWriter.AddText(std::to_string(myVersion).c_str());
    theWriter.AddInteger(myRecordCount);
    theWriter.AddInteger(myEntityCount);
    theWriter.AddInteger(0);
    theWriter.AddNewLine(false);
    if (myVersion < 200)
      return;
    // Header strings carry no "@" at any version. They stand on one line, so
    // a line break that a binary header held is written as a blank.
    for (const TCollection_AsciiString* aText : { &myProductId, &myAcisVersion, &myDate })
    {
      if (aText != &myProductId)
        theWriter.AddText(" ");
      std::string aLine(aText->ToCString(), static_cast<size_t>(aText->Length()));
      std::replace_if(aLine.begin(), aLine.end(), [](const char theChar) { return theChar == '\n' || theChar == '\r'; }, ' ');
      theWriter.AddText((std::to_string(aLine.size()) + " ").c_str());
      theWriter.AddText(aLine.c_str(), aLine.size());
    }
    theWriter.AddNewLine(false);
    theWriter.AddText(AcisEnt_Writer::RealText(myUnit).c_str());
    theWriter.AddReal(myResAbs);
    theWriter.AddReal(myResNor);
    theWriter.AddNewLine(false);
    // A reader of these versions drops one more line.
    if (hasExtraLine(myVersion))
    {
      theWriter.AddText("0");
      theWriter.AddNewLine(false);
    }
    return;
  }
  theWriter.AddText("ACIS BinaryFile");
  theWriter.AddBInteger(myVersion);
  theWriter.AddBInteger(myRecordCount);
  theWriter.AddBInteger(myEntityCount);
  theWriter.AddBInteger(myFlags);
  if (myVersion < 200)
    return;
  theWriter.AddString(myProductId, true);
  theWriter.AddString(myAcisVersion, true);
  theWriter.AddString(myDate, true);
  theWriter.AddReal(myUnit, true);
  theWriter.AddReal(myResAbs, true);
  theWriter.AddReal(myResNor, true);
  if (hasExtraLine(myVersion))
  {
    // A flag, a byte and an empty text, which a reader of these versions drops.
    theWriter.AddKey(11);
    theWriter.AddKey(0);
    theWriter.AddKey(0);
  }
}

quorvane::handle<Interface_Check>& AcisEnt_SaveFileInfo::InterfaceCheck(const quorvane::handle<Standard_Transient>& theEntity,
                                                                        const bool theLock)
{
  std::unique_lock<std::mutex> aLock(myMutex, std::defer_lock);
  if (theLock)
    aLock.lock();
  if (quorvane::handle<Interface_ReportEntity>* aFound = myChecks.ChangeSeek(theEntity))
    return (*aFound)->CCheck();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check(theEntity);
  const int anIndex = myChecks.Add(theEntity, new Interface_ReportEntity(aCheck, theEntity));
  return myChecks.ChangeFromIndex(anIndex)->CCheck();
}

quorvane::handle<Interface_Check> AcisEnt_SaveFileInfo::FindCheck(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const quorvane::handle<Interface_ReportEntity>* aFound = myChecks.Seek(theEntity);
  return aFound != nullptr ? (*aFound)->Check() : quorvane::handle<Interface_Check>();
}
