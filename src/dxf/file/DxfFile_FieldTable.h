#ifndef DxfFile_FieldTable_HeaderFile
#define DxfFile_FieldTable_HeaderFile

#include "DxfFile_FileReader.h"
#include "DxfFile_FileWriter.h"
#include "DxfFile_RWObject.h"

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <cstddef>

//! When a row of a field table is written.
enum class DxfFile_WriteWhen
{
  Always,  //!< every time
  Set,     //!< a text present, an integer or handle not -1, a real not -1e100, a point with a coordinate not -1e100
  NonZero, //!< an integer or real not exactly 0 (a NaN is written)
  NonEmpty //!< a text present and not empty
};

//! One row of a record's field table: the group code, the dump label, the
//! member it fills and when it is written. Records whose groups map one to
//! one onto fields read, write and dump through their table, in table order.
//! A constant row has no member: its group is read as an integer and dropped,
//! and it is written and dumped as its fixed value.
template <class Record>
struct DxfFile_Field
{
  enum class Kind
  {
    Text,
    Integer,
    Hex,
    Real,
    XY,
    XYZ,
    Constant
  };

  int Code = 0;
  const char* Label = nullptr;
  Kind Type = Kind::Integer;
  DxfFile_WriteWhen When = DxfFile_WriteWhen::Always;
  int MinVersion = 0; //!< the lowest file version that writes the group
  quorvane::handle<TCollection_HAsciiString> Record::*TextMember = nullptr;
  int Record::*IntegerMember = nullptr;
  double Record::*RealMember = nullptr;
  gp_XY Record::*XYMember = nullptr;
  gp_XYZ Record::*XYZMember = nullptr;
  int ConstantValue = 0;

  static DxfFile_Field Text(const int theCode, const char* theLabel, quorvane::handle<TCollection_HAsciiString> Record::*theMember,
                            const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Set)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Text, theWhen, 0);
    aField.TextMember = theMember;
    return aField;
  }
  static DxfFile_Field Integer(const int theCode, const char* theLabel, int Record::*theMember,
                               const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Always, const int theMinVersion = 0)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Integer, theWhen, theMinVersion);
    aField.IntegerMember = theMember;
    return aField;
  }
  static DxfFile_Field Hex(const int theCode, const char* theLabel, int Record::*theMember,
                           const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Always, const int theMinVersion = 0)
  {
    DxfFile_Field aField = Integer(theCode, theLabel, theMember, theWhen, theMinVersion);
    aField.Type = Kind::Hex;
    return aField;
  }
  static DxfFile_Field Real(const int theCode, const char* theLabel, double Record::*theMember,
                            const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Always, const int theMinVersion = 0)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Real, theWhen, theMinVersion);
    aField.RealMember = theMember;
    return aField;
  }
  static DxfFile_Field XY(const int theCode, const char* theLabel, gp_XY Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::XY, DxfFile_WriteWhen::Always, 0);
    aField.XYMember = theMember;
    return aField;
  }
  static DxfFile_Field XYZ(const int theCode, const char* theLabel, gp_XYZ Record::*theMember,
                           const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Always)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::XYZ, theWhen, 0);
    aField.XYZMember = theMember;
    return aField;
  }
  static DxfFile_Field Constant(const int theCode, const char* theLabel, const int theValue)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Constant, DxfFile_WriteWhen::Always, 0);
    aField.ConstantValue = theValue;
    return aField;
  }

private:
  static DxfFile_Field make(const int theCode, const char* theLabel, const Kind theType, const DxfFile_WriteWhen theWhen,
                            const int theMinVersion)
  {
    DxfFile_Field aField;
    aField.Code = theCode;
    aField.Label = theLabel;
    aField.Type = theType;
    aField.When = theWhen;
    aField.MinVersion = theMinVersion;
    return aField;
  }
};

//! Reading, writing and dumping a record through its field table.
template <class Record>
class DxfFile_FieldTable
{
public:
  using Field = DxfFile_Field<Record>;
  using Kind = typename Field::Kind;

  DxfFile_FieldTable(const Field* theFields, const size_t theNbFields) : myFields(theFields), myNbFields(theNbFields) {}

  //! The row of theCode, or null.
  const Field* Find(const int theCode) const
  {
    for (size_t anIndex = 0; anIndex < myNbFields; ++anIndex)
    {
      if (myFields[anIndex].Code == theCode)
        return &myFields[anIndex];
    }
    return nullptr;
  }

  //! Takes the reader's current group when the table has a row for it.
  bool Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader, Record& theRecord) const
  {
    const Field* aField = Find(theReader->Code());
    if (aField == nullptr)
      return false;
    switch (aField->Type)
    {
      case Kind::Text: theRecord.*(aField->TextMember) = theReader->Value(); break;
      case Kind::Integer: theRecord.*(aField->IntegerMember) = theReader->ReadInteger(theStream); break;
      case Kind::Hex: theRecord.*(aField->IntegerMember) = theReader->ReadHex(theStream); break;
      case Kind::Real: theRecord.*(aField->RealMember) = theReader->ReadReal(theStream); break;
      case Kind::XY: theRecord.*(aField->XYMember) = theReader->ReadXY(theStream); break;
      case Kind::XYZ: theRecord.*(aField->XYZMember) = theReader->ReadXYZ(theStream); break;
      case Kind::Constant: theReader->ReadInteger(theStream); break;
    }
    return true;
  }

  //! Every row in order, under its condition and version gate.
  void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter, const Record& theRecord) const
  {
    for (size_t anIndex = 0; anIndex < myNbFields; ++anIndex)
    {
      const Field& aField = myFields[anIndex];
      if (theWriter->FileVersion() < aField.MinVersion || !isWritten(aField, theRecord))
        continue;
      switch (aField.Type)
      {
        case Kind::Text: theWriter->WriteString(theStream, aField.Code, theRecord.*(aField.TextMember)); break;
        case Kind::Integer: theWriter->WriteInteger(theStream, aField.Code, theRecord.*(aField.IntegerMember)); break;
        case Kind::Hex: theWriter->WriteHex(theStream, aField.Code, theRecord.*(aField.IntegerMember)); break;
        case Kind::Real: theWriter->WriteReal(theStream, aField.Code, theRecord.*(aField.RealMember)); break;
        case Kind::XY: theWriter->WriteXY(theStream, aField.Code, theRecord.*(aField.XYMember)); break;
        case Kind::XYZ: theWriter->WriteXYZ(theStream, aField.Code, theRecord.*(aField.XYZMember)); break;
        case Kind::Constant: theWriter->WriteInteger(theStream, aField.Code, aField.ConstantValue); break;
      }
    }
  }

  //! One line per row in order; a text only when present, handles in decimal.
  void Dump(std::ostream& theStream, const Record& theRecord) const
  {
    for (size_t anIndex = 0; anIndex < myNbFields; ++anIndex)
    {
      const Field& aField = myFields[anIndex];
      switch (aField.Type)
      {
        case Kind::Text: DxfFile_DumpTools::Text(theStream, aField.Label, theRecord.*(aField.TextMember)); break;
        case Kind::Integer:
        case Kind::Hex: DxfFile_DumpTools::Integer(theStream, aField.Label, theRecord.*(aField.IntegerMember)); break;
        case Kind::Real: DxfFile_DumpTools::Real(theStream, aField.Label, theRecord.*(aField.RealMember)); break;
        case Kind::XY: DxfFile_DumpTools::Point(theStream, aField.Label, theRecord.*(aField.XYMember)); break;
        case Kind::XYZ: DxfFile_DumpTools::Point(theStream, aField.Label, theRecord.*(aField.XYZMember)); break;
        case Kind::Constant: DxfFile_DumpTools::Integer(theStream, aField.Label, aField.ConstantValue); break;
      }
    }
  }

private:
  static bool isWritten(const Field& theField, const Record& theRecord)
  {
    switch (theField.When)
    {
      case DxfFile_WriteWhen::Always: return true;
      case DxfFile_WriteWhen::NonZero:
        return theField.Type == Kind::Real ? theRecord.*(theField.RealMember) != 0.0 : theRecord.*(theField.IntegerMember) != 0;
      case DxfFile_WriteWhen::NonEmpty:
        return !(theRecord.*(theField.TextMember)).IsNull() && (theRecord.*(theField.TextMember))->Length() > 0;
      case DxfFile_WriteWhen::Set: break;
    }
    switch (theField.Type)
    {
      case Kind::Text: return !(theRecord.*(theField.TextMember)).IsNull();
      case Kind::Integer:
      case Kind::Hex: return theRecord.*(theField.IntegerMember) != -1;
      case Kind::Real: return theRecord.*(theField.RealMember) != -1e100;
      case Kind::XYZ:
      {
        const gp_XYZ& aPoint = theRecord.*(theField.XYZMember);
        return aPoint.X() != -1e100 || aPoint.Y() != -1e100 || aPoint.Z() != -1e100;
      }
      default: return true;
    }
  }

  const Field* myFields;
  size_t myNbFields;
};

#endif
