#ifndef DxfFile_RWObject_HeaderFile
#define DxfFile_RWObject_HeaderFile

#include "DxfFile_FileReader.h"
#include "DxfFile_FileWriter.h"
#include "DxfSection_Object.h"

#include <TColStd_HSequenceOfReal.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <TColgp_HSequenceOfXYZ.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <istream>
#include <ostream>

//! Reads one record with the common pattern: the record is created, added
//! to the model before its groups, made the reader's current record, and
//! its groups go to Tool::ReadField until it returns false (the next group
//! 0 left pushed back) or the input ends.
template <class Record, class Tool>
quorvane::handle<Record> DxfFile_ReadRecord(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader)
{
  const quorvane::handle<Record> aRecord = new Record();
  const quorvane::handle<Standard_Transient> aKept = theReader->Object();
  const quorvane::handle<Interface_InterfaceModel>& aModel = theReader->Model();
  if (!aModel.IsNull())
    aModel->AddEntity(aRecord);
  theReader->SetObject(aRecord);
  theReader->Next(theStream);
  while (theReader->More())
  {
    if (!Tool::ReadField(theStream, theReader, aRecord))
      break;
    theReader->Next(theStream);
  }
  theReader->SetObject(aKept);
  return aRecord;
}

//! Reads a sub-record with the short pattern: created, not added to the
//! model, started on the current group (the one that opens it), its groups
//! going to Tool::ReadField until it returns false with the closing group
//! pushed back for its owner.
template <class Record, class Tool>
quorvane::handle<Record> DxfFile_ReadSubRecord(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader)
{
  const quorvane::handle<Record> aRecord = new Record();
  while (theReader->More())
  {
    if (!Tool::ReadField(theStream, theReader, aRecord))
      break;
    theReader->Next(theStream);
  }
  return aRecord;
}

//! The root of the common chain: a group 0 ends the record, any other
//! group nobody took is reported and skipped.
class DxfFile_RWObject
{
public:
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_Object>& theRecord);
  static void Write(std::ostream&, const quorvane::handle<DxfFile_FileWriter>&, const quorvane::handle<DxfSection_Object>&) {}
  //! Dumps any record through the tool registered for its class.
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Object>& theRecord, const int theLevel);
};

//! Application data, owner and extended data.
class DxfFile_RWHandledObject
{
public:
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_HandledObject>& theRecord);
  static void Write(std::ostream&, const quorvane::handle<DxfFile_FileWriter>&, const quorvane::handle<DxfSection_HandledObject>&) {}
  //! The handle (under theCode), the application data, 330 the owner
  //! unless -1: how entities, objects, tables and table entries open their
  //! groups.
  static void WriteHandle(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                          const quorvane::handle<DxfSection_HandledObject>& theRecord, const int theCode = 5);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_HandledObject>& theRecord, const int theLevel);
  //! The extended data, each application's 1001 and its list, so that a
  //! record written back keeps what was read: a record's last groups.
  static void WriteXData(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                         const quorvane::handle<DxfSection_HandledObject>& theRecord);
};

//! The common part of the non-graphical objects.
class DxfFile_RWNgEntity
{
public:
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_NgEntity>& theRecord);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_NgEntity>& theRecord);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_NgEntity>& theRecord, const int theLevel);
};

//! The common part of the graphical entities.
class DxfFile_RWEntity
{
public:
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_Entity>& theRecord);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_Entity>& theRecord);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Entity>& theRecord, const int theLevel);
  //! The entity part, then group 100 theMarker: how an entity's groups open.
  static void WriteWithMarker(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                              const quorvane::handle<DxfSection_Entity>& theRecord, const char* theMarker);
  //! "Inherits DxfSection_Entity", the entity part above level 0, then the
  //! "@SubclassMarker" line of theMarker: how an entity's dump opens.
  static void DumpWithMarker(std::ostream& theStream, const quorvane::handle<DxfSection_Entity>& theRecord, const int theLevel,
                             const char* theMarker);
};

//! The common part of the symbol table entries.
class DxfFile_RWTabEntry
{
public:
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_TabEntry>& theRecord);
  static void Write(std::ostream&, const quorvane::handle<DxfFile_FileWriter>&, const quorvane::handle<DxfSection_TabEntry>&) {}
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_TabEntry>& theRecord, const int theLevel);
};

//! One application-defined group list.
class DxfFile_RWAppData
{
public:
  static quorvane::handle<DxfSection_AppData> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_AppData>& theData);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_AppData>& theData);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_AppData>& theData, const int theLevel);
};

//! A run of 310 chunk groups.
class DxfFile_RWBinData
{
public:
  static quorvane::handle<DxfSection_BinData> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_BinData>& theData);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_BinData>& theData);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_BinData>& theData, const int theLevel);
};

//! One extended-data list with its nested lists.
class DxfFile_RWXData
{
public:
  //! Nested lists deeper than this are not opened (a fail); their groups
  //! join the enclosing list.
  static constexpr int THE_MAX_NESTING = 64;

  static quorvane::handle<DxfSection_XData> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                                 const int theDepth = 0);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_XData>& theData, const int theDepth = 0);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_XData>& theData);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_XData>& theData, const int theLevel);
};

//! The pieces of the dump layout that every tool shares.
class DxfFile_DumpTools
{
public:
  static void Integer(std::ostream& theStream, const char* theLabel, const int theValue);
  static void Real(std::ostream& theStream, const char* theLabel, const double theValue);
  //! Nothing when theText is null.
  static void Text(std::ostream& theStream, const char* theLabel, const quorvane::handle<TCollection_HAsciiString>& theText);
  static void Point(std::ostream& theStream, const char* theLabel, const gp_XYZ& thePoint);
  static void Point(std::ostream& theStream, const char* theLabel, const gp_XY& thePoint);
  static void Marker(std::ostream& theStream, const char* theLabel, const char* theMarker);
  //! "Inherits theBase", then the base part between braces above level 0.
  template <class Base, class Tool>
  static void Inherits(std::ostream& theStream, const char* theBase, const quorvane::handle<Base>& theRecord, const int theLevel)
  {
    theStream << "Inherits " << theBase << "\n";
    if (theLevel > 0)
    {
      theStream << "{\n";
      Tool::Dump(theStream, theRecord, theLevel - 1);
      theStream << "}\n";
    }
  }
  static void Groups(std::ostream& theStream, const char* theLabel,
                     const quorvane::handle<DxfSection_HSequenceOfDxfGroup>& theGroups, const int theLevel);
  static void Texts(std::ostream& theStream, const char* theLabel,
                    const quorvane::handle<TColStd_HSequenceOfHAsciiString>& theTexts, const int theLevel);
  //! Reals one a line, bare.
  static void Reals(std::ostream& theStream, const char* theLabel, const quorvane::handle<TColStd_HSequenceOfReal>& theValues,
                    const int theLevel);
  //! Points one a line in the point form.
  static void Points(std::ostream& theStream, const char* theLabel, const quorvane::handle<TColgp_HSequenceOfXYZ>& thePoints,
                     const int theLevel);
  static void Points(std::ostream& theStream, const char* theLabel, const quorvane::handle<TColgp_HSequenceOfXY>& thePoints,
                     const int theLevel);
  //! Integers (handles too) one a line, in decimal.
  static void Integers(std::ostream& theStream, const char* theLabel, const quorvane::handle<TColStd_HSequenceOfInteger>& theValues,
                       const int theLevel);
  //! A list of sub-records: each between a line "  {" with theClass and a
  //! line "  }", dumped by Tool one level lower.
  template <class Tool, class Sequence>
  static void Items(std::ostream& theStream, const char* theLabel, const quorvane::handle<Sequence>& theItems, const int theLevel,
                    const char* theClass)
  {
    if (!OpenList(theStream, theLabel, theItems.get(), theItems.IsNull() ? 0 : theItems->Length(), theLevel))
      return;
    for (int anIndex = 1; anIndex <= theItems->Length(); ++anIndex)
    {
      theStream << "  {" << theClass << "\n";
      Tool::Dump(theStream, theItems->Value(anIndex), theLevel - 1);
      theStream << "  }\n";
    }
    theStream << "}\n";
  }
  //! One sub-record: theNull when absent, "[theClass]" below level 1, else
  //! "{theClass", its dump one level lower and "  }".
  template <class Tool, class Part>
  static void Item(std::ostream& theStream, const char* theLabel, const quorvane::handle<Part>& thePart, const int theLevel,
                   const char* theClass, const char* theNull = "<NOT DEFINED>")
  {
    theStream << theLabel << ": \t";
    if (thePart.IsNull())
      theStream << theNull << "\n";
    else if (theLevel < 1)
      theStream << "[" << theClass << "]\n";
    else
    {
      theStream << "{" << theClass << "\n";
      Tool::Dump(theStream, thePart, theLevel - 1);
      theStream << "  }\n";
    }
  }
  static void Records(std::ostream& theStream, const char* theLabel,
                      const quorvane::handle<DxfSection_HSequenceOfObject>& theRecords, const int theLevel);
  //! A single sub-record: "<NULL>", "[theDeclared]" below level 1, else its
  //! dump through the registry.
  static void Record(std::ostream& theStream, const char* theLabel, const char* theDeclared,
                     const quorvane::handle<DxfSection_Object>& theRecord, const int theLevel);
  //! "{ [array of N items] }" below level 1; else "{" and the caller's items.
  static bool OpenList(std::ostream& theStream, const char* theLabel, const Standard_Transient* theList,
                       const int theLength, const int theLevel);
};

#endif
