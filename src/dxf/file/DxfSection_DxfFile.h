#ifndef DxfSection_DxfFile_HeaderFile
#define DxfSection_DxfFile_HeaderFile

#include "DxfSection_Object.h"

#include <TColStd_HArray1OfByte.hxx>
#include <TColStd_HSequenceOfAsciiString.hxx>

class DxfSection_Variable;
DEFINE_HSEQUENCE(DxfSection_HSequenceOfVariable, NCollection_Sequence<quorvane::handle<DxfSection_Variable>>)

//! A whole DXF file: its comment lines and the records of its top level
//! (the sections, and whatever stands outside them).
class DxfSection_DxfFile : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_DxfFile, Standard_Transient)
public:
  quorvane::handle<TColStd_HSequenceOfHAsciiString> Comment;
  quorvane::handle<DxfSection_HSequenceOfObject> Sections;
};

//! A SECTION with its header variables and records.
class DxfSection_Section : public DxfSection_Object
{
  QRV_DEFINE_RTTI(DxfSection_Section, DxfSection_Object)
public:
  quorvane::handle<TColStd_HSequenceOfHAsciiString> Comment;
  quorvane::handle<TCollection_HAsciiString> Name;
  quorvane::handle<DxfSection_HSequenceOfVariable> Variables;
  quorvane::handle<DxfSection_HSequenceOfObject> Objects;

  quorvane::handle<DxfSection_HSequenceOfObject> GetSubObjects() const override { return Objects; }
  bool HasSubObjects() const override { return !Objects.IsNull(); }
};

//! A header variable: its name ("$ACADVER") and its groups, unconverted.
class DxfSection_Variable : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_Variable, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Value;
};

//! A TABLE with its entries.
class DxfSection_Table : public DxfSection_HandledObject
{
  QRV_DEFINE_RTTI(DxfSection_Table, DxfSection_HandledObject)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  quorvane::handle<TCollection_HAsciiString> SubclassMarker;
  int MaxEntries = 0;
  quorvane::handle<TCollection_HAsciiString> DimStyleMarker;
  int XZProperty = -1;
  quorvane::handle<DxfSection_HSequenceOfObject> Objects;

  quorvane::handle<DxfSection_HSequenceOfObject> GetSubObjects() const override { return Objects; }
  bool HasSubObjects() const override { return !Objects.IsNull(); }
};

//! A CLASS of the CLASSES section.
class DxfSection_Class : public DxfSection_Object
{
  QRV_DEFINE_RTTI(DxfSection_Class, DxfSection_Object)
public:
  quorvane::handle<TCollection_HAsciiString> DXFName;
  quorvane::handle<TCollection_HAsciiString> CPPName;
  quorvane::handle<TCollection_HAsciiString> APPName;
  int ProxyFlag = 0;
  int WasAProxy = 0;
  int IsAnEntity = 0;
};

//! An ACDSRECORD of the ACDSDATA section (solid data of newer files).
class DxfSection_AcDsRecord : public DxfSection_Object
{
  QRV_DEFINE_RTTI(DxfSection_AcDsRecord, DxfSection_Object)
public:
  quorvane::handle<TColStd_HSequenceOfAsciiString> FieldNames;
  quorvane::handle<TColStd_HArray1OfByte> BinaryData;
  int ObjectHandle = 0;
  //! Every group of the record as read: the record is written back from
  //! them, since its fields alone do not say how its data is laid out.
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Groups;
};

//! A record of a type without a tool of its own, kept whole.
class DxfSection_UnrecognizedObject : public DxfSection_Object
{
  QRV_DEFINE_RTTI(DxfSection_UnrecognizedObject, DxfSection_Object)
public:
  quorvane::handle<TCollection_HAsciiString> Type;
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Data;
};

#endif
