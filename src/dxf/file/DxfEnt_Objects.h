#ifndef DxfEnt_Objects_HeaderFile
#define DxfEnt_Objects_HeaderFile

#include "DxfSection_Object.h"

// Non-graphical objects of the OBJECTS section: dictionaries and the data
// kept in them. Handles are stored as read; nothing here resolves them.

//! One named entry of a dictionary; not a record of the model.
class DxfEnt_DictionaryEntry : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_DictionaryEntry, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> EntryName;
  int EntryObjectID = -1;
  int EntryObjectID360 = -1;
  int EntryObjectID370 = -1;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfDictionaryEntry, NCollection_Sequence<quorvane::handle<DxfEnt_DictionaryEntry>>)

class DxfEnt_Dictionary : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_Dictionary, DxfSection_NgEntity)
public:
  int HardOwnerFlag = 0;
  int CloningFlag = 0;
  quorvane::handle<DxfEnt_HSequenceOfDictionaryEntry> DictionaryEntries;
};

//! A dictionary with a default entry; it keeps the last entry read.
class DxfEnt_AcDbDictionaryWDflt : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_AcDbDictionaryWDflt, DxfSection_NgEntity)
public:
  int CloningFlag = 0;
  quorvane::handle<TCollection_HAsciiString> EntryName;
  int EntryObjectID = 0;
  int DefaultObjectID = -1;
};

class DxfEnt_AcDbPlaceHolder : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_AcDbPlaceHolder, DxfSection_NgEntity)
public:
  int XZData = -1;
};

//! A named variable kept in a dictionary.
class DxfEnt_DictionaryVar : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_DictionaryVar, DxfSection_NgEntity)
public:
  int SchemaNumber = 0;
  quorvane::handle<TCollection_HAsciiString> Value;
};

//! The data part of an XRECORD: from its marker to the end of the record.
class DxfEnt_XRecordData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_XRecordData, Standard_Transient)
public:
  int CloningFlag = 0;
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Data;
};

//! Application data kept as plain groups.
class DxfEnt_XRecord : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_XRecord, DxfSection_NgEntity)
public:
  quorvane::handle<DxfEnt_XRecordData> Data;
};

#endif
