#ifndef AcisEnt_Writer_HeaderFile
#define AcisEnt_Writer_HeaderFile

#include "AcisEnt_DataConv.h"

#include <gp_XYZ.hxx>

#include <string>

class AcisEnt_SubTransObject;

//! Builds the bytes of one record, or of the header, in SAT text or SAB
//! binary form as the header's text flag says.
class AcisEnt_Writer : public AcisEnt_DataConv
{
public:
  explicit AcisEnt_Writer(const quorvane::handle<AcisEnt_SaveFileInfo>& theHeader);
  virtual ~AcisEnt_Writer() = default;

  //! One part of a keyword chain: up to its first "-" when it has one.
  void FirstKeyword(const char* theName, bool theMore);
  void AddText(const char* theText);
  void AddText(const char* theText, size_t theLength);
  void AddKey(unsigned char theByte);
  //! A counted string; in binary, strings over 255 characters take tag 18
  //! and a four-byte length.
  void AddString(const TCollection_AsciiString& theText, bool theTagged = true);
  void AddNewLine(bool theTab);
  void AddSeparator();
  void AddTabulation();
  void AddTerminator();
  void BeginSubtype(const char* theName);
  void EndSubtype();
  void AddSubtype(const quorvane::handle<AcisEnt_SubTransObject>& theSubtype);
  void AddReference(int theNumber);
  void AddBoolean(bool theValue, bool theAsWord);
  //! A two-word enumeration: the words in text, tags 10 and 11 in binary.
  void AddBoolean(bool theValue, const char* theTrueWord, const char* theFalseWord);
  void AddInteger(int theValue);
  void AddBInteger(int theValue);
  void AddInteger64(unsigned long long theValue);
  void AddPointer(int theValue);
  void AddReal(double theValue, bool theTagged = true);
  void AddXYZ(const gp_XYZ& theValue, bool thePosition);
  void AddRangeOfCurve(double theLow, double theHigh);
  //! A keyword field: before theGate its integer (tag 21 in binary), from
  //! it the keyword (tag 13); a value without keyword writes nothing.
  void AddKeywordEnum(int theValue, const char* const* theWords, int theCount, int theGate);
  void AddSplitAction(int theValue);
  void AddMergeAction(int theValue);
  void AddTransAction(int theValue);
  void AddXZEnum(int theValue);
  //! An enumeration: its word in text, tag 21 and the number in binary.
  void AddEnumeration(int theValue, const char* theWord);

  const char* Data() const { return myBuffer.data(); }
  size_t Length() const { return myBuffer.size(); }
  void Reset() { myBuffer.clear(); }

  //! The shortest text that reads back as theValue.
  static std::string RealText(double theValue);

private:
  //! A text piece with its leading blank, dropped right after a tab.
  void addPiece(const std::string& thePiece);
  void addRaw32(int theValue);
  //! The split (0), merge (1) or transform (2) action theValue.
  void addAction(int theKind, int theValue);

  std::string myBuffer;
};

#endif
