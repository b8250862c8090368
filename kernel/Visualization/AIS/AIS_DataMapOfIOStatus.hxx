#ifndef AIS_DataMapOfIOStatus_HeaderFile
#define AIS_DataMapOfIOStatus_HeaderFile

#include <AIS_GlobalStatus.hxx>
#include <NCollection_DataMap.hxx>

class AIS_InteractiveObject;

//! The objects of an interactive context with their status, hashed by address.
typedef NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, quorvane::handle<AIS_GlobalStatus>>
  AIS_DataMapOfIOStatus;
typedef AIS_DataMapOfIOStatus::Iterator AIS_DataMapIteratorOfDataMapOfIOStatus;

#endif
