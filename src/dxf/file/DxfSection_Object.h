#ifndef DxfSection_Object_HeaderFile
#define DxfSection_Object_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <NCollection_Sequence.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

class DxfSection_Object;
class DxfSection_AppData;
class DxfSection_XAppData;
class DxfSection_XData;

//! One group as read: its code and its value text (shared with the reader).
struct DxfSection_DxfGroup
{
  int GroupCode = -1;
  quorvane::handle<TCollection_HAsciiString> GroupValue;

  DxfSection_DxfGroup() = default;
  DxfSection_DxfGroup(const int theCode, const quorvane::handle<TCollection_HAsciiString>& theValue)
  : GroupCode(theCode), GroupValue(theValue)
  {
  }
};

DEFINE_HSEQUENCE(DxfSection_HSequenceOfObject, NCollection_Sequence<quorvane::handle<DxfSection_Object>>)
DEFINE_HSEQUENCE(DxfSection_HSequenceOfAppData, NCollection_Sequence<quorvane::handle<DxfSection_AppData>>)
DEFINE_HSEQUENCE(DxfSection_HSequenceOfXAppData, NCollection_Sequence<quorvane::handle<DxfSection_XAppData>>)
DEFINE_HSEQUENCE(DxfSection_HSequenceOfXData, NCollection_Sequence<quorvane::handle<DxfSection_XData>>)
DEFINE_HSEQUENCE(DxfSection_HSequenceOfDxfGroup, NCollection_Sequence<DxfSection_DxfGroup>)

//! The root of every DXF record.
class DxfSection_Object : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_Object, Standard_Transient)
public:
  //! The records this record holds (a container's members); null for a
  //! record that holds none.
  virtual quorvane::handle<DxfSection_HSequenceOfObject> GetSubObjects() const { return nullptr; }
  //! Whether GetSubObjects gives a list, without making it.
  virtual bool HasSubObjects() const { return false; }
};

//! A record with a handle, an owner, application data and extended data.
class DxfSection_HandledObject : public DxfSection_Object
{
  QRV_DEFINE_RTTI(DxfSection_HandledObject, DxfSection_Object)
public:
  int Handle = 0; //!< below 1: not assigned yet
  quorvane::handle<DxfSection_HSequenceOfAppData> AppData;
  int Owner = -1;
  quorvane::handle<TCollection_HAsciiString> XDataName;
  quorvane::handle<DxfSection_HSequenceOfXAppData> XAppData;
};

//! The part every graphical entity shares.
class DxfSection_Entity : public DxfSection_HandledObject
{
  QRV_DEFINE_RTTI(DxfSection_Entity, DxfSection_HandledObject)
public:
  DxfSection_Entity() : Linetype(ByLayer()) {}

  //! The default line type of every entity: one text that records share
  //! (assign another text to change a record's line type, never edit it).
  static const quorvane::handle<TCollection_HAsciiString>& ByLayer()
  {
    static const quorvane::handle<TCollection_HAsciiString> THE_TEXT = new TCollection_HAsciiString("BYLAYER");
    return THE_TEXT;
  }

  int InModelSpace = 0;
  quorvane::handle<TCollection_HAsciiString> Layer;
  quorvane::handle<TCollection_HAsciiString> Linetype;
  int Color = 256;
  double Elevation0 = 0.0;
  int Lineweight = 0;
  double LinetypeScale = 1.0;
  int Visibility = 0;
  int ImageLength = -1;
  quorvane::handle<class DxfSection_BinData> ImageData;
};

//! The part every non-graphical object shares.
class DxfSection_NgEntity : public DxfSection_HandledObject
{
  QRV_DEFINE_RTTI(DxfSection_NgEntity, DxfSection_HandledObject)
};

//! The part every symbol table entry shares.
class DxfSection_TabEntry : public DxfSection_HandledObject
{
  QRV_DEFINE_RTTI(DxfSection_TabEntry, DxfSection_HandledObject)
};

//! One application-defined group list (102 "{name" ... 102 "}").
class DxfSection_AppData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_AppData, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Value;
};

//! The extended data of one registered application (1001 and what follows).
class DxfSection_XAppData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_XAppData, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> XAppName;
  quorvane::handle<DxfSection_XData> XData;
};

//! One extended-data list, with its nested lists (1002 "{" ... 1002 "}").
class DxfSection_XData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_XData, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> FirstValue;
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Value;
  quorvane::handle<DxfSection_HSequenceOfXData> XData;
};

//! A run of 310 chunk groups, as read (hexadecimal text).
class DxfSection_BinData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_BinData, Standard_Transient)
public:
  quorvane::handle<TColStd_HSequenceOfHAsciiString> Value;
};

#endif
