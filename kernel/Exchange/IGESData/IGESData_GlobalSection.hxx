#ifndef IGESData_GlobalSection_HeaderFile
#define IGESData_GlobalSection_HeaderFile

#include <TCollection_HAsciiString.hxx>

//! The global section of an IGES file: delimiters, who made the file, its
//! unit, scale, resolution and dates. A value class: a model hands out
//! copies and takes changed ones back. Texts are UTF-8 (the reader takes
//! bytes that are not valid UTF-8 as Latin-1); a text never read is null.
class IGESData_GlobalSection
{
public:
  IGESData_GlobalSection();

  //! Field 1 and 2: the parameter and record delimiters (',' and ';').
  char Separator() const { return mySeparator; }
  void SetSeparator(const char theValue) { mySeparator = theValue; }
  char EndMark() const { return myEndMark; }
  void SetEndMark(const char theValue) { myEndMark = theValue; }

  //! Field 3: the product identification of the sender.
  const quorvane::handle<TCollection_HAsciiString>& ProductName() const { return myProductName; }
  void SetProductName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myProductName = theValue; }
  //! Field 4: the file name.
  const quorvane::handle<TCollection_HAsciiString>& FileName() const { return myFileName; }
  void SetFileName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myFileName = theValue; }
  //! Field 5: the native system identification (the originating system).
  const quorvane::handle<TCollection_HAsciiString>& SendName() const { return mySendName; }
  void SetSendName(const quorvane::handle<TCollection_HAsciiString>& theValue) { mySendName = theValue; }
  //! Field 6: the pre-processor version.
  const quorvane::handle<TCollection_HAsciiString>& InterfaceVersion() const { return myInterfaceVersion; }
  void SetInterfaceVersion(const quorvane::handle<TCollection_HAsciiString>& theValue) { myInterfaceVersion = theValue; }

  //! Fields 7 to 11: bits of an integer, single and double precision ranges.
  Standard_Integer IntegerBits() const { return myIntegerBits; }
  void SetIntegerBits(const Standard_Integer theValue) { myIntegerBits = theValue; }
  Standard_Integer MaxPower10Single() const { return myMaxPower10Single; }
  void SetMaxPower10Single(const Standard_Integer theValue) { myMaxPower10Single = theValue; }
  Standard_Integer MaxDigitsSingle() const { return myMaxDigitsSingle; }
  void SetMaxDigitsSingle(const Standard_Integer theValue) { myMaxDigitsSingle = theValue; }
  Standard_Integer MaxPower10Double() const { return myMaxPower10Double; }
  void SetMaxPower10Double(const Standard_Integer theValue) { myMaxPower10Double = theValue; }
  Standard_Integer MaxDigitsDouble() const { return myMaxDigitsDouble; }
  void SetMaxDigitsDouble(const Standard_Integer theValue) { myMaxDigitsDouble = theValue; }

  //! Field 12: the product identification of the receiver.
  const quorvane::handle<TCollection_HAsciiString>& ReceiveName() const { return myReceiveName; }
  void SetReceiveName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myReceiveName = theValue; }
  //! Field 13: model space scale (1.0 by default).
  Standard_Real Scale() const { return myScale; }
  void SetScale(const Standard_Real theValue) { myScale = theValue; }
  //! Field 14: the unit flag (1 inch ... 11 micrometre; 3 means the unit name
  //! of field 15 holds it); 2 (millimetre) by default.
  Standard_Integer UnitFlag() const { return myUnitFlag; }
  void SetUnitFlag(const Standard_Integer theValue) { myUnitFlag = theValue; }
  //! Field 15: the unit name ("MM", "IN" ...).
  const quorvane::handle<TCollection_HAsciiString>& UnitName() const { return myUnitName; }
  void SetUnitName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myUnitName = theValue; }
  //! The unit in millimetres from the flag (or the name when the flag is 3);
  //! 1.0 when neither is known.
  Standard_Real UnitValue() const;
  //! The name written for unit flag theFlag ("IN", "MM" ...); empty for 3 and outside 1-11.
  static TCollection_AsciiString UnitNameOf(const Standard_Integer theFlag);

  //! Fields 16 and 17: line weight gradations and the widest line.
  Standard_Integer LineWeightGrad() const { return myLineWeightGrad; }
  void SetLineWeightGrad(const Standard_Integer theValue) { myLineWeightGrad = theValue; }
  Standard_Real MaxLineWeight() const { return myMaxLineWeight; }
  void SetMaxLineWeight(const Standard_Real theValue) { myMaxLineWeight = theValue; }
  //! Field 18: date and time the file was made ("YYYYMMDD.HHNNSS").
  const quorvane::handle<TCollection_HAsciiString>& Date() const { return myDate; }
  void SetDate(const quorvane::handle<TCollection_HAsciiString>& theValue) { myDate = theValue; }
  //! Field 19: the smallest distance the sender tells apart, in file units.
  Standard_Real Resolution() const { return myResolution; }
  void SetResolution(const Standard_Real theValue) { myResolution = theValue; }
  //! Field 20: the largest coordinate value (0 when not given).
  Standard_Real MaxCoord() const { return myMaxCoord; }
  void SetMaxCoord(const Standard_Real theValue) { myMaxCoord = theValue; }
  //! Field 21 and 22: author and organisation.
  const quorvane::handle<TCollection_HAsciiString>& AuthorName() const { return myAuthorName; }
  void SetAuthorName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myAuthorName = theValue; }
  const quorvane::handle<TCollection_HAsciiString>& CompanyName() const { return myCompanyName; }
  void SetCompanyName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myCompanyName = theValue; }
  //! Field 23: the version flag (11 for 5.3); field 24 the drafting standard.
  Standard_Integer IGESVersion() const { return myIGESVersion; }
  void SetIGESVersion(const Standard_Integer theValue) { myIGESVersion = theValue; }
  Standard_Integer DraftingStandard() const { return myDraftingStandard; }
  void SetDraftingStandard(const Standard_Integer theValue) { myDraftingStandard = theValue; }
  //! Field 25: date the model was last changed; field 26: application protocol.
  const quorvane::handle<TCollection_HAsciiString>& LastChangeDate() const { return myLastChangeDate; }
  void SetLastChangeDate(const quorvane::handle<TCollection_HAsciiString>& theValue) { myLastChangeDate = theValue; }
  const quorvane::handle<TCollection_HAsciiString>& ApplicationProtocol() const { return myAppliProtocol; }
  void SetApplicationProtocol(const quorvane::handle<TCollection_HAsciiString>& theValue) { myAppliProtocol = theValue; }

private:
  char mySeparator;
  char myEndMark;
  quorvane::handle<TCollection_HAsciiString> myProductName;
  quorvane::handle<TCollection_HAsciiString> myFileName;
  quorvane::handle<TCollection_HAsciiString> mySendName;
  quorvane::handle<TCollection_HAsciiString> myInterfaceVersion;
  Standard_Integer myIntegerBits;
  Standard_Integer myMaxPower10Single;
  Standard_Integer myMaxDigitsSingle;
  Standard_Integer myMaxPower10Double;
  Standard_Integer myMaxDigitsDouble;
  quorvane::handle<TCollection_HAsciiString> myReceiveName;
  Standard_Real myScale;
  Standard_Integer myUnitFlag;
  quorvane::handle<TCollection_HAsciiString> myUnitName;
  Standard_Integer myLineWeightGrad;
  Standard_Real myMaxLineWeight;
  quorvane::handle<TCollection_HAsciiString> myDate;
  Standard_Real myResolution;
  Standard_Real myMaxCoord;
  quorvane::handle<TCollection_HAsciiString> myAuthorName;
  quorvane::handle<TCollection_HAsciiString> myCompanyName;
  Standard_Integer myIGESVersion;
  Standard_Integer myDraftingStandard;
  quorvane::handle<TCollection_HAsciiString> myLastChangeDate;
  quorvane::handle<TCollection_HAsciiString> myAppliProtocol;
};

#endif
