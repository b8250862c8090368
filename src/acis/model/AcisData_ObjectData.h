#ifndef AcisData_ObjectData_HeaderFile
#define AcisData_ObjectData_HeaderFile

#include "AcisEnt_AcisObject.h"

#include <NCollection_IndexedDataMap.hxx>

//! Turns a record keyword into an object number and a number into a new,
//! empty object of its class. The keyword table is filled once per process.
class AcisData_ObjectData
{
public:
  AcisData_ObjectData();
  virtual ~AcisData_ObjectData() = default;

  //! The keyword table, exact and case-sensitive.
  static const NCollection_IndexedDataMap<TCollection_AsciiString, AcisAbs_ObjectNum>& GetMap();

  //! The number of theKeyword; an attribute keyword the table does not
  //! hold gives the unknown attribute, any other the unrecognised record.
  virtual AcisAbs_ObjectNum TypeOfObject(const TCollection_AsciiString& theKeyword) const;

  //! A new object of the class of theType; never null.
  virtual quorvane::handle<AcisEnt_AcisObject> CreateObject(AcisAbs_ObjectNum theType) const;
};

#endif
