#ifndef JtProperty_Base_HeaderFile
#define JtProperty_Base_HeaderFile

#include "JtData_Model.h"

//! Property atom base: version and state flags, both zero in a new atom.
class JtProperty_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtProperty_Base, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  short Version() const { return myVersion; }
  unsigned int StateFlags() const { return myStateFlags; }
  unsigned char ObjectBaseType() const override { return 5; }

protected:
  short myVersion = 0;
  unsigned int myStateFlags = 0;
};

//! String property atom.
class JtProperty_String : public JtProperty_Base
{
  QRV_DEFINE_RTTI(JtProperty_String, JtProperty_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  const TCollection_AsciiString& Value() const { return myValue; }
  void BindValue(const TCollection_AsciiString& theValue) { myValue = theValue; }

private:
  TCollection_AsciiString myValue;
};

//! One table-of-contents entry: where a segment lies and what it is.
struct JtData_SegmentInfo
{
  unsigned long long Offset = 0;
  unsigned int Length = 0;
  unsigned int Attributes = 0;
};

//! Late-loaded property atom: the model holding a segment, the segment and
//! the element read from it (null until loaded).
class JtProperty_LateLoaded : public JtProperty_Base
{
  QRV_DEFINE_RTTI(JtProperty_LateLoaded, JtProperty_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  const quorvane::handle<JtData_Model>& Model() const { return myModel; }
  void SetModel(const quorvane::handle<JtData_Model>& theModel) { myModel = theModel; }
  const JtData_SegmentInfo& Segment() const { return mySegment; }
  void SetSegment(const JtData_SegmentInfo& theSegment) { mySegment = theSegment; }
  const quorvane::handle<JtData_Object>& Payload() const { return myPayload; }
  void SetPayload(const quorvane::handle<JtData_Object>& thePayload) { myPayload = thePayload; }
  unsigned char ObjectBaseType() const override { return 8; }
  int SegmentType() const override { return 0; }

private:
  quorvane::handle<JtData_Model> myModel;
  JtData_SegmentInfo mySegment;
  quorvane::handle<JtData_Object> myPayload;
};

//! One named property of a node: key atom, then value atom.
struct JtProperty_NamedProperty
{
  quorvane::handle<JtProperty_Base> Key;
  quorvane::handle<JtProperty_Base> Value;
};

#endif
