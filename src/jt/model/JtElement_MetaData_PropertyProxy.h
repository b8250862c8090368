#ifndef JtElement_MetaData_PropertyProxy_HeaderFile
#define JtElement_MetaData_PropertyProxy_HeaderFile

#include "JtData_Array.h"
#include "JtData_Object.h"

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

//! One typed property of a property proxy: its key; the subclasses carry
//! the value.
class JtElement_MetaData_PropertyProxy_Value : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy_Value, Standard_Transient)
public:
  explicit JtElement_MetaData_PropertyProxy_Value(const TCollection_AsciiString& theKey) : Key(theKey) {}
  TCollection_AsciiString Key;
};

class JtElement_MetaData_PropertyProxy_StringValue : public JtElement_MetaData_PropertyProxy_Value
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy_StringValue, JtElement_MetaData_PropertyProxy_Value)
public:
  using JtElement_MetaData_PropertyProxy_Value::JtElement_MetaData_PropertyProxy_Value;
  TCollection_ExtendedString Value;
};

class JtElement_MetaData_PropertyProxy_IntegerValue : public JtElement_MetaData_PropertyProxy_Value
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy_IntegerValue, JtElement_MetaData_PropertyProxy_Value)
public:
  using JtElement_MetaData_PropertyProxy_Value::JtElement_MetaData_PropertyProxy_Value;
  int Value = 0;
};

class JtElement_MetaData_PropertyProxy_FloatValue : public JtElement_MetaData_PropertyProxy_Value
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy_FloatValue, JtElement_MetaData_PropertyProxy_Value)
public:
  using JtElement_MetaData_PropertyProxy_Value::JtElement_MetaData_PropertyProxy_Value;
  float Value = 0.0f;
};

class JtElement_MetaData_PropertyProxy_DateValue : public JtElement_MetaData_PropertyProxy_Value
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy_DateValue, JtElement_MetaData_PropertyProxy_Value)
public:
  using JtElement_MetaData_PropertyProxy_Value::JtElement_MetaData_PropertyProxy_Value;
  short Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

//! The property proxy metadata element: a node's typed key/value list.
//! Read only: nothing of the values is written.
class JtElement_MetaData_PropertyProxy : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  typedef JtData_Array<quorvane::handle<JtElement_MetaData_PropertyProxy_Value>, int> Values;

  //! Appends the properties up to the end marker (an empty key).
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;
  unsigned char ObjectBaseType() const override { return 9; }
  int SegmentType() const override { return 4; }

  const Values& Properties() const { return myValues; }

private:
  Values myValues;
};

#endif
