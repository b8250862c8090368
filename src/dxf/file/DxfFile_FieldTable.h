#ifndef DxfFile_FieldTable_HeaderFile
#define DxfFile_FieldTable_HeaderFile

#include "DxfFile_FileReader.h"
#include "DxfFile_FileWriter.h"
#include "DxfFile_RWObject.h"

#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <TColgp_HSequenceOfXYZ.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <cstddef>
#include <cstring>

//! When a row of a field table is written.
enum class DxfFile_WriteWhen
{
  Always,  //!< every time
  Set,     //!< a text present, an integer or handle not -1, a real not -1e100, a point with a coordinate not -1e100
  NonZero,    //!< an integer or real not exactly 0 (a NaN is written)
  NonEmpty,   //!< a text present and not empty
  Differs,    //!< an integer, real or text other than the row's default, exactly
  Extrusion   //!< a direction other than (0, 0, 1) within 1e-10
};

//! One row of a record's field table: the group code, the dump label, the
//! member it fills and when it is written. Records whose groups map one to
//! one onto fields read, write and dump through their table, in table order.
//! A constant row has no member: its group is read as an integer and dropped,
//! and it is written and dumped as its fixed value. A marker row writes its
//! group 100 at its place and takes any group 100 read. A list row appends
//! one element per group of its code, the list made at its first element.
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
    Constant,
    Marker,
    RealList,
    XYZList,
    XYList,
    HexList,
    TextList,
    BinData,
    Boolean,  //!< read and written as 0 or 1, dumped as "Yes" or "No"
    PlainText //!< always written (an absent text as an empty value), dumped unquoted
  };

  int Code = 0;
  const char* Label = nullptr;
  Kind Type = Kind::Integer;
  DxfFile_WriteWhen When = DxfFile_WriteWhen::Always;
  int MinVersion = 0; //!< the lowest file version that writes the group
  quorvane::handle<TCollection_HAsciiString> Record::*TextMember = nullptr;
  int Record::*IntegerMember = nullptr;
  bool Record::*BooleanMember = nullptr;
  double Record::*RealMember = nullptr;
  gp_XY Record::*XYMember = nullptr;
  gp_XYZ Record::*XYZMember = nullptr;
  quorvane::handle<TColStd_HSequenceOfReal> Record::*RealListMember = nullptr;
  quorvane::handle<TColgp_HSequenceOfXYZ> Record::*XYZListMember = nullptr;
  quorvane::handle<TColStd_HSequenceOfHAsciiString> Record::*TextListMember = nullptr;
  quorvane::handle<TColgp_HSequenceOfXY> Record::*XYListMember = nullptr;
  quorvane::handle<TColStd_HSequenceOfInteger> Record::*HexListMember = nullptr;
  quorvane::handle<DxfSection_BinData> Record::*BinDataMember = nullptr;
  int ConstantValue = 0;   //!< also the default of an integer written when it differs
  double RealDefault = 0.0; //!< the default of a real written when it differs
  const char* MarkerText = nullptr; //!< also the default of a text written when it differs

  static DxfFile_Field Text(const int theCode, const char* theLabel, quorvane::handle<TCollection_HAsciiString> Record::*theMember,
                            const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Set)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Text, theWhen, 0);
    aField.TextMember = theMember;
    return aField;
  }
  static DxfFile_Field Boolean(const int theCode, const char* theLabel, bool Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Boolean, DxfFile_WriteWhen::Always, 0);
    aField.BooleanMember = theMember;
    return aField;
  }
  static DxfFile_Field PlainText(const int theCode, const char* theLabel, quorvane::handle<TCollection_HAsciiString> Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::PlainText, DxfFile_WriteWhen::Always, 0);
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
  static DxfFile_Field XY(const int theCode, const char* theLabel, gp_XY Record::*theMember,
                          const DxfFile_WriteWhen theWhen = DxfFile_WriteWhen::Always)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::XY, theWhen, 0);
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
  //! An integer written only when it is not theDefault.
  static DxfFile_Field IntegerUnless(const int theCode, const char* theLabel, int Record::*theMember, const int theDefault)
  {
    DxfFile_Field aField = Integer(theCode, theLabel, theMember, DxfFile_WriteWhen::Differs);
    aField.ConstantValue = theDefault;
    return aField;
  }
  //! A text written only when present and not exactly theDefault.
  static DxfFile_Field TextUnless(const int theCode, const char* theLabel, quorvane::handle<TCollection_HAsciiString> Record::*theMember,
                                  const char* theDefault)
  {
    DxfFile_Field aField = Text(theCode, theLabel, theMember, DxfFile_WriteWhen::Differs);
    aField.MarkerText = theDefault;
    return aField;
  }
  //! A real written only when it is not theDefault.
  static DxfFile_Field RealUnless(const int theCode, const char* theLabel, double Record::*theMember, const double theDefault)
  {
    DxfFile_Field aField = Real(theCode, theLabel, theMember, DxfFile_WriteWhen::Differs);
    aField.RealDefault = theDefault;
    return aField;
  }
  //! Group 100 theText, dumped under theLabel ("@SubclassMarker").
  static DxfFile_Field Marker(const char* theLabel, const char* theText) { return FixedText(100, theLabel, theText); }
  //! Group theCode always written with theText; read, its value is dropped.
  static DxfFile_Field FixedText(const int theCode, const char* theLabel, const char* theText)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::Marker, DxfFile_WriteWhen::Always, 0);
    aField.MarkerText = theText;
    return aField;
  }
  //! A run of 310 groups, written when present, dumped as a sub-record.
  static DxfFile_Field BinData(const char* theLabel, quorvane::handle<DxfSection_BinData> Record::*theMember)
  {
    DxfFile_Field aField = make(310, theLabel, Kind::BinData, DxfFile_WriteWhen::Set, 0);
    aField.BinDataMember = theMember;
    return aField;
  }
  static DxfFile_Field RealList(const int theCode, const char* theLabel, quorvane::handle<TColStd_HSequenceOfReal> Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::RealList, DxfFile_WriteWhen::Always, 0);
    aField.RealListMember = theMember;
    return aField;
  }
  static DxfFile_Field XYZList(const int theCode, const char* theLabel, quorvane::handle<TColgp_HSequenceOfXYZ> Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::XYZList, DxfFile_WriteWhen::Always, 0);
    aField.XYZListMember = theMember;
    return aField;
  }
  static DxfFile_Field XYList(const int theCode, const char* theLabel, quorvane::handle<TColgp_HSequenceOfXY> Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::XYList, DxfFile_WriteWhen::Always, 0);
    aField.XYListMember = theMember;
    return aField;
  }
  static DxfFile_Field HexList(const int theCode, const char* theLabel, quorvane::handle<TColStd_HSequenceOfInteger> Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::HexList, DxfFile_WriteWhen::Always, 0);
    aField.HexListMember = theMember;
    return aField;
  }
  static DxfFile_Field TextList(const int theCode, const char* theLabel,
                                quorvane::handle<TColStd_HSequenceOfHAsciiString> Record::*theMember)
  {
    DxfFile_Field aField = make(theCode, theLabel, Kind::TextList, DxfFile_WriteWhen::Always, 0);
    aField.TextListMember = theMember;
    return aField;
  }

  //! This row, written from file version theVersion on only.
  DxfFile_Field Since(const int theVersion) const
  {
    DxfFile_Field aField = *this;
    aField.MinVersion = theVersion;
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

  //! The row that reads theCode, or null (subclass marker rows read
  //! nothing: the record's tool decides what a group 100 means).
  const Field* Find(const int theCode) const
  {
    for (size_t anIndex = 0; anIndex < myNbFields; ++anIndex)
    {
      const Field& aField = myFields[anIndex];
      if (aField.Code == theCode && (aField.Type != Kind::Marker || theCode != 100))
        return &aField;
    }
    return nullptr;
  }

  //! The index of the row of theLabel (for writing a table in pieces).
  size_t IndexOf(const char* theLabel) const
  {
    for (size_t anIndex = 0; anIndex < myNbFields; ++anIndex)
    {
      if (std::strcmp(myFields[anIndex].Label, theLabel) == 0)
        return anIndex;
    }
    return myNbFields;
  }
  size_t Size() const { return myNbFields; }

  //! Takes the reader's current group when the table has a row for it.
  bool Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader, Record& theRecord) const
  {
    const Field* aField = Find(theReader->Code());
    if (aField == nullptr)
      return false;
    switch (aField->Type)
    {
      case Kind::Text:
      case Kind::PlainText: theRecord.*(aField->TextMember) = theReader->Value(); break;
      case Kind::Boolean: theRecord.*(aField->BooleanMember) = theReader->ReadBoolean(theStream); break;
      case Kind::Integer: theRecord.*(aField->IntegerMember) = theReader->ReadInteger(theStream); break;
      case Kind::Hex: theRecord.*(aField->IntegerMember) = theReader->ReadHex(theStream); break;
      case Kind::Real: theRecord.*(aField->RealMember) = theReader->ReadReal(theStream); break;
      case Kind::XY: theRecord.*(aField->XYMember) = theReader->ReadXY(theStream); break;
      case Kind::XYZ: theRecord.*(aField->XYZMember) = theReader->ReadXYZ(theStream); break;
      case Kind::Constant: theReader->ReadInteger(theStream); break;
      case Kind::Marker: break;
      case Kind::BinData: theRecord.*(aField->BinDataMember) = DxfFile_RWBinData::Read(theStream, theReader); break;
      case Kind::RealList:
      {
        quorvane::handle<TColStd_HSequenceOfReal>& aList = theRecord.*(aField->RealListMember);
        if (aList.IsNull())
          aList = new TColStd_HSequenceOfReal();
        aList->Append(theReader->ReadReal(theStream));
        break;
      }
      case Kind::XYZList:
      {
        quorvane::handle<TColgp_HSequenceOfXYZ>& aList = theRecord.*(aField->XYZListMember);
        if (aList.IsNull())
          aList = new TColgp_HSequenceOfXYZ();
        aList->Append(theReader->ReadXYZ(theStream));
        break;
      }
      case Kind::XYList:
      {
        quorvane::handle<TColgp_HSequenceOfXY>& aList = theRecord.*(aField->XYListMember);
        if (aList.IsNull())
          aList = new TColgp_HSequenceOfXY();
        aList->Append(theReader->ReadXY(theStream));
        break;
      }
      case Kind::HexList:
      {
        quorvane::handle<TColStd_HSequenceOfInteger>& aList = theRecord.*(aField->HexListMember);
        if (aList.IsNull())
          aList = new TColStd_HSequenceOfInteger();
        aList->Append(theReader->ReadHex(theStream));
        break;
      }
      case Kind::TextList:
      {
        quorvane::handle<TColStd_HSequenceOfHAsciiString>& aList = theRecord.*(aField->TextListMember);
        if (aList.IsNull())
          aList = new TColStd_HSequenceOfHAsciiString();
        aList->Append(theReader->Value());
        break;
      }
    }
    return true;
  }

  //! Every row in order, under its condition and version gate.
  void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter, const Record& theRecord) const
  {
    Write(theStream, theWriter, theRecord, 0, myNbFields);
  }

  //! The rows from theFirst up to theEnd (excluded).
  void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter, const Record& theRecord,
             const size_t theFirst, const size_t theEnd) const
  {
    for (size_t anIndex = theFirst; anIndex < theEnd && anIndex < myNbFields; ++anIndex)
    {
      const Field& aField = myFields[anIndex];
      if (theWriter->FileVersion() < aField.MinVersion || !isWritten(aField, theRecord))
        continue;
      switch (aField.Type)
      {
        case Kind::Text: theWriter->WriteString(theStream, aField.Code, theRecord.*(aField.TextMember)); break;
        case Kind::PlainText:
        {
          const quorvane::handle<TCollection_HAsciiString>& aText = theRecord.*(aField.TextMember);
          theWriter->WriteString(theStream, aField.Code, aText.IsNull() ? "" : aText->ToCString());
          break;
        }
        case Kind::Boolean: theWriter->WriteBoolean(theStream, aField.Code, theRecord.*(aField.BooleanMember)); break;
        case Kind::Integer: theWriter->WriteInteger(theStream, aField.Code, theRecord.*(aField.IntegerMember)); break;
        case Kind::Hex: theWriter->WriteHex(theStream, aField.Code, theRecord.*(aField.IntegerMember)); break;
        case Kind::Real: theWriter->WriteReal(theStream, aField.Code, theRecord.*(aField.RealMember)); break;
        case Kind::XY: theWriter->WriteXY(theStream, aField.Code, theRecord.*(aField.XYMember)); break;
        case Kind::XYZ: theWriter->WriteXYZ(theStream, aField.Code, theRecord.*(aField.XYZMember)); break;
        case Kind::Constant: theWriter->WriteInteger(theStream, aField.Code, aField.ConstantValue); break;
        case Kind::Marker: theWriter->WriteString(theStream, aField.Code, aField.MarkerText); break;
        case Kind::BinData: DxfFile_RWBinData::Write(theStream, theWriter, theRecord.*(aField.BinDataMember)); break;
        case Kind::RealList: writeList(theStream, theWriter, aField, theRecord); break;
        case Kind::XYZList:
        case Kind::XYList:
        case Kind::HexList:
        case Kind::TextList: writeList(theStream, theWriter, aField, theRecord); break;
      }
    }
  }

  //! One line per row in order; a text only when present, handles in
  //! decimal, lists element by element from theLevel 1 on.
  void Dump(std::ostream& theStream, const Record& theRecord, const int theLevel = 0) const
  {
    for (size_t anIndex = 0; anIndex < myNbFields; ++anIndex)
    {
      const Field& aField = myFields[anIndex];
      switch (aField.Type)
      {
        case Kind::Text: DxfFile_DumpTools::Text(theStream, aField.Label, theRecord.*(aField.TextMember)); break;
        case Kind::PlainText:
        {
          const quorvane::handle<TCollection_HAsciiString>& aText = theRecord.*(aField.TextMember);
          theStream << aField.Label << ": \t" << (aText.IsNull() ? "" : aText->ToCString()) << "\n";
          break;
        }
        case Kind::Boolean: theStream << aField.Label << ": \t" << (theRecord.*(aField.BooleanMember) ? "Yes" : "No") << "\n"; break;
        case Kind::Integer:
        case Kind::Hex: DxfFile_DumpTools::Integer(theStream, aField.Label, theRecord.*(aField.IntegerMember)); break;
        case Kind::Real: DxfFile_DumpTools::Real(theStream, aField.Label, theRecord.*(aField.RealMember)); break;
        case Kind::XY: DxfFile_DumpTools::Point(theStream, aField.Label, theRecord.*(aField.XYMember)); break;
        case Kind::XYZ: DxfFile_DumpTools::Point(theStream, aField.Label, theRecord.*(aField.XYZMember)); break;
        case Kind::Constant: DxfFile_DumpTools::Integer(theStream, aField.Label, aField.ConstantValue); break;
        case Kind::Marker: DxfFile_DumpTools::Marker(theStream, aField.Label, aField.MarkerText); break;
        case Kind::BinData:
          DxfFile_DumpTools::Item<DxfFile_RWBinData>(theStream, aField.Label, theRecord.*(aField.BinDataMember), theLevel,
                                                     "DxfSection_BinData", "<NULL>");
          break;
        case Kind::RealList: DxfFile_DumpTools::Reals(theStream, aField.Label, theRecord.*(aField.RealListMember), theLevel); break;
        case Kind::XYZList: DxfFile_DumpTools::Points(theStream, aField.Label, theRecord.*(aField.XYZListMember), theLevel); break;
        case Kind::XYList: DxfFile_DumpTools::Points(theStream, aField.Label, theRecord.*(aField.XYListMember), theLevel); break;
        case Kind::HexList: DxfFile_DumpTools::Integers(theStream, aField.Label, theRecord.*(aField.HexListMember), theLevel); break;
        case Kind::TextList: DxfFile_DumpTools::Texts(theStream, aField.Label, theRecord.*(aField.TextListMember), theLevel); break;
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
      case DxfFile_WriteWhen::Differs:
        if (theField.Type == Kind::Text)
          return !(theRecord.*(theField.TextMember)).IsNull() && !(theRecord.*(theField.TextMember))->String().IsEqual(theField.MarkerText);
        return theField.Type == Kind::Real ? theRecord.*(theField.RealMember) != theField.RealDefault
                                           : theRecord.*(theField.IntegerMember) != theField.ConstantValue;
      case DxfFile_WriteWhen::Extrusion: return !(theRecord.*(theField.XYZMember)).IsEqual(gp_XYZ(0.0, 0.0, 1.0), 1e-10);
      case DxfFile_WriteWhen::Set: break;
    }
    switch (theField.Type)
    {
      case Kind::Text: return !(theRecord.*(theField.TextMember)).IsNull();
      case Kind::BinData: return !(theRecord.*(theField.BinDataMember)).IsNull();
      case Kind::Integer:
      case Kind::Hex: return theRecord.*(theField.IntegerMember) != -1;
      case Kind::Real: return theRecord.*(theField.RealMember) != -1e100;
      case Kind::XYZ:
      {
        const gp_XYZ& aPoint = theRecord.*(theField.XYZMember);
        return aPoint.X() != -1e100 || aPoint.Y() != -1e100 || aPoint.Z() != -1e100;
      }
      case Kind::XY:
      {
        const gp_XY& aPoint = theRecord.*(theField.XYMember);
        return aPoint.X() != -1e100 || aPoint.Y() != -1e100;
      }
      default: return true;
    }
  }

  static void writeList(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter, const Field& theField,
                        const Record& theRecord)
  {
    switch (theField.Type)
    {
      case Kind::RealList:
      {
        const quorvane::handle<TColStd_HSequenceOfReal>& aList = theRecord.*(theField.RealListMember);
        for (int anIndex = 1; !aList.IsNull() && anIndex <= aList->Length(); ++anIndex)
          theWriter->WriteReal(theStream, theField.Code, aList->Value(anIndex));
        break;
      }
      case Kind::XYZList:
      {
        const quorvane::handle<TColgp_HSequenceOfXYZ>& aList = theRecord.*(theField.XYZListMember);
        for (int anIndex = 1; !aList.IsNull() && anIndex <= aList->Length(); ++anIndex)
          theWriter->WriteXYZ(theStream, theField.Code, aList->Value(anIndex));
        break;
      }
      case Kind::XYList:
      {
        const quorvane::handle<TColgp_HSequenceOfXY>& aList = theRecord.*(theField.XYListMember);
        for (int anIndex = 1; !aList.IsNull() && anIndex <= aList->Length(); ++anIndex)
          theWriter->WriteXY(theStream, theField.Code, aList->Value(anIndex));
        break;
      }
      case Kind::HexList:
      {
        const quorvane::handle<TColStd_HSequenceOfInteger>& aList = theRecord.*(theField.HexListMember);
        for (int anIndex = 1; !aList.IsNull() && anIndex <= aList->Length(); ++anIndex)
          theWriter->WriteHex(theStream, theField.Code, aList->Value(anIndex));
        break;
      }
      case Kind::TextList:
      {
        const quorvane::handle<TColStd_HSequenceOfHAsciiString>& aList = theRecord.*(theField.TextListMember);
        for (int anIndex = 1; !aList.IsNull() && anIndex <= aList->Length(); ++anIndex)
          theWriter->WriteString(theStream, theField.Code, aList->Value(anIndex));
        break;
      }
      default: break;
    }
  }

  const Field* myFields;
  size_t myNbFields;
};

//! A record whose own groups are its table (the first row its marker): the
//! table's groups, any other group 100 dropped, then the common chain of
//! BaseTool (the entity or the non-graphical object part).
template <class BaseTool, class Record>
bool DxfFile_ReadTableField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                            const quorvane::handle<Record>& theRecord, const DxfFile_FieldTable<Record>& theTable)
{
  if (theTable.Read(theStream, theReader, *theRecord) || theReader->Code() == 100)
    return true;
  return BaseTool::ReadField(theStream, theReader, theRecord);
}

template <class BaseTool, class Record>
void DxfFile_WriteTable(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                        const quorvane::handle<Record>& theRecord, const DxfFile_FieldTable<Record>& theTable)
{
  BaseTool::Write(theStream, theWriter, theRecord);
  theTable.Write(theStream, theWriter, *theRecord);
}

//! "Inherits theBase", the common part one level down, then the table.
template <class BaseRecord, class BaseTool, class Record>
void DxfFile_DumpTable(std::ostream& theStream, const char* theBase, const quorvane::handle<Record>& theRecord, const int theLevel,
                       const DxfFile_FieldTable<Record>& theTable)
{
  DxfFile_DumpTools::Inherits<BaseRecord, BaseTool>(theStream, theBase, theRecord, theLevel);
  theTable.Dump(theStream, *theRecord, theLevel);
}

template <class Record>
bool DxfFile_ReadEntityField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                             const quorvane::handle<Record>& theRecord, const DxfFile_FieldTable<Record>& theTable)
{
  return DxfFile_ReadTableField<DxfFile_RWEntity>(theStream, theReader, theRecord, theTable);
}

template <class Record>
void DxfFile_WriteEntity(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                         const quorvane::handle<Record>& theRecord, const DxfFile_FieldTable<Record>& theTable)
{
  DxfFile_WriteTable<DxfFile_RWEntity>(theStream, theWriter, theRecord, theTable);
}

template <class Record>
void DxfFile_DumpEntity(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel,
                        const DxfFile_FieldTable<Record>& theTable)
{
  DxfFile_DumpTable<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theRecord, theLevel, theTable);
}

//! A group of a part read through its table. The part's opening group
//! (theOpening) is its own only while theIsOpened is false: met again it
//! opens the next part. Any group not its own ends the part, pushed back for
//! its owner.
template <class Record>
bool DxfFile_ReadPartField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader, Record& theRecord,
                           const DxfFile_FieldTable<Record>& theTable, const int theOpening, const bool theIsOpened)
{
  if ((theReader->Code() != theOpening || !theIsOpened) && theTable.Read(theStream, theReader, theRecord))
    return true;
  theReader->PushBack();
  return false;
}

//! The four operations of a part (not a record of the model) that is its
//! table alone; theIsOpened tells, from theRecord, whether the opening group
//! was read.
#define DXFFILE_PART_TABLE_TOOL(Tool, Record, theTable, theOpening, theIsOpened)                                       \
  quorvane::handle<Record> Tool::Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader)  \
  {                                                                                                                    \
    return DxfFile_ReadSubRecord<Record, Tool>(theStream, theReader);                                                  \
  }                                                                                                                    \
  bool Tool::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,                 \
                       const quorvane::handle<Record>& theRecord)                                                      \
  {                                                                                                                    \
    return DxfFile_ReadPartField(theStream, theReader, *theRecord, theTable(), theOpening, theIsOpened);               \
  }                                                                                                                    \
  void Tool::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,                     \
                   const quorvane::handle<Record>& theRecord)                                                          \
  {                                                                                                                    \
    theTable().Write(theStream, theWriter, *theRecord);                                                                \
  }                                                                                                                    \
  void Tool::Dump(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel)              \
  {                                                                                                                    \
    theTable().Dump(theStream, *theRecord, theLevel);                                                                  \
  }

//! A field table of static rows.
#define DXFFILE_FIELD_TABLE(Record, theRows)                                                                           \
  static const DxfFile_FieldTable<Record> THE_TABLE(theRows, sizeof(theRows) / sizeof(theRows[0]));                   \
  return THE_TABLE;

//! Read, Write and Dump of a tool whose record is its field table over the
//! common part of BaseTool; its ReadField is the tool's own.
#define DXFFILE_TABLE_TOOL_FRAME(Tool, Record, theTable, BaseRecord, BaseTool)                                         \
  quorvane::handle<Record> Tool::Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader)  \
  {                                                                                                                    \
    return DxfFile_ReadRecord<Record, Tool>(theStream, theReader);                                                     \
  }                                                                                                                    \
  void Tool::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,                     \
                   const quorvane::handle<Record>& theRecord)                                                          \
  {                                                                                                                    \
    DxfFile_WriterSentry aSentry(theWriter, theRecord);                                                                \
    DxfFile_WriteTable<BaseTool>(theStream, theWriter, theRecord, theTable());                                         \
  }                                                                                                                    \
  void Tool::Dump(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel)              \
  {                                                                                                                    \
    DxfFile_DumpTable<BaseRecord, BaseTool>(theStream, #BaseRecord, theRecord, theLevel, theTable());                  \
  }

//! The four operations of a tool whose record is its field table alone.
#define DXFFILE_TABLE_TOOL(Tool, Record, theTable, BaseRecord, BaseTool)                                               \
  DXFFILE_TABLE_TOOL_FRAME(Tool, Record, theTable, BaseRecord, BaseTool)                                               \
  bool Tool::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,                 \
                       const quorvane::handle<Record>& theRecord)                                                      \
  {                                                                                                                    \
    return DxfFile_ReadTableField<BaseTool>(theStream, theReader, theRecord, theTable());                              \
  }

#define DXFFILE_ENTITY_TABLE_TOOL(Tool, Record, theTable) DXFFILE_TABLE_TOOL(Tool, Record, theTable, DxfSection_Entity, DxfFile_RWEntity)
#define DXFFILE_OBJECT_TABLE_TOOL(Tool, Record, theTable) DXFFILE_TABLE_TOOL(Tool, Record, theTable, DxfSection_NgEntity, DxfFile_RWNgEntity)

#endif
