#ifndef AcisEnt_SaveFileInfo_HeaderFile
#define AcisEnt_SaveFileInfo_HeaderFile

#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

#include <mutex>

class AcisEnt_Writer;

//! The header of an ACIS save-file block (version, counts, product texts,
//! unit and resolutions, text or binary form), the checks of the entities
//! read under it and the register that numbers subtypes for "ref".
class AcisEnt_SaveFileInfo : public Standard_Transient
{
  QRV_DEFINE_RTTI(AcisEnt_SaveFileInfo, Standard_Transient)
public:
  AcisEnt_SaveFileInfo(int theVersion, bool theIsText, int thePrecision);

  //! Appends the header in the writer's form.
  void GetData(AcisEnt_Writer& theWriter) const;

  //! The check of theEntity, made on first request.
  quorvane::handle<Interface_Check>& InterfaceCheck(const quorvane::handle<Standard_Transient>& theEntity,
                                                    bool theLock = false);

  //! The check of theEntity when it has one, else null.
  quorvane::handle<Interface_Check> FindCheck(const quorvane::handle<Standard_Transient>& theEntity) const;

  int Version() const { return myVersion; }
  void SetVersion(int theVersion) { myVersion = theVersion; }
  int RecordCount() const { return myRecordCount; }
  void SetRecordCount(int theCount) { myRecordCount = theCount; }
  int EntityCount() const { return myEntityCount; }
  void SetEntityCount(int theCount) { myEntityCount = theCount; }
  int Flags() const { return myFlags; }
  void SetFlags(int theFlags) { myFlags = theFlags; }
  const TCollection_AsciiString& ProductId() const { return myProductId; }
  void SetProductId(const TCollection_AsciiString& theText) { myProductId = theText; }
  const TCollection_AsciiString& AcisVersion() const { return myAcisVersion; }
  void SetAcisVersion(const TCollection_AsciiString& theText) { myAcisVersion = theText; }
  const TCollection_AsciiString& Date() const { return myDate; }
  void SetDate(const TCollection_AsciiString& theText) { myDate = theText; }
  double Unit() const { return myUnit; }
  //! A unit that is not above 0 becomes 1.
  void SetUnit(double theUnit) { myUnit = theUnit > 0.0 ? theUnit : 1.0; }
  double ResAbs() const { return myResAbs; }
  void SetResAbs(double theValue) { myResAbs = theValue; }
  double ResNor() const { return myResNor; }
  void SetResNor(double theValue) { myResNor = theValue; }
  bool IsText() const { return myIsText; }
  void SetText(bool theIsText) { myIsText = theIsText; }
  int Precision() const { return myPrecision; }

  NCollection_IndexedMap<quorvane::handle<Standard_Transient>>& Subtypes() { return mySubtypes; }

  //! The number of entities that have a check.
  int NbChecks() const { return myChecks.Extent(); }
  const quorvane::handle<Interface_ReportEntity>& Report(int theIndex) const { return myChecks.FindFromIndex(theIndex); }

  //! The date text of the current local time, 24 characters.
  static TCollection_AsciiString CurrentDate();

private:
  int myVersion;
  int myRecordCount;
  int myEntityCount;
  int myFlags;
  TCollection_AsciiString myProductId;
  TCollection_AsciiString myAcisVersion;
  TCollection_AsciiString myDate;
  double myUnit;
  double myResAbs;
  double myResNor;
  bool myIsText;
  int myPrecision;
  NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Interface_ReportEntity>> myChecks;
  std::mutex myMutex;
  NCollection_IndexedMap<quorvane::handle<Standard_Transient>> mySubtypes;
};

#endif
